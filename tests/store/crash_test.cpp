// A process that dies in the middle of a save must never leave a plans file
// that cannot be read. The saving runs in a child process that is killed
// outright at random moments.

#include "store_fixture.h"

#include "store/plan_copies.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovelin::testing {
namespace {

Guest growingGuest(qint64 n)
{
    Guest g;
    g.name = QStringLiteral("Guest %1 with a longer name to make the file grow").arg(n);
    g.note = QString(64, QLatin1Char('x'));
    return g;
}

// Runs in the child: adds guests to the selected event, one saved step each,
// until killed, saving in the foreground or on the writer's thread. Never
// returns.
[[noreturn]] void saveForever(const QString& path, bool inBackground)
{
    const pid_t parent = ::getppid();
    Store store(path, std::make_shared<MemorySettingsStore>());
    if (inBackground)
        store.saveInBackground();
    if (store.loadProblem() || store.events().isEmpty())
        ::_exit(3);
    for (qint64 n = 0;; ++n) {
        store.change([&](Event& e) { e.guests.append(growingGuest(n)); });
        // Should the test die, do not outlive it.
        if (::getppid() != parent)
            ::_exit(4);
    }
}

class KilledSave : public StoreTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(KilledSave, AlwaysLeavesAReadableFile)
{
    // A file of about 200 kB, so that a good share of the kills land
    // while it is being written.
    Event start;
    start.name = QStringLiteral("Growing");
    for (int n = 0; n < 800; ++n)
        start.guests.append(growingGuest(-n));
    writeEvents({start});

    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    qsizetype lastCount = start.guests.size();

    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForever(path, GetParam());

        // Once the child has loaded and saved, kill it at a random moment of
        // the saves that follow; the wait keeps a slow machine from killing
        // every child before it gets to write.
        const qint64 sizeBefore = QFileInfo(path).size();
        QElapsedTimer waited;
        waited.start();
        while (QFileInfo(path).size() == sizeBefore && waited.elapsed() < 20000)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;

        const auto decoded = PlanFile::decode(fileBytes());
        ASSERT_TRUE(decoded.ok()) << "round " << round << ": " << decoded.error.toStdString();
        ASSERT_EQ(decoded.events->size(), 1);
        const qsizetype count = decoded.events->first().guests.size();
        // Every child saved at least once, and no saved step was lost.
        EXPECT_GT(count, lastCount) << "round " << round;
        lastCount = count;
    }

    // Whatever temporary files the kills left are recognised as such and
    // cleared, leaving the plans file alone.
    PlanFiles::removeLeftovers(path);
    EXPECT_EQ(folderEntries(),
              (QStringList{QStringLiteral("Copies"), QStringLiteral("Tovelin.json")}));
    EXPECT_TRUE(PlanFile::decode(fileBytes()).ok());
    // The copy of the day, made by the first child, is whole too, and the
    // kills left nothing beside it.
    const QDir copies(PlanCopies::folderOf(path));
    const QStringList kept =
        copies.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_FALSE(kept.isEmpty());
    for (const QString& name : kept) {
        EXPECT_TRUE(PlanCopies::parseName(path, name)) << name.toStdString();
        QFile copy(copies.filePath(name));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_TRUE(PlanFile::decode(copy.readAll()).ok()) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Saving, KilledSave, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? "OnTheWritersThread" : "InTheForeground";
});

} // namespace
} // namespace tovelin::testing
