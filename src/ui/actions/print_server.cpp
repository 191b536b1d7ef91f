/*
 * Puts the question for the printer list on a detached thread and lets the caller read or wait for
 * the answer without ever blocking on the print system. `askPrinters` gives the question and the
 * thread one shared `State`; the thread fills `printers` under its mutex and wakes waiters, and
 * `answer` and `wait` read it under the same mutex. Both wait limits are atomics that tests may
 * shorten. `printersNow` calls the function set by `setPrintersForTests` if there is one, and
 * `QPrinterInfo` otherwise.
 */
#include "ui/actions/print_server.h"

#include <QElapsedTimer>
#include <QPrinterInfo>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tovelin {

struct PrintServerQuestion::State
{
    mutable std::mutex mutex;
    mutable std::condition_variable answered;
    std::optional<QStringList> printers;
};

namespace {

// Atomic, so the waits can be set and read from different threads without a race.
std::atomic<int> answerWait{8000};
std::atomic<int> handOverWait{30000};

std::mutex standInMutex;
std::function<QStringList()> standIn;

QStringList printersNow()
{
    // Copied under the lock and called outside it, so a slow function never holds `standInMutex`
    // against `setPrintersForTests`.
    std::function<QStringList()> ask;
    {
        const std::lock_guard lock(standInMutex);
        ask = standIn;
    }
    return ask ? ask() : QPrinterInfo::availablePrinterNames();
}

} // namespace

namespace PrintServer {

int answerMs()
{
    return answerWait;
}

int handOverMs()
{
    return handOverWait;
}

void setWaitsForTests(int answerMs, int handOverMs)
{
    answerWait = answerMs;
    handOverWait = handOverMs;
}

std::shared_ptr<PrintServerQuestion> askPrinters()
{
    auto question = std::make_shared<PrintServerQuestion>();
    question->state_ = std::make_shared<PrintServerQuestion::State>();
    // Detached: a silent server may keep it for minutes, and nobody has to
    // wait for it, not even the program as it quits. It holds only the
    // state it shares with the question.
    std::thread([state = question->state_] {
        // Asked before the lock is taken, so `answer` and `wait` are never held up while the print
        // system is slow.
        QStringList printers = printersNow();
        const std::lock_guard lock(state->mutex);
        state->printers = std::move(printers);
        state->answered.notify_all();
    }).detach();
    return question;
}

void setPrintersForTests(std::function<QStringList()> printers)
{
    const std::lock_guard lock(standInMutex);
    standIn = std::move(printers);
}

} // namespace PrintServer

std::optional<QStringList> PrintServerQuestion::answer() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->printers;
}

bool PrintServerQuestion::wait(int ms, const std::function<bool()>& stop) const
{
    QElapsedTimer waited;
    waited.start();
    std::unique_lock lock(state_->mutex);
    // Wakes every 20 ms to check the time and `stop`; with `ms` at 100 and no answer, it gives up
    // after about five such waits. An answer already present returns true at once, even when `ms`
    // is 0.
    while (!state_->printers) {
        if (waited.elapsed() >= ms || (stop && stop()))
            return false;
        state_->answered.wait_for(lock, std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace tovelin
