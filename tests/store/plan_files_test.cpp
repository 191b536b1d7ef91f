#include "store/plan_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

// A process killed in the middle of a save leaves its temporary file; the
// next holder of the plans lock clears such leftovers, and nothing else.
TEST(PlanFiles, LeftoversAreTheTemporaryFilesOfWritesOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tovelin.json");
    put(path, "[]");
    const QStringList leftovers = {"Tovelin.json.a1B2c3", "Tovelin.json.XXXXXX"};
    const QStringList kept = {"Tovelin.json.lock",     "Tovelin.json.abc",
                              "Tovelin.json.abcdefg",  "Tovelin.json.ab-123",
                              "Other.json.a1B2c3",     "Tovelin.unreadable-2024-06-01-173005.json",
                              "Tovelin.json.a1B2c3.x", "notes.txt"};
    for (const QString& name : leftovers + kept)
        put(dir.filePath(name), "x");
    // Not plain files: a folder, and a link that could point anywhere.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Tovelin.json.folder"));
    ASSERT_TRUE(QFile::link(dir.filePath("notes.txt"), dir.filePath("Tovelin.json.linked")));

    QStringList found = PlanFiles::leftovers(path);
    for (QString& f : found)
        f = QFileInfo(f).fileName();
    found.sort();
    QStringList expected = leftovers;
    expected.sort();
    EXPECT_EQ(found, expected);

    PlanFiles::removeLeftovers(path);
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept + QStringList{"Tovelin.json", "Tovelin.json.folder"})
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("Tovelin.json.linked")).isSymLink());
    EXPECT_EQ(contentOf(dir.filePath("notes.txt")), QByteArray("x"));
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
