/*
 * Tests the font faces, text widths and line fitting used by the printouts. textWidth is the ruler
 * every other check measures with, so the face tests pin the family it resolves to. fitText
 * returns a FittedText of text, size and width: it keeps the preferred size if the line fits,
 * shrinks toward the smallest size, and otherwise cuts the text and adds an ellipsis. fixedText
 * measures at one size and never shrinks.
 */
#include "printouts/charts.h"
#include "printouts/text_engine.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace tovelin::Charts {
namespace {

// The single ellipsis character that fitText appends when it shortens a line; the tests compare
// line endings against it.
const QString kEllipsis(QChar(0x2026));

// Without Helvetica installed, the printouts rely on the metric-compatible
// Nimbus Sans of the URW base fonts; any other family would move every line.
TEST(PrintoutFonts, HelveticaResolvesToNimbusSans)
{
    EXPECT_TRUE(resolvedFamily(Face::regular).startsWith(QStringLiteral("Nimbus Sans")))
        << resolvedFamily(Face::regular).toStdString();
    EXPECT_TRUE(resolvedFamily(Face::bold).startsWith(QStringLiteral("Nimbus Sans")))
        << resolvedFamily(Face::bold).toStdString();
    // A condensed "Narrow" family would also start with "Nimbus Sans", so the prefix checks above
    // would not rule it out.
    EXPECT_FALSE(resolvedFamily(Face::regular).contains(QStringLiteral("Narrow")));
    const QFontInfo regular(printoutFont(Face::regular));
    const QFontInfo bold(printoutFont(Face::bold));
    EXPECT_EQ(regular.styleName(), QStringLiteral("Regular"));
    EXPECT_EQ(bold.styleName(), QStringLiteral("Bold"));
    EXPECT_FALSE(regular.italic());
}

// Helvetica's published advance widths, in thousandths of the size, for a
// few characters: the substitute must keep them.
TEST(PrintoutFonts, WidthsMatchHelveticaMetrics)
{
    struct Case
    {
        const char* text;
        Face face;
        double thousandths;
    };
    const Case cases[] = {
        {"a", Face::regular, 556}, {"W", Face::regular, 944}, {" ", Face::regular, 278},
        {"i", Face::regular, 222}, {"a", Face::bold, 556},    {"W", Face::bold, 944},
        {"i", Face::bold, 278},    {"0", Face::bold, 556},
    };
    for (const Case& c : cases) {
        // At size 1000 the width equals the thousandths figure directly; for example "W" must
        // measure 944. The tolerance of 1 allows for rounding in the font's metrics.
        EXPECT_NEAR(textWidth(QString::fromLatin1(c.text), c.face, 1000), c.thousandths, 1)
            << c.text << (c.face == Face::bold ? " bold" : "");
    }
}

TEST(TextWidth, ScalesWithTheSize)
{
    const QString text = QStringLiteral("Henrik Lindqvist");
    const double at10 = textWidth(text, Face::regular, 10);
    EXPECT_GT(at10, 0);
    // Width must grow linearly with size: 7.3 is 0.73 of 10, so the width at 7.3 must be 0.73
    // times the width at 10, to within floating error.
    EXPECT_NEAR(textWidth(text, Face::regular, 7.3), at10 * 0.73, 1e-9);
    EXPECT_GT(textWidth(text, Face::bold, 10), at10);
}

TEST(FitText, KeepsThePreferredSizeWhenTheLineFits)
{
    const QString text = QStringLiteral("Table 4");
    const double width = textWidth(text, Face::bold, 13);
    // The room is exactly the text's bold width at 13, so a line that just fits must not shrink.
    const FittedText fitted = fitText(text, Face::bold, width, 13, 5);
    EXPECT_EQ(fitted.text, text);
    EXPECT_EQ(fitted.size, 13);
    EXPECT_DOUBLE_EQ(fitted.width, width);
}

TEST(FitText, ShrinksToExactlyTheWidthBetweenPreferredAndSmallest)
{
    const QString text = QStringLiteral("Clara Takahashi-Brennan");
    const double full = textWidth(text, Face::regular, 11);
    const FittedText fitted = fitText(text, Face::regular, full * 0.8, 11, 8);
    EXPECT_EQ(fitted.text, text);
    // Width is linear in size, so 80% of the width at 11 calls for 11 × 0.8 = 8.8. That is above
    // the smallest size 8, so it is used as is, not rounded.
    EXPECT_NEAR(fitted.size, 8.8, 1e-9);
    EXPECT_NEAR(fitted.width, full * 0.8, 1e-9);
}

TEST(FitText, TruncatesWithAnEllipsisAtTheSmallestSize)
{
    const QString text =
        QStringLiteral("The very long name of an event that goes on and on and on");
    const double maxWidth = 120;
    const FittedText fitted = fitText(text, Face::bold, maxWidth, 18, 11);
    EXPECT_EQ(fitted.size, 11);
    EXPECT_TRUE(fitted.text.endsWith(kEllipsis)) << fitted.text.toStdString();
    // chopped(1) drops the ellipsis and trimmed() allows for a blank left in front of it; what
    // remains must be a prefix of the original.
    EXPECT_TRUE(text.startsWith(fitted.text.chopped(1).trimmed()));
    EXPECT_LE(fitted.width, maxWidth);
    EXPECT_DOUBLE_EQ(fitted.width, textWidth(fitted.text, Face::bold, 11));
    // As much text as fits: one more character would not.
    const QString longer = text.left(fitted.text.size()) + kEllipsis;
    // fitted.text.size() counts the ellipsis, so left() of that length takes one character more
    // than was kept. With it the line must overflow, which shows the kept prefix is the longest
    // that fits.
    EXPECT_GT(textWidth(longer, Face::bold, 11), maxWidth);
}

TEST(FitText, EdgeCases)
{
    // Nothing to measure: kept as it is.
    EXPECT_EQ(fitText(QString(), Face::regular, 0, 11, 8), (FittedText{QString(), 11, 0}));
    // Not even the ellipsis fits: nothing is drawn rather than overflow.
    const FittedText none = fitText(QStringLiteral("Ingrid"), Face::regular, 1, 11, 8);
    EXPECT_TRUE(none.text.isEmpty());
    // With a room of 1 not even a lone ellipsis fits, so the text is empty and its width stays
    // within the room.
    EXPECT_LE(none.width, 1);
    // A smallest size above the preferred one never enlarges the text.
    const FittedText capped = fitText(QStringLiteral("Ingrid Novak"), Face::regular, 20, 6, 9);
    // A smallest size of 9 above the preferred 6 leaves the size at 6, and the width still stays
    // within the room of 20.
    EXPECT_EQ(capped.size, 6);
    EXPECT_LE(capped.width, 20);
}

TEST(FitText, SetsLineBreaksAndTabsAsSpaces)
{
    const FittedText fitted =
        fitText(QStringLiteral("Nut allergy\r\nno shellfish\tplease"), Face::regular, 1000, 9, 5);
    // "\r\n" becomes two spaces, one per character, and the tab becomes one space. The width is
    // then measured on the replaced text.
    EXPECT_EQ(fitted.text, QStringLiteral("Nut allergy  no shellfish please"));
    EXPECT_DOUBLE_EQ(fitted.width, textWidth(QStringLiteral("Nut allergy  no shellfish please"),
                                             Face::regular, 9));
}

TEST(FixedText, IsNeverShrunk)
{
    const FittedText label = fixedText(QStringLiteral("Page 12 of 40"), Face::regular, 9);
    EXPECT_EQ(label.size, 9);
    EXPECT_EQ(label.text, QStringLiteral("Page 12 of 40"));
    EXPECT_DOUBLE_EQ(label.width, textWidth(label.text, Face::regular, 9));
}

} // namespace
} // namespace tovelin::Charts
