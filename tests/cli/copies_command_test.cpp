// tovelin-cli copies: every copy of ours, newest first, with its events and
// guests; reading only.

#include "cli/cli_fixture.h"

#include "model/plan_file.h"
#include "store/plan_copies.h"

#include <QDir>

namespace tovelin {
namespace {

using testing::CliRun;

// copy() builds a path inside the copies folder that PlanCopies derives from the plans path.
class CopiesCommandTest : public testing::CliFixture
{
protected:
    QString copy(const QString& name) const
    {
        return QDir(PlanCopies::folderOf(path)).filePath(name);
    }
};

// Builds an event with the given number of default guests.
Event eventWith(const QString& name, int guests)
{
    Event e;
    e.name = name;
    for (int i = 0; i < guests; ++i)
        e.guests.append(Guest{});
    return e;
}

// The folder holds a day copy, a day-and-time copy, a damaged copy and an unrelated notes.txt. The
// expected output lists the timed copy first, shown as date and time. The damaged copy appears as
// "cannot be read", and notes.txt is not listed.
TEST_F(CopiesCommandTest, ListsDateEventsAndGuestsNewestFirst)
{
    write({eventWith(QStringLiteral("Dinner"), 1)});
    ASSERT_TRUE(QDir().mkpath(PlanCopies::folderOf(path)));
    // "Wedding %1" checks that event names are printed literally. In the expected text, the fourth
    // .arg replaces %4 with "%1", giving "Wedding %1 (3)".
    put(copy(QStringLiteral("Tovelin-2026-12-16.json")),
        *PlanFile::encode(
            {eventWith(QStringLiteral("Wedding %1"), 3), eventWith(QStringLiteral("Dinner"), 1)}));
    put(copy(QStringLiteral("Tovelin-2026-12-17-101530.json")),
        *PlanFile::encode({eventWith(QStringLiteral("Dinner"), 1)}));
    put(copy(QStringLiteral("Tovelin-2026-12-10.json")), "{damaged");
    put(copy(QStringLiteral("notes.txt")), "mine");
    const QByteArray plansBefore = bytes();

    const CliRun r = run({"copies"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              QStringLiteral("2026-12-17 10:15:30\t1 event\t1 guest\t%1\n"
                             "\tDinner (1)\n"
                             "2026-12-16\t2 events\t4 guests\t%2\n"
                             "\tWedding %4 (3)\n"
                             "\tDinner (1)\n"
                             "2026-12-10\tcannot be read\t%3\n")
                  .arg(copy(QStringLiteral("Tovelin-2026-12-17-101530.json")),
                       copy(QStringLiteral("Tovelin-2026-12-16.json")),
                       copy(QStringLiteral("Tovelin-2026-12-10.json")), QStringLiteral("%1")));
    // Listing copies changes neither the plans file nor the unrelated file in the copies folder.
    EXPECT_EQ(bytes(), plansBefore);
    EXPECT_EQ(bytes(copy(QStringLiteral("notes.txt"))), "mine");
}

TEST_F(CopiesCommandTest, SaysSoWhenThereAreNone)
{
    const CliRun r = run({"copies"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("No copies of %1 yet.\n").arg(path));
    // With no copies, the command says so and does not create the copies folder.
    EXPECT_FALSE(QFileInfo::exists(PlanCopies::folderOf(path)));
}

// The companion saves through the same store, so it keeps the day's copy too.
TEST_F(CopiesCommandTest, AnEditingCommandKeepsTheCopyOfTheDayFirst)
{
    Event dinner = eventWith(QStringLiteral("Dinner"), 1);
    dinner.guests[0].name = QStringLiteral("Ann");
    SeatTable table;
    table.name = QStringLiteral("Table 1");
    table.seats = 8;
    dinner.tables.append(table);
    write({dinner});
    const QByteArray before = bytes();
    // Seating Ann changes the plans file. The day's copy must hold the bytes from before that
    // change.
    const CliRun r = run({"seat", "Dinner"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString today = PlanCopies::dailyPath(path, QDate::currentDate());
    const QByteArray kept = bytes(today);
    // Past midnight between the run and this look the copy has yesterday's name.
    if (kept.isEmpty())
        EXPECT_EQ(bytes(PlanCopies::dailyPath(path, QDate::currentDate().addDays(-1))), before);
    else
        EXPECT_EQ(kept, before);
}

} // namespace
} // namespace tovelin
