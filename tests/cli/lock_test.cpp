// One writer per plans file, tried with real processes: the app, a second
// app, and tovelin-cli commands racing each other. No success that a program
// reports may ever be lost.

#include "cli/cli_fixture.h"

#include "model/plan_file.h"
#include "model/records.h"
#include "store/plans_lock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

    QProcess* startApp(const QStringList& args = {}, const QString& runtimeDir = QString(),
                       std::function<void()> inChild = {})
    {
        auto* p = new QProcess;
        apps_.append(p);
        p->setProcessEnvironment(appEnvironment(runtimeDir.isEmpty() ? runtime() : runtimeDir));
        if (inChild)
            p->setChildProcessModifier(inChild);
        p->start(QStringLiteral(TOVELIN_APP), args);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    QProcess* startApp(const QStringList& args, const QProcessEnvironment& env,
                       std::function<void()> inChild = {})
    {
        auto* p = new QProcess;
        apps_.append(p);
        p->setProcessEnvironment(env);
        if (inChild)
            p->setChildProcessModifier(inChild);
        p->start(QStringLiteral(TOVELIN_APP), args);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    /// tovelin-cli on the app's own plans (no --file), as the user runs it.
    CliRun runOnDefault(const QStringList& args, std::function<void()> inChild = {})
    {
        QProcess process;
        process.setProcessEnvironment(appEnvironment(runtime()));
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(QStringLiteral(TOVELIN_CLI), args);
        const bool finished = process.waitForFinished(60000);
        EXPECT_TRUE(finished);
        CliRun r;
        r.exitCode =
            finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    /// A second app on the same plans: it brings the first to the front and
    /// leaves, once the first has handled everything queued before.
    bool secondAppRaisesTheFirst()
    {
        QProcess* second = startApp({QStringLiteral("-demo")});
        return second->waitForFinished(20000) && second->exitStatus() == QProcess::NormalExit &&
               second->exitCode() == 0;
    }

    /// Waits until `ready` holds, up to 30 s.
    template <typename F> static bool waitFor(F ready, int ms = 30000)
    {
        const QDeadlineTimer deadline(ms);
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

// The open app's lock is what keeps a second writer away: an export named
// after it must leave it exactly as it is, however the name is spelled.
TEST_F(LockTest, AnExportNeverReplacesTheOpenAppsLock)
{
    QProcess* app = startApp({QStringLiteral("-demo")});
    ASSERT_TRUE(appReady(app)) << app->readAllStandardError().toStdString();
    ASSERT_TRUE(waitFor([&] { return bytes().contains("Sample wedding"); }));
    const QString lock = PlansLock::lockPath(path);
    const QByteArray held = bytes(lock);
    ASSERT_FALSE(held.isEmpty());

    const QString sideways =
        QFileInfo(path).dir().filePath(QStringLiteral("../Tovelin/") + QFileInfo(lock).fileName());
    for (const QString& target : {lock, sideways}) {
        for (const char* kind : {"csv", "event"}) {
            SCOPED_TRACE(target.toStdString() + " " + kind);
            const CliRun r =
                runOnDefault({QStringLiteral("export"), QStringLiteral("Sample wedding"),
                              QString::fromLatin1(kind), target});
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("Refusing to write over")))
                << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_EQ(bytes(lock), held);
        }
    }
    EXPECT_EQ(app->state(), QProcess::Running);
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

void setAge(const QString& file, qint64 ageMs)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addMSecs(-ageMs),
                              QFileDevice::FileModificationTime));
}

qint64 deadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// What a killed holder leaves: each must let the next app start, at once
// (a few seconds at most), and that app holds the plans.
struct Leftover
{
    const char* label;
    QByteArray (*lock)();
    bool removalLock; // "{lock}.rmlock" of a kill during a take-over
    qint64 ageMs;
};

void PrintTo(const Leftover& c, std::ostream* os)
{
    *os << c.label;
}

class StaleLockTest : public LockTest, public ::testing::WithParamInterface<Leftover>
{
};

TEST_P(StaleLockTest, NeverKeepsTheAppFromOpening)
{
    const Leftover& c = GetParam();
    write({});
    const QString lock = PlansLock::lockPath(path);
    put(lock, c.lock());
    setAge(lock, c.ageMs);
    if (c.removalLock)
        put(lock + QStringLiteral(".rmlock"), QByteArray());

    QProcess* app = startApp();
    // Well before QLockFile's own 30 s for a removal lock.
    EXPECT_TRUE(waitFor(
        [&] {
            return app->state() != QProcess::Running ||
                   bytes(lock).startsWith(QByteArray::number(app->processId()) + '\n');
        },
        15000))
        << bytes(lock).toStdString();
    EXPECT_EQ(app->state(), QProcess::Running) << app->readAllStandardError().toStdString();
    // The app holds the plans now: a command meets it.
    const CliRun demo = run({"demo"});
    EXPECT_EQ(demo.err, kAppIsOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, StaleLockTest,
    ::testing::Values(
        Leftover{"EmptyLockFile", [] { return QByteArray(); }, false, 60000},
        Leftover{"DeadHolderOfAnotherMachine",
                 [] {
                     return QByteArray::number(deadPid()) +
                            "\ntovelin\nold-laptop\n0123456789abcdef0123456789abcdef\nboot\n";
                 },
                 false, 60000},
        Leftover{"RemovalLockOfAKilledTakeOver",
                 [] {
                     return QByteArray::number(deadPid()) + "\ntovelin\nhere\n" +
                            QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
                 },
                 true, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// Without an answer from the app that holds the lock, the refusal names the
// lock file, so the user knows what keeps the plans closed.
TEST_F(LockTest, TheRefusalNamesTheLockFile)
{
    QProcess* first = startApp();
    ASSERT_TRUE(appReady(first)) << first->readAllStandardError().toStdString();
    const QString elsewhere = dir.filePath(QStringLiteral("run2"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess* second = startApp({}, elsewhere);
    QByteArray said;
    ASSERT_TRUE(waitFor([&] {
        second->waitForReadyRead(20);
        said += second->readAllStandardError();
        return said.contains(".lock") || second->state() == QProcess::NotRunning;
    }));
    EXPECT_TRUE(said.contains(PlansLock::lockPath(path).toUtf8())) << said.toStdString();
    EXPECT_TRUE(said.contains("open them anyway")) << said.toStdString();
}

// The plans file is a link: the command given the real file meets the app's
// lock, beside the real file.
TEST_F(LockTest, ACommandOnTheRealFileOfALinkedPlansFileMeetsTheOpenApp)
{
    const QString real = dir.filePath(QStringLiteral("elsewhere/plans.json"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
    Event dinner;
    dinner.name = QStringLiteral("Dinner");
    const QString link = path;
    path = real;
    write({dinner});
    ASSERT_TRUE(QFile::link(real, link));

    QProcess* app = startApp();
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(real + QStringLiteral(".lock")); }))
        << app->readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(link + QStringLiteral(".lock")));
    put(dir.filePath(QStringLiteral("guest.csv")), "Ann\n");
    const CliRun import = run({"import", "Dinner", dir.filePath(QStringLiteral("guest.csv"))});
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_EQ(import.err, kAppIsOpen);
    EXPECT_TRUE(guestNames(onDisk()).isEmpty());
}

// The plans folder is deleted while the app runs: the app makes it again
// with its lock at once, and a second start brings the first to the front
// instead of opening a second writer.
TEST_F(LockTest, AfterItsFolderIsDeletedTheAppStaysTheOneWriter)
{
    QProcess* first = startApp({QStringLiteral("-demo")});
    ASSERT_TRUE(appReady(first)) << first->readAllStandardError().toStdString();
    ASSERT_TRUE(waitFor([&] { return bytes().contains("Sample wedding"); }));
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray pid = QByteArray::number(first->processId()) + '\n';

    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(secondAppRaisesTheFirst());
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(waitFor([&] { return bytes(PlansLock::lockPath(path)).startsWith(pid); }));
    const CliRun demo = runOnDefault({"demo"});
    EXPECT_EQ(demo.exitCode, 1);
    EXPECT_EQ(demo.err, kAppIsOpen);

    // The same when only the lock file goes.
    ASSERT_TRUE(QFile::remove(PlansLock::lockPath(path)));
    EXPECT_TRUE(waitFor([&] { return bytes(PlansLock::lockPath(path)).startsWith(pid); }));
    EXPECT_EQ(runOnDefault({"demo"}).err, kAppIsOpen);
}

void noFileSize()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Under a file-size limit no write gets through: the programs report it as
// a failed save and live on. The app keeps the edit, and once the limit is
// lifted it takes its lock and saves.
TEST_F(LockTest, AFileSizeLimitIsAFailedSaveNotAKill)
{
    QProcess* app = startApp({QStringLiteral("-demo")}, QString(), noFileSize);
    ASSERT_TRUE(waitFor([&] {
        return app->state() != QProcess::Running ||
               !QDir(runtime()).entryList({"tovelin-*"}, QDir::System).isEmpty();
    }));
    // Its answer comes after the sample wedding's save was tried.
    EXPECT_TRUE(secondAppRaisesTheFirst());
    ASSERT_EQ(app->state(), QProcess::Running)
        << "exit status " << app->exitStatus() << " code " << app->exitCode();
    EXPECT_FALSE(QFileInfo::exists(path));

    rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    rlimit current{};
    ASSERT_EQ(::prlimit(pid_t(app->processId()), RLIMIT_FSIZE, nullptr, &current), 0);
    unlimited.rlim_max = current.rlim_max;
    unlimited.rlim_cur = current.rlim_max;
    ASSERT_EQ(::prlimit(pid_t(app->processId()), RLIMIT_FSIZE, &unlimited, nullptr), 0);
    EXPECT_TRUE(waitFor([&] { return bytes().contains("Sample wedding"); }));
    EXPECT_EQ(app->state(), QProcess::Running);
}

TEST_F(LockTest, ACommandUnderAFileSizeLimitSaysWhyItSavedNothing)
{
    write({});
    const QByteArray before = bytes();
    const CliRun demo = runOnDefault({"demo"}, noFileSize);
    EXPECT_EQ(demo.exitCode, 1) << demo.err.toStdString();
    EXPECT_TRUE(demo.err.contains(QStringLiteral("File too large"))) << demo.err.toStdString();
    EXPECT_EQ(bytes(), before);
}

// The plans hold phone numbers and allergies: whatever the umask, their
// folder, lock and the settings are the user's alone.
TEST_F(LockTest, ThePlansFolderLockAndSettingsAreTheUsersAlone)
{
    ASSERT_TRUE(QDir(QFileInfo(path).absolutePath()).removeRecursively());
    QProcess* app = startApp({QStringLiteral("-demo")}, QString(), [] { ::umask(0); });
    ASSERT_TRUE(appReady(app)) << app->readAllStandardError().toStdString();
    const QString settings = dir.filePath(QStringLiteral("home/config/Tovelin/Tovelin.conf"));
    ASSERT_TRUE(waitFor([&] { return bytes(settings).contains("currentEvent"); }));
    const auto mode = [](const QString& file) {
        struct stat st
        {
        };
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? (st.st_mode & 0777) : 1u;
    };
    EXPECT_EQ(mode(QFileInfo(path).absolutePath()), 0700u);
    EXPECT_EQ(mode(PlansLock::lockPath(path)), 0600u);
    EXPECT_EQ(mode(settings), 0600u);
    EXPECT_EQ(mode(QFileInfo(settings).absolutePath()), 0700u);
}

// Without XDG_RUNTIME_DIR the socket goes to a folder of our own in the
// temporary folder, never to one that someone else made first.
TEST_F(LockTest, WithoutARuntimeFolderTheSocketIsInAFolderOfOurOwn)
{
    const QString temp = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    QProcessEnvironment env = appEnvironment(runtime());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), temp);
    const QString own = QDir(temp).filePath(QStringLiteral("tovelin-%1").arg(::geteuid()));

    QProcess* first = startApp({}, env);
    ASSERT_TRUE(waitFor([&] {
        return first->state() != QProcess::Running ||
               !QDir(own).entryList({"tovelin-*"}, QDir::System).isEmpty();
    }));
    struct stat st
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    QProcess* second = startApp({}, env);
    EXPECT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 0);
    first->kill();
    first->waitForFinished();

    // Someone made our folder first, open to all: it is not used, and the
    // lock alone keeps a second app from writing.
    ASSERT_TRUE(QDir(own).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    QProcess* third = startApp({}, env);
    ASSERT_TRUE(waitFor([&] {
        return third->state() != QProcess::Running ||
               bytes(PlansLock::lockPath(path))
                   .startsWith(QByteArray::number(third->processId()) + '\n');
    }));
    EXPECT_TRUE(
        QDir(own).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    QProcess* fourth = startApp({}, env);
    QByteArray said;
    EXPECT_TRUE(waitFor([&] {
        fourth->waitForReadyRead(20);
        said += fourth->readAllStandardError();
        return said.contains("Tovelin is already open.") || fourth->state() == QProcess::NotRunning;
    }));
    EXPECT_TRUE(said.contains("Tovelin is already open.")) << said.toStdString();
}

} // namespace
} // namespace tovelin
