#pragma once

// The one thread that writes the plans file when the store saves in the
// background. Jobs run one at a time in the order they were handed in, so
// an older state of the plans can never reach the disk after a newer one.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tovelin {

class SaveWriter
{
public:
    SaveWriter();
    /// Runs every job handed in, then stops the thread: nothing handed in
    /// is ever dropped.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Runs `job` on the writer's thread after every job handed in before.
    void post(std::function<void()> job);
    /// Returns once every job handed in so far has run.
    void finish();
    /// Whether a job is waiting or running.
    bool busy() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tovelin
