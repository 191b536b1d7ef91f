/*
 * Tests the rules that edit an Event in place: naming and adding tables, laying them out on a
 * grid, removing tables and guests, folding names into comparison keys, importing guests without
 * duplicates, and applying the guest, reply, arrival and table forms. The parameterized suites
 * carry a label in each case struct; PrintTo and the name generator turn that label into the
 * printed case and the test name. Most tests copy the event before the edit and compare
 * afterwards, so anything the edit should not touch is checked to be unchanged.
 */
#include "rules/edits.h"

#include "rules/seating.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <limits>
#include <vector>

namespace tovelin {
namespace {

// Builds a table with only the name and y set. The default y of 130 is the first grid row that
// addTable and arrangeTables use below.
SeatTable namedTable(const QString& name, double y = 130)
{
    SeatTable t;
    t.name = name;
    t.y = y;
    return t;
}

Guest guestNamed(const QString& name)
{
    Guest g;
    g.name = name;
    return g;
}

// A table at (300, 200) with the given seat count, for the tests that seat guests.
SeatTable seatsTable(qint64 seats)
{
    SeatTable t = namedTable(QStringLiteral("Table"), 200);
    t.x = 300;
    t.seats = seats;
    return t;
}

// --- nextTableName ----------------------------------------------------------

struct NameCase
{
    const char* label;
    QStringList existing;
    const char* expected;
};

// gtest calls this overload to print a parameter, so a failing case shows its label instead of raw
// bytes.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.label;
}

class NextTableName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(NextTableName, TakesTheFirstUnusedNumber)
{
    Event e;
    for (const QString& name : GetParam().existing)
        e.tables.append(namedTable(name));
    // nextTableName must return "Table n" for the lowest n that no existing name already takes.
    EXPECT_EQ(nextTableName(e), QString::fromUtf8(GetParam().expected));
}

// A name takes a number only after spaces and tabs at either end are stripped and case is ignored.
// The word and number must be joined by exactly one blank, and the number must have no leading
// zero. So "Table 1\n", "Table  1" and "Table 01" leave 1 free, while "Table 1" with "table 3 "
// gives Table 2, and a name taken twice counts once.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextTableName,
    ::testing::Values(NameCase{"noTables", {}, "Table 1"},
                      NameCase{"gapWithTrailingBlank", {"Table 1", "table 3 "}, "Table 2"},
                      NameCase{"otherNamesIgnored", {"Table 1", "Table 2", "Dance"}, "Table 3"},
                      NameCase{"capitals", {"TABLE 1"}, "Table 2"},
                      NameCase{"gapAtOne", {"Table 2", "Table 3"}, "Table 1"},
                      NameCase{"tabsAndBlanksAround", {"\t Table 1  "}, "Table 2"},
                      NameCase{"lineBreakNotTrimmed", {"Table 1\n"}, "Table 1"},
                      NameCase{"innerBlanksCount", {"Table  1"}, "Table 1"},
                      NameCase{"paddedNumberIsAnotherName", {"Table 01"}, "Table 1"},
                      NameCase{"sameNameTwice", {"Table 1", "table 1"}, "Table 2"},
                      NameCase{"beyondNine",
                               {"Table 1", "Table 2", "Table 3", "Table 4", "Table 5", "Table 6",
                                "Table 7", "Table 8", "Table 9", "Table 10"},
                               "Table 11"}),
    [](const auto& info) { return std::string(info.param.label); });

// --- addTable ---------------------------------------------------------------

TEST(AddTable, FirstTableStandsAtTheGridOriginWithDefaults)
{
    Event e;
    addTable(e, 6);

    ASSERT_EQ(e.tables.size(), 1);
    const SeatTable& t = e.tables[0];
    EXPECT_EQ(t.name, QStringLiteral("Table 1"));
    EXPECT_EQ(t.seats, 6);
    EXPECT_TRUE(t.round);
    // The first table stands at (130, 130); later tables are placed relative to it.
    EXPECT_EQ(t.x, 130);
    EXPECT_EQ(t.y, 130);
    EXPECT_EQ(t.reserved, std::nullopt);
    EXPECT_EQ(t.shape, std::nullopt);
    // A new non-null id lets later edits find this table.
    EXPECT_FALSE(t.id.isNull());
}

TEST(AddTable, GoesOneRowBelowTheLowestTable)
{
    Event e;
    SeatTable lower = namedTable("Table 1", 360);
    lower.x = 700;
    // The lowest table comes first in the list, so addTable must look at every table, not just the
    // last one.
    e.tables = {lower, namedTable("Top", 130)};

    addTable(e, 8);
    addTable(e, 10);

    ASSERT_EQ(e.tables.size(), 4);
    EXPECT_EQ(e.tables[2].x, 130);
    // One row below the lowest table: 360 + 230 = 590. x goes back to the left column at 130,
    // whatever the x of the lower table (700).
    EXPECT_EQ(e.tables[2].y, 590);
    EXPECT_EQ(e.tables[2].name, QStringLiteral("Table 2"));
    // The second call counts the first new table too: 590 + 230 = 820.
    EXPECT_EQ(e.tables[3].y, 820);
    EXPECT_EQ(e.tables[3].name, QStringLiteral("Table 3"));
    EXPECT_NE(e.tables[2].id, e.tables[3].id);
    // The tables already there are left exactly as they were.
    EXPECT_EQ(e.tables[0], lower);
}

// --- arrangeTables ----------------------------------------------------------

struct GridCase
{
    const char* label;
    double width;
    int tables;
    std::vector<std::pair<double, double>> expected;
};

void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << c.label;
}

class ArrangeTables : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(ArrangeTables, PlacesTablesInRowsOfWholeColumns)
{
    const GridCase& c = GetParam();
    Event e;
    for (int i = 0; i < c.tables; ++i) {
        // Tables start at x −50 and at y 1000 + i, so every expected position has to come from
        // arrangeTables. Seat counts differ, so a change of order would fail the equality check
        // below.
        SeatTable t = namedTable(QStringLiteral("t%1").arg(i), 1000 + i);
        t.x = -50;
        t.seats = i + 1;
        e.tables.append(t);
    }
    // A venue item must not move: arrangeTables places tables only.
    VenueItem stage;
    stage.x = 5;
    stage.y = 6;
    e.items = {stage};
    const Event before = e;

    arrangeTables(e, c.width);

    ASSERT_EQ(e.tables.size(), static_cast<qsizetype>(c.expected.size()));
    for (qsizetype i = 0; i < e.tables.size(); ++i) {
        EXPECT_EQ(e.tables[i].x, c.expected[i].first) << "table " << i;
        EXPECT_EQ(e.tables[i].y, c.expected[i].second) << "table " << i;
        // Putting the old position back before comparing shows that only x and y changed.
        SeatTable unmoved = e.tables[i];
        unmoved.x = before.tables[i].x;
        unmoved.y = before.tables[i].y;
        EXPECT_EQ(unmoved, before.tables[i]) << "only the position changes";
    }
    EXPECT_EQ(e.items, before.items);
}

// Columns are 220 apart from x 130 and rows 230 apart from y 130. The column count is the number
// of whole 220-wide steps in the width: 440 gives two, 439.9 and 219 give one, and 900 and 1000
// give four. Zero, negative and NaN widths still get one column, while infinite and huge widths
// put all tables in one row.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangeTables,
    ::testing::Values(GridCase{"width900FourColumns",
                               900,
                               5,
                               {{130, 130}, {350, 130}, {570, 130}, {790, 130}, {130, 360}}},
                      GridCase{
                          "width1000FourColumns",
                          1000,
                          6,
                          {{130, 130}, {350, 130}, {570, 130}, {790, 130}, {130, 360}, {350, 360}}},
                      GridCase{"exactlyTwoColumns", 440, 3, {{130, 130}, {350, 130}, {130, 360}}},
                      GridCase{"justBelowTwoColumns", 439.9, 2, {{130, 130}, {130, 360}}},
                      GridCase{"width219OneColumn", 219, 3, {{130, 130}, {130, 360}, {130, 590}}},
                      GridCase{"zeroWidthOneColumn", 0, 2, {{130, 130}, {130, 360}}},
                      GridCase{"negativeWidthOneColumn", -500, 2, {{130, 130}, {130, 360}}},
                      GridCase{"notANumberOneColumn",
                               std::numeric_limits<double>::quiet_NaN(),
                               2,
                               {{130, 130}, {130, 360}}},
                      GridCase{"infiniteWidthOneRow",
                               std::numeric_limits<double>::infinity(),
                               3,
                               {{130, 130}, {350, 130}, {570, 130}}},
                      GridCase{"hugeWidthOneRow", 1e300, 2, {{130, 130}, {350, 130}}},
                      GridCase{"noTables", 900, 0, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// --- removeTable ------------------------------------------------------------

TEST(RemoveTable, UnseatsAndUnlocksItsGuestsAndKeepsEverythingElse)
{
    Event e;
    const SeatTable keep = namedTable("Keep");
    const SeatTable gone = namedTable("Gone");
    // goneTwin copies gone, id included, so two tables share the removed id and both must go.
    SeatTable goneTwin = gone;
    goneTwin.name = QStringLiteral("Twin");
    e.tables = {gone, keep, goneTwin};
    Guest a = guestNamed("a");
    a.tableID = gone.id;
    a.seat = 2;
    a.locked = true;
    Guest b = guestNamed("b");
    b.tableID = keep.id;
    b.seat = 1;
    b.locked = true;
    e.guests = {a, b, guestNamed("c")};
    // These pairs name a guest of the removed table. Removing a table unseats guests but leaves
    // both pair lists alone.
    e.apart = {Apart{a.id, b.id}};
    e.together = {Apart{b.id, a.id}};
    const Event before = e;

    removeTable(e, gone.id);

    ASSERT_EQ(e.tables.size(), 1);
    EXPECT_EQ(e.tables[0], keep);
    // a loses table, seat and lock. b, seated at the kept table, keeps its lock, and c was never
    // seated.
    EXPECT_EQ(e.guests[0].tableID, std::nullopt);
    EXPECT_EQ(e.guests[0].seat, std::nullopt);
    EXPECT_FALSE(e.guests[0].locked);
    EXPECT_EQ(e.guests[1], b);
    EXPECT_EQ(e.guests[2], before.guests[2]);
    EXPECT_EQ(e.apart, before.apart);
    EXPECT_EQ(e.together, before.together);
}

TEST(RemoveTable, UnknownIdChangesNothing)
{
    Event e;
    e.tables = {namedTable("A")};
    Guest g = guestNamed("g");
    // A guest pointing at a table that does not exist stays as it is; removeTable does not clear
    // such references.
    g.tableID = QUuid::createUuid(); // a dangling reference is left alone too
    g.seat = 4;
    e.guests = {g};
    const Event before = e;

    removeTable(e, QUuid::createUuid());
    EXPECT_EQ(e, before);
}

// --- removeGuest ------------------------------------------------------------

TEST(RemoveGuest, RemovesEveryRecordWithTheIdAndItsPairsInBothLists)
{
    Event e;
    const Guest x = guestNamed("x");
    const Guest y = guestNamed("y");
    const Guest z = guestNamed("z");
    // xTwin shares x's id, so removing that id removes both records.
    Guest xTwin = x;
    xTwin.name = QStringLiteral("x twin");
    e.guests = {x, y, xTwin, z};
    const Apart yz{y.id, z.id};
    const Apart zy{z.id, y.id};
    // Every pair with x on either side must be dropped, including the pair of x with itself. Pairs
    // of other guests stay in their order, even when the same pair appears both ways round (yz and
    // zy).
    e.apart = {Apart{x.id, y.id}, yz, Apart{z.id, x.id}, zy};
    e.together = {Apart{y.id, x.id}, zy, Apart{x.id, x.id}};

    removeGuest(e, x.id);

    ASSERT_EQ(e.guests.size(), 2);
    EXPECT_EQ(e.guests[0], y);
    EXPECT_EQ(e.guests[1], z);
    EXPECT_EQ(e.apart, (QList<Apart>{yz, zy}));
    EXPECT_EQ(e.together, (QList<Apart>{zy}));
}

TEST(RemoveGuest, UnknownIdChangesNothing)
{
    Event e;
    e.guests = {guestNamed("a")};
    // The pair list is not empty, so any change to it would show in the comparison.
    e.apart = {Apart{}};
    const Event before = e;

    removeGuest(e, QUuid::createUuid());
    EXPECT_EQ(e, before);
}

// --- nameKey ----------------------------------------------------------------

struct KeyCase
{
    const char* label;
    const char16_t* name;
    const char16_t* key;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.label;
}

class NameKey : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(NameKey, FoldsCaseAccentsWidthAndBlanks)
{
    // fromUtf16 decodes the char16_t literals, so a surrogate pair such as the Deseret letter
    // arrives as one code point.
    EXPECT_EQ(nameKey(QString::fromUtf16(GetParam().name)), QString::fromUtf16(GetParam().key));
}

// Keys use full case folding: ß and ẞ become "ss", ligatures expand, ŉ splits into two characters
// and a final ς becomes σ. Accents are removed whether precomposed or combining, and full-width
// and half-width forms become ordinary width, kana losing the voiced mark. Every run of blanks,
// including tabs, line breaks and Unicode spaces, becomes one space, and blanks at the ends are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameKey,
    ::testing::Values(KeyCase{"capitals", u"Anna BERG", u"anna berg"},
                      KeyCase{"accents", u"José Müller-Lüdenscheidt", u"jose muller-ludenscheidt"},
                      KeyCase{"combiningAccent", u"Jose\u0301", u"jose"},
                      KeyCase{"fullWidthLetters", u"\uFF21\uFF22\uFF23", u"abc"},
                      KeyCase{"fullWidthSpaceAndDigits", u"Ｔａｂｌｅ\u3000１２", u"table 12"},
                      KeyCase{"halfWidthKanaWithSoundMark", u"\uFF76\uFF9E", u"\u30AB"},
                      KeyCase{"fullWidthKanaWithSoundMark", u"\u30AC", u"\u30AB"},
                      KeyCase{"dottedCapitalI", u"\u0130stanbul", u"istanbul"},
                      KeyCase{"sharpS", u"STRASSE", u"strasse"},
                      KeyCase{"doubledBlanks", u"Anna  Berg", u"anna berg"},
                      KeyCase{"tabsAndNewlines", u"\tAnna\n\nBerg \r\n", u"anna berg"},
                      KeyCase{"unicodeSpaces", u"Anna\u00A0\u2028Berg\u2003", u"anna berg"},
                      KeyCase{"onlyBlanks", u" \t\n ", u""}, KeyCase{"empty", u"", u""},
                      KeyCase{"greek", u"ΣΟΦΙΑ", u"σοφια"},
                      KeyCase{"finalSigma", u"Οδυσσεας", u"οδυσσεασ"},
                      KeyCase{"ligatureFi", u"\uFB01nn Berg", u"finn berg"},
                      KeyCase{"ligatureFfl", u"Ra\uFB04es", u"raffles"},
                      KeyCase{"sharpSLower", u"Straße", u"strasse"},
                      KeyCase{"capitalSharpS", u"STRA\u1E9EE", u"strasse"},
                      KeyCase{"apostropheN", u"\u0149", u"\u02BCn"},
                      KeyCase{"armenianLigature", u"\u0587", u"\u0565\u0582"},
                      KeyCase{"titlecaseDigraph", u"\u01C5ukic", u"\u01C6ukic"},
                      KeyCase{"deseret", u"\U00010400", u"\U00010428"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(NameKeyEquivalence, NamesThatDifferOnlyInFoldedWaysShareAKey)
{
    // The other spellings in the loop must reach this key through case, blanks, combining marks
    // and full-width letters.
    const QString base = nameKey(QStringLiteral("Zoë Ångström"));
    for (const QString& variant :
         {QStringLiteral("zoe angstrom"), QStringLiteral("  ZOË\tÅNGSTRÖM "),
          QString::fromUtf16(u"Zoe\u0308 A\u030Angstro\u0308m"),
          QString::fromUtf16(u"\uFF3A\uFF4F\uFF45 \uFF21ngstrom")})
        EXPECT_EQ(nameKey(variant), base) << variant.toStdString();
    // Blanks are folded but never removed, so a missing space gives a different key.
    EXPECT_NE(nameKey(QStringLiteral("Zoe Angstrom")), nameKey(QStringLiteral("ZoeAngstrom")));
}

// --- addGuests --------------------------------------------------------------

TEST(AddGuests, SkipsANameThatDiffersOnlyByALigatureOrASharpS)
{
    Event e;
    e.guests = {guestNamed("Finn Berg"), guestNamed("Anna Strasse")};
    // Against the existing Finn Berg and Anna Strasse, the ligature and both sharp-S spellings
    // fold to existing keys and are skipped; "Fin Berg" is a different name.
    const QList<Guest> incoming = {guestNamed("\uFB01nn Berg"), guestNamed("ANNA STRA\u1E9EE"),
                                   guestNamed("Anna Stra\u00DFe"), guestNamed("Fin Berg")};
    // AddedGuests is compared as (added, skipped): one added and three skipped.
    EXPECT_EQ(addGuests(e, incoming), (AddedGuests{1, 3}));
    ASSERT_EQ(e.guests.size(), 3);
    EXPECT_EQ(e.guests[2].name, QStringLiteral("Fin Berg"));
}

TEST(AddGuests, SkipsNamesAlreadyListedUpToFoldingAndAppendsTheRestUnchanged)
{
    Event e;
    e.guests = {guestNamed("Anna Berg"), guestNamed("Åke Öst")};
    const SeatTable t = namedTable("A");
    e.tables = {t};

    Guest seated = guestNamed("Cora Diaz");
    seated.tableID = t.id;
    seated.seat = 3;
    seated.locked = true;
    seated.rsvp = Reply::Kind::yes;
    const Guest ben = guestNamed("Ben");
    const QList<Guest> incoming = {guestNamed("  ANNA   berg "), seated, guestNamed("ake ost"),
                                   ben};

    // The spaced, mixed-case Anna Berg and the unaccented "ake ost" fold onto guests already in
    // the event; Cora Diaz and Ben are added.
    EXPECT_EQ(addGuests(e, incoming), (AddedGuests{2, 2}));
    ASSERT_EQ(e.guests.size(), 4);
    // An added guest keeps everything it came with: table, seat, lock and reply.
    EXPECT_EQ(e.guests[2], seated);
    EXPECT_EQ(e.guests[3], ben);
}

TEST(AddGuests, KeepsBothOfTwoNewGuestsWithTheSameName)
{
    Event e;
    e.guests = {guestNamed("Anna")};
    const QList<Guest> incoming = {guestNamed("Tom Lee"), guestNamed("tom  LEE"),
                                   guestNamed("ANNA")};

    // Only names already in the event are skipped. Two new guests with the same key are both
    // added, so matching is against the event as it was before the call.
    EXPECT_EQ(addGuests(e, incoming), (AddedGuests{2, 1}));
    ASSERT_EQ(e.guests.size(), 3);
    EXPECT_EQ(e.guests[1].name, QStringLiteral("Tom Lee"));
    EXPECT_EQ(e.guests[2].name, QStringLiteral("tom  LEE"));
}

TEST(AddGuests, EmptyListAddsNothing)
{
    Event e;
    e.guests = {guestNamed("Anna")};
    const Event before = e;
    EXPECT_EQ(addGuests(e, {}), (AddedGuests{0, 0}));
    EXPECT_EQ(e, before);
}

TEST(AddGuests, EmptyNameMatchesABlankName)
{
    Event e;
    e.guests = {guestNamed("   ")};
    // The empty name and the blank-only name both fold to an empty key, so the empty one is
    // skipped.
    EXPECT_EQ(addGuests(e, {guestNamed(""), guestNamed("x")}), (AddedGuests{1, 1}));
}

// --- applyGuestEdit -------------------------------------------------------------

TEST(ApplyGuestEdit, WritesTheDetailsAndOnlyThePairsTheUserKept)
{
    Event e;
    e.tables = {seatsTable(4)};
    for (const char* name : {"Ann", "Bob", "Cy", "Di"})
        e.guests.append(guestNamed(QString::fromLatin1(name)));
    const QUuid ann = e.guests.at(0).id, bob = e.guests.at(1).id, cy = e.guests.at(2).id,
                di = e.guests.at(3).id;
    e.apart = {Apart{ann, bob}, Apart{cy, di}};
    e.together = {Apart{ann, cy}};

    Guest edited = e.guests.at(0);
    edited.name = QStringLiteral("  Ann Lee \n");
    edited.meal = QStringLiteral("Fish");
    edited.locked = true;
    const QUuid ghost = QUuid::createUuid();
    // Bob is no longer to be kept apart, Di is; a pair with someone who has
    // gone meanwhile is never written.
    applyGuestEdit(e, edited, {Apart{ann, di}, Apart{ann, ghost}}, {Apart{ann, cy}});
    // The name is stored without the blanks and the line break around it.
    EXPECT_EQ(e.guests.at(0).name, QStringLiteral("Ann Lee"));
    EXPECT_EQ(e.guests.at(0).meal, QStringLiteral("Fish"));
    EXPECT_FALSE(e.guests.at(0).locked) << "only a seated guest is locked";
    // cy–di does not involve Ann and stays where it was; ann–bob is gone and the new ann–di
    // follows it. ann–ghost is not written.
    EXPECT_EQ(e.apart, (QList<Apart>{Apart{cy, di}, Apart{ann, di}}));
    EXPECT_EQ(e.together, (QList<Apart>{Apart{ann, cy}}));

    seat(e, ann, e.tables.first().id);
    // Passing the event's own lists back leaves the pairs as they are, while the lock now holds
    // because Ann has a table.
    applyGuestEdit(e, edited, e.apart, e.together);
    EXPECT_TRUE(e.guests.at(0).locked);

    // A guest who is not coming leaves the table, and the lock with it.
    edited.rsvp = Reply::Kind::no;
    applyGuestEdit(e, edited, e.apart, e.together);
    EXPECT_FALSE(e.guests.at(0).tableID);
    EXPECT_FALSE(e.guests.at(0).locked);

    const Event before = e;
    Guest stranger = guestNamed(QStringLiteral("Gone"));
    // The stranger's id is not in the event, so neither the details nor the pair are written.
    applyGuestEdit(e, stranger, {Apart{stranger.id, ann}}, {});
    EXPECT_EQ(e, before) << "a guest no longer in the event changes nothing";
}

TEST(GuestMarks, ReplyAndArrivalChangeOnlyTheirGuest)
{
    Event e;
    e.tables = {seatsTable(4)};
    e.guests = {guestNamed(QStringLiteral("Ann")), guestNamed(QStringLiteral("Bob"))};
    const QUuid ann = e.guests.at(0).id;
    seat(e, ann, e.tables.first().id);
    seat(e, e.guests.at(1).id, e.tables.first().id);
    // Ann is locked so the test can see the lock cleared when she declines.
    toggleLock(e, ann);

    setReply(e, ann, Reply::Kind::maybe);
    EXPECT_EQ(e.guests.at(0).rsvp, Reply::Kind::maybe);
    EXPECT_TRUE(e.guests.at(0).tableID) << "a maybe keeps the seat";
    setReply(e, ann, Reply::Kind::no);
    EXPECT_EQ(e.guests.at(0).rsvp, Reply::Kind::no);
    EXPECT_FALSE(e.guests.at(0).tableID) << "not coming leaves the table";
    EXPECT_FALSE(e.guests.at(0).locked);
    EXPECT_TRUE(e.guests.at(1).tableID);

    // Only the named guest's arrival flag flips, and a second call flips it back.
    toggleArrived(e, ann);
    EXPECT_TRUE(e.guests.at(0).arrived);
    EXPECT_FALSE(e.guests.at(1).arrived);
    toggleArrived(e, ann);
    EXPECT_FALSE(e.guests.at(0).arrived);

    const Event before = e;
    setReply(e, QUuid::createUuid(), Reply::Kind::no);
    toggleArrived(e, QUuid::createUuid());
    EXPECT_EQ(e, before) << "an unknown guest changes nothing";
}

// --- saveTable ----------------------------------------------------------------

TEST(SaveTable, StoresTheFormAndReportsGuestsMovedOut)
{
    Event e;
    e.tables = {seatsTable(4)};
    for (int i = 0; i < 4; ++i) {
        e.guests.append(guestNamed(QStringLiteral("G%1").arg(i)));
        // All four seats are filled, so a smaller table will have guests to move out.
        seat(e, e.guests.last().id, e.tables.first().id);
    }
    SeatTable working = e.tables.first();
    working.name = QStringLiteral("  Family \n");
    working.seats = 6;
    working.x = 999;
    working.shape = QStringLiteral("oval");
    working.round = false;
    // Growing from 4 to 6 seats moves nobody, so there is no message. The name is trimmed and the
    // shape stored, but the form's x of 999 is ignored.
    EXPECT_EQ(saveTable(e, working), std::nullopt);
    EXPECT_EQ(e.tables.first().name, QStringLiteral("Family"));
    EXPECT_EQ(e.tables.first().seats, 6);
    EXPECT_EQ(e.tables.first().shape, QStringLiteral("oval"));
    EXPECT_EQ(e.tables.first().x, 300) << "the position is not the form's";

    working.name = QStringLiteral("   ");
    working.seats = 4;
    EXPECT_EQ(saveTable(e, working), std::nullopt) << "nobody had to move";
    EXPECT_EQ(e.tables.first().name, QStringLiteral("Family")) << "a blank name keeps the old";

    working.name = QStringLiteral("Kids");
    working.seats = 2;
    // Down to 2 seats with 4 guests seated, 2 guests must leave. The note must equal MovedOut{2,
    // 0}'s message for the new name "Kids", and 2 guests stay at the table.
    const std::optional<QString> note = saveTable(e, working);
    ASSERT_TRUE(note);
    EXPECT_EQ(*note, (MovedOut{2, 0}.message(QStringLiteral("Kids"))));
    EXPECT_EQ(guestsAt(e, e.tables.first().id).size(), 2);
}

TEST(SaveTable, OfADeletedTableChangesNothing)
{
    Event e;
    e.tables = {seatsTable(4)};
    // A SeatTable built here gets its own id, as the removeTable tests rely on, so working matches
    // no stored table.
    SeatTable working = seatsTable(1);
    working.name = QStringLiteral("Gone");
    const Event before = e;
    EXPECT_EQ(saveTable(e, working), std::nullopt);
    EXPECT_EQ(e, before);
}

} // namespace
} // namespace tovelin
