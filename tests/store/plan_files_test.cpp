#include "store/plan_files.h"

#include <QDir>
#include <QFile>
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
    ASSERT_TRUE(files.writeAtomically(path, "[]"));
    EXPECT_EQ(contentOf(path), QByteArray("[]"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Tovelin.json")});
}

TEST(PlanFiles, WriteFailsWithoutHarmWhereItCannotWrite)
{
    QTemporaryDir dir;
    PlanFiles files;
    EXPECT_FALSE(files.writeAtomically(dir.filePath("missing/Tovelin.json"), "[]"));

    const QString folder = dir.filePath("Tovelin.json");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(files.writeAtomically(folder, "[]"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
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

} // namespace
} // namespace tovelin
