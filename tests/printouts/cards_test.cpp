/*
 * Tests the place-card and table-card printouts at two levels. Most tests build an Event, lay it
 * out with placeCardsDocument or tableCardsDocument, and inspect the resulting Sheet marks. They
 * check guest order, card rectangles, sizes and colours, and positions derived from text origins
 * and measured widths. The PDF tests render with placeCards or tableCards and read the file back
 * through PdfFile to check page counts and the text inside each card region. One of them expands
 * the file with qpdf to check the dash pattern in the page content. Positions are in points with y
 * growing downward.
 */
#include "printouts/charts.h"
#include "printouts/pdf_reader.h"
#include "printouts/sample_events.h"
#include "printouts/sheet_marks.h"

#include <gtest/gtest.h>

namespace tovelin::Charts {
namespace {

using testing::PdfFile;
using testing::textsOf;

// Appears once on every card page, including the single page of an event without cards.
const QString kFooter = QStringLiteral("Fold each card along the middle line");

QList<ShapeMark> shapesOf(const Sheet& sheet)
{
    // Only the shape marks of the sheet; on card pages these are the card outlines and fold lines.
    return testing::itemsOf<ShapeMark>(sheet);
}

std::optional<TextMark> findText(const Sheet& sheet, const QString& text)
{
    // Returns the first text mark whose text matches exactly, or nullopt, so tests can also assert
    // that a text is absent.
    for (const TextMark& t : textsOf(sheet)) {
        if (t.text == text)
            return t;
    }
    return std::nullopt;
}

double centreOf(const TextMark& t)
{
    // The origin is the left end of the baseline, so adding half the measured width gives the
    // centre that the centring checks use.
    return t.origin.x() + textWidth(t.text, t.face, t.size) / 2;
}

double topOf(const TextMark& t)
{
    // Estimates the top of the glyphs as 0.8 of the font size above the baseline. With y growing
    // down, a 10-point mark on baseline 100 has its top at 92.
    return t.origin.y() - 0.8 * t.size;
}

QStringList namesOf(const QList<Guest>& guests)
{
    QStringList names;
    for (const Guest& g : guests)
        names.append(g.name);
    return names;
}

struct CardsFixture : ::testing::Test
{
    // The event each test fills. addTable and addGuest return references into its lists; use them
    // before the next add, because an append may move the elements.
    Event e;

    SeatTable& addTable(const char* name)
    {
        SeatTable t;
        t.name = QString::fromUtf8(name);
        e.tables.append(t);
        return e.tables.last();
    }

    Guest& addGuest(const char* name, std::optional<QUuid> table, std::optional<qint64> seat)
    {
        Guest g;
        g.name = QString::fromUtf8(name);
        g.tableID = table;
        g.seat = seat;
        e.guests.append(g);
        return e.guests.last();
    }
};

// ---- Place cards ----------------------------------------------------------

TEST(CardRect, TwoColumnsOfFourRows)
{
    // A4 is 595 by 842 points with a 30-point margin: (595 − 60) / 2 = 267.5 wide and (842 − 60) /
    // 4 = 195.5 high, and Letter gives 276 by 183. Cards fill rows left to right, so index 7 is
    // row 3, column 1, and index 4 is row 2, column 0.
    EXPECT_EQ(cardRect(0, a4()), QRectF(30, 30, 267.5, 195.5));
    EXPECT_EQ(cardRect(1, a4()), QRectF(297.5, 30, 267.5, 195.5));
    EXPECT_EQ(cardRect(7, a4()), QRectF(297.5, 30 + 3 * 195.5, 267.5, 195.5));
    EXPECT_EQ(cardRect(4, letter()), QRectF(30, 30 + 2 * 183, 276, 183));
}

TEST_F(CardsFixture, OrderByTableNameLikeAFileBrowserThenBySeat)
{
    const QUuid t10 = addTable("Table 10").id;
    const QUuid t2 = addTable("Table 2").id;
    const QUuid t3 = addTable("table 3").id;
    addGuest("ten-1", t10, 1);
    addGuest("three-2", t3, 2);
    addGuest("two-2", t2, 2);
    addGuest("two-none", t2, std::nullopt);
    addGuest("two-1", t2, 1);
    addGuest("three-1", t3, 1);
    addGuest("gone", QUuid::createUuid(), 5);
    addGuest("declined", t2, 3).rsvp = Reply::Kind::no;
    addGuest("unseated", std::nullopt, std::nullopt);
    addGuest("maybe", t10, 2).rsvp = Reply::Kind::maybe;
    // Declined guests and guests without a table are left out, while the maybe guest is kept. A
    // guest whose table id matches no table comes first. Tables then follow natural,
    // case-insensitive name order (2, 3, 10), and within a table a guest without a seat precedes
    // seat 1.
    EXPECT_EQ(namesOf(placeCardGuests(e)), QStringList({"gone", "two-none", "two-1", "two-2",
                                                        "three-1", "three-2", "ten-1", "maybe"}));
}

TEST_F(CardsFixture, TablesNamedAlikeButForCaseSortAsOne)
{
    const QUuid upper = addTable("Garden").id;
    const QUuid lower = addTable("garden").id;
    addGuest("lower-2", lower, 2);
    addGuest("upper-3", upper, 3);
    addGuest("upper-1", upper, 1);
    // Garden and garden count as one table, so their guests interleave by seat alone.
    EXPECT_EQ(namesOf(placeCardGuests(e)), QStringList({"upper-1", "lower-2", "upper-3"}));
}

TEST(CardNotes, JoinsMealAndDietaryThatAreNotBlank)
{
    struct Case
    {
        const char* meal;
        const char* dietary;
        const char* notes;
    };
    const Case cases[] = {
        {"Fish", "Nut allergy", "Fish \u00B7 Nut allergy"},
        {"   ", "Nut allergy", "Nut allergy"},
        {"Fish", " \t ", "Fish"},
        {" ", "", ""},
        {" Fish ", "no nuts", " Fish  \u00B7 no nuts"},
    };
    // Blank parts are dropped, but a kept part is not trimmed, so " Fish " keeps its spaces around
    // the middle dot.
    for (const Case& c : cases) {
        Guest g;
        g.meal = QString::fromUtf8(c.meal);
        g.dietary = QString::fromUtf8(c.dietary);
        EXPECT_EQ(cardNotes(g), QString::fromUtf8(c.notes)) << c.meal << "|" << c.dietary;
    }
}

TEST_F(CardsFixture, NineCardsFillTwoPages)
{
    const QUuid t = addTable("Table 1").id;
    e.tables.last().seats = 9;
    for (int i = 1; i <= 9; ++i)
        addGuest(QStringLiteral("Guest %1").arg(i).toUtf8().constData(), t, i);
    e.guests[0].meal = QStringLiteral("Fish");
    e.guests[0].dietary = QStringLiteral("Nut allergy");

    // Eight cards fit on a page, so nine need two. Each card draws an outline and a fold line: 8 ×
    // 2 = 16 shapes on the first page and 2 on the second.
    const Document doc = placeCardsDocument(e, a4());
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_EQ(shapesOf(doc.pages[0]).size(), 16);
    EXPECT_EQ(shapesOf(doc.pages[1]).size(), 2);
    for (const Sheet& sheet : doc.pages) {
        const auto footer = findText(sheet, kFooter);
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->size, 8);
        EXPECT_NEAR(centreOf(*footer), 297.5, 1e-9);
        // The footer is centred at half of 595, and its top sits 22 points above the bottom edge
        // at 842.
        EXPECT_NEAR(topOf(*footer), 842 - 22, 1e-9);
    }

    // The ninth card sits at the top left of the second page.
    const QRectF first = cardRect(0, a4());
    const QList<ShapeMark> lines = shapesOf(doc.pages[1]);
    EXPECT_EQ(lines[0].kind, ShapeMark::Kind::rect);
    EXPECT_EQ(lines[0].rect, first);
    EXPECT_EQ(lines[1].kind, ShapeMark::Kind::line);
    // The fold line crosses the card at its vertical centre, from the left margin at 30 to the
    // card's right edge.
    EXPECT_EQ(lines[1].line, QLineF(30, first.center().y(), first.right(), first.center().y()));
    for (const ShapeMark& s : lines) {
        EXPECT_EQ(s.lineWidth, 0.5);
        EXPECT_EQ(s.dash, QList<qreal>({4, 3}));
        EXPECT_EQ(s.stroke, QColor::fromRgbF(0.6f, 0.7f, 0.9f));
        EXPECT_FALSE(s.fill);
    }
    const auto ninth = findText(doc.pages[1], QStringLiteral("Guest 9"));
    ASSERT_TRUE(ninth);
    EXPECT_EQ(ninth->face, Face::bold);
    EXPECT_EQ(ninth->size, 24);
    EXPECT_NEAR(centreOf(*ninth), first.center().x(), 1e-9);
    // The name sits in the lower half of the card, its top 0.14 of the card height below the fold.
    EXPECT_NEAR(topOf(*ninth), first.center().y() + 0.14 * first.height(), 1e-9);

    // Card 1 of page 1: the table line in accent and the notes line.
    const QRectF card = cardRect(0, a4());
    const auto table = findText(doc.pages[0], QStringLiteral("Table 1"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->color, accent());
    EXPECT_EQ(table->size, 13);
    // The table line sits below the name, its top at 0.3 of the card height past the fold, and the
    // notes follow at 0.4.
    EXPECT_NEAR(topOf(*table), card.center().y() + 0.3 * card.height(), 1e-9);
    const auto notes = findText(doc.pages[0], QStringLiteral("Fish \u00B7 Nut allergy"));
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->size, 9);
    EXPECT_NEAR(topOf(*notes), card.center().y() + 0.4 * card.height(), 1e-9);
    EXPECT_NEAR(centreOf(*notes), card.center().x(), 1e-9);
    // Nine cards, one with notes, plus two footers.
    EXPECT_EQ(textsOf(doc.pages[0]).size() + textsOf(doc.pages[1]).size(), 9 * 2 + 1 + 2);
}

TEST_F(CardsFixture, LongNamesShrinkThenAreCutWithinTheCard)
{
    const QUuid t = addTable("T").id;
    addGuest("Maria Josefa Amalia Beatrix Xaveria Vincentia Ferreira-Wolkenstein", t, 1);
    const Document doc = placeCardsDocument(e, letter());
    const TextMark name = textsOf(doc.pages[0]).first();
    // The name is the first text on the page. It is set at 10 points and, still too wide, is cut
    // with an ellipsis so that it stays at least 15 points inside each side of the card.
    EXPECT_EQ(name.size, 10);
    EXPECT_TRUE(name.text.endsWith(QChar(0x2026)));
    const QRectF card = cardRect(0, letter());
    EXPECT_GE(name.origin.x(), card.left() + 15 - 1e-9);
    EXPECT_LE(name.origin.x() + textWidth(name.text, Face::bold, 10), card.right() - 15 + 1e-9);
}

TEST(PlaceCards, NoCardsStillGiveAPageWithTheFooter)
{
    const Document doc = placeCardsDocument(Event{}, a4());
    ASSERT_EQ(doc.pages.size(), 1);
    // The page holds exactly one item, and that item is the footer.
    ASSERT_EQ(doc.pages[0].size(), 1);
    EXPECT_EQ(std::get<TextMark>(doc.pages[0].first().item).text, kFooter);
}

TEST(PlaceCardsPDF, ReadBackWithPoppler)
{
    const Event e = testing::weddingEvent();
    PdfFile pdf(placeCards(e, a4()));
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    // 72 cards at 8 per page make 9 pages, and the first and last page must each carry the footer.
    EXPECT_EQ(pdf.pageCount(), 9); // 72 cards
    for (int n : {1, 9}) {
        const QString text = pdf.pageText(n).simplified();
        EXPECT_TRUE(text.contains(kFooter)) << n;
    }
    // "Table 2" sorts first and "Top table" last; each card's text stays
    // inside its card.
    EXPECT_EQ(pdf.regionText(1, cardRect(0, a4())).simplified(),
              QStringLiteral("Ida Moreau Table 2 Vegetarian"));
    EXPECT_EQ(pdf.regionText(9, cardRect(0, a4())).simplified(),
              QStringLiteral("Aunt Margaretha Lindqvist-Okafor Top table Chicken"));
    EXPECT_EQ(pdf.regionText(9, cardRect(3, a4())).simplified(),
              QStringLiteral("David Lindqvist Top table Chicken \u00B7 Nut allergy"));
}

TEST(PlaceCardsPDF, SeatNumbersOnTheTableLineWhenAsked)
{
    const Event e = testing::weddingEvent();
    // With the second option off, the table line reads as it does by default. With it on, the
    // guest's seat number follows after a middle dot.
    PdfFile plain(placeCards(e, a4(), {true, false}));
    EXPECT_EQ(plain.regionText(1, cardRect(0, a4())).simplified(),
              QStringLiteral("Ida Moreau Table 2 Vegetarian"));
    PdfFile seats(placeCards(e, a4(), {false, true}));
    EXPECT_EQ(seats.qpdfProblems(), QString());
    EXPECT_EQ(seats.pageCount(), 9);
    EXPECT_EQ(seats.regionText(1, cardRect(0, a4())).simplified(),
              QStringLiteral("Ida Moreau Table 2 · seat 1 Vegetarian"));
    EXPECT_EQ(seats.regionText(9, cardRect(3, a4())).simplified(),
              QStringLiteral("David Lindqvist Top table · seat 4 Chicken \u00B7 Nut allergy"));
}

// The dashes are given in points; Qt counts them in line widths, so check
// what the file itself says.
TEST(PlaceCardsPDF, CutLinesAreDashedFourOnThreeOff)
{
    Event e;
    SeatTable t;
    e.tables.append(t);
    Guest g;
    g.name = QStringLiteral("Ida");
    g.tableID = t.id;
    e.guests.append(g);
    PdfFile pdf(placeCards(e, a4()));
    // qpdf's --qdf mode writes the content streams uncompressed, so the w and d operators can be
    // read as text. The pattern looks for a 0.5 line width followed, on the same line, by the dash
    // array [4 3] with phase 0.
    const QString expanded = pdf.path() + QStringLiteral(".qdf");
    testing::runTool(QStringLiteral("qpdf"),
                     {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"),
                      pdf.path(), expanded});
    QFile file(expanded);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(QString::fromLatin1(content).contains(
        QRegularExpression(QStringLiteral("0\\.5\\d* w [^\\n]*\\[4 3 ?\\] ?0 +d"))))
        << "no 4/3 dash at width 0.5 in the page content";
}

// ---- Table cards ----------------------------------------------------------

TEST(TableCards, NoTables)
{
    // An event without tables still gets one page: the 20-point notice centred across the page,
    // its top at 421, half of 842.
    const Document doc = tableCardsDocument(Event{}, a4());
    ASSERT_EQ(doc.pages.size(), 1);
    const QList<TextMark> texts = textsOf(doc.pages[0]);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, QStringLiteral("No tables yet"));
    EXPECT_EQ(texts[0].size, 20);
    EXPECT_NEAR(centreOf(texts[0]), 297.5, 1e-9);
    EXPECT_NEAR(topOf(texts[0]), 421, 1e-9);
}

TEST_F(CardsFixture, ATablePage)
{
    e.name = QStringLiteral("Summer party");
    const QUuid t = addTable("Table 7").id;
    e.tables.last().seats = 30;
    addTable("Empty");
    for (int i = 1; i <= 25; ++i)
        addGuest(QStringLiteral("Guest %1").arg(i).toUtf8().constData(), t, i);
    e.guests[1].rsvp = Reply::Kind::no;
    e.guests[2].rsvp = Reply::Kind::maybe;

    const Document doc = tableCardsDocument(e, a4());
    ASSERT_EQ(doc.pages.size(), 2);
    const Sheet& page = doc.pages[0];
    const auto eventName = findText(page, QStringLiteral("Summer party"));
    ASSERT_TRUE(eventName);
    EXPECT_EQ(eventName->color, accent());
    EXPECT_EQ(eventName->size, 14);
    // The event name heads the page in accent with its top at 70. Below it, the table name is
    // 72-point bold with its top at 22% of the page height.
    EXPECT_NEAR(topOf(*eventName), 70, 1e-9);
    EXPECT_NEAR(centreOf(*eventName), 297.5, 1e-9);
    const auto tableName = findText(page, QStringLiteral("Table 7"));
    ASSERT_TRUE(tableName);
    EXPECT_EQ(tableName->size, 72);
    EXPECT_EQ(tableName->face, Face::bold);
    EXPECT_NEAR(topOf(*tableName), 0.22 * 842, 1e-9);

    // The declined guest is left off and the others move up.
    EXPECT_FALSE(findText(page, QStringLiteral("Guest 2")));
    const auto third = findText(page, QStringLiteral("Guest 3"));
    ASSERT_TRUE(third);
    // The list starts at 0.42 of the page height with 22 points per row. Guest 2 is declined and
    // left out, so Guest 3, the maybe guest, takes row 1.
    EXPECT_NEAR(topOf(*third), 0.42 * 842 + 22, 1e-9);
    // The 23rd name still starts on the page, close to the bottom edge.
    const auto last = findText(page, QStringLiteral("Guest 24"));
    ASSERT_TRUE(last);
    // Guest 1 and Guests 3 to 24 are 23 names in rows 0 to 22, so the last top is 353.64 + 484 =
    // 837.64, just above 842. Guest 25 would start below the page and is not drawn.
    EXPECT_NEAR(topOf(*last), 0.42 * 842 + 22 * 22, 1e-9);
    EXPECT_FALSE(findText(page, QStringLiteral("Guest 25")));

    // A table without guests still has its page.
    EXPECT_TRUE(findText(doc.pages[1], QStringLiteral("Empty")));
    // There is one page per table. The page of the table without guests holds only the event name
    // and its table name.
    EXPECT_EQ(textsOf(doc.pages[1]).size(), 2);
}

TEST(TableCardsPDF, ReadBackWithPoppler)
{
    const Event e = testing::weddingEvent();
    PdfFile pdf(tableCards(e, letter()));
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    // Letter pages measure 612 by 792 points. Page 2's text begins with the event name and then
    // the table name.
    EXPECT_EQ(pdf.pageCount(), 10);
    EXPECT_EQ(pdf.pageSize(), QSizeF(612, 792));
    const QString second = pdf.pageText(2).simplified();
    EXPECT_TRUE(second.startsWith(QStringLiteral("Sample wedding Table 2")))
        << second.toStdString();

    Event empty;
    PdfFile none(tableCards(empty, a4()));
    EXPECT_EQ(none.qpdfProblems(), QString());
    // Even with no tables the PDF has one page, and it carries only the notice.
    EXPECT_EQ(none.pageCount(), 1);
    EXPECT_EQ(none.allText().simplified(), QStringLiteral("No tables yet"));
}

} // namespace
} // namespace tovelin::Charts
