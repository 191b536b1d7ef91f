// Files as other tools write them: the fixtures in data/csv were encoded by
// iconv from the UTF-8 lists in data/csv/source (see make_fixtures.sh), and
// those in data/csv/calc were saved by LibreOffice Calc from the same lists
// (see make_spreadsheet_fixtures.sh).

#include "exchange/guest_csv_import.h"
#include "exchange/qt_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

using namespace tovelin;
using namespace tovelin::GuestCSV;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Reads a whole fixture from the csv directory under TOVELIN_TEST_DATA. If the file will not open,
// this records a non-fatal failure and returns an empty array, so the calling test still runs and
// fails on its own expectations.
QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(TOVELIN_TEST_DATA "/csv/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name.toStdString();
        return {};
    }
    return f.readAll();
}

// Decodes a fixture and parses it into guests. If decoding refuses the bytes, the failure names
// the fixture and no guests are returned, so the caller's list comparison fails with a clear cause
// instead of dereferencing an empty optional.
QList<Guest> importFile(const QString& name)
{
    const auto text = decode(fixture(name));
    if (!text) {
        ADD_FAILURE() << name.toStdString() << " did not decode";
        return {};
    }
    return parse(*text);
}

// name | group | meal | note, one text per guest.
QStringList summary(const QList<Guest>& guests)
{
    // One string per guest lets ElementsAre show a whole wrong row at once. An empty field still
    // keeps its separator's spaces, as in "François Lefèvre | Bride's family | Beef | " for a
    // guest with no note.
    QStringList out;
    for (const Guest& g : guests)
        out.append(QStringList{g.name, g.group, g.meal, g.note}.join(u" | "));
    return out;
}

// The expected result for every fixture in SameListInEveryEncoding. The accented names catch a
// wrong code page, and the note containing a comma checks that quoting survives each writer.
const QStringList kGuests = {
    u"Hélène Dubois | Bride's family | Fish | Sits near the door"_qs,
    u"François Lefèvre | Bride's family | Beef | "_qs,
    u"Zoë Ångström | University | Vegetarian | Allergic to nuts, shellfish"_qs,
    u"Søren Müller | Groom's friends | Fish | "_qs,
    u"João Gonçalves | Groom's friends | Beef | Brings a guitar"_qs,
    u"Ana Núñez | Neighbours | Vegetarian | "_qs,
};

class SameListInEveryEncoding : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SameListInEveryEncoding, ImportsTheRightNames)
{
    EXPECT_THAT(summary(importFile(QString::fromLatin1(GetParam()))), ElementsAreArray(kGuests));
}

// Whatever encoding, byte order, mark and separator a fixture has, it must yield exactly kGuests
// in this order. One wrong character fails only that case, and gtest names the fixture.
INSTANTIATE_TEST_SUITE_P(Fixtures, SameListInEveryEncoding,
                         ::testing::Values("utf8.csv", "utf8-bom.csv", "utf16le-bom.csv",
                                           "utf16be-bom.csv", "utf16le.csv", "utf16be.csv",
                                           "utf32le-bom.csv", "utf32be-bom.csv", "mac-roman-cr.csv",
                                           "calc/utf8-comma.csv", "calc/windows-1252-semicolon.csv",
                                           "calc/mac-roman-comma.csv", "calc/utf16-tab.csv"));

TEST(Files, MarkedAndUnmarkedUnicodeDecodeToTheSameText)
{
    // Compares decoded text rather than guests, so every Unicode form must give the same
    // characters as the plain UTF-8 file. A leading mark left in the text, which parse would drop,
    // still fails here.
    const auto plain = decode(fixture(u"utf8.csv"_qs));
    ASSERT_TRUE(plain);
    for (const char* name : {"utf8-bom.csv", "utf16le-bom.csv", "utf16be-bom.csv", "utf16le.csv",
                             "utf16be.csv", "utf32le-bom.csv", "utf32be-bom.csv"}) {
        EXPECT_EQ(decode(fixture(QString::fromLatin1(name))), plain) << name;
    }
}

TEST(Files, Windows1252WithSemicolonsAndCrLf)
{
    // The expected text holds € and œ, which windows-1252 has and Latin-1 lacks. It also holds a
    // semicolon inside a note, which must not split the row when semicolons separate fields.
    EXPECT_THAT(summary(importFile(u"windows-1252-semicolon-crlf.csv"_qs)),
                ElementsAre(u"Renée Cœur | Family | Fish | Paid 40 € for the boat"_qs,
                            u"José Šimek | Family | Beef | Cousin; arrives late"_qs,
                            u"Zoë Ångström | University | Vegetarian | "_qs));
}

TEST(Files, Utf16TabSeparatedTextAsSpreadsheetsSaveIt)
{
    EXPECT_THAT(
        summary(importFile(u"utf16le-bom-tab-crlf.txt"_qs)),
        ElementsAre(u"Hélène Dubois | Bride's family | Fish | Sits near the door"_qs,
                    u"Zoë Ångström | University | Vegetarian | Allergic to nuts, shellfish"_qs,
                    u"Søren Müller | Groom's friends | Fish | "_qs));
}

TEST(Files, QuotedFieldsWithCommasQuotesAndLineBreaks)
{
    // Calc quotes every text field and writes line feeds inside quotes.
    for (const char* name :
         {"quoted-crlf.csv", "calc/utf8-quoted.csv", "calc/utf16-quoted-semicolon.csv"}) {
        // All three fixtures must give the same four guests: commas inside a name, doubled quotes
        // read as one quote, a line break kept as \n, and an empty meal leaving two spaces between
        // separators.
        EXPECT_THAT(summary(importFile(QString::fromLatin1(name))),
                    ElementsAre(u"Smith, John | Family | Fish | Said \"maybe\" twice"_qs,
                                u"Doe, Jane | Friends | Beef | Line one\nLine two"_qs,
                                u"Plain Name | Work, Team |  | "_qs,
                                u"Lee \"Junior\" Park | Work | Chicken | "_qs))
            << name;
    }
}

TEST(Files, NoHeader)
{
    EXPECT_THAT(
        summary(importFile(u"source/no-header.csv"_qs)),
        ElementsAre(u"Alice | Friends | Fish | "_qs, u"Bob |  | Beef | Needs a high chair"_qs));
}

TEST(Files, DecoratedHeaderWithEveryColumn)
{
    const auto guests = importFile(u"source/header-decorated.csv"_qs);
    ASSERT_EQ(guests.size(), 4);
    EXPECT_THAT(summary(guests),
                ElementsAre(u"Hélène Dubois | Dubois | Fish | Late arrival"_qs,
                            u"Léo Dubois | Dubois | Kids menu | "_qs,
                            u"Tom Baker | Baker | Beef | "_qs, u"Ann Lee |  |  | "_qs));
    // These are columns outside the summary: the reply is stored as yes, no or maybe, the child
    // flag comes from the row, and the imported guest is expected to have no table.
    const Guest& h = guests[0];
    EXPECT_EQ(h.rsvp.text(), u"yes"_qs);
    EXPECT_EQ(h.side, u"Bride"_qs);
    EXPECT_EQ(h.dietary, u"Nuts"_qs);
    EXPECT_FALSE(h.child);
    EXPECT_EQ(h.contact, u"+33 6 12 34 56 78"_qs);
    EXPECT_FALSE(h.tableID);
    EXPECT_TRUE(guests[1].child);
    EXPECT_EQ(guests[2].rsvp.text(), u"no"_qs);
    EXPECT_EQ(guests[3].rsvp.text(), u"maybe"_qs);
    EXPECT_TRUE(guests[3].child);
}

TEST(Files, FirstAndLastNameColumns)
{
    const auto guests = importFile(u"source/header-first-last.csv"_qs);
    // "Cher" and "Grace" show that a missing first or last name leaves no stray space.
    EXPECT_THAT(summary(guests), ElementsAre(u"Ada Lovelace |  |  | "_qs, u"Cher |  |  | "_qs,
                                             u"Grace |  |  | "_qs));
    ASSERT_EQ(guests.size(), 3);
    EXPECT_EQ(guests[0].contact, u"ada@example.org"_qs);
}

TEST(Files, AccentedAndHyphenatedHeaderCells)
{
    const auto guests = importFile(u"source/header-accents.csv"_qs);
    ASSERT_EQ(guests.size(), 1);
    EXPECT_EQ(summary(guests).first(), u"Chloé Martin | Work | Fish | Sans gluten"_qs);
    EXPECT_EQ(guests[0].contact, u"chloe@example.org"_qs);
}

// ---------------------------------------------------------------- bad input

TEST(BadInput, ATruncatedUtf16FileCannotBeRead)
{
    // A marked UTF-16 file that is cut short is refused as a whole rather than read up to the cut.
    EXPECT_EQ(decode(fixture(u"truncated-utf16le-bom.csv"_qs)), std::nullopt);
}

TEST(BadInput, ATruncatedUtf16FileWithoutAMarkCannotBeReadEither)
{
    // Cut off mid-character: the UTF-16 guess fails on the odd length, and the
    // 8-bit code pages must not turn the zero bytes into names.
    for (const char* name : {"utf16le.csv", "utf16be.csv"}) {
        QByteArray data = fixture(QString::fromLatin1(name));
        ASSERT_FALSE(data.isEmpty()) << name;
        // The whole fixture must decode first, so the refusal after chop(1) can only come from the
        // odd length.
        ASSERT_TRUE(decode(data)) << name;
        data.chop(1);
        EXPECT_EQ(decode(data), std::nullopt) << name;
    }
}

TEST(BadInput, RandomBytesGiveTextAndNamedGuestsOrNothing)
{
    // A fixed seed makes all 200 rounds the same on every run, so a failing round can be
    // reproduced from the number in its message.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 1 to 3999 bytes, because bounded's upper limit is exclusive.
        QByteArray data(qsizetype(random.bounded(1, 4000)), Qt::Uninitialized);
        for (char& c : data)
            c = char(random.bounded(256));
        // Sprinkle in the characters the tokenisers care about.
        for (int i = 0; i < data.size() / 20; ++i)
            data[random.bounded(int(data.size()))] = "\",;\t\r\n"[random.bounded(6)];
        const auto text = decode(data);
        // A leading UTF-8, UTF-16 or UTF-32 BE mark fixes the encoding, so such data may be
        // refused. UTF-32 LE data starts with the UTF-16 LE mark and is covered by that check.
        const bool marked = data.startsWith("\xEF\xBB\xBF") || data.startsWith("\xFF\xFE") ||
                            data.startsWith("\xFE\xFF") ||
                            data.startsWith(QByteArray("\0\0\xFE\xFF", 4));
        // Without a byte-order mark, Mac OS Roman takes every byte but NUL.
        if (!marked && !data.contains('\0')) {
            ASSERT_TRUE(text) << "round " << round;
        }
        if (!text)
            continue;
        // Any text that does decode must contain no NUL, and every guest parsed from it must have
        // a non-empty name with no surrounding spaces.
        ASSERT_FALSE(text->contains(QChar(u'\0'))) << "round " << round;
        for (const Guest& g : parse(*text)) {
            ASSERT_FALSE(g.name.isEmpty());
            ASSERT_EQ(g.name, g.name.trimmed());
        }
    }
}

TEST(BadInput, OnlySeparatorsOrALoneQuoteFindNoNames)
{
    for (const QByteArray& data :
         {QByteArray(",,,,,\r\n,,,\r\n"), QByteArray(";;;;\n;;"), QByteArray("\t\t\t"),
          QByteArray("\""), QByteArray("\"\r\n"), QByteArray(100000, ',')}) {
        const auto text = decode(data);
        ASSERT_TRUE(text);
        EXPECT_THAT(parse(*text), IsEmpty()) << data.left(20).toStdString();
        EXPECT_EQ(importMessage(0, 0), u"No names were found in that file."_qs);
    }
}

TEST(BadInput, AnUnclosedQuoteRunsToTheEnd)
{
    // Ada's note opens a quote that never closes, so everything after it, including Bob's line,
    // belongs to that single field.
    QByteArray data = "Name,Note\nAda,\"never closed\n";
    data += QByteArray(1 << 20, 'x');
    data += "\nBob,fine\n";
    const auto guests = parse(*decode(data));
    ASSERT_EQ(guests.size(), 1);
    EXPECT_EQ(guests[0].name, u"Ada"_qs);
    // 13 for "never closed" and its line feed, plus 2^20 x's, plus 9 for "\nBob,fine". The final
    // line feed is not part of the note.
    EXPECT_EQ(guests[0].note.size(), 13 + (1 << 20) + 9);
    EXPECT_TRUE(guests[0].note.endsWith(u"\nBob,fine"_qs));
}

TEST(BadInput, AFiftyMegabyteFileImportsEveryRow)
{
    // Built here rather than stored: 10,000 guests with 5 kB notes each.
    const QByteArray note(5000, 'n');
    // Each row is about 5,025 bytes, so the loop stops after roughly 10,000 rows, once data
    // reaches 50,000,000 bytes. Reserving 51 << 20 bytes up front keeps the appends from
    // reallocating.
    QByteArray data = "Name,Group,Meal,Note\r\n";
    data.reserve(51 << 20);
    int rows = 0;
    while (data.size() < 50 * 1000 * 1000) {
        data += "Gäst " + QByteArray::number(++rows) + ",Group,Fish,\"" + note + "\"\r\n";
    }
    const auto text = decode(data);
    ASSERT_TRUE(text);
    const auto guests = parse(*text);
    ASSERT_EQ(guests.size(), rows);
    // The ä is encoded as UTF-8, so a matching last name shows that the file decoded as UTF-8 and
    // that rows kept their order.
    EXPECT_EQ(guests.last().name, u"Gäst "_qs + QString::number(rows));
    // The quotes around each note are removed, leaving exactly 5000 characters.
    EXPECT_EQ(guests.last().note.size(), note.size());
}

} // namespace
