#pragma once

// A store on real files in a temporary folder, with a file layer that counts
// writes and can be told to fail a rename.

#include "model/plan_file.h"
#include "store/plan_files.h"
#include "store/settings_store.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

namespace tovelin::testing {

class SpyFiles : public PlanFiles
{
public:
    bool rename(const QString& from, const QString& to) override
    {
        if (failRename)
            return false;
        return PlanFiles::rename(from, to);
    }

    WriteOutcome writeAtomically(const QString& path, const QByteArray& bytes) override
    {
        ++writes;
        taken = 0;
        if (toMemory) {
            written = bytes;
            return WriteOutcome::success();
        }
        return PlanFiles::writeAtomically(path, bytes);
    }

    /// With `failWith` set, the disk takes `bytesBeforeFailure` bytes of each
    /// write and then fails with that errno, as a full disk does.
    qint64 writeSome(int fd, const char* data, qint64 size) override
    {
        if (!failWith)
            return PlanFiles::writeSome(fd, data, size);
        const qint64 room = bytesBeforeFailure - taken;
        if (room <= 0) {
            errno = *failWith;
            return -1;
        }
        const qint64 n = PlanFiles::writeSome(fd, data, std::min(size, room));
        if (n > 0)
            taken += n;
        return n;
    }

    bool failRename = false;
    std::optional<int> failWith;
    qint64 bytesBeforeFailure = 0;
    qint64 taken = 0;
    /// For tests of many steps: keep what would be written instead of
    /// syncing every step to the disk.
    bool toMemory = false;
    QByteArray written;
    int writes = 0;
};

class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::unique_ptr<Store> open() { return std::make_unique<Store>(path, settings, files); }

    void writeFile(const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    void writeEvents(const QList<Event>& events)
    {
        const auto bytes = PlanFile::encode(events);
        ASSERT_TRUE(bytes);
        writeFile(*bytes);
    }

    QByteArray fileBytes() const
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    /// The events in the file now; fails the test when it does not decode.
    QList<Event> onDisk() const
    {
        const auto decoded = PlanFile::decode(fileBytes());
        EXPECT_TRUE(decoded.ok()) << decoded.error.toStdString();
        return decoded.events.value_or(QList<Event>{});
    }

    QStringList folderEntries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Tovelin.json"));
    std::shared_ptr<MemorySettingsStore> settings = std::make_shared<MemorySettingsStore>();
    std::shared_ptr<SpyFiles> files = std::make_shared<SpyFiles>();
};

inline Event namedEvent(const QString& name)
{
    Event e;
    e.name = name;
    return e;
}

} // namespace tovelin::testing
