// Reading a guest-list file within the import's limits: whatever the file
// (larger than allowed, endless, a pipe, millions of short rows), reading
// stops at the limit and nothing of a refused file is kept.

#include "exchange/guest_csv_file.h"
#include "exchange/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tovelin;
using namespace tovelin::GuestCSV;
using Outcome = FileImport::Outcome;

namespace {

constexpr qint64 kSmallLimit = 4096;

QString put(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "could not write " << name;
    return path;
}

QByteArray rows(int count)
{
    QByteArray out = "Name\n";
    for (int i = 0; i < count; ++i)
        out += "Guest " + QByteArray::number(i) + '\n';
    return out;
}

TEST(GuestCsvFile, ReadsAFileWithinBothLimits)
{
    QTemporaryDir dir;
    const QByteArray bytes = rows(3).leftJustified(kSmallLimit, ' ');
    const FileImport file = importFile(put(dir, "at-limit.csv", bytes), kSmallLimit, 3);
    EXPECT_EQ(file.outcome, Outcome::read);
    ASSERT_EQ(file.guests.size(), 3);
    EXPECT_EQ(file.guests.last().name, "Guest 2");
    EXPECT_EQ(file.bytesRead, kSmallLimit);
}

TEST(GuestCsvFile, RefusesOneGuestTooManyAndStopsCountingThere)
{
    QTemporaryDir dir;
    const FileImport file = importFile(put(dir, "four.csv", rows(4)), kSmallLimit, 3);
    EXPECT_EQ(file.outcome, Outcome::tooMany);
    EXPECT_TRUE(file.guests.isEmpty());
    EXPECT_EQ(importProblem(file.outcome),
              "That file lists more than 50000 guests; one import can add at most 50000.");
}

// A regular file says its size and is refused before a byte is read; a
// device says none and is read no further than the limit.
TEST(GuestCsvFile, RefusesWhatIsLargerThanTheByteLimitReadingNoFurther)
{
    QTemporaryDir dir;
    const QString large = put(dir, "large.csv", rows(3).leftJustified(kSmallLimit + 1, ' '));
    FileImport file = importFile(large, kSmallLimit, 3);
    EXPECT_EQ(file.outcome, Outcome::tooLarge);
    EXPECT_EQ(file.bytesRead, 0);

    file = importFile(QStringLiteral("/dev/zero"), kSmallLimit, 3);
    EXPECT_EQ(file.outcome, Outcome::tooLarge);
    EXPECT_EQ(file.bytesRead, kSmallLimit + 1);
    EXPECT_EQ(importProblem(file.outcome), "That file is too large to import (more than 64 MB).");
}

// A pipe fed without end (a process writing a guest list for ever) is read
// up to the limit, then refused; one that ends in time is read like a file.
TEST(GuestCsvFile, ReadsAPipeWithinTheByteLimit)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("feed.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
    for (const bool endless : {true, false}) {
        SCOPED_TRACE(endless ? "endless" : "short");
        std::thread writer([&] {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
            const QByteArray list = rows(2);
            do {
                if (::write(fd, list.constData(), size_t(list.size())) < 0)
                    break; // the reader has gone
            } while (endless);
            ::close(fd);
        });
        const FileImport file = importFile(fifo, kSmallLimit, 1000);
        writer.join();
        EXPECT_EQ(file.outcome, endless ? Outcome::tooLarge : Outcome::read);
        EXPECT_EQ(file.guests.size(), endless ? 0 : 2);
        EXPECT_LE(file.bytesRead, kSmallLimit + 1);
    }
    std::signal(SIGPIPE, oldHandler);
}

TEST(GuestCsvFile, WhatCannotBeReadIsSaidSo)
{
    QTemporaryDir dir;
    for (const QString& path : {dir.filePath("missing.csv"), dir.path(),
                                put(dir, "cut.csv",
                                    QByteArray("\xFF\xFE"
                                               "A\0B",
                                               5))}) {
        const FileImport file = importFile(path);
        EXPECT_EQ(file.outcome, Outcome::unreadable) << path.toStdString();
        EXPECT_EQ(importProblem(file.outcome), "That file could not be read.");
    }
    EXPECT_EQ(importProblem(Outcome::read), "");
}

} // namespace
