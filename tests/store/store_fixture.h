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

#include <memory>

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

    bool writeAtomically(const QString& path, const QByteArray& bytes) override
    {
        ++writes;
        if (toMemory) {
            written = bytes;
            return true;
        }
        return PlanFiles::writeAtomically(path, bytes);
    }

    bool failRename = false;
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
