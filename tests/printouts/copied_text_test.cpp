// What a reader gets when copying text out of the printouts, decoded through
// the PDF's own text maps rather than through one reader's guesses, and
// names that look like placeholders ("%1") reaching the page as typed.

#include "printouts/charts.h"
#include "printouts/pdf_reader.h"
#include "printouts/sample_events.h"
#include "printouts/text_engine.h"

#include <gtest/gtest.h>

namespace tovelin::Charts {
namespace {

using testing::PdfFile;

struct Printout
{
    const char* label;
    QByteArray (*build)(const Event&, const QRectF&);
    const char* wholeLine; // one line of the sample it must hold, spaces and all
};

const Printout kPrintouts[] = {
    {"seatingChart", seatingChart, "72 of 74 guests seated"},
    {"listByTable", listByTable, "    1. Ida Moreau - Vegetarian"},
    {"alphabetical", alphabetical, "Ida Moreau   ...   Table 2"},
    {"placeCards", placeCards, "Fold each card along the middle line"},
    {"tableCards", tableCards, "Top table"},
    {"catering", catering, "Meals (72 guests, 1 children)"},
    {"replies", replies, "    Felix Okafor  -  +44 20 7946 0000"},
};

void PrintTo(const Printout& p, std::ostream* os)
{
    *os << p.label;
}

class CopiedText : public ::testing::TestWithParam<Printout>
{
};

TEST_P(CopiedText, SpacesAreCopiedAsSpacesAndNothingIsUnreadable)
{
    PdfFile pdf(GetParam().build(testing::weddingEvent(), a4()));
    const QStringList lines = pdf.copiedLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.contains(QString::fromUtf8(GetParam().wholeLine)))
        << lines.join(u'|').toStdString();
    for (const QString& line : lines) {
        for (QChar c : line) {
            EXPECT_GE(c.unicode(), 0x20) << "control character " << int(c.unicode()) << " in \""
                                         << line.toStdString() << '"';
            EXPECT_NE(c, QChar(QChar::ReplacementCharacter)) << line.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, CopiedText, ::testing::ValuesIn(kPrintouts),
                         [](const auto& info) { return std::string(info.param.label); });

// The writer's own text maps read the space glyph as a tab; only the codes
// a glyph is read as change, never the glyph numbers, and the file keeps its
// length so that every offset in it still holds.
TEST(TextMaps, ControlCharacterDestinationsBecomeSpaces)
{
    const QByteArray cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
        "3 beginbfrange\n<0000> <0000> <0000>\n"
        "<0001> <0009> [<0053> <0061> <0009> <0077> <0064> <0069> <006E> <0067> <000d> ]\n"
        "<0009> <0009> <0009>\n<000A> <000B> <0009>\n"
        "endbfrange\n2 beginbfchar\n<0009> <0009>\n<0010> <0041>\nendbfchar\nendcmap\n";
    const QByteArray expected =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
        "3 beginbfrange\n<0000> <0000> <0000>\n"
        "<0001> <0009> [<0053> <0061> <0020> <0077> <0064> <0069> <006E> <0067> <0020> ]\n"
        "<0009> <0009> <0020>\n<000A> <000B> <0009>\n"
        "endbfrange\n2 beginbfchar\n<0009> <0020>\n<0010> <0041>\nendbfchar\nendcmap\n";
    const QByteArray stream = "stream\n<0009> Tj\nendstream\n";
    EXPECT_EQ(withSpacesInTextMaps(stream + cmap + stream), stream + expected + stream);
}

// A name that looks like a placeholder must reach every printout as typed:
// filling one placeholder after another would put the name in place of "%1"
// and then fill the name's own "%1" with the next figure.
class PlaceholderNames : public ::testing::TestWithParam<const char*>
{
protected:
    QString n = QString::fromUtf8(GetParam());

    Event event() const
    {
        Event e;
        e.name = n;
        SeatTable t;
        t.name = n;
        t.seats = 8;
        SeatTable other;
        other.name = QStringLiteral("Table 2");
        e.tables = {t, other};
        testing::placeInGrid(e);
        Guest seated;
        seated.name = n + QStringLiteral(" Smith");
        seated.meal = n;
        seated.dietary = n;
        seated.contact = n;
        seated.rsvp = Reply::Kind::yes;
        seated.tableID = t.id;
        seated.seat = 1;
        Guest waiting;
        waiting.name = QStringLiteral("Ann ") + n;
        waiting.meal = n;
        e.guests = {seated, waiting};
        return e;
    }

    QStringList lines(QByteArray (*build)(const Event&, const QRectF&)) const
    {
        return PdfFile(build(event(), a4())).copiedLines();
    }
};

TEST_P(PlaceholderNames, ReachEveryPrintoutAsTyped)
{
    const QString s = QStringLiteral(" Smith");
    const QString i = QStringLiteral("    ");
    const struct
    {
        const char* printout;
        QStringList lines;
        QStringList expected;
    } cases[] = {
        {"list by table",
         lines(listByTable),
         {n + QStringLiteral(": tables"), n + QStringLiteral(" (1 of 8)"),
          i + QStringLiteral("1. ") + n + s + QStringLiteral(" - ") + n,
          QStringLiteral("Table 2 (0 of 8)"), i + QStringLiteral("Ann ") + n}},
        {"A to Z",
         lines(alphabetical),
         {n + QStringLiteral(": find your table"), n + s + QStringLiteral("   ...   ") + n,
          QStringLiteral("Ann ") + n + QStringLiteral("   ...   Not seated")}},
        {"catering",
         lines(catering),
         {n + QStringLiteral(": catering"), i + n + QStringLiteral(": 2"),
          i + n + s + QStringLiteral(" (") + n + QStringLiteral("): ") + n, n,
          i + n + QStringLiteral(" 1")}},
        {"replies",
         lines(replies),
         {n + QStringLiteral(": replies"), QStringLiteral("Coming (1)"),
          i + n + s + QStringLiteral("  -  ") + n}},
        {"seating chart", lines(seatingChart), {n, QStringLiteral("1 of 2 guests seated"), n + s}},
        {"place cards", lines(placeCards), {n + s, n}},
        {"table cards", lines(tableCards), {n, QStringLiteral("Table 2")}},
    };
    for (const auto& c : cases) {
        for (const QString& line : c.expected)
            EXPECT_TRUE(c.lines.contains(line)) << c.printout << ": \"" << line.toStdString()
                                                << "\" not in " << c.lines.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, PlaceholderNames,
                         ::testing::Values("Table %1", "%2", "%L1", "100%% sure", "%1%2%3",
                                           "%3 %n"));

} // namespace
} // namespace tovelin::Charts
