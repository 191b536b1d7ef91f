#include "store/plan_files.h"
#include "store/plans_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovelin {
namespace {

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(PlanFiles, RenameNeverOverwrites)
{
    QTemporaryDir dir;
    const QString from = dir.filePath("a.json");
    const QString to = dir.filePath("b.json");
    put(from, "old plans");
    put(to, "kept");
    PlanFiles files;
    EXPECT_FALSE(files.rename(from, to));
    EXPECT_EQ(contentOf(from), QByteArray("old plans"));
    EXPECT_EQ(contentOf(to), QByteArray("kept"));

    QFile::remove(to);
    EXPECT_TRUE(files.rename(from, to));
    EXPECT_FALSE(QFile::exists(from));
    EXPECT_EQ(contentOf(to), QByteArray("old plans"));
}

TEST(PlanFiles, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tovelin.json");
    put(path, QByteArray(10000, 'x'));
    PlanFiles files;
    ASSERT_TRUE(files.writeAtomically(path, "[]").ok());
    EXPECT_EQ(contentOf(path), QByteArray("[]"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Tovelin.json")});
}

TEST(PlanFiles, NamesUpToTheFileSystemsLimitAreWrittenAndReplaced)
{
    QTemporaryDir dir;
    // 249 to 255 bytes leave no room for a suffix on the temporary file.
    for (const qsizetype bytes : {248, 249, 255}) {
        const QString name = QString(bytes - 4, QLatin1Char('n')) + QStringLiteral(".pdf");
        const QString path = dir.filePath(name);
        PlanFiles files;
        ASSERT_TRUE(files.writeAtomically(path, "first").ok()) << bytes;
        ASSERT_TRUE(files.writeAtomically(path, "second").ok()) << bytes;
        EXPECT_EQ(contentOf(path), QByteArray("second"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QFile::remove(path);
    }
}

TEST(PlanFiles, WriteFailsWithoutHarmWhereItCannotWrite)
{
    QTemporaryDir dir;
    PlanFiles files;
    const WriteOutcome missing = files.writeAtomically(dir.filePath("missing/Tovelin.json"), "[]");
    EXPECT_EQ(missing.problem, WriteOutcome::Problem::folderMissing);
    EXPECT_EQ(missing.folder, dir.filePath("missing"));

    const QString folder = dir.filePath("Tovelin.json");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(files.writeAtomically(folder, "[]").ok());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST(PlanFiles, ReadsOnlyRegularFiles)
{
    QTemporaryDir dir;
    PlanFiles files;
    const QString folder = dir.filePath("Tovelin.json");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_TRUE(files.exists(folder));
    EXPECT_FALSE(files.read(folder));
    EXPECT_FALSE(files.read(dir.filePath("none.json")));

    // A pipe would block a plain read until someone writes to it.
    const QString pipe = dir.filePath("pipe.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_TRUE(files.exists(pipe));
    EXPECT_FALSE(files.read(pipe));

    const QString empty = dir.filePath("empty.json");
    put(empty, QByteArray());
    const auto bytes = files.read(empty);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->isEmpty());
}

// A file of the writer's own, as a process killed in the middle of a save
// leaves it: a hidden name with the writer's marker, and no lock on it.
QString leftoverOfOurs(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(QStringLiteral(".%1.tovelin-save-a1B2c3").arg(name));
    put(path, "half a plan");
    return path;
}

// Names people give their own copies beside the plans file. Every one
// survives the clean-up, as does anything else not made by a write.
TEST(PlanFiles, TheCleanUpRemovesOnlyTheWritersOwnLeftovers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tovelin.json");
    put(path, "[]");
    const QStringList kept = {
        "Tovelin.json.backup", "Tovelin.json.BACKUP", "Tovelin.json.before", "Tovelin.json.copy01",
        "Tovelin.json.2024v1", "Tovelin.json.bak001", "Tovelin.json.oldone", "Tovelin.json.a1B2c3",
        "Tovelin.json.XXXXXX", "Tovelin.json.lock", "Tovelin.json.abc", ".Tovelin.json.a1B2c3",
        "Other.json.a1B2c3", ".Tovelin.json.backup", "notes.txt",
        // The marker with the wrong letters, or beside another file.
        ".Tovelin.json.tovelin-save-a1B2", ".Tovelin.json.tovelin-save-a1B2c3.x",
        "Tovelin.unreadable-2024-06-01-173005.json"};
    for (const QString& name : kept)
        put(dir.filePath(name), "the user's");
    const QString ours = leftoverOfOurs(dir.path(), "Tovelin.json");
    const QString oursLong = dir.filePath(".tovelin-save-Zz9876");
    put(oursLong, "half an export");
    // Not plain files: a folder, and a link that could point anywhere.
    ASSERT_TRUE(QDir(dir.path()).mkdir(".Tovelin.json.tovelin-save-folder"));
    const QString link = dir.filePath(".Tovelin.json.tovelin-save-linked");
    ASSERT_TRUE(QFile::link(dir.filePath("notes.txt"), link));

    QStringList found = PlanFiles::leftovers(path);
    found.sort();
    EXPECT_EQ(found, (QStringList{ours, oursLong}));

    PlanFiles::removeLeftovers(path);
    EXPECT_FALSE(QFileInfo::exists(ours));
    EXPECT_FALSE(QFileInfo::exists(oursLong));
    for (const QString& name : kept)
        EXPECT_EQ(contentOf(dir.filePath(name)), QByteArray("the user's")) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(".Tovelin.json.tovelin-save-folder")).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(path), QByteArray("[]"));
}

// A write in progress in another process holds its temporary file; the
// clean-up must leave it, or that save would lose its file before the
// rename. Once the holder is gone (killed), the file is a leftover.
TEST(PlanFiles, TheCleanUpLeavesATemporaryFileThatAWriteStillHolds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tovelin.json");
    const QString busy = leftoverOfOurs(dir.path(), "Tovelin.json");
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(QFile::encodeName(busy).constData(), O_RDONLY);
        ::flock(fd, LOCK_EX);
        char ready = 'r';
        (void)!::write(pipeFds[1], &ready, 1);
        ::pause();
        ::_exit(0);
    }
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    EXPECT_TRUE(PlanFiles::leftovers(path).isEmpty());
    PlanFiles::removeLeftovers(path);
    EXPECT_TRUE(QFileInfo::exists(busy));

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    PlanFiles::removeLeftovers(path);
    EXPECT_FALSE(QFileInfo::exists(busy));
}

// Writes into a folder that takes no unnamed files, stopping half-way for
// as long as the test lets them.
class StallingFiles final : public PlanFiles
{
public:
    explicit StallingFiles(bool unnamed) : unnamed_(unnamed) {}

protected:
    qint64 writeSome(int fd, const char* data, qint64 size) override
    {
        const qint64 n = PlanFiles::writeSome(fd, data, std::min<qint64>(size, 4));
        ::pause();
        return n;
    }
    bool unnamedTemporaryFiles() const override { return unnamed_; }

private:
    bool unnamed_;
};

// A real process killed in the middle of a save, with and without unnamed
// temporary files: it leaves nothing at all, or one file that the clean-up
// knows for its own; the user's backup and the plans stay.
TEST(PlanFiles, ASaveKilledHalfWayLeavesNothingTheCleanUpCannotTell)
{
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        QTemporaryDir dir;
        const QString path = dir.filePath("Tovelin.json");
        put(path, "[]");
        put(dir.filePath("Tovelin.json.backup"), "the user's");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StallingFiles(unnamed).writeAtomically(path, QByteArray(100, 'x'));
            ::_exit(0);
        }
        // Until the first bytes are written (the folder only shows them
        // when the file has a name, so wait on the descriptor's size). The
        // child also holds whatever it inherited from the test runner, so
        // only a descriptor of a file in this folder counts.
        const QString inFolder = QDir(dir.path()).canonicalPath() + QLatin1Char('/');
        bool started = false;
        for (int i = 0; i < 2000 && !started; ++i) {
            QDir fds(QStringLiteral("/proc/%1/fd").arg(child));
            for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
                const QString target = QFile::symLinkTarget(fds.filePath(fd));
                struct stat st;
                if (target.startsWith(inFolder) &&
                    ::stat(QFile::encodeName(fds.filePath(fd)).constData(), &st) == 0 &&
                    S_ISREG(st.st_mode) && st.st_size > 0)
                    started = true;
            }
            ::usleep(5000);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(started);

        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left.size(), unnamed ? 2 : 3) << left.join(' ').toStdString();
        EXPECT_EQ(PlanFiles::leftovers(path).size(), unnamed ? 0 : 1);
        PlanFiles::removeLeftovers(path);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"Tovelin.json", "Tovelin.json.backup"}));
        EXPECT_EQ(contentOf(path), QByteArray("[]"));
        EXPECT_EQ(PlanFiles().writeAtomically(path, "[{}]").ok(), true);
        EXPECT_EQ(contentOf(path), QByteArray("[{}]"));
    }
}

// An export clears what earlier exports under the same name left behind,
// and only that.
TEST(PlanFiles, AnExportClearsItsOwnLeftovers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Gala plan.csv");
    const QString ours = leftoverOfOurs(dir.path(), "Gala plan.csv");
    put(dir.filePath("Gala plan.csv.backup"), "the user's");
    PlanFiles files;
    ASSERT_TRUE(files.write(path, "Name\r\n", WriteTarget::exportedFile).ok());
    EXPECT_FALSE(QFileInfo::exists(ours));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Gala plan.csv", "Gala plan.csv.backup"}));
}

struct ModeCase
{
    const char* name;
    WriteTarget target;
    mode_t umask;
    std::optional<mode_t> existing;
    mode_t expected;
};

void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.name;
}

class WrittenMode : public ::testing::TestWithParam<ModeCase>
{
};

// The plans file holds guests' phone numbers and allergies: a new one is
// the user's alone whatever the umask, and a mode the user gave an
// existing one stays. Exports follow the umask like any other new file.
TEST_P(WrittenMode, FollowsTheKindOfFile)
{
    const ModeCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("Tovelin.json");
    if (c.existing) {
        put(path, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), *c.existing), 0);
    }
    const mode_t oldMask = ::umask(c.umask);
    const WriteOutcome outcome = PlanFiles().write(path, "[]", c.target);
    ::umask(oldMask);
    ASSERT_TRUE(outcome.ok());
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.expected);
    EXPECT_EQ(contentOf(path), QByteArray("[]"));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WrittenMode,
    ::testing::Values(
        ModeCase{"NewPlansFileOpenUmask", WriteTarget::plansFile, 0, {}, 0600},
        ModeCase{"NewPlansFileUsualUmask", WriteTarget::plansFile, 022, {}, 0600},
        ModeCase{"ExistingPlansFileKeepsItsMode", WriteTarget::plansFile, 077, 0640, 0640},
        ModeCase{"NewExportUsualUmask", WriteTarget::exportedFile, 022, {}, 0644},
        ModeCase{"NewExportStrictUmask", WriteTarget::exportedFile, 077, {}, 0600},
        ModeCase{"ExistingExportKeepsItsMode", WriteTarget::exportedFile, 022, 0664, 0664}),
    [](const auto& info) { return std::string(info.param.name); });

// In a shared folder another user plants the name an export will take as a
// link to one of the victim's files. The export replaces the link itself,
// in its own folder; the file it led to, or the place it named, is never
// touched. The plans file, by contrast, may be a link of the user's own
// making, and is written where it leads.
TEST(PlanFiles, AnExportReplacesALinkAndThePlansFileWritesThroughIt)
{
    QTemporaryDir shared;
    QTemporaryDir victim;
    const QString bashrc = victim.filePath(".bashrc");
    put(bashrc, "the victim's settings");
    const QString autostart = victim.filePath("autostart/evil.desktop");
    ASSERT_TRUE(QDir(victim.path()).mkdir("autostart"));
    struct Link
    {
        const char* name;
        QString target;
    };
    for (const Link& link : {Link{"E plan.csv", bashrc}, Link{"E - Seating chart.pdf", autostart},
                             Link{"relative.csv", QStringLiteral("../elsewhere.csv")}}) {
        const QString path = shared.filePath(QString::fromUtf8(link.name));
        ASSERT_TRUE(QFile::link(link.target, path));
        ASSERT_TRUE(PlanFiles().write(path, "the export", WriteTarget::exportedFile).ok())
            << link.name;
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << link.name;
        EXPECT_EQ(contentOf(path), QByteArray("the export")) << link.name;
    }
    EXPECT_EQ(contentOf(bashrc), QByteArray("the victim's settings"));
    EXPECT_FALSE(QFileInfo::exists(autostart));
    EXPECT_EQ(QDir(victim.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".bashrc", "autostart"}));
    EXPECT_TRUE(QDir(victim.filePath("autostart"))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // The user's own set-up: the plans kept in another folder, linked.
    const QString real = victim.filePath("Tovelin.json");
    put(real, "[]");
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    const QString plans = shared.filePath("Tovelin.json");
    ASSERT_TRUE(QFile::link(real, plans));
    ASSERT_TRUE(PlanFiles().writeAtomically(plans, "[{}]").ok());
    EXPECT_TRUE(QFileInfo(plans).isSymLink());
    EXPECT_EQ(contentOf(real), QByteArray("[{}]"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A chain of links: the file at its end is written, and the lock that
    // guards the plans names that same file.
    const QString hop = shared.filePath("hop.json");
    ASSERT_TRUE(QFile::link(plans, hop));
    ASSERT_TRUE(PlanFiles().writeAtomically(hop, "[{},{}]").ok());
    EXPECT_TRUE(QFileInfo(hop).isSymLink());
    EXPECT_TRUE(QFileInfo(plans).isSymLink());
    EXPECT_EQ(contentOf(real), QByteArray("[{},{}]"));
    EXPECT_EQ(PlansLock::lockPath(hop), QFileInfo(real).canonicalFilePath() + ".lock");
}

// The reader and the writer share one limit, so a file that was written can
// always be read back.
TEST(PlanFiles, TheWriterRefusesWhatTheReaderWouldRefuse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tovelin.json");
    PlanFiles files;
    EXPECT_EQ(files.sizeLimit(), qint64(1) << 30);
    files.setSizeLimit(8);
    put(path, "[]");
    ASSERT_TRUE(files.writeAtomically(path, "12345678").ok());
    EXPECT_EQ(files.read(path), QByteArray("12345678"));

    const WriteOutcome over = files.writeAtomically(path, "123456789");
    EXPECT_EQ(over.problem, WriteOutcome::Problem::tooLarge);
    EXPECT_EQ(contentOf(path), QByteArray("12345678"));
    put(path, "123456789");
    EXPECT_FALSE(files.read(path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Tovelin.json")});
}

} // namespace
} // namespace tovelin
