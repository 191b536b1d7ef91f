// tovelin-cli run as its own process, always on a plans file in a temporary
// folder.

#include "cli/cli_fixture.h"

#include "model/plan_file.h"
#include "model/records.h"
#include "store/demo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <unistd.h>

namespace tovelin {
namespace {

using testing::CliRun;

// Adds a listing of the temporary folder to the fixture, so a test can see any file the tool left
// next to the plans file.
class CliTest : public testing::CliFixture
{
protected:
    QStringList entries() const
    {
        // Hidden entries are listed too, so a leftover whose name starts with a dot is still
        // caught. The . and .. entries are left out.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(CliTest, CheckCountsTheEventsOfAReadableFile)
{
    Event a;
    a.name = QStringLiteral("Dinner");
    Event b;
    b.name = QStringLiteral("Lunch");
    // Two events should be reported as "2 events". The second run below, with one event, checks
    // the singular wording.
    put(*PlanFile::encode({a, b}));
    const CliRun r = run({"check"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("reads: 2 events."))) << r.out.toStdString();

    put(*PlanFile::encode({a}));
    EXPECT_TRUE(run({"check"}).out.contains(QStringLiteral("reads: 1 event.")));
}

// With no plans file, check exits with 1 and explains why on standard error only. It must not
// create the file as a side effect.
TEST_F(CliTest, CheckOnAMissingFileFailsAndCreatesNothing)
{
    const CliRun r = run({"check"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("does not exist"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CliTest, HelpAnswersBothSpellingsAndTellsWhereThePlansAreKept)
{
    // SCOPED_TRACE tags each failure with the spelling that caused it.
    for (const char* help : {"-h", "--help"}) {
        SCOPED_TRACE(help);
        const CliRun r = run({help});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: tovelin-cli"))) << r.out.toStdString();
        // The help text must name both the $XDG_DATA_HOME location and its ~/.local/share
        // fallback.
        EXPECT_TRUE(r.out.contains(QStringLiteral("$XDG_DATA_HOME/Tovelin")));
        EXPECT_TRUE(r.out.contains(QStringLiteral("~/.local/share/Tovelin")));
    }
}

// Each case is a broken plans file. Its label names the test instance. Its bytes become the file's
// content, unless folder is set, in which case a directory takes the file's place.
struct Unreadable
{
    const char* label;
    QByteArray bytes; // empty label "folder": a folder in place of the file
    bool folder;

    // Lets gtest print a case by its label instead of dumping the raw bytes.
    friend void PrintTo(const Unreadable& c, std::ostream* os) { *os << c.label; }
};

class CliUnreadable : public CliTest, public ::testing::WithParamInterface<Unreadable>
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that dir and path exist before the broken file is placed. A
        // failed mkdir aborts the test.
        CliTest::SetUp();
        if (GetParam().folder)
            ASSERT_TRUE(QDir().mkdir(path));
        else
            put(GetParam().bytes);
    }

    // Passes only if the path still has its original form and content. No entry in the folder may
    // contain "unreadable", which would show the file was moved aside.
    void expectUntouched()
    {
        if (GetParam().folder)
            EXPECT_TRUE(QFileInfo(path).isDir());
        else
            EXPECT_EQ(bytes(), GetParam().bytes);
        const QStringList left = entries();
        // The names are joined with spaces and searched as one string, so a match anywhere in any
        // name counts.
        EXPECT_FALSE(left.join(' ').contains(QLatin1String("unreadable")))
            << left.join(' ').toStdString();
    }
};

TEST_P(CliUnreadable, CheckFailsAndNamesWhy)
{
    const CliRun r = run({"check"});
    EXPECT_EQ(r.exitCode, 1);
    // The error must name the failing path, so the user knows which file is at fault.
    EXPECT_TRUE(r.err.contains(path)) << r.err.toStdString();
    expectUntouched();
}

TEST_P(CliUnreadable, InfoAndDemoLeaveTheFileAlone)
{
    EXPECT_EQ(run({"info"}).exitCode, 1);
    // Demo must also refuse, print nothing on standard output, and not rewrite or move the broken
    // file.
    const CliRun demo = run({"demo"});
    EXPECT_EQ(demo.exitCode, 1);
    EXPECT_TRUE(demo.out.isEmpty()) << demo.out.toStdString();
    expectUntouched();
}

// Four cases. The lambda names each instance by its label, for example
// CliUnreadable.CheckFailsAndNamesWhy/notJson.
INSTANTIATE_TEST_SUITE_P(Cli, CliUnreadable,
                         ::testing::Values(Unreadable{"empty", QByteArray(), false},
                                           Unreadable{"notJson", QByteArray("plans: none"), false},
                                           Unreadable{"wrongType", QByteArray("[{\"guests\": 3}]"),
                                                      false},
                                           Unreadable{"folder", QByteArray(), true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The companion reads the file once to check it and once more through the
// store. Should the file turn unreadable in between, the store must leave it
// where it is rather than move it aside as the app would.
TEST_F(CliTest, DemoNeverMovesAFileThatTurnsUnreadableWhileOpening)
{
    // Large enough that decoding it holds the two reads apart for a while.
    QList<Event> events;
    for (int i = 0; i < 20; ++i)
        events.append(Demo::event());
    const QString good = dir.filePath(QStringLiteral("good.source"));
    const QString bad = dir.filePath(QStringLiteral("bad.source"));
    // The good and bad contents wait in files beside the plans file. The plans file itself starts
    // out good.
    put(good, *PlanFile::encode(events));
    put(bad, QByteArray("plans: none"));
    put(*PlanFile::encode(events));

    // Swaps the two contents in and out of place, each swap one rename.
    std::atomic<bool> stop = false;
    // Each swap hard-links a source to swap.tmp and renames that over the plans file. A reader
    // therefore sees either whole content, never a half-written file.
    std::thread swapper([&] {
        const QByteArray tmp = QFile::encodeName(dir.filePath(QStringLiteral("swap.tmp")));
        const QByteArray target = QFile::encodeName(path);
        for (bool useGood = false; !stop; useGood = !useGood) {
            const QByteArray source = QFile::encodeName(useGood ? good : bad);
            ::unlink(tmp.constData());
            if (::link(source.constData(), tmp.constData()) == 0)
                ::rename(tmp.constData(), target.constData());
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // Up to 20 demo runs race the swapper. The loop ends early once a moved-aside entry appears,
    // since the final check will then fail anyway.
    for (int round = 0; round < 20; ++round) {
        const CliRun r = run({"demo"});
        // Any ordinary exit code is accepted, since a demo that read the bad content may fail.
        // Only -1 is rejected.
        EXPECT_NE(r.exitCode, -1) << "round " << round;
        if (entries().join(' ').contains(QLatin1String("unreadable")))
            break;
    }
    // The swapper is stopped and joined before the folder is inspected, so no rename happens
    // during the final check.
    stop = true;
    swapper.join();
    EXPECT_FALSE(entries().join(' ').contains(QLatin1String("unreadable")))
        << entries().join(' ').toStdString();
}

// Names match as the app compares texts: "é" precomposed or as "e" with a
// combining accent is the same name.
TEST_F(CliTest, AnEventIsFoundByACanonicallyEquivalentName)
{
    // One guest and one default table give the seat command somewhere to put Ann.
    Event cafe;
    cafe.name = QStringLiteral("Caf\u00e9 dinner");
    Guest ann;
    ann.name = QStringLiteral("Ann");
    cafe.guests.append(ann);
    cafe.tables.append(SeatTable{});
    write({cafe});

    // The stored name uses precomposed U+00E9, while the argument spells it as e followed by
    // U+0301.
    const CliRun r = run({"seat", QStringLiteral("Cafe\u0301 dinner")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_EQ(onDisk().size(), 1);
    // A set table ID on Ann shows the command found the event by the other spelling and seated
    // her.
    EXPECT_TRUE(onDisk().first().guests.first().tableID);
}

TEST_F(CliTest, InfoListsEveryEvent)
{
    Event sample = Demo::event();
    Event own;
    own.name = QStringLiteral("Garden party");
    put(*PlanFile::encode({own, sample}));
    const CliRun r = run({"info"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline, leaving one line per event, in
    // file order.
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Garden party\t0 guests\t0 tables\t0 seated")))
        << lines[0].toStdString();
    // The sample holds 74 guests, 10 tables and 6 seated guests. Its line ends with its ID.
    EXPECT_TRUE(
        lines[1].startsWith(QStringLiteral("Sample wedding\t74 guests\t10 tables\t6 seated")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(idText(sample.id)));
}

TEST_F(CliTest, InfoOnAMissingFileCreatesNothing)
{
    const CliRun r = run({"info"});
    // Unlike check, info treats a missing file as no events: it exits with 0 and still creates
    // nothing.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("No events"))) << r.out.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CliTest, DemoAddsTheSampleOnceAsOneSavedStep)
{
    Event own;
    own.name = QStringLiteral("Garden party");
    put(*PlanFile::encode({own}));

    const CliRun first = run({"demo"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, QStringLiteral("Sample wedding\n"));
    const QList<Event> afterFirst = onDisk();
    ASSERT_EQ(afterFirst.size(), 2);
    // The existing event stays first and unchanged, and the sample is appended after it.
    EXPECT_TRUE(afterFirst[0] == own);
    EXPECT_EQ(afterFirst[1].name, QStringLiteral("Sample wedding"));
    EXPECT_EQ(afterFirst[1].guests.size(), 74);

    const QByteArray saved = bytes();
    const CliRun second = run({"demo"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out, QStringLiteral("Sample wedding\n"));
    // Identical bytes show the second run neither added the sample again nor rewrote the file,
    // even though it prints the name again.
    EXPECT_EQ(bytes(), saved);
}

TEST_F(CliTest, DemoStartsAPlansFileWhereThereIsNone)
{
    const CliRun r = run({"demo"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<Event> events = onDisk();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].name, QStringLiteral("Sample wedding"));
}

TEST_F(CliTest, DemoSaysSoWhenTheFileCannotBeWritten)
{
    // The parent folder does not exist, so saving must fail and leave no file behind.
    path = dir.filePath(QStringLiteral("no such folder/Tovelin.json"));
    const CliRun r = run({"demo"});
    EXPECT_EQ(r.exitCode, 1);
    // The reason in the same words as the app's banner.
    EXPECT_EQ(r.err, QStringLiteral("The sample wedding could not be saved to %1: the folder %2 "
                                    "no longer exists.\n")
                         .arg(path, dir.filePath(QStringLiteral("no such folder"))));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace tovelin
