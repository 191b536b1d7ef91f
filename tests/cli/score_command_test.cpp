// "tovelin-cli score EVENT" run as its own process on a plans file in a
// temporary folder.

#include "cli/cli_fixture.h"

#include "model/records.h"

#include <gtest/gtest.h>

namespace tovelin {
namespace {

using testing::CliRun;

// Each test writes a plans file through the fixture and runs the command, with "score" put before
// its arguments. It then checks the exit code, standard output and error text held in CliRun.
class ScoreCommandTest : public testing::CliFixture
{
protected:
    CliRun score(const QStringList& args) { return run(QStringList{"score"} + args); }

    // Ann and Bob are a household at two tables; Ann and Cy, to be kept
    // apart and strangers to each other, share a table; Dee has no table.
    static Event dinner()
    {
        Event e;
        e.name = QStringLiteral("Dinner");
        SeatTable one;
        one.name = QStringLiteral("Rose");
        SeatTable two;
        two.name = QStringLiteral("Tulip");
        e.tables = {one, two};
        // The lambda appends a guest and returns its id, so the keep-apart pair can name Ann and
        // Cy. A null table leaves tableID and seat unset, which is how Dee stays unseated. The
        // table ids it reads are those of one and two, which were put into e.tables above.
        const auto add = [&](const char* name, const char* group, const SeatTable* t, qint64 seat) {
            Guest g;
            g.name = QString::fromLatin1(name);
            g.group = QString::fromLatin1(group);
            if (t) {
                g.tableID = t->id;
                g.seat = seat;
            }
            e.guests.append(g);
            return g.id;
        };
        const QUuid ann = add("Ann", "Smith", &one, 1);
        add("Bob", "Smith", &two, 1);
        const QUuid cy = add("Cy", "", &one, 2);
        add("Dee", "", nullptr, 0);
        e.apart = {Apart(ann, cy)};
        return e;
    }
};

TEST_F(ScoreCommandTest, PrintsTheScoreAndEveryLineWithItsFaults)
{
    const Event other = dinner();
    // Both events come from the same recipe, and the wanted one is written second. The command
    // must therefore pick Wedding by name or id rather than take the first event in the file.
    Event e = dinner();
    e.name = QStringLiteral("Wedding");
    write({other, e});

    const QByteArray before = bytes();
    // The first run names the event, the second gives its id in lower case. Both must print the
    // same report.
    for (const QString& which : {QStringLiteral("Wedding"), idText(e.id).toLower()}) {
        const CliRun r = score({which});

        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // The penalty is the sum of the weighted lines: 100 + 0 + 0 + 30 + 20 + 8 + 0 = 158. Each
        // line shows its count times its weight, and the indented lines under it name the guests
        // behind a nonzero count. A line with a count of zero lists no one.
        EXPECT_EQ(r.out, QString::fromUtf8("Score 36 of 100 (penalty 158)\n"
                                           "Keep-apart pairs at one table: 1 × 100 = 100\n"
                                           "  Ann and Cy at Rose\n"
                                           "\"Must\" pairs at different tables: 0 × 40 = 0\n"
                                           "Partners not side by side: 0 × 20 = 0\n"
                                           "Guests not seated: 1 × 30 = 30\n"
                                           "  Dee\n"
                                           "Guests who know nobody at their table: 2 × 10 = 20\n"
                                           "  Ann at Rose\n"
                                           "  Cy at Rose\n"
                                           "Households split over tables: 1 × 8 = 8\n"
                                           "  Smith: Ann (Rose), Bob (Tulip)\n"
                                           "Unmet wishes: 0 × 5 = 0\n"));
    }
    // Reading the score writes nothing.
    EXPECT_EQ(bytes(), before);
}

TEST_F(ScoreCommandTest, RefusesAnUnknownEventAndAMissingOne)
{
    write({dinner()});

    // An unknown event exits with 1, prints nothing on standard output and names the event in the
    // error.
    const CliRun unknown = score({QStringLiteral("Lunch")});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Lunch"))) << unknown.err.toStdString();

    // A missing event argument exits with 2, which tells a usage error apart from a lookup
    // failure.
    const CliRun none = score({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.out.isEmpty());
    EXPECT_FALSE(none.err.isEmpty());
}

} // namespace
} // namespace tovelin
