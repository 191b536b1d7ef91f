// "tovelin-cli improve EVENT [--seconds S]" run as its own process on a
// plans file in a temporary folder.

#include "cli/cli_fixture.h"

#include "model/records.h"
#include "rules/score.h"

#include <gtest/gtest.h>

namespace tovelin {
namespace {

using testing::CliRun;

class ImproveCommandTest : public testing::CliFixture
{
protected:
    CliRun improve(const QStringList& args) { return run(QStringList{"improve"} + args); }

    // Two couples each split across the table, and a household over two
    // tables: plenty for a search to mend.
    static Event wedding(const QString& name)
    {
        // Even-indexed guests sit at Table 1 and odd-indexed ones at Table 2. Seat 1 + 2*(i/2)
        // gives seats 1, 1, 3, 3, 5, 5.
        Event e;
        e.name = name;
        SeatTable one, two;
        one.name = QStringLiteral("Table 1");
        two.name = QStringLiteral("Table 2");
        e.tables = {one, two};
        const char* names[] = {"Ann", "Bob", "Cy", "Di", "Ed", "Flo"};
        for (int i = 0; i < 6; ++i) {
            Guest g;
            g.name = QString::fromLatin1(names[i]);
            g.group = i < 4 ? QStringLiteral("Smith") : QStringLiteral("Jones");
            g.tableID = i % 2 == 0 ? one.id : two.id;
            g.seat = 1 + 2 * (i / 2);
            e.guests.append(g);
        }
        // Ann and Cy are both at Table 1, in seats 1 and 3. Ed is at Table 1 seat 5 and Flo at
        // Table 2 seat 5.
        e.nextTo = {Apart(e.guests[0].id, e.guests[2].id), Apart(e.guests[4].id, e.guests[5].id)};
        return e;
    }
};

TEST_F(ImproveCommandTest, improvesTheNamedEventAndSaysWhatChanged)
{
    const Event other = wedding(QStringLiteral("Other"));
    const Event e = wedding(QStringLiteral("Wedding"));
    // Other is identical to Wedding, and it must stay unchanged.
    write({other, e});

    const CliRun r =
        improve({QStringLiteral("Wedding"), QStringLiteral("--seconds"), QStringLiteral("0.2")});

    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<Event> events = onDisk();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events.at(0), other);
    const Event& after = events.at(1);
    qint64 moved = 0;
    // moved counts guests whose table or seat differs, matched by index, so this relies on improve
    // keeping the order of guests.
    for (qsizetype i = 0; i < e.guests.size(); ++i)
        moved += e.guests[i].tableID != after.guests[i].tableID ||
                 e.guests[i].seat != after.guests[i].seat;
    // The score must rise, and the reported numbers must match scoreSeating on the file before and
    // after.
    const int before = scoreSeating(e).value();
    const int now = scoreSeating(after).value();
    EXPECT_GT(now, before);
    EXPECT_GT(moved, 0);
    EXPECT_EQ(r.out,
              QStringLiteral("Moved %1 guests; score %2 → %3\n").arg(moved).arg(before).arg(now));
}

// The default search time is used both times. Restoring the starting bytes and running again must
// give the same file, so the result depends only on the plans.
TEST_F(ImproveCommandTest, theSamePlansGiveTheSameFileInEveryRun)
{
    write({wedding(QStringLiteral("Wedding"))});
    const QByteArray start = bytes();
    ASSERT_EQ(improve({QStringLiteral("Wedding")}).exitCode, 0);
    const QByteArray first = bytes();
    // Restores the plans to their state before the first run.
    put(start);
    ASSERT_EQ(improve({QStringLiteral("Wedding")}).exitCode, 0);
    EXPECT_EQ(bytes(), first);
    EXPECT_NE(first, start);
}

TEST_F(ImproveCommandTest, refusesWithoutChangingTheFile)
{
    write({wedding(QStringLiteral("Dinner"))});
    const QByteArray before = bytes();
    struct Case
    {
        QStringList args;
        int exitCode;
        const char* says;
    };
    // Usage errors exit with 2: a wrong argument count, or a --seconds value that is missing, not
    // a number, zero, negative or infinite. An unknown event exits with 1.
    const Case cases[] = {
        {{}, 2, "one argument"},
        {{"Dinner", "Lunch"}, 2, "one argument"},
        {{"Lunch"}, 1, "Lunch"},
        {{"Dinner", "--seconds"}, 2, "--seconds"},
        {{"Dinner", "--seconds", "soon"}, 2, "--seconds"},
        {{"Dinner", "--seconds", "0"}, 2, "--seconds"},
        {{"Dinner", "--seconds", "-3"}, 2, "--seconds"},
        {{"Dinner", "--seconds", "inf"}, 2, "--seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun r = improve(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.says))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // No case may touch the plans.
        EXPECT_EQ(bytes(), before);
    }
}

} // namespace
} // namespace tovelin
