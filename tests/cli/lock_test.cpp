// One writer per plans file, tried with real processes: the app, a second
// app, and tovelin-cli commands racing each other. No success that a program
// reports may ever be lost.

#include "cli/cli_fixture.h"

#include "model/plan_file.h"
#include "model/records.h"
#include "store/plans_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

namespace tovelin {
namespace {

using testing::CliRun;

const QString kAppIsOpen = QStringLiteral(
    "Tovelin is open with these plans; close it first, or work on a copy with --file.\n");

// The app and the companion on the plans of a home folder in a temporary
// folder: the app finds its plans through XDG_DATA_HOME as it would at home.
class LockTest : public testing::CliFixture
{
protected:
    void SetUp() override
    {
        CliFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("home/data/Tovelin"))));
        ASSERT_TRUE(QDir().mkpath(runtime()));
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path = dir.filePath(QStringLiteral("home/data/Tovelin/Tovelin.json"));
    }

    void TearDown() override
    {
        for (QProcess* p : apps_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }

    QString runtime() const { return dir.filePath(QStringLiteral("run")); }

    QProcessEnvironment appEnvironment(const QString& runtimeDir) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    QProcess* startApp(const QStringList& args = {}, const QString& runtimeDir = QString())
    {
        auto* p = new QProcess;
        apps_.append(p);
        p->setProcessEnvironment(appEnvironment(runtimeDir.isEmpty() ? runtime() : runtimeDir));
        p->start(QStringLiteral(TOVELIN_APP), args);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    /// Waits until `ready` holds, up to 30 s.
    template <typename F> static bool waitFor(F ready)
    {
        const QDeadlineTimer deadline(30000);
        while (!ready()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    /// The app is up once it holds the lock and listens for a second app.
    bool appReady(QProcess* app)
    {
        return waitFor([&] {
                   return app->state() == QProcess::NotRunning ||
                          (QFileInfo::exists(PlansLock::lockPath(path)) &&
                           !QDir(runtime()).entryList({"tovelin-*"}, QDir::System).isEmpty());
               }) &&
               app->state() == QProcess::Running;
    }

    QList<QProcess*> apps_;
};

QStringList guestNames(const QList<Event>& events)
{
    QStringList names;
    for (const Event& e : events) {
        for (const Guest& g : e.guests)
            names.append(g.name);
    }
    return names;
}

TEST_F(LockTest, AnEditMeetsTheOpenAppAndTakesOverOnceTheAppIsGone)
{
    QProcess* app = startApp({QStringLiteral("-demo")});
    ASSERT_TRUE(appReady(app)) << app->readAllStandardError().toStdString();
    ASSERT_TRUE(waitFor([&] { return bytes().contains("Sample wedding"); }));
    const QByteArray saved = bytes();

    const CliRun seat = run({"seat", "Sample wedding"});
    EXPECT_EQ(seat.exitCode, 1);
    EXPECT_EQ(seat.err, kAppIsOpen);
    EXPECT_TRUE(seat.out.isEmpty());
    const CliRun demo = run({"demo"});
    EXPECT_EQ(demo.exitCode, 1);
    EXPECT_EQ(demo.err, kAppIsOpen);
    EXPECT_EQ(bytes(), saved);

    // Reading needs no lock.
    const CliRun info = run({"info"});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.startsWith(QStringLiteral("Sample wedding\t74 guests")));
    const CliRun check = run({"check"});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();

    // The app crashes: its lock is left behind, and taken over.
    ::kill(pid_t(app->processId()), SIGKILL);
    ASSERT_TRUE(app->waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(PlansLock::lockPath(path)));
    const CliRun after = run({"seat", "Sample wedding"});
    EXPECT_EQ(after.exitCode, 0) << after.err.toStdString();
    EXPECT_NE(bytes(), saved);
    EXPECT_FALSE(QFileInfo::exists(PlansLock::lockPath(path)));
}

TEST_F(LockTest, ASecondAppBringsTheFirstToTheFrontAndLeaves)
{
    QProcess* first = startApp({QStringLiteral("-demo")});
    ASSERT_TRUE(appReady(first)) << first->readAllStandardError().toStdString();
    ASSERT_TRUE(waitFor([&] { return bytes().contains("Sample wedding"); }));
    const QByteArray saved = bytes();

    // Its own -demo would be a step of its own if it opened a window.
    QProcess* second = startApp({QStringLiteral("-demo"), QStringLiteral("-seat")});
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(bytes(), saved);
}

TEST_F(LockTest, ASecondAppThatCannotReachTheFirstSaysSoAndWritesNothing)
{
    QProcess* first = startApp();
    ASSERT_TRUE(appReady(first)) << first->readAllStandardError().toStdString();
    const QString elsewhere = dir.filePath(QStringLiteral("run2"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess* second = startApp({QStringLiteral("-demo")}, elsewhere);
    QByteArray said;
    ASSERT_TRUE(waitFor([&] {
        second->waitForReadyRead(20);
        said += second->readAllStandardError();
        return said.contains("Tovelin is already open.") || second->state() == QProcess::NotRunning;
    }));
    EXPECT_TRUE(said.contains("Tovelin is already open.")) << said.toStdString();
    // It waits for the user to read the message; nothing was written.
    EXPECT_EQ(second->state(), QProcess::Running);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(LockTest, TheAppClearsWhatKilledSavesLeftBehind)
{
    write({});
    const QString leftover =
        QFileInfo(path).dir().filePath(QStringLiteral(".Tovelin.json.tovelin-save-Ab12Cd"));
    put(leftover, "half a plan");
    // A backup of the user's own under a name like an old temporary file.
    const QString backup = path + QStringLiteral(".backup");
    put(backup, "the user's copy");
    QProcess* app = startApp();
    ASSERT_TRUE(appReady(app));
    EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(leftover); }));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(backup));
}

TEST_F(LockTest, AnEditingCommandClearsWhatKilledSavesLeftBehind)
{
    write({});
    const QString leftover =
        QFileInfo(path).dir().filePath(QStringLiteral(".Tovelin.json.tovelin-save-Ab12Cd"));
    put(leftover, "half a plan");
    const QString backup = path + QStringLiteral(".BACKUP");
    put(backup, "the user's copy");
    const CliRun info = run({"info"});
    EXPECT_EQ(info.exitCode, 0);
    // Reading takes no lock, so it leaves them: a running save may own one.
    EXPECT_TRUE(QFileInfo::exists(leftover));
    const CliRun demo = run({"demo"});
    EXPECT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo::exists(backup));
}

// Two loops of imports into one event, each import adding one guest of its
// own name: every import that reported success must be in the final file.
TEST_F(LockTest, TwoRacingCommandLoopsNeverLoseAReportedSuccess)
{
    Event dinner;
    dinner.name = QStringLiteral("Dinner");
    write({dinner});

    constexpr int kRounds = 20;
    struct Loop
    {
        QString prefix;
        int next = 0;
        QProcess process;
        QString guest;
        QStringList succeeded;
        QStringList failed;
    };
    Loop loops[2];
    loops[0].prefix = QStringLiteral("Ann");
    loops[1].prefix = QStringLiteral("Bo");
    for (Loop& l : loops) {
        for (int i = 0; i < kRounds; ++i)
            put(dir.filePath(l.prefix + QLatin1Char('-') + QString::number(i) +
                             QStringLiteral(".csv")),
                (l.prefix + QLatin1Char(' ') + QString::number(i) + QLatin1Char('\n')).toUtf8());
    }
    const auto startNext = [&](Loop& l) {
        l.guest = l.prefix + QLatin1Char(' ') + QString::number(l.next);
        l.process.setProcessEnvironment(appEnvironment(runtime()));
        l.process.start(QStringLiteral(TOVELIN_CLI),
                        {"--file", path, "import", "Dinner",
                         dir.filePath(l.prefix + QLatin1Char('-') + QString::number(l.next) +
                                      QStringLiteral(".csv"))});
        ++l.next;
    };
    for (Loop& l : loops)
        startNext(l);
    const QDeadlineTimer deadline(240000);
    while (!deadline.hasExpired()) {
        bool running = false;
        for (Loop& l : loops) {
            if (l.process.state() != QProcess::NotRunning && !l.process.waitForFinished(10)) {
                running = true;
                continue;
            }
            if (l.process.state() == QProcess::NotRunning && !l.guest.isEmpty()) {
                const QString err = QString::fromUtf8(l.process.readAllStandardError());
                ASSERT_EQ(l.process.exitStatus(), QProcess::NormalExit) << err.toStdString();
                if (l.process.exitCode() == 0) {
                    l.succeeded.append(l.guest);
                } else {
                    EXPECT_EQ(l.process.exitCode(), 1) << err.toStdString();
                    EXPECT_TRUE(err.contains(QStringLiteral("working on these plans")))
                        << err.toStdString();
                    l.failed.append(l.guest);
                }
                l.guest.clear();
                if (l.next < kRounds) {
                    startNext(l);
                    running = true;
                }
            }
        }
        if (!running)
            break;
    }
    ASSERT_FALSE(deadline.hasExpired());

    const QStringList onFile = guestNames(onDisk());
    for (const Loop& l : loops) {
        for (const QString& g : l.succeeded)
            EXPECT_TRUE(onFile.contains(g)) << g.toStdString() << " was reported added but is lost";
        for (const QString& g : l.failed)
            EXPECT_FALSE(onFile.contains(g)) << g.toStdString();
    }
    // A few seconds of patience is plenty for commands this short.
    EXPECT_EQ(onFile.size(), 2 * kRounds);
}

} // namespace
} // namespace tovelin
