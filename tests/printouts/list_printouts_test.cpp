/*
 * Tests the list printouts from paper choice down to the finished PDF: the paper picked from a
 * region code or from the locale variables, the colours, how paginate splits rows into pages and
 * carries headings over, where listDocument places title, rows and page label, the row texts each
 * list builds from an event, and the PDFs read back with poppler and checked with qpdf. H and R
 * build heading and ordinary rows, and rowTexts flattens rows into plain strings so expectations
 * read as lists. ListFixture builds one small event that the row tests share and sometimes change
 * before building rows. The locale test changes process environment variables and puts them back
 * at its end.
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

// Shorthand for a heading row (second field true); R below builds the ordinary row, so pagination
// cases stay one line each.
ListRow H(const char* text)
{
    return ListRow{QString::fromUtf8(text), true};
}

ListRow R(const char* text)
{
    return ListRow{QString::fromUtf8(text), false};
}

// Flattens rows into the form the expectations use: a heading gets "# " in front, an ordinary row
// is its text unchanged, so the four-space indent of a guest row stays visible.
QStringList rowTexts(const QList<ListRow>& rows)
{
    QStringList texts;
    for (const ListRow& r : rows)
        texts.append((r.heading ? QStringLiteral("# ") : QString()) + r.text);
    return texts;
}

// Only the name is set; table, seat, meal, reply and contact keep their defaults unless a caller
// sets them.
Guest guest(const char* name)
{
    Guest g;
    g.name = QString::fromUtf8(name);
    return g;
}

// ---- Paper ----------------------------------------------------------------

TEST(Paper, FollowsTheRegion)
{
    struct Case
    {
        const char* region;
        QRectF paper;
    };
    // Lower-case "ca" still maps to Letter, so the lookup ignores case; the empty code and the
    // unknown "ZZ" both fall back to A4.
    const Case cases[] = {
        {"US", letter()}, {"ca", letter()}, {"BZ", letter()}, {"VE", letter()}, {"PH", letter()},
        {"DE", a4()},     {"GB", a4()},     {"BR", a4()},     {"", a4()},       {"ZZ", a4()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paperForRegion(QString::fromLatin1(c.region)), c.paper) << c.region;
    // In points: Letter is 8.5 by 11 inches at 72 points per inch, A4 is 210 by 297 mm rounded to
    // whole points.
    EXPECT_EQ(letter(), QRectF(0, 0, 612, 792));
    EXPECT_EQ(a4(), QRectF(0, 0, 595, 842));
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
// The region comes from the locale settings the C library reads for paper;
// the language the user prefers for messages says nothing about it.
TEST(Paper, FollowsTheRegionOfTheUsersLocaleSettings)
{
    // The order matters: each case's settings list is matched to this array by index.
    const char* const variables[] = {"LC_ALL", "LC_PAPER", "LANG", "LANGUAGE", "LC_MESSAGES"};
    struct Saved
    {
        const char* name;
        std::optional<QByteArray> value;
    };
    // Each variable's value before the test, or its absence, so that afterwards an unset variable
    // is unset again rather than set to an empty string.
    QList<Saved> saved;
    for (const char* v : variables)
        saved.append({v, qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt});

    struct Case
    {
        QStringList settings; // LC_ALL, LC_PAPER, LANG, LANGUAGE, LC_MESSAGES
        QRectF paper;
    };
    const Case cases[] = {
        {{"", "", "en_US.UTF-8", "", ""}, letter()},
        {{"", "", "de_DE.UTF-8", "", ""}, a4()},
        {{"", "", "sr_RS.UTF-8@latin", "", ""}, a4()},
        {{"", "", "es_MX", "", ""}, letter()},
        // English messages do not move a German user to US paper.
        {{"", "", "de_DE.UTF-8", "en:de", ""}, a4()},
        {{"", "", "de_DE.UTF-8", "", "en_US.UTF-8"}, a4()},
        // A locale without a region prints on A4.
        {{"", "", "en", "", ""}, a4()},
        {{"", "", "C.UTF-8", "", ""}, a4()},
        {{"", "", "", "", ""}, a4()},
        // The paper setting and then the overriding setting win.
        {{"", "de_DE.UTF-8", "en_US.UTF-8", "", ""}, a4()},
        {{"en_CA.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "", ""}, letter()},
    };
    for (const Case& c : cases) {
        // All five variables are written for every case, empty ones unset, so nothing from the
        // previous case leaks into this one.
        for (int i = 0; i < 5; ++i) {
            if (c.settings.at(i).isEmpty())
                qunsetenv(variables[i]);
            else
                qputenv(variables[i], c.settings.at(i).toLatin1());
        }
        // page() is called after the variables change, so these cases only pass if it reads the
        // environment at each call.
        EXPECT_EQ(page(), c.paper) << c.settings.join(u'|').toStdString();
    }
    // Runs even when a case failed, since EXPECT_EQ does not end the test; later tests see the
    // environment as it was.
    for (const Saved& s : saved) {
        if (s.value)
            qputenv(s.name, *s.value);
        else
            qunsetenv(s.name);
    }
}
#endif

TEST(Paper, Colours)
{
    EXPECT_EQ(black(), QColor(0, 0, 0));
    // Compared with a tolerance because the components are floating-point fractions.
    EXPECT_NEAR(accent().redF(), 0.16, 1e-4);
    EXPECT_NEAR(accent().greenF(), 0.35, 1e-4);
    EXPECT_NEAR(accent().blueF(), 0.70, 1e-4);
    EXPECT_EQ(accent().alphaF(), 1.0);
}

// ---- Pagination -----------------------------------------------------------

struct PaginateCase
{
    // what becomes the test's name; pages is the exact split expected from paginate.
    const char* what;
    QList<ListRow> rows;
    int perPage;
    QList<ListPage> pages;
};

class Paginate : public ::testing::TestWithParam<PaginateCase>
{
};

TEST_P(Paginate, SplitsRows)
{
    EXPECT_EQ(paginate(GetParam().rows, GetParam().perPage), GetParam().pages);
}

// Read with perPage 5: in the second case A,1,2,3 fill four places and B would take the fifth with
// no room for its row, so B opens the next page; in the third, B is fourth and its row 3 still
// fits as the fifth.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paginate,
    ::testing::Values(PaginateCase{"empty list gives one empty page", {}, 5, {{}}},
                      PaginateCase{"heading when four rows are on a page of five moves on",
                                   {H("A"), R("1"), R("2"), R("3"), H("B"), R("4")},
                                   5,
                                   {{H("A"), R("1"), R("2"), R("3")}, {H("B"), R("4")}}},
                      PaginateCase{"heading fits with room for one row",
                                   {H("A"), R("1"), R("2"), H("B"), R("3")},
                                   5,
                                   {{H("A"), R("1"), R("2"), H("B"), R("3")}}},
                      PaginateCase{"a row on a full page repeats its heading",
                                   {H("A"), R("1"), R("2"), R("3"), R("4"), R("5"), R("6")},
                                   5,
                                   {{H("A"), R("1"), R("2"), R("3"), R("4")},
                                    {H("A, continued"), R("5"), R("6")}}},
                      PaginateCase{"rows before any heading continue without one",
                                   {R("1"), R("2"), R("3")},
                                   2,
                                   {{R("1"), R("2")}, {R("3")}}},
                      PaginateCase{
                          "the latest heading is the one continued",
                          {H("A"), R("1"), H("B"), R("2"), R("3"), R("4")},
                          4,
                          {{H("A"), R("1"), H("B"), R("2")}, {H("B, continued"), R("3"), R("4")}}},
                      PaginateCase{"a heading that moves on is still the one continued",
                                   {H("A"), R("1"), R("2"), H("B"), R("3"), R("4"), R("5"), R("6")},
                                   4,
                                   {{H("A"), R("1"), R("2")},
                                    {H("B"), R("3"), R("4"), R("5")},
                                    {H("B, continued"), R("6")}}},
                      PaginateCase{"fewer than two rows per page count as two",
                                   {H("A"), R("1"), R("2")},
                                   0,
                                   {{H("A"), R("1")}, {H("A, continued"), R("2")}}},
                      PaginateCase{"a page exactly full ends without a trailing empty page",
                                   {H("A"), R("1")},
                                   2,
                                   {{H("A"), R("1")}}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character becomes "_", e.g. "a page exactly full ends ..." turns into
        // "a_page_exactly_full_ends_...".
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

TEST(Paginate, NoPageEndsWithAHeading)
{
    QList<ListRow> rows;
    // Table t gets t % 9 + 1 guests, so group sizes run 1 to 9 over and over and headings fall at
    // many different places on a page of seven.
    for (int t = 0; t < 30; ++t) {
        rows.append(ListRow{QStringLiteral("Table %1").arg(t), true});
        for (int g = 0; g <= t % 9; ++g)
            rows.append(ListRow{QStringLiteral("guest %1").arg(g), false});
    }
    const QList<ListPage> pages = paginate(rows, 7);
    qsizetype ordinary = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The limit includes any repeated "continued" heading.
        EXPECT_LE(pages.at(i).size(), 7);
        // Only pages before the last must end on a guest row; each of them must also hold
        // something.
        if (i + 1 < pages.size()) {
            ASSERT_FALSE(pages.at(i).isEmpty());
            EXPECT_FALSE(pages.at(i).last().heading) << "page " << i;
        }
        for (const ListRow& r : pages.at(i))
            ordinary += r.heading ? 0 : 1;
    }
    // t = 0..26 is three full cycles of 1 to 9 guests, 3 × 45 = 135, and t = 27, 28, 29 add 1 + 2
    // + 3 = 6, giving 141; 30 / 9 is integer division, so 3.
    EXPECT_EQ(ordinary, 30 / 9 * 45 + 6); // every guest row, once
}

TEST(ListPDF, RowsPerPage)
{
    // Letter's 41 is also the figure ContinuedHeadingsAndPageLabels passes to paginate.
    EXPECT_EQ(rowsPerPage(a4()), 44);
    EXPECT_EQ(rowsPerPage(letter()), 41);
    EXPECT_EQ(rowsPerPage(QRectF(0, 0, 300, 200)), 10);
}

// ---- The list page --------------------------------------------------------

TEST(ListDocument, PlacesTitleRowsAndNoLabelOnOnePage)
{
    const Document doc = listDocument(QStringLiteral("Party: tables"),
                                      {H("Table 1 (1 of 8)"), R("    1. Ida Novak")}, a4());
    ASSERT_EQ(doc.pages.size(), 1);
    const QList<TextMark> texts = textsOf(doc.pages.first());
    // Title, heading and row; a single page gets no page label.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].text, QStringLiteral("Party: tables"));
    EXPECT_EQ(texts[0].face, Face::bold);
    EXPECT_EQ(texts[0].size, 18);
    // Each baseline sits 0.8 of the font size below its line's top at the 50-point margin: the
    // title at 40 + 14.4 = 54.4, the heading at 80 + 9.6, the row at 96 + 8.8.
    EXPECT_EQ(texts[0].origin, QPointF(50, 40 + 0.8 * 18));
    EXPECT_EQ(texts[1].face, Face::bold);
    EXPECT_EQ(texts[1].size, 12);
    EXPECT_EQ(texts[1].origin, QPointF(50, 80 + 0.8 * 12));
    EXPECT_EQ(texts[2].face, Face::regular);
    EXPECT_EQ(texts[2].size, 11);
    EXPECT_EQ(texts[2].origin, QPointF(50, 96 + 0.8 * 11));
    for (const TextMark& t : texts)
        EXPECT_EQ(t.color, black());
}

TEST(ListDocument, LongTitleUsesTheFullWidthOnOnePageAndLessWithPages)
{
    // Sixty W's cannot fit even after the title drops from 18 to 11 points, so the text is cut and
    // ends in an ellipsis.
    const QString title = QString(60, QChar(u'W'));
    const Document one = listDocument(title, {}, a4());
    ASSERT_EQ(one.pages.size(), 1);
    const TextMark t1 = textsOf(one.pages.first()).first();
    EXPECT_EQ(t1.size, 11);
    EXPECT_TRUE(t1.text.endsWith(QChar(0x2026)));
    // 495 is the A4 width between 50-point margins; the lower bound, one font size short of it,
    // shows the cut keeps as much as fits.
    EXPECT_LE(textWidth(t1.text, Face::bold, 11), 495);
    EXPECT_GT(textWidth(t1.text, Face::bold, 11), 495 - 11);

    // At 44 rows per A4 page, 100 rows make 44 + 44 + 12, three pages.
    QList<ListRow> many(100, R("row"));
    const Document several = listDocument(title, many, a4());
    ASSERT_EQ(several.pages.size(), 3);
    const TextMark t3 = textsOf(several.pages.first()).first();
    // With several pages the title must stay within 405, 90 points short of the one-page width,
    // and so keeps fewer characters.
    EXPECT_LE(textWidth(t3.text, Face::bold, 11), 405);
    EXPECT_LT(t3.text.size(), t1.text.size());
    // The label is the second text on page 2, after the title, right-aligned so it ends at 545,
    // the right margin.
    const TextMark label = textsOf(several.pages.at(1)).at(1);
    EXPECT_EQ(label.text, QStringLiteral("Page 2 of 3"));
    EXPECT_EQ(label.size, 9);
    EXPECT_NEAR(label.origin.x() + textWidth(label.text, Face::regular, 9), 545, 1e-9);
    EXPECT_EQ(label.origin.y(), 46 + 0.8 * 9);
}

TEST(ListDocument, ShrinksAndCutsRowsAtTheRightMargin)
{
    // The empty first row makes the long row the third text; at its smallest size of 8 the row
    // still overruns, so it is cut and must end before 562, Letter's right margin.
    const QString longName = QStringLiteral("    ") + QString(200, QChar(u'm'));
    const Document doc =
        listDocument(QStringLiteral("T"), {R(""), ListRow{longName, false}}, letter());
    const TextMark row = textsOf(doc.pages.first()).at(2);
    EXPECT_EQ(row.size, 8);
    EXPECT_TRUE(row.text.endsWith(QChar(0x2026)));
    EXPECT_LE(row.origin.x() + textWidth(row.text, Face::regular, 8), 612 - 50);
}

// ---- Row composition ------------------------------------------------------

struct ListFixture : ::testing::Test
{
    // Three tables of six seats; the one named Empty gets no guest unless a test adds one.
    Event e;
    QUuid t1, t2, t3;

    ListFixture()
    {
        e.name = QStringLiteral("Party");
        for (const char* name : {"Table 1", "Table 2", "Empty"}) {
            SeatTable t;
            t.name = QString::fromLatin1(name);
            t.seats = 6;
            e.tables.append(t);
        }
        t1 = e.tables[0].id;
        t2 = e.tables[1].id;
        t3 = e.tables[2].id;
        // Guests by index: 0 zoë at Table 1 seat 2, 1 Adam at Table 1 without a seat, 2 and 3 at
        // Table 2 seats 1 and 2, 4 Émile and 5 Bo not seated, 6 Cy declined at seat 3, 7 a second
        // Bo, maybe, at seat 4.
        add("zoë Brandt", t1, 2, "Fish");
        add("Adam Smith", t1, std::nullopt, "");
        add("Guest 10", t2, 1, "Beef");
        add("guest 2", t2, 2, "");
        add("Émile Roux", {}, {}, "fish");
        add("Bo", {}, {}, "Fish");
        add("Cy", t2, 3, "Zander").rsvp = Reply::Kind::no;
        add("Bo", t2, 4, "").rsvp = Reply::Kind::maybe;
    }

    // Returns a reference to the guest just appended; callers set reply fields on it at once,
    // before another append could move the list's storage.
    Guest& add(const char* name, std::optional<QUuid> table, std::optional<qint64> seat,
               const char* meal)
    {
        Guest g = guest(name);
        g.tableID = table;
        g.seat = seat;
        g.meal = QString::fromUtf8(meal);
        e.guests.append(g);
        return e.guests.last();
    }
};

TEST_F(ListFixture, ListByTable)
{
    // Within a table the guest without a seat comes first and the rest follow by seat; declined Cy
    // is still listed and counted in 4 of 6; a meal follows " - " only when one is given; the
    // empty table keeps its heading alone.
    EXPECT_EQ(rowTexts(listByTableRows(e)),
              QStringList({"# Table 1 (2 of 6)", "    Adam Smith", "    2. zoë Brandt - Fish",
                           "# Table 2 (4 of 6)", "    1. Guest 10 - Beef", "    2. guest 2",
                           "    3. Cy - Zander", "    4. Bo", "# Empty (0 of 6)",
                           "# Not seated (2)", "    Bo", "    Émile Roux"}));
}

TEST_F(ListFixture, SeatNumbersWhenAsked)
{
    // From the chairs test below, the first field is about chairs and the second asks for seat
    // numbers.
    const PrintOptions seats{false, true};
    // A guest without a number keeps the plain row; the unseated have none.
    EXPECT_EQ(rowTexts(listByTableRows(e, seats)),
              QStringList({"# Table 1 (2 of 6)", "    Adam Smith", "    Seat 2: zoë Brandt - Fish",
                           "# Table 2 (4 of 6)", "    Seat 1: Guest 10 - Beef",
                           "    Seat 2: guest 2", "    Seat 3: Cy - Zander", "    Seat 4: Bo",
                           "# Empty (0 of 6)", "# Not seated (2)", "    Bo", "    Émile Roux"}));
    EXPECT_EQ(
        rowTexts(alphabeticalRows(e, seats)),
        QStringList({"Adam Smith   ...   Table 1", "Bo   ...   Not seated",
                     "Bo   ...   Table 2 · seat 4", "Cy   ...   Table 2 · seat 3",
                     "Émile Roux   ...   Not seated", "Guest 10   ...   Table 2 · seat 1",
                     "guest 2   ...   Table 2 · seat 2", "zoë Brandt   ...   Table 1 · seat 2"}));
    // Chairs belong to the chart alone: the lists ignore them.
    EXPECT_EQ(listByTableRows(e, {true, false}), listByTableRows(e));
    EXPECT_EQ(alphabeticalRows(e, {true, false}), alphabeticalRows(e));
}

TEST(TableAndSeat, APlaceholderInATableNameStaysAsTyped)
{
    EXPECT_EQ(tableAndSeat(QStringLiteral("Table %1"), 5), QStringLiteral("Table %1 · seat 5"));
    EXPECT_EQ(tableAndSeat(QStringLiteral("Rose"), std::nullopt), QStringLiteral("Rose"));
}

TEST_F(ListFixture, AlphabeticalComparesDigitsAsCharactersAndIgnoresCase)
{
    // "Guest 10" comes before "guest 2" because '1' sorts before '2' and case is ignored; the two
    // Bo rows keep list order, index 5 before index 7; Émile sorts among the E's, between Cy and
    // Guest.
    EXPECT_EQ(rowTexts(alphabeticalRows(e)),
              QStringList({"Adam Smith   ...   Table 1", "Bo   ...   Not seated",
                           "Bo   ...   Table 2", "Cy   ...   Table 2",
                           "Émile Roux   ...   Not seated", "Guest 10   ...   Table 2",
                           "guest 2   ...   Table 2", "zoë Brandt   ...   Table 1"}));
}

TEST_F(ListFixture, Catering)
{
    // Cy declined, so his dietary note is dropped; moving declined Adam to the empty table checks
    // that this adds no table section.
    e.guests[0].dietary = QStringLiteral("Nut allergy");
    e.guests[4].dietary = QStringLiteral(" vegan ");
    e.guests[6].dietary = QStringLiteral("Declined, so not listed");
    e.guests[7].child = true;
    // A table whose only guest declined adds no section.
    e.guests[1].tableID = t3;
    e.guests[1].rsvp = Reply::Kind::no;
    const QStringList rows = rowTexts(cateringRows(e));
    // 6 guests are the 8 less declined Cy and Adam; Fish and Not given tie at 2 and sort by name,
    // and "fish" counts apart from "Fish"; Table 2 shows Beef 1 and Not given 2 once Cy is left
    // out.
    const QStringList expected{"# Meals (6 guests, 1 children)",
                               // Counts come from the figures: largest first, then by name.
                               "    Fish: 2", "    Not given: 2", "    Beef: 1", "    fish: 1",
                               "# Dietary needs and allergies (2)",
                               "    Émile Roux (not seated):  vegan ",
                               "    zoë Brandt (Table 1): Nut allergy", "# Table 1", "    Fish 1",
                               "# Table 2", "    Beef 1, Not given 2"};
    EXPECT_EQ(rows, expected);
}

TEST_F(ListFixture, CateringOrdersMealsOfATableByCodePoint)
{
    // The added guests have no seat; expected order is by code point: B (0x42), Z (0x5A), f
    // (0x66), Ä (0xC4).
    for (const char* meal : {"fish", "Zander", "Äpfel", "Beef"})
        add("X", t3, {}, meal);
    const QStringList rows = rowTexts(cateringRows(e));
    EXPECT_EQ(rows.last(), QStringLiteral("    Beef 1, Zander 1, fish 1, Äpfel 1"));
}

TEST_F(ListFixture, Replies)
{
    e.guests[0].rsvp = Reply::Kind::yes;
    e.guests[6].contact = QStringLiteral("555-0101");
    // Guest 10 then appears in no section: the four unanswered, Maybe, Coming and Not coming list
    // seven of the eight guests.
    e.guests[2].rsvp = Reply::fromText(QStringLiteral("Yes")); // not an answer the lists know
    EXPECT_EQ(rowTexts(repliesRows(e)),
              QStringList({"# No reply yet (4)", "    Adam Smith", "    Bo", "    Émile Roux",
                           "    guest 2", "# Maybe (1)", "    Bo", "# Coming (1)", "    zoë Brandt",
                           "# Not coming (1)", "    Cy  -  555-0101"}));
}

TEST(ListRows, AnEventWithoutGuests)
{
    // The table's seats are never set, so "0 of 8" shows the default; catering still gives both
    // headings with zero counts.
    Event e;
    SeatTable t;
    t.name = QStringLiteral("Table 1");
    e.tables.append(t);
    EXPECT_EQ(rowTexts(repliesRows(e)), QStringList({"# No guests yet"}));
    EXPECT_EQ(rowTexts(listByTableRows(e)), QStringList({"# Table 1 (0 of 8)"}));
    EXPECT_TRUE(alphabeticalRows(e).isEmpty());
    EXPECT_EQ(rowTexts(cateringRows(e)),
              QStringList({"# Meals (0 guests, 0 children)", "# Dietary needs and allergies (0)"}));
}

TEST(ListRows, EqualNamesKeepTheirListOrder)
{
    Event e;
    // ANNA and anna compare equal when case is ignored, so the expected order is exactly the order
    // of appending: the sort keeps equal names in place.
    for (const char* contact : {"first", "second", "third"}) {
        Guest g = guest("ANNA");
        g.contact = QString::fromLatin1(contact);
        e.guests.append(g);
        Guest h = guest("anna");
        h.contact = QString::fromLatin1(contact) + QStringLiteral(" lower");
        e.guests.append(h);
    }
    const QStringList rows = rowTexts(repliesRows(e));
    EXPECT_EQ(rows,
              QStringList({"# No reply yet (6)", "    ANNA  -  first", "    anna  -  first lower",
                           "    ANNA  -  second", "    anna  -  second lower", "    ANNA  -  third",
                           "    anna  -  third lower"}));
}

// ---- The PDFs, read back --------------------------------------------------

TEST(ListPDFs, ReadBackWithPoppler)
{
    const Event e = testing::weddingEvent();
    struct Case
    {
        QByteArray (*build)(const Event&, const QRectF&);
        const char* title;
        int pages;
        QStringList firstPage;
    };
    const Case cases[] = {
        {listByTable,
         "Sample wedding: tables",
         2,
         {"Top table (8 of 8)", "1. Aunt Margaretha Lindqvist-Okafor - Chicken", "Page 1 of 2"}},
        {alphabetical,
         "Sample wedding: find your table",
         2,
         {"Anna Brennan ... Table 3", "Anna Eriksson ... Table 10", "Page 1 of 2"}},
        {catering,
         "Sample wedding: catering",
         1,
         {"Meals (72 guests, 1 children)", "Dietary needs and allergies (1)",
          "David Lindqvist (Top table): Nut allergy", "Not given 1"}},
        {replies, "Sample wedding: replies", 2, {"No reply yet (70)", "Page 1 of 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QByteArray bytes = c.build(e, a4());
        // Every builder must return a PDF, which starts with "%PDF-".
        ASSERT_TRUE(bytes.startsWith("%PDF-"));
        PdfFile pdf(bytes);
        EXPECT_EQ(pdf.qpdfProblems(), QString());
        EXPECT_EQ(pdf.pageCount(), c.pages);
        EXPECT_EQ(pdf.pageSize(), QSizeF(595, 842));
        // simplified() joins lines and collapses runs of spaces, which is why the alphabetical
        // rows read "... " with single spaces here.
        const QString first = pdf.pageText(1).simplified();
        EXPECT_TRUE(first.startsWith(QString::fromUtf8(c.title))) << first.left(200).toStdString();
        for (const QString& expected : c.firstPage)
            EXPECT_TRUE(first.contains(expected)) << expected.toStdString();
        if (c.pages > 1) {
            // arg fills both %1 markers with the same number, so this checks the last page reads
            // "Page N of N".
            EXPECT_TRUE(
                pdf.pageText(c.pages).contains(QStringLiteral("Page %1 of %1").arg(c.pages)));
        }
    }
}

TEST(ListPDFs, ContinuedHeadingsAndPageLabels)
{
    Event e = testing::largeEvent();
    e.tables[0].seats = 60;
    // Fifty guests moved to seats 9 to 58 of the first table overflow Letter's 41 rows, so its
    // heading must repeat on page 2 marked continued.
    for (int i = 0; i < 50; ++i) {
        e.guests[900 + i].tableID = e.tables[0].id;
        e.guests[900 + i].seat = 9 + i;
    }
    PdfFile pdf(listByTable(e, letter()));
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    EXPECT_EQ(pdf.pageSize(), QSizeF(612, 792));
    const QString second = pdf.pageText(2).simplified();
    EXPECT_TRUE(second.contains(QStringLiteral("Table 1 (58 of 60), continued")))
        << second.left(300).toStdString();
    const int pages = pdf.pageCount();
    // The PDF's page count must match what paginate gives for the same rows at Letter's 41 rows
    // per page.
    EXPECT_EQ(pages, paginate(listByTableRows(e), 41).size());
    EXPECT_TRUE(second.contains(QStringLiteral("Page 2 of %1").arg(pages)));
    EXPECT_TRUE(pdf.pageText(pages).contains(QStringLiteral("Page %1 of %1").arg(pages)));

    // What was measured is what the reader sees: the label ends at the
    // right margin and no row crosses it.
    const auto words = pdf.words(2);
    ASSERT_FALSE(words.isEmpty());
    // The rightmost edge of any word on page 2 must land on 562, the right margin, within 0.05
    // points.
    double right = 0;
    for (const auto& w : words)
        right = std::max(right, w.box.right());
    EXPECT_NEAR(right, 612 - 50, 0.05);
    // The page label's last word is the total page count; requiring a top above 60 points picks it
    // out of the header rather than a row.
    const auto label = std::find_if(words.cbegin(), words.cend(), [&](const auto& w) {
        return w.text == QString::number(pages) && w.box.top() < 60;
    });
    ASSERT_NE(label, words.cend());
    EXPECT_NEAR(label->box.right(), 612 - 50, 0.05);
}

TEST(ListPDFs, EmptyEvent)
{
    Event e;
    e.name = QStringLiteral("Nothing yet");
    PdfFile repliesPdf(replies(e, a4()));
    EXPECT_EQ(repliesPdf.qpdfProblems(), QString());
    EXPECT_EQ(repliesPdf.pageCount(), 1);
    // With no guests the replies list still shows its single "No guests yet" heading.
    EXPECT_EQ(repliesPdf.allText().simplified(),
              QStringLiteral("Nothing yet: replies No guests yet"));

    PdfFile azPdf(alphabetical(e, a4()));
    EXPECT_EQ(azPdf.pageCount(), 1);
    // The title only: no rows and no page label.
    EXPECT_EQ(azPdf.allText().simplified(), QStringLiteral("Nothing yet: find your table"));
}

TEST(ListPDFs, UnusablePaperGivesEmptyBytes)
{
    const Event e = testing::weddingEvent();
    // An empty rectangle, a negative width, a billion-point height and a NaN width are each
    // refused by all seven builders with empty bytes.
    for (const QRectF& paper : {QRectF(), QRectF(0, 0, -595, 842), QRectF(0, 0, 595, 1e9),
                                QRectF(0, 0, std::numeric_limits<double>::quiet_NaN(), 842)}) {
        EXPECT_TRUE(listByTable(e, paper).isEmpty());
        EXPECT_TRUE(alphabetical(e, paper).isEmpty());
        EXPECT_TRUE(catering(e, paper).isEmpty());
        EXPECT_TRUE(replies(e, paper).isEmpty());
        EXPECT_TRUE(seatingChart(e, paper).isEmpty());
        EXPECT_TRUE(placeCards(e, paper).isEmpty());
        EXPECT_TRUE(tableCards(e, paper).isEmpty());
    }
}

} // namespace
} // namespace tovelin::Charts
