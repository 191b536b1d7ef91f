// Saving on the writer's thread keeps every promise of saving in the
// foreground: writes land in the order of the edits and the last one holds
// the latest plans, a failure is told once the write is done, and nothing
// handed over is lost when the store goes away.

#include "store_fixture.h"

#include "store/plan_copies.h"

#include <QSignalSpy>

#include <algorithm>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace tovelin::testing {
namespace {

// Keeps the guest count of every file written, in the order written.
class CountingFiles final : public SpyFiles
{
public:
    WriteOutcome writeAtomically(const QString& path, const QByteArray& bytes) override
    {
        {
            std::unique_lock lock(mutex);
            entered = true;
            changed.notify_all();
            // Held until the test lets the disk go on.
            changed.wait_for(lock, std::chrono::seconds(10), [this] { return !held; });
            const auto decoded = PlanFile::decode(bytes);
            counts.push_back(decoded.ok() && !decoded.events->isEmpty()
                                 ? decoded.events->first().guests.size()
                                 : -1);
        }
        return SpyFiles::writeAtomically(path, bytes);
    }

    void hold()
    {
        const std::lock_guard lock(mutex);
        held = true;
        entered = false;
    }
    void waitUntilEntered()
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [this] { return entered; });
    }
    void release()
    {
        {
            const std::lock_guard lock(mutex);
            held = false;
        }
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool entered = false;
    std::vector<qsizetype> counts;
};

class BackgroundSaveTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        writeEvents({namedEvent(QStringLiteral("Dinner"))});
        store = std::make_unique<Store>(path, settings, counting);
        store->saveInBackground();
        ASSERT_TRUE(store->currentID());
    }

    void addGuest(const QString& name)
    {
        store->change([&](Event& e) {
            Guest g;
            g.name = name;
            e.guests.append(g);
        });
    }

    std::shared_ptr<CountingFiles> counting = std::make_shared<CountingFiles>();
    std::unique_ptr<Store> store;
};

TEST_F(BackgroundSaveTest, AnEditDoesNotWaitForTheDiskAndTheWritesKeepItsOrder)
{
    counting->hold();
    addGuest(QStringLiteral("Ada"));
    // The edit is back while the disk still holds the write.
    counting->waitUntilEntered();
    EXPECT_TRUE(store->writing());
    EXPECT_EQ(store->current()->guests.size(), 1);
    EXPECT_TRUE(onDisk().first().guests.isEmpty());

    // More edits meanwhile; the disk goes on.
    for (int i = 0; i < 20; ++i)
        addGuest(QStringLiteral("Guest %1").arg(i));
    counting->release();
    store->finishWrites();
    EXPECT_FALSE(store->writing());

    // Never an older state after a newer one, and the last write holds
    // every edit.
    ASSERT_FALSE(counting->counts.empty());
    EXPECT_TRUE(std::is_sorted(counting->counts.begin(), counting->counts.end()));
    EXPECT_EQ(std::adjacent_find(counting->counts.begin(), counting->counts.end()),
              counting->counts.end())
        << "a state was written twice";
    EXPECT_EQ(counting->counts.back(), 21);
    EXPECT_TRUE(sameEvents(onDisk(), store->events()));
    EXPECT_FALSE(store->hasUnsavedChanges());
}

TEST_F(BackgroundSaveTest, AFailedWriteIsToldOnceItIsDoneAndTheNextEditTriesAgain)
{
    const QByteArray before = fileBytes();
    QSignalSpy failures(store.get(), &Store::saveFailureChanged);
    counting->failWith = ENOSPC;
    addGuest(QStringLiteral("Ada"));

    // Told through the event loop, without anyone waiting for the writer.
    ASSERT_TRUE(failures.wait(10000));
    ASSERT_TRUE(store->saveFailure());
    EXPECT_EQ(store->saveFailure()->problem, WriteOutcome::Problem::noSpace);
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(fileBytes(), before);

    counting->failWith.reset();
    addGuest(QStringLiteral("Bea"));
    store->finishWrites();
    EXPECT_FALSE(store->saveFailure());
    EXPECT_EQ(failures.count(), 2);
    ASSERT_EQ(onDisk().first().guests.size(), 2) << "the failed edit is saved with the next";
}

TEST_F(BackgroundSaveTest, EditsHandedOverReachTheDiskWhenTheStoreGoesAway)
{
    counting->hold();
    addGuest(QStringLiteral("Ada"));
    counting->waitUntilEntered();
    addGuest(QStringLiteral("Bea"));
    counting->release();
    store.reset();
    ASSERT_EQ(onDisk().first().guests.size(), 2);
}

TEST_F(BackgroundSaveTest, TheCopyOfTheDayHoldsTheFileAsTheDayBegan)
{
    const QByteArray before = fileBytes();
    store->setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 0)); });
    addGuest(QStringLiteral("Ada"));
    addGuest(QStringLiteral("Bea"));
    store->finishWrites();
    QFile copy(PlanCopies::dailyPath(path, QDate(2026, 12, 17)));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), before);
    EXPECT_EQ(onDisk().first().guests.size(), 2);
}

} // namespace
} // namespace tovelin::testing
