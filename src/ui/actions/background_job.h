#pragma once

// Long document work (laying out a thousand pages, painting them) runs on a
// thread of its own so that the window keeps repainting and answering. The
// work is a plain function on copies of values; it reports its pages as it
// goes and looks at the cancel flag between pages. When the work is still
// busy after half a second, a progress dialog with "Cancel" appears.

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <atomic>
#include <functional>

class QThread;
class QTimer;
class QWidget;

namespace tovelin {

/// What the work tells the window, and the window's answer; shared between
/// the two threads.
class JobProgress
{
public:
    /// Records that `done` of `total` steps are done; false once the user
    /// has cancelled, and the work should stop.
    bool report(qint64 done, qint64 total)
    {
        total_.store(total, std::memory_order_relaxed);
        done_.store(done, std::memory_order_relaxed);
        return !cancelled();
    }
    bool cancelled() const { return cancelled_.load(); }
    void cancel() { cancelled_.store(true); }
    /// Past this point cancelling is no longer offered (the pages have gone
    /// to a printer, which cannot take them back).
    void commit() { committed_.store(true); }
    /// Offers cancelling again after `commit`: the work only waits now, and
    /// cancelling stops the waiting.
    void reopen() { committed_.store(false); }
    bool committed() const { return committed_.load(); }
    qint64 done() const { return done_.load(std::memory_order_relaxed); }
    qint64 total() const { return total_.load(std::memory_order_relaxed); }

private:
    std::atomic<qint64> done_{0};
    std::atomic<qint64> total_{0};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> committed_{false};
};

class BackgroundJob final : public QObject
{
    Q_OBJECT

public:
    /// How long work runs before its progress is shown.
    static constexpr int kProgressDelayMs = 500;

    /// Starts `work` on a new thread. `finished` runs on this object's
    /// thread once the work has returned, with whether it was cancelled.
    /// The progress dialog, when it comes, is modal to `window` and says
    /// `label`.
    BackgroundJob(QWidget* window, const QString& label, std::function<void(JobProgress&)> work,
                  std::function<void(bool cancelled)> finished, QObject* parent = nullptr);
    /// The same for work whose progress the caller shows itself: no dialog
    /// of the job's own ever appears; `cancel` still reaches the work.
    BackgroundJob(std::function<void(JobProgress&)> work,
                  std::function<void(bool cancelled)> finished, QObject* parent = nullptr);
    /// Cancels the work and waits for it: nothing it was doing outlives it.
    ~BackgroundJob() override;

    /// The progress dialog once shown, otherwise null.
    QProgressDialog* progressDialog() const { return dialog_; }
    bool running() const;
    void cancel();
    /// What the work reported so far.
    const JobProgress& progress() const { return progress_; }

    /// For tests: the delay before the progress dialog shows.
    static void setProgressDelayForTests(int ms);

private:
    void showProgress();
    void updateProgress();
    void done();

    QPointer<QWidget> window_;
    QString label_;
    JobProgress progress_;
    std::function<void(bool)> finished_;
    QThread* thread_ = nullptr;
    QTimer* delay_ = nullptr;
    QTimer* poll_ = nullptr;
    QPointer<QProgressDialog> dialog_;
    bool finishedRun_ = false;
    bool ownProgress_ = true;
};

} // namespace tovelin
