// "tovelin-cli seat EVENT" run as its own process on a plans file in a
// temporary folder.

#include "cli/cli_fixture.h"

#include "model/records.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace tovelin {
namespace {

using testing::CliRun;

// Like the score tests: "seat" is put before the arguments and the outcome is read from CliRun and
// from the file afterwards.
class SeatCommandTest : public testing::CliFixture
{
protected:
    CliRun seat(const QStringList& args) { return run(QStringList{"seat"} + args); }

    // One table, "Table 1", with the given number of seats, and guests numbered from 1 with no
    // table. Whatever is seated on disk afterwards therefore comes from the command alone.
    static Event party(const QString& name, int guests, qint64 seats)
    {
        Event e;
        e.name = name;
        SeatTable t;
        t.name = QStringLiteral("Table 1");
        t.seats = seats;
        e.tables = {t};
        for (int i = 0; i < guests; ++i) {
            Guest g;
            g.name = QStringLiteral("Guest %1").arg(i + 1);
            e.guests.append(g);
        }
        return e;
    }

    // Counts guests that have a tableID. Seat numbers are not checked here.
    static qint64 seated(const Event& e)
    {
        return std::count_if(e.guests.cbegin(), e.guests.cend(),
                             [](const Guest& g) { return g.tableID.has_value(); });
    }
};

TEST_F(SeatCommandTest, SeatsTheNamedEventAndSaysHowManyAreLeft)
{
    struct Case
    {
        int guests;
        qint64 seats;
        const char* message;
    };
    // 4 guests at 8 seats are all seated. 5 at 4 leave one, in the singular. 7 at 4 leave three,
    // in the plural.
    const Case cases[] = {
        {4, 8, "Everyone is seated.\n"},
        {5, 4, "1 guest could not be seated: add seats or tables.\n"},
        {7, 4, "3 guests could not be seated: add seats or tables.\n"},
    };
    for (const Case& c : cases) {
        const Event other = party(QStringLiteral("Other"), 3, 8);
        // Each case rewrites the whole file, so no case sees seating left by another.
        write({other, party(QStringLiteral("Wedding"), c.guests, c.seats)});

        const CliRun r = seat({QStringLiteral("Wedding")});

        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.message));
        const QList<Event> events = onDisk();
        ASSERT_EQ(events.size(), 2);
        // The other event reads back equal and still first. Seating changes only the named event
        // and keeps the order of events.
        EXPECT_EQ(events.at(0), other);
        // The seated count is the smaller of guests and seats, e.g. 7 guests at 4 seats gives 4.
        EXPECT_EQ(seated(events.at(1)), std::min<qint64>(c.guests, c.seats));
    }
}

TEST_F(SeatCommandTest, FindsTheEventByIdInEitherCase)
{
    const Event e = party(QStringLiteral("Dinner"), 2, 4);
    write({e});

    const CliRun r = seat({idText(e.id).toLower()});

    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Everyone is seated.\n"));
    EXPECT_EQ(seated(onDisk().at(0)), 2);
}

TEST_F(SeatCommandTest, RefusesWithoutChangingTheFile)
{
    write({party(QStringLiteral("Dinner"), 2, 4)});
    const QByteArray before = bytes();

    const CliRun unknown = seat({QStringLiteral("Lunch")});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Lunch")));

    const CliRun noEvent = seat({});
    EXPECT_EQ(noEvent.exitCode, 2);

    // Neither refusal may write. The file is compared byte for byte with its state before both
    // runs.
    EXPECT_EQ(bytes(), before);
}

TEST_F(SeatCommandTest, LeavesAnUnreadableFileWhereAndAsItIs)
{
    const QByteArray garbage("{ this is not a plans file");
    put(garbage);

    const CliRun r = seat({QStringLiteral("Dinner")});

    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(bytes(), garbage);
    // The folder still holds exactly one file, so a failed read leaves no backup or temporary copy
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

} // namespace
} // namespace tovelin
