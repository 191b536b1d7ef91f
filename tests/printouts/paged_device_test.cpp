// One drawing, any paged device: a document painted on a device of another
// resolution, page by page or only some pages, shows the same marks at the
// same size in points as the PDF the export writes.

#include "printouts/charts.h"
#include "printouts/pdf_reader.h"
#include "printouts/sample_events.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace tovelin::Charts {
namespace {

using testing::PdfFile;

/// The document painted on a PDF writer of `dpi` dots per inch, as a printer
/// of that resolution would be given it.
QByteArray paintedAt(const Document& document, int dpi, const QList<qsizetype>& pages,
                     const PageProgress& progress = {}, bool* completed = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setPageLayout(QPageLayout(QPageSize(document.paper.size(), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        const bool done = paintPages(document, painter, writer, pages, progress);
        if (completed)
            *completed = done;
    }
    return buffer.data();
}

struct DeviceCase
{
    const char* name;
    int dpi;
    QList<qsizetype> pages;
};

void PrintTo(const DeviceCase& c, std::ostream* os)
{
    *os << c.name;
}

class PagedDevice : public ::testing::TestWithParam<DeviceCase>
{
};

TEST_P(PagedDevice, ShowsTheExportedPagesAtTheirSize)
{
    const DeviceCase& c = GetParam();
    const Event e = testing::weddingEvent();
    const Document cards = placeCardsDocument(e, a4());
    ASSERT_GE(cards.pages.size(), 3);
    const PdfFile exported(placeCards(e, a4()));
    const PdfFile painted(paintedAt(cards, c.dpi, c.pages));

    ASSERT_EQ(painted.pageCount(), c.pages.size());
    for (qsizetype n = 0; n < c.pages.size(); ++n) {
        SCOPED_TRACE(n);
        const auto words = painted.words(int(n) + 1);
        const auto expected = exported.words(int(c.pages.at(n)) + 1);
        ASSERT_EQ(words.size(), expected.size());
        ASSERT_FALSE(words.isEmpty());
        for (qsizetype w = 0; w < words.size(); ++w) {
            EXPECT_EQ(words.at(w).text, expected.at(w).text);
            EXPECT_NEAR(words.at(w).box.left(), expected.at(w).box.left(), 0.05);
            EXPECT_NEAR(words.at(w).box.bottom(), expected.at(w).box.bottom(), 0.05);
            EXPECT_NEAR(words.at(w).box.width(), expected.at(w).box.width(), 0.05);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, PagedDevice,
                         ::testing::Values(DeviceCase{"AllPagesAt72", 72, {0, 1, 2}},
                                           DeviceCase{"AllPagesAt1200", 1200, {0, 1, 2}},
                                           DeviceCase{"SomePagesAt600", 600, {2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Told before every page; a "stop" leaves the rest unpainted, and the
// export then gives no bytes at all rather than part of a document.
TEST(PagedDeviceProgress, StopsWhenAskedAndTheExportGivesNothing)
{
    const Document cards = placeCardsDocument(testing::weddingEvent(), a4());
    ASSERT_GE(cards.pages.size(), 3);
    QList<qsizetype> told;
    bool completed = true;
    paintedAt(
        cards, 300, everyPage(cards),
        [&told, &cards](qsizetype n, qsizetype total) {
            told.append(n);
            EXPECT_EQ(total, cards.pages.size());
            return n < 1;
        },
        &completed);
    EXPECT_FALSE(completed);
    EXPECT_EQ(told, QList<qsizetype>({0, 1}));

    EXPECT_TRUE(render(cards, [](qsizetype n, qsizetype) { return n < 2; }).isEmpty());
    QList<qsizetype> all;
    EXPECT_TRUE(render(cards, [&all](qsizetype n, qsizetype) {
                    all.append(n);
                    return true;
                }).startsWith("%PDF-"));
    QList<qsizetype> expected;
    for (qsizetype n = 0; n <= cards.pages.size(); ++n)
        expected.append(n);
    EXPECT_EQ(all, expected);
}

} // namespace
} // namespace tovelin::Charts
