/*
 * Unit tests for each stage of the guest-list import. decode turns bytes into text or refuses
 * them, and headLine picks the first non-blank line while separator picks the delimiter for it.
 * records splits text into rows of fields, isHeader decides whether the first row names columns,
 * columns maps header cells onto Columns slots, and Columns builds a Guest from a row. Most stages
 * are table-driven: a small struct pairs an input with its expected result, and a PrintTo overload
 * gives each failing case a readable name. The Parse tests check the whole chain on text, and
 * importMessage checks the wording of the outcome.
 */
#include "exchange/guest_csv_import.h"
#include "exchange/qt_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSet>

using namespace tovelin;
using namespace tovelin::GuestCSV;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Builds a byte array from integers, so zero bytes and bytes above 0x7F can be written without a
// string literal stopping at NUL. Each value is truncated to char.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Returns the names in row order, for comparison with ElementsAre.
QStringList names(const QList<Guest>& guests)
{
    QStringList out;
    for (const Guest& g : guests)
        out.append(g.name);
    return out;
}

// ------------------------------------------------------------------ decode

struct DecodeCase
{
    // The label gtest shows for the case.
    const char* what;
    QByteArray data;
    // nullopt means decode must refuse the bytes; an empty string means it must accept them as
    // empty text.
    std::optional<QString> text;
};

// Prints only the label, since data may hold zero bytes and other non-printing values.
void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.what;
}

class Decode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(Decode, GivesTheTextOrNothing)
{
    // Comparing the optionals directly keeps refusal apart from empty text. For example, "utf-16
    // mark alone" must give "", while an odd trailing byte must give nullopt.
    EXPECT_EQ(decode(GetParam().data), GetParam().text);
}

const QString kNul(QChar(0));

// Once a mark is found it fixes the encoding: bytes invalid in that encoding make the whole input
// refused, with no fallback to the 8-bit code pages. The mark itself is dropped, but only once.
INSTANTIATE_TEST_SUITE_P(
    ByteOrderMarks, Decode,
    ::testing::Values(
        DecodeCase{"utf-8 mark", bytes({0xEF, 0xBB, 0xBF, 'a', 'b'}), u"ab"_qs},
        DecodeCase{"utf-8 mark keeps a second mark", bytes({0xEF, 0xBB, 0xBF, 0xEF, 0xBB, 0xBF}),
                   QString(QChar(0xFEFF))},
        DecodeCase{"utf-8 mark refuses invalid bytes rather than trying Mac OS Roman",
                   bytes({0xEF, 0xBB, 0xBF, 'Z', 'o', 0xEB}), std::nullopt},
        DecodeCase{"utf-32 le mark wins over utf-16 le", bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0}),
                   u"a"_qs},
        DecodeCase{"utf-32 be mark", bytes({0, 0, 0xFE, 0xFF, 0, 0x01, 0xF6, 0x00}),
                   u"\U0001F600"_qs},
        DecodeCase{"utf-32 above U+10FFFF", bytes({0xFF, 0xFE, 0, 0, 0, 0, 0x11, 0}), std::nullopt},
        DecodeCase{"utf-32 surrogate value", bytes({0xFF, 0xFE, 0, 0, 0x00, 0xD8, 0, 0}),
                   std::nullopt},
        DecodeCase{"utf-32 cut short", bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0}), std::nullopt},
        DecodeCase{"utf-16 le mark", bytes({0xFF, 0xFE, 'a', 0, 0xE9, 0}), u"aé"_qs},
        DecodeCase{"utf-16 be mark", bytes({0xFE, 0xFF, 0, 'a', 0xD8, 0x3D, 0xDE, 0x00}),
                   u"a\U0001F600"_qs},
        DecodeCase{"utf-16 odd trailing byte", bytes({0xFF, 0xFE, 'a', 0, 'b'}), std::nullopt},
        DecodeCase{"utf-16 lone high surrogate", bytes({0xFF, 0xFE, 0x3D, 0xD8, 'a', 0}),
                   std::nullopt},
        DecodeCase{"utf-16 lone high surrogate at the end", bytes({0xFF, 0xFE, 'a', 0, 0x3D, 0xD8}),
                   std::nullopt},
        DecodeCase{"utf-16 lone low surrogate", bytes({0xFE, 0xFF, 0xDE, 0x00}), std::nullopt},
        DecodeCase{"utf-16 mark alone", bytes({0xFF, 0xFE}), u""_qs}));

// Without a mark, zero bytes point to UTF-16 and their positions choose the byte order. If the
// UTF-16 reading fails, or the zeros favour neither order, the input is refused rather than read
// as 8-bit text.
INSTANTIATE_TEST_SUITE_P(
    ZeroBytes, Decode,
    ::testing::Values(
        DecodeCase{"zeros at odd positions: utf-16 le", bytes({'a', 0, 'b', 0}), u"ab"_qs},
        DecodeCase{"zeros at even positions: utf-16 be", bytes({0, 'a', 0, 'b'}), u"ab"_qs},
        // Zero bytes that are not UTF-16 are no text in any 8-bit code page.
        DecodeCase{"utf-16 guess fails on an odd length: no 8-bit reading either",
                   bytes({'a', 0, 'b'}), std::nullopt},
        DecodeCase{"equal counts: no 8-bit reading of the zeros", bytes({0, 0, 'a', 'b'}),
                   std::nullopt},
        DecodeCase{"a zero after the first 2000 bytes is refused too",
                   QByteArray(2000, 'a') + bytes({'b', 0}), std::nullopt}));

// Without a mark or zero bytes, the chain tries UTF-8, then windows-1252, then Mac OS Roman for
// bytes windows-1252 leaves unassigned. "Zo" plus 0xC3 ends inside a UTF-8 character, so it falls
// through to windows-1252 and gives "ZoÃ".
INSTANTIATE_TEST_SUITE_P(
    FallbackChain, Decode,
    ::testing::Values(
        DecodeCase{"empty", QByteArray(), u""_qs},
        DecodeCase{"utf-8", "Zo" + bytes({0xC3, 0xAB}), u"Zoë"_qs},
        DecodeCase{"utf-8 cut inside a character is windows-1252", "Zo" + bytes({0xC3}), u"ZoÃ"_qs},
        DecodeCase{"windows-1252", "Zo" + bytes({0xEB, ' ', 0x80, ' ', 0x9C}), u"Zoë € œ"_qs},
        DecodeCase{"unassigned windows-1252 bytes fall to Mac OS Roman",
                   "Fran" + bytes({0x8D, 'o', 'i', 's', ' ', 0x8E}), u"François é"_qs},
        DecodeCase{"every unassigned byte", bytes({0x81, 0x8F, 0x90, 0x9D}), u"Åèêù"_qs}));

// --------------------------------------------------------------- headLine

struct TextCase
{
    QString input;
    QString expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.input.toStdString();
}

class HeadLine : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(HeadLine, IsTheFirstNonBlankLine)
{
    // Quotes keep a line break inside the line, but only when the quote starts a field: in x"y the
    // quote is literal and the line ends at the break. U+2028 and U+0085 also end a line.
    // Surrounding spaces are kept, and when every line is blank the last one is returned.
    EXPECT_EQ(headLine(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadLine,
    ::testing::Values(TextCase{u"\n  \t\nAlice,Bob\nCarol"_qs, u"Alice,Bob"_qs},
                      TextCase{u"\r\n\r\nName\r\nBob"_qs, u"Name"_qs},
                      TextCase{u"\"a\nb\",c\nd"_qs, u"\"a\nb\",c"_qs},
                      TextCase{u" \"a\nb\"\nc"_qs, u" \"a\nb\""_qs},
                      TextCase{u"a;\"b\"\"\nc\"\nd"_qs, u"a;\"b\"\"\nc\""_qs},
                      TextCase{u"x\"y\nz\""_qs, u"x\"y"_qs}, TextCase{u"a\u2028b"_qs, u"a"_qs},
                      TextCase{u"a\u0085b"_qs, u"a"_qs},
                      TextCase{u"  Name  \nb"_qs, u"  Name  "_qs}, TextCase{u"only"_qs, u"only"_qs},
                      TextCase{u"\n\n  "_qs, u"  "_qs}, TextCase{u""_qs, u""_qs}));

// -------------------------------------------------------------- separator

struct SeparatorCase
{
    // The first line whose separator is sought.
    QString line;
    // nullopt means the line has no separator outside quotes.
    std::optional<QChar> expected;
};

void PrintTo(const SeparatorCase& c, std::ostream* os)
{
    *os << c.line.toStdString();
}

class Separator : public ::testing::TestWithParam<SeparatorCase>
{
};

TEST_P(Separator, IsTheMostFrequentOutsideQuotes)
{
    EXPECT_EQ(separator(GetParam().line), GetParam().expected);
}

// Counts are taken outside quotes only. Ties go to tab first, then semicolon, then comma: "a,b;c"
// gives ';' and "a\tb;c,d" gives tab, while "a,b,c;d" gives ',' two to one. An unclosed quote
// hides everything after it, so "\"a,b,c" finds none.
INSTANTIATE_TEST_SUITE_P(Cases, Separator,
                         ::testing::Values(SeparatorCase{u"a;b;c"_qs, QChar(u';')},
                                           SeparatorCase{u"a,b;c"_qs, QChar(u';')},
                                           SeparatorCase{u"a\tb,c"_qs, QChar(u'\t')},
                                           SeparatorCase{u"a\tb;c,d"_qs, QChar(u'\t')},
                                           SeparatorCase{u"a,b,c;d"_qs, QChar(u',')},
                                           SeparatorCase{u"\"x,y,z\";b"_qs, QChar(u';')},
                                           SeparatorCase{u"a; \"x,y,z\""_qs, QChar(u';')},
                                           SeparatorCase{u"\"x\"\",\"\",\",z;b;c"_qs, QChar(u';')},
                                           SeparatorCase{u"x\"a,b\",c"_qs, QChar(u',')},
                                           SeparatorCase{u"\"a,b,c"_qs, std::nullopt},
                                           SeparatorCase{u"Guest list"_qs, std::nullopt},
                                           SeparatorCase{u""_qs, std::nullopt}));

// ---------------------------------------------------------------- records

struct RecordsCase
{
    // The text to split into rows.
    QString text;
    // The separator to split on; nullopt lets comma, semicolon and tab all split, as the last
    // Separators case shows.
    std::optional<QChar> separator;
    QList<QStringList> rows;
};

void PrintTo(const RecordsCase& c, std::ostream* os)
{
    *os << c.text.toStdString();
}

class Records : public ::testing::TestWithParam<RecordsCase>
{
};

TEST_P(Records, SplitsRowsAndFields)
{
    EXPECT_EQ(records(GetParam().text, GetParam().separator), GetParam().rows);
}

const QChar kComma(u',');

// CR LF is one break, but two CRs or two LFs leave an empty row between them. VT, FF, NEL, LS and
// PS each end a row. A trailing break adds no row, a trailing separator adds an empty field, and
// empty text gives no rows.
INSTANTIATE_TEST_SUITE_P(
    LineBreaks, Records,
    ::testing::Values(RecordsCase{u"a,b\nc,d\n"_qs, kComma, {{"a", "b"}, {"c", "d"}}},
                      RecordsCase{u"a,b\r\nc,d\r\n"_qs, kComma, {{"a", "b"}, {"c", "d"}}},
                      RecordsCase{u"a\r\rb"_qs, kComma, {{"a"}, {""}, {"b"}}},
                      RecordsCase{u"a\n\nb"_qs, kComma, {{"a"}, {""}, {"b"}}},
                      RecordsCase{u"a\u000Bb\u000Cc\u0085d\u2028e\u2029f"_qs,
                                  kComma,
                                  {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}}},
                      RecordsCase{u"a,\n"_qs, kComma, {{"a", ""}}},
                      RecordsCase{u","_qs, kComma, {{"", ""}}}, RecordsCase{u""_qs, kComma, {}}));

// Inside quotes, every kind of line break becomes \n and a doubled quote becomes one quote. Text
// after a closing quote is appended, and the field is trimmed: "  \"a\"  b " gives "a  b". A quote
// in mid-field is literal, an unclosed quote runs to the end, and a lone quote gives no rows.
INSTANTIATE_TEST_SUITE_P(
    Quotes, Records,
    ::testing::Values(RecordsCase{u"\"x,y\",z"_qs, kComma, {{"x,y", "z"}}},
                      RecordsCase{
                          u"\"l1\r\nl2\u2028l3\rl4\",z"_qs, kComma, {{"l1\nl2\nl3\nl4", "z"}}},
                      RecordsCase{u"\"say \"\"hi\"\"\""_qs, kComma, {{"say \"hi\""}}},
                      RecordsCase{u"  \"a\"  b ,c"_qs, kComma, {{"a  b", "c"}}},
                      RecordsCase{u"\" a \n\",b"_qs, kComma, {{"a", "b"}}},
                      RecordsCase{u"ab\"c\",d"_qs, kComma, {{"ab\"c\"", "d"}}},
                      RecordsCase{u"\"unclosed,x\ny"_qs, kComma, {{"unclosed,x\ny"}}},
                      RecordsCase{u"\"\",\"\"\"\""_qs, kComma, {{"", "\""}}},
                      RecordsCase{u"\""_qs, kComma, {}}));

// When one separator is given, the other two are ordinary characters.
INSTANTIATE_TEST_SUITE_P(
    Separators, Records,
    ::testing::Values(RecordsCase{u"a;b,c"_qs, kComma, {{"a;b", "c"}}},
                      RecordsCase{u"a;b,c"_qs, QChar(u';'), {{"a", "b,c"}}},
                      RecordsCase{u"a\tb;c"_qs, QChar(u'\t'), {{"a", "b;c"}}},
                      RecordsCase{u"a;b,c\td\ne"_qs, std::nullopt, {{"a", "b", "c", "d"}, {"e"}}}));

// --------------------------------------------------------------- isHeader

struct HeaderCase
{
    // The cells of the first non-blank row.
    QStringList row;
    bool header;
};

void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.row.join(u'|').toStdString();
}

class IsHeader : public ::testing::TestWithParam<HeaderCase>
{
};

TEST_P(IsHeader, RecognisesHeaderRows)
{
    EXPECT_EQ(isHeader(GetParam().row), GetParam().header);
}

// Cell text is matched ignoring case, surrounding spaces, punctuation at either end and accents,
// so " NAME: ", "*Guest Name#." and "Námé" all count. Some words, such as "Side", do not count on
// their own. A row of empty cells is no header, and underscores keep "First_Name" from matching.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsHeader,
    ::testing::Values(HeaderCase{{}, false}, HeaderCase{{"Name"}, true},
                      HeaderCase{{" NAME: "}, true}, HeaderCase{{"*Guest Name#."}, true},
                      HeaderCase{{"Námé"}, true}, HeaderCase{{"Who", "Alice"}, true},
                      HeaderCase{{"Alice", "Friends", "Fish"}, false},
                      HeaderCase{{"Group", "Meal"}, true}, HeaderCase{{"", "Meal", ""}, true},
                      HeaderCase{{"Side"}, false}, HeaderCase{{"Side", "Party"}, true},
                      HeaderCase{{"Family", "Table"}, true}, HeaderCase{{"Meal", "Alice"}, false},
                      HeaderCase{{"Group", "Meal", "Note", "Alice"}, true},
                      HeaderCase{{"First_Name", "Last_Name"}, false},
                      HeaderCase{{"", "", ""}, false}, HeaderCase{{"E-Mail", "Name"}, false}));

// ---------------------------------------------------------------- columns

struct ColumnsCase
{
    // The header row.
    QStringList header;
    // The slots columns must fill. Slots no case sets keep their default from Columns.
    Columns expected;
};

void PrintTo(const ColumnsCase& c, std::ostream* os)
{
    *os << c.header.join(u'|').toStdString();
}

class ColumnsFromHeader : public ::testing::TestWithParam<ColumnsCase>
{
};

TEST_P(ColumnsFromHeader, MapsTheSlots)
{
    // Each slot is compared separately, so a failure names the slot that differs.
    const Columns c = columns(GetParam().header);
    const Columns& e = GetParam().expected;
    EXPECT_EQ(c.nameColumn, e.nameColumn);
    EXPECT_EQ(c.firstNameColumn, e.firstNameColumn);
    EXPECT_EQ(c.lastNameColumn, e.lastNameColumn);
    EXPECT_EQ(c.groupColumn, e.groupColumn);
    EXPECT_EQ(c.mealColumn, e.mealColumn);
    EXPECT_EQ(c.noteColumn, e.noteColumn);
    EXPECT_EQ(c.rsvpColumn, e.rsvpColumn);
    EXPECT_EQ(c.sideColumn, e.sideColumn);
    EXPECT_EQ(c.dietaryColumn, e.dietaryColumn);
    EXPECT_EQ(c.childColumn, e.childColumn);
    EXPECT_EQ(c.contactColumn, e.contactColumn);
    EXPECT_EQ(c.tableColumn, e.tableColumn);
    EXPECT_EQ(c.seatColumn, e.seatColumn);
}

// Starts from a default Columns and applies only a case's own settings, so every slot the case
// leaves alone must stay at its default.
Columns make(std::function<void(Columns&)> set)
{
    Columns c;
    set(c);
    return c;
}

// A header cell that matches no slot takes the classic slot for its position (name, group, meal,
// note) if that slot is still free. Table, seat, contact and similar columns are only mapped by
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnsFromHeader,
    ::testing::Values(ColumnsCase{{"First Name", "Last Name", "Table"}, make([](Columns& c) {
                                      c.firstNameColumn = 0;
                                      c.lastNameColumn = 1;
                                      c.tableColumn = 2;
                                  })},
                      ColumnsCase{{"Guest", "Email", "Phone"}, make([](Columns& c) {
                                      // Email takes the contact slot, so Phone at position 2 takes
                                      // meal, the classic slot for that position.
                                      c.nameColumn = 0;
                                      c.contactColumn = 1;
                                      c.mealColumn = 2;
                                  })},
                      // The first-name column is dropped, so its position is free again
                      // for the group fallback.
                      ColumnsCase{{"Full name", "First name"}, make([](Columns& c) {
                                      c.nameColumn = 0;
                                      c.groupColumn = 1;
                                  })},
                      ColumnsCase{{"Name", "Household", "Menu Choice", "Comments", "RSVP",
                                   "Guest of", "Allergies", "Age", "Phone"},
                                  make([](Columns& c) {
                                      // Synonyms map here: Household to group, Menu Choice to
                                      // meal, Comments to note, Guest of to side, Allergies to
                                      // dietary, Age to child and Phone to contact.
                                      c.nameColumn = 0;
                                      c.groupColumn = 1;
                                      c.mealColumn = 2;
                                      c.noteColumn = 3;
                                      c.rsvpColumn = 4;
                                      c.sideColumn = 5;
                                      c.dietaryColumn = 6;
                                      c.childColumn = 7;
                                      c.contactColumn = 8;
                                  })},
                      ColumnsCase{{"E-Mail", "First_Name", "SURNAME:"}, make([](Columns& c) {
                                      // Unlike isHeader, columns matches underscored and
                                      // colon-ended headers, so First_Name and SURNAME: still fill
                                      // the name parts.
                                      c.contactColumn = 0;
                                      c.firstNameColumn = 1;
                                      c.lastNameColumn = 2;
                                  })},
                      ColumnsCase{{"Group", "Meal"}, make([](Columns& c) {
                                      // With no name column, the name falls back to position 0,
                                      // which it shares with group.
                                      c.nameColumn = 0;
                                      c.groupColumn = 0;
                                      c.mealColumn = 1;
                                  })},
                      ColumnsCase{{"Name", "Table", "Seat", "Extra"}, make([](Columns& c) {
                                      c.nameColumn = 0;
                                      c.tableColumn = 1;
                                      c.seatColumn = 2;
                                      // Extra matches nothing and takes note, the classic slot for
                                      // position 3.
                                      c.noteColumn = 3;
                                  })},
                      // The leftmost table column feeds the table; a second one
                      // still keeps the classic fallbacks off its position.
                      ColumnsCase{{"Seat No.", "Table", "TABLE #", "Guest"}, make([](Columns& c) {
                                      c.nameColumn = 3;
                                      c.seatColumn = 0;
                                      c.tableColumn = 1;
                                  })},
                      ColumnsCase{{"Name", "Table_Number", "Seat nr"}, make([](Columns& c) {
                                      c.nameColumn = 0;
                                      c.tableColumn = 1;
                                      c.seatColumn = 2;
                                  })},
                      ColumnsCase{{"Name", "Name", "Group"}, make([](Columns& c) {
                                      // The second Name column at position 1 does not get group
                                      // from the fallback; Group at position 2 maps by its own
                                      // name.
                                      c.nameColumn = 0;
                                      c.groupColumn = 2;
                                  })},
                      ColumnsCase{
                          {" Guest_Name ", "E -  MAIL", "Dietary\nRequirements", "Adult or child"},
                          make([](Columns& c) {
                              // Spaces, underscores, hyphens, line breaks and case inside header
                              // cells do not stop a match.
                              c.nameColumn = 0;
                              c.contactColumn = 1;
                              c.dietaryColumn = 2;
                              c.childColumn = 3;
                          })}));

// ---------------------------------------------------------------- Columns

TEST(ColumnsName, JoinsTheNamePartsThatArePresent)
{
    // Without a name column, first and last names are joined with one space. An empty part, or a
    // part whose column lies beyond a short row, is dropped along with its space.
    Columns c;
    c.firstNameColumn = 0;
    c.lastNameColumn = 2;
    EXPECT_EQ(c.name({"Ada", "x", "Lovelace"}), u"Ada Lovelace"_qs);
    EXPECT_EQ(c.name({"", "x", "Cher"}), u"Cher"_qs);
    EXPECT_EQ(c.name({"Grace", "x"}), u"Grace"_qs);
    EXPECT_EQ(c.name({}), u""_qs);
    // A whole-name column wins over the parts once set. A row too short to reach it gives an empty
    // name, even though the first-name cell is present.
    c.nameColumn = 1;
    EXPECT_EQ(c.name({"Ada", "Whole Name", "Lovelace"}), u"Whole Name"_qs);
    EXPECT_EQ(c.name({"Ada"}), u""_qs);
}

TEST(ColumnsGuest, FillsEveryPropertyAsANewUnseatedGuest)
{
    // Every property has a mapped column here, and cell text is converted: "Accepted" becomes the
    // reply yes and "7" marks a child.
    Columns c =
        columns({"Name", "Group", "Meal", "Note", "RSVP", "Side", "Diet", "Kid", "Email", "Table"});
    const QStringList row = {"Ada", "Family",          "Fish", "Late", "Accepted", "Bride", "Vegan",
                             "7",   "ada@example.org", "4"};
    const Guest g = c.guest(row);
    EXPECT_EQ(g.name, u"Ada"_qs);
    EXPECT_EQ(g.group, u"Family"_qs);
    EXPECT_EQ(g.meal, u"Fish"_qs);
    EXPECT_EQ(g.note, u"Late"_qs);
    EXPECT_EQ(g.rsvp.text(), u"yes"_qs);
    EXPECT_EQ(g.side, u"Bride"_qs);
    EXPECT_EQ(g.dietary, u"Vegan"_qs);
    EXPECT_TRUE(g.child);
    EXPECT_EQ(g.contact, u"ada@example.org"_qs);
    // A Table column does not seat the guest: table and seat stay empty, and the guest is neither
    // locked nor arrived.
    EXPECT_FALSE(g.tableID);
    EXPECT_FALSE(g.seat);
    EXPECT_FALSE(g.locked);
    EXPECT_FALSE(g.arrived);
    EXPECT_FALSE(g.id.isNull());
    // Each call gives a new, non-null id, even for the same row.
    EXPECT_NE(c.guest(row).id, g.id);

    // Cells missing from a short row read as empty, giving an empty reply and no child flag.
    const Guest shortRow = c.guest({"Bo"});
    EXPECT_EQ(shortRow.name, u"Bo"_qs);
    EXPECT_EQ(shortRow.group, u""_qs);
    EXPECT_EQ(shortRow.rsvp.text(), u""_qs);
    EXPECT_FALSE(shortRow.child);
}

struct ValueCase
{
    // The raw cell text.
    QString cell;
    QString expected;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.cell.toStdString();
}

class ReplyCell : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(ReplyCell, MapsToAStoredReply)
{
    // Only name and reply are mapped, so the result depends only on the reply cell.
    Columns c;
    c.nameColumn = 0;
    c.rsvpColumn = 1;
    EXPECT_EQ(c.guest({"Ada", GetParam().cell}).rsvp.text(), GetParam().expected);
}

// Matching ignores case, surrounding whitespace and accents ("NÓ" is no), but not inner spacing or
// punctuation: "not  coming" and "yes!" give no reply. "Pending" is also stored as no reply.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyCell,
    ::testing::Values(ValueCase{"Accepted", "yes"}, ValueCase{"REGRETS", "no"},
                      ValueCase{"  y \t", "yes"}, ValueCase{"Tentative", "maybe"},
                      ValueCase{"Pending", ""}, ValueCase{"", ""}, ValueCase{"Not Coming", "no"},
                      ValueCase{"not  coming", ""}, ValueCase{"NÓ", "no"}, ValueCase{"?", "maybe"},
                      ValueCase{"1", "yes"}, ValueCase{"0", "no"}, ValueCase{"yes!", ""}));

struct ChildCase
{
    // The age or word cell.
    QString cell;
    bool child;
};

void PrintTo(const ChildCase& c, std::ostream* os)
{
    *os << c.cell.toStdString();
}

class IsChild : public ::testing::TestWithParam<ChildCase>
{
};

TEST_P(IsChild, ReadsWordsAndAges)
{
    // isChild is static, so it is tested without a row.
    EXPECT_EQ(Columns::isChild(GetParam().cell), GetParam().child);
}

// Words such as Kid or child count, and so does an integer up to 12, including 0, negatives and
// "012", while 13 does not. Decimals, a bare sign, inner spaces and full-width digits do not
// count. A value beyond the 64-bit range does not count, but the 64-bit minimum does.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsChild,
    ::testing::Values(ChildCase{"Kid", true}, ChildCase{"7", true}, ChildCase{"+12", true},
                      ChildCase{" CHILD\t", true}, ChildCase{"0", true}, ChildCase{"-1", true},
                      ChildCase{"13", false}, ChildCase{"adult", false}, ChildCase{"", false},
                      ChildCase{"no", false}, ChildCase{"12.5", false}, ChildCase{"+", false},
                      ChildCase{"1 2", false}, ChildCase{"99999999999999999999", false},
                      ChildCase{"-9223372036854775808", true}, ChildCase{u"\uFF17"_qs, false},
                      ChildCase{"012", true}));

// ------------------------------------------------------------------ parse

TEST(Parse, AFirstRowOfDataUsesNameGroupMealNote)
{
    // With no header, fields are read as name, group, meal and note. A fifth field is ignored, and
    // a missing note reads as empty.
    const auto guests = parse(u"Alice,Friends,Fish\nBob,,Beef,High chair,extra\n"_qs);
    ASSERT_EQ(guests.size(), 2);
    EXPECT_EQ(guests[0].name, u"Alice"_qs);
    EXPECT_EQ(guests[0].group, u"Friends"_qs);
    EXPECT_EQ(guests[0].meal, u"Fish"_qs);
    EXPECT_EQ(guests[0].note, u""_qs);
    EXPECT_EQ(guests[1].name, u"Bob"_qs);
    EXPECT_EQ(guests[1].group, u""_qs);
    EXPECT_EQ(guests[1].note, u"High chair"_qs);
}

TEST(Parse, OnlyTheFirstNonBlankRowCanBeAHeader)
{
    // Blank rows, including ",,", are skipped before the header is looked for. A later "Name,Meal"
    // row is data: a guest named Name.
    EXPECT_THAT(names(parse(u"\n,,\nName,Meal\nBob,Fish\nName,Meal\n"_qs)),
                ElementsAre("Bob", "Name"));
    EXPECT_EQ(parse(u"\n,,\nName,Meal\nBob,Fish"_qs).first().meal, u"Fish"_qs);
    // Alice makes the first row data, so "Name" on the next row is a guest.
    EXPECT_THAT(names(parse(u"Alice\nName\n"_qs)), ElementsAre("Alice", "Name"));
}

TEST(Parse, UnderscoresKeepAFirstRowFromBeingAHeader)
{
    // The underscored row is data, and Last_Name's column falls into the classic group slot, so
    // Ada's group is "Lovelace".
    const auto guests = parse(u"First_Name,Last_Name\nAda,Lovelace\n"_qs);
    EXPECT_THAT(names(guests), ElementsAre("First_Name", "Ada"));
    EXPECT_EQ(guests[1].group, u"Lovelace"_qs);
}

TEST(Parse, RowsWithoutANameAreLeftOut)
{
    // Rows whose name is empty, quoted empty included, are left out.
    EXPECT_THAT(names(parse(u",Friends\nAlice\n\"\",x\n"_qs)), ElementsAre("Alice"));
    // With first- and last-name columns, a row is kept if either part is present; "," has neither
    // and is dropped.
    EXPECT_THAT(names(parse(u"First Name,Last Name\n,\nAda,\n,Cher\n"_qs)),
                ElementsAre("Ada", "Cher"));
}

TEST(Parse, AOneColumnFileSplitsLaterRowsAtAnySeparator)
{
    // A one-field first row has no separator, so later rows split at comma, semicolon and tab
    // alike.
    const auto guests = parse(u"Alice\nBob,Friends;Fish\tNote\n"_qs);
    ASSERT_EQ(guests.size(), 2);
    EXPECT_EQ(guests[1].name, u"Bob"_qs);
    EXPECT_EQ(guests[1].group, u"Friends"_qs);
    EXPECT_EQ(guests[1].meal, u"Fish"_qs);
    EXPECT_EQ(guests[1].note, u"Note"_qs);
}

TEST(Parse, DropsOneByteOrderMarkLeftByDecoding)
{
    // The leading mark is removed before the header is checked, so "Name;Meal" is still a header
    // and Bob's meal is read.
    const auto guests = parse(u"\uFEFFName;Meal\nBob;Fish\n"_qs);
    ASSERT_EQ(guests.size(), 1);
    EXPECT_EQ(guests[0].meal, u"Fish"_qs);
    // Only one: a second mark belongs to the first cell.
    EXPECT_THAT(names(parse(u"\uFEFF\uFEFFName\nBob"_qs)), ElementsAre(u"\uFEFFName"_qs, "Bob"));
}

TEST(Parse, TextWithoutNamesGivesNoGuests)
{
    // This includes "Name,Group\n": a header with no rows after it gives no guests.
    for (const QString& text : {u""_qs, u"\""_qs, u",,,,\n,,\n\n"_qs, u";;;\n;"_qs,
                                u"\t\t\r\n\t"_qs, u"   \r\n\r\n"_qs, u"Name,Group\n"_qs}) {
        EXPECT_THAT(names(parse(text)), IsEmpty()) << text.toStdString();
    }
}

// ---------------------------------------------------------- importMessage

TEST(ImportMessage, WordsTheCounts)
{
    // "guest" is singular only for one. With nothing added or skipped a separate message is used.
    EXPECT_EQ(importMessage(0, 0), u"No names were found in that file."_qs);
    EXPECT_EQ(importMessage(1, 0), u"Added 1 guest."_qs);
    EXPECT_EQ(importMessage(2, 0), u"Added 2 guests."_qs);
    EXPECT_EQ(importMessage(12, 0), u"Added 12 guests."_qs);
    // The skipped clause appears only when something was skipped, and then even zero added guests
    // are reported.
    EXPECT_EQ(importMessage(0, 2), u"Added 0 guests, skipped 2 already on the list."_qs);
    EXPECT_EQ(importMessage(1, 1), u"Added 1 guest, skipped 1 already on the list."_qs);
}

} // namespace
