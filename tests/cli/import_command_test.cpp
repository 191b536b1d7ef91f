// tovelin-cli import, run as its own process on plans in a temporary folder.

#include "cli/cli_fixture.h"

#include "model/records.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovelin {
namespace {

using testing::CliRun;

class ImportCommand : public testing::CliFixture
{
protected:
    void SetUp() override
    {
        CliFixture::SetUp();
        wedding.name = QStringLiteral("Wedding");
        Guest known;
        known.name = QStringLiteral("Ada Lovelace");
        wedding.guests = {known};
        other.name = QStringLiteral("Dinner");
        write({wedding, other});
    }

    CliRun importInto(const QStringList& args) { return run(QStringList{"import"} + args); }

    QString csv(const QByteArray& content)
    {
        const QString file = dir.filePath(QStringLiteral("guests.csv"));
        put(file, content);
        return file;
    }

    Event wedding;
    Event other;
};

QStringList names(const Event& e)
{
    QStringList out;
    for (const Guest& g : e.guests)
        out.append(g.name);
    return out;
}

TEST_F(ImportCommand, AddsTheNewGuestsToTheNamedEventAndSavesThem)
{
    // The text is semicolon-separated with CRLF line ends and a header row. "Ada Lovelace" is
    // already on the Wedding list, so she is skipped. The quoted "Chloé, Jr." stays one name
    // despite its comma, and her meal is left empty. That gives 2 added and 1 skipped.
    const QString file = csv("Name;Meal\r\nAda Lovelace;Fish\r\nBo;Beef\r\n\"Chloé, Jr.\";\r\n");
    const CliRun r = importInto({QStringLiteral("Wedding"), file});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Added 2 guests, skipped 1 already on the list.\n"));

    const QList<Event> events = onDisk();
    ASSERT_EQ(events.size(), 2);
    // The guest already on the list keeps first place, and the new guests follow in the order of
    // the file.
    EXPECT_EQ(names(events[0]), (QStringList{"Ada Lovelace", "Bo", QStringLiteral("Chloé, Jr.")}));
    EXPECT_EQ(events[0].guests[1].meal, QStringLiteral("Beef"));
    // Dinner must come through byte for byte equal, since the import touches only the event it
    // names.
    EXPECT_EQ(events[1], other);
}

TEST_F(ImportCommand, SeatsTheGuestsWhereTheFileSaysAndNamesWhoDidNotFit)
{
    // Bo takes seat 2 at Rose, and Cy asks for the same seat, so Cy stays unseated. Di names Rose
    // without a seat and is given seat 1. Ed's "Not seated" creates no table, because only Rose is
    // added. So 2 are seated, 1 table is added and only Cy is reported unseated.
    const QString file = csv("Name,Table,Seat\r\n"
                             "Bo,Rose,2\r\n"
                             "Cy,Rose,2\r\n"
                             "Di,Rose,\r\n"
                             "Ed,Not seated,4\r\n");
    const CliRun r = importInto({QStringLiteral("Dinner"), file});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Added 4 guests. Seated 2 of them where the file says. Added "
                                    "1 table the plan did not have. 1 left unseated: Cy (seat 2 "
                                    "at Rose is taken).\n"));

    const Event dinner = onDisk()[1];
    ASSERT_EQ(dinner.tables.size(), 1);
    EXPECT_EQ(dinner.tables[0].name, QStringLiteral("Rose"));
    // A table the file brings in but the plan lacked is created with 8 seats.
    EXPECT_EQ(dinner.tables[0].seats, 8);
    ASSERT_EQ(names(dinner), (QStringList{"Bo", "Cy", "Di", "Ed"}));
    EXPECT_EQ(dinner.guests[0].tableID, dinner.tables[0].id);
    EXPECT_EQ(dinner.guests[0].seat, 2);
    // An unseated guest's tableID tests false, which is how the remaining checks tell seated from
    // unseated.
    EXPECT_FALSE(dinner.guests[1].tableID);
    EXPECT_EQ(dinner.guests[2].tableID, dinner.tables[0].id);
    EXPECT_EQ(dinner.guests[2].seat, 1);
    EXPECT_FALSE(dinner.guests[3].tableID);
}

TEST_F(ImportCommand, OurOwnExportOfASeatedEventComesBackSeated)
{
    Event seated;
    seated.name = QStringLiteral("Seated");
    for (const char* name : {"Garden", "Terrace"}) {
        SeatTable t;
        t.name = QString::fromUtf8(name);
        t.seats = 10;
        seated.tables.append(t);
    }
    // Each pair is a table index and a seat, and -1 means unseated. Guest 1 sits at Garden 10,
    // Guest 2 at Garden 1, Guest 3 at Terrace 4, and Guest 4 has no seat. Hence "Seated 3" and "2
    // tables" in the expected output.
    const QList<std::pair<qsizetype, qint64>> at = {{0, 10}, {0, 1}, {1, 4}, {-1, 0}};
    for (qsizetype i = 0; i < at.size(); ++i) {
        Guest g;
        g.name = QStringLiteral("Guest %1").arg(i + 1);
        if (at[i].first >= 0) {
            g.tableID = seated.tables[at[i].first].id;
            g.seat = at[i].second;
        }
        seated.guests.append(g);
    }
    Event empty;
    empty.name = QStringLiteral("Empty");
    // Empty is written second, so after the import it is read back as onDisk()[1].
    write({seated, empty});

    const QString file = dir.filePath(QStringLiteral("seated.csv"));
    // The CSV comes from the program's own export, so this checks that export and import agree on
    // the seating columns.
    CliRun r = run({"export", "Seated", "csv", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = importInto({QStringLiteral("Empty"), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Added 4 guests. Seated 3 of them where the file says. Added "
                                    "2 tables the plan did not have.\n"));

    const Event back = onDisk()[1];
    // whereIs describes a guest by table name and seat, or as "unseated" or "missing". The two
    // events are compared through these strings instead of through table ids.
    const auto whereIs = [](const Event& e, const QString& name) {
        for (const Guest& g : e.guests) {
            if (g.name != name)
                continue;
            for (const SeatTable& t : e.tables) {
                if (g.tableID == t.id)
                    return t.name + u' ' + QString::number(g.seat.value_or(0));
            }
            return QStringLiteral("unseated");
        }
        return QStringLiteral("missing");
    };
    for (const Guest& g : seated.guests)
        EXPECT_EQ(whereIs(back, g.name), whereIs(seated, g.name)) << g.name.toStdString();
}

TEST_F(ImportCommand, FindsTheEventByIdAndReadsOtherEncodings)
{
    // The bytes are UTF-16 little-endian behind the FF FE byte order mark: the low byte of each
    // code unit comes first. "ë" checks that a non-ASCII letter survives. There is no header row,
    // so both lines become guests.
    QByteArray utf16 = "\xFF\xFE";
    for (QChar c : QStringLiteral("Zoë\nBo\n")) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    // The event is given by the text of its id instead of its name, which picks Dinner.
    const CliRun r = importInto({idText(other.id), csv(utf16)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Added 2 guests.\n"));
    EXPECT_EQ(names(onDisk()[1]), (QStringList{QStringLiteral("Zoë"), "Bo"}));
}

TEST_F(ImportCommand, AFileWithoutNewNamesChangesNothing)
{
    const QByteArray before = bytes();
    // A file of separators only yields no names at all. The later "ada lovelace" matches "Ada
    // Lovelace" despite the case, so it is skipped and 0 are added.
    CliRun r = importInto({QStringLiteral("Wedding"), csv(",,,\n,,\n")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("No names were found in that file.\n"));
    r = importInto({QStringLiteral("Wedding"), csv("ada lovelace\n")});
    EXPECT_EQ(r.out, QStringLiteral("Added 0 guests, skipped 1 already on the list.\n"));
    // Neither run rewrites the plans, not even the one that reports "Added 0".
    EXPECT_EQ(bytes(), before);
}

TEST_F(ImportCommand, AFileThatCannotBeReadLeavesThePlansAlone)
{
    const QByteArray before = bytes();
    // A UTF-16 file cut in the middle of a character, a missing file, and a
    // folder in place of the file.
    const QStringList files = {csv(QByteArray("\xFF\xFE"
                                              "A\0B",
                                              5)),
                               dir.filePath(QStringLiteral("missing.csv")), dir.path()};
    // Each unreadable input must end with exit code 1 and nothing on standard output.
    for (const QString& file : files) {
        const CliRun r = importInto({QStringLiteral("Wedding"), file});
        EXPECT_EQ(r.exitCode, 1) << file.toStdString();
        // The message may stand alone or come as the last line after a line of detail.
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("\nThat file could not be read.\n")) ||
                    r.err == QStringLiteral("That file could not be read.\n"))
            << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
    }
    EXPECT_EQ(bytes(), before);
}

TEST_F(ImportCommand, AnUnknownEventOrMissingArgumentsFail)
{
    const QByteArray before = bytes();
    const QString file = csv("Bo\n");
    // An unknown event fails with code 1 and names the event. A missing file argument fails with
    // code 2.
    CliRun r = importInto({QStringLiteral("Nobody's party"), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Nobody's party")));
    r = importInto({QStringLiteral("Wedding")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(bytes(), before);
}

// The companion holds to the window's limits, with the same words: a list
// of one guest too many, a file larger than the limit, and a device without
// end are refused, and the plans stay as they were.
TEST_F(ImportCommand, FilesBeyondTheLimitsAreRefusedWithTheReason)
{
    const QByteArray before = bytes();
    // i runs from 0 to 50000 inclusive, giving 50001 names under the header: one more than the
    // limit.
    QByteArray many = "name\n";
    for (int i = 0; i <= 50000; ++i)
        many += "G" + QByteArray::number(i) + "\n";
    const QString huge = dir.filePath(QStringLiteral("huge.csv"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("name\nBob\n");
        // The file starts as valid CSV, so only its size (64 MiB plus 1 byte) can cause the
        // refusal.
        ASSERT_TRUE(f.resize(64LL * 1024 * 1024 + 1)); // sparse: no disk used
    }
    const std::pair<QString, QString> cases[] = {
        {csv(many), "That file lists more than 50000 guests; one import can add at most 50000."},
        {huge, "That file is too large to import (more than 64 MB)."},
        {QStringLiteral("/dev/zero"), "That file is too large to import (more than 64 MB)."},
    };
    for (const auto& [file, message] : cases) {
        const CliRun r = importInto({QStringLiteral("Wedding"), file});
        EXPECT_EQ(r.exitCode, 1) << file.toStdString();
        EXPECT_EQ(r.err, message + "\n");
        EXPECT_EQ(r.out, QString());
    }
    EXPECT_EQ(bytes(), before);

    // At the limit exactly, the guests come in.
    many.truncate(many.lastIndexOf("G50000\n"));
    const CliRun r = importInto({QStringLiteral("Wedding"), csv(many)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Added 50000 guests.\n"));
}

} // namespace
} // namespace tovelin
