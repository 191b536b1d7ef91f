/*
 * Runs one piece of work on its own QThread and, with the windowed constructor, shows a modal
 * progress dialog only when the work outlasts the delay. The work and the window share only the
 * JobProgress member: the thread writes counts into it, and once the dialog is up the window reads
 * them every 50 ms and writes the cancel flag. The thread's finished signal is queued back to
 * done(), which stops both timers, drops the dialog and calls the finished callback once.
 */
#include "ui/actions/background_job.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace tovelin {

namespace {

// Read when each job is constructed, so a delay set by a test holds only for jobs made after it.
int progressDelay = BackgroundJob::kProgressDelayMs;

/// Often enough for the bar to look alive, rarely enough to cost nothing.
constexpr int kPollMs = 50;

} // namespace

void BackgroundJob::setProgressDelayForTests(int ms)
{
    progressDelay = ms;
}

BackgroundJob::BackgroundJob(QWidget* window, const QString& label,
                             std::function<void(JobProgress&)> work,
                             std::function<void(bool)> finished, QObject* parent)
    : QObject(parent), window_(window), label_(label), finished_(std::move(finished))
{
    // The thread touches only progress_, and the destructor waits for it before any member goes,
    // so capturing this stays valid for the whole run.
    thread_ = QThread::create([this, work = std::move(work)] { work(progress_); });
    thread_->setObjectName(QStringLiteral("documentWork"));
    // Queued, so done() runs on this object's thread and not on the worker's.
    connect(thread_, &QThread::finished, this, &BackgroundJob::done, Qt::QueuedConnection);

    delay_ = new QTimer(this);
    delay_->setSingleShot(true);
    connect(delay_, &QTimer::timeout, this, &BackgroundJob::showProgress);
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &BackgroundJob::updateProgress);

    thread_->start();
    delay_->start(progressDelay);
}

BackgroundJob::BackgroundJob(std::function<void(JobProgress&)> work,
                             std::function<void(bool)> finished, QObject* parent)
    : BackgroundJob(nullptr, QString(), std::move(work), std::move(finished), parent)
{
    ownProgress_ = false;
    // The delegated constructor has already started the delay timer; stopping it, together with
    // ownProgress_ being false, keeps showProgress from ever making a dialog.
    delay_->stop();
}

BackgroundJob::~BackgroundJob()
{
    progress_.cancel();
    // The cancel flag is set first so that work checking it between steps returns and this wait
    // ends.
    thread_->wait();
    delete thread_;
    if (dialog_)
        delete dialog_;
}

bool BackgroundJob::running() const
{
    return !finishedRun_;
}

void BackgroundJob::cancel()
{
    progress_.cancel();
}

void BackgroundJob::showProgress()
{
    if (finishedRun_ || dialog_ || !ownProgress_)
        return;
    auto* dialog = new QProgressDialog(window_);
    dialog->setObjectName(QStringLiteral("documentProgress"));
    dialog->setWindowTitle(label_);
    dialog->setAccessibleName(label_);
    dialog->setLabelText(label_);
    auto* cancel = new QPushButton(tr("Cancel"), dialog);
    cancel->setAccessibleName(tr("Cancel"));
    dialog->setCancelButton(cancel);
    dialog->setWindowModality(Qt::WindowModal);
    // Shown now, not after the dialog's own wait: this job has waited already.
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // A 0..0 range shows a busy bar until the work reports a total.
    dialog->setRange(0, 0);
    connect(dialog, &QProgressDialog::canceled, this, [this] {
        // Past commit the pages are out of reach, so a click on Cancel is ignored.
        if (progress_.committed())
            return;
        progress_.cancel();
        if (dialog_)
            dialog_->setLabelText(tr("Cancelling…"));
    });
    dialog_ = dialog;
    updateProgress();
    dialog->show();
    poll_->start();
}

void BackgroundJob::updateProgress()
{
    if (!dialog_)
        return;
    const qint64 total = progress_.total();
    // A total that does not fit in an int keeps the busy bar; done is capped at total, so 12
    // reported of 10 shows a full bar.
    if (total > 0 && total < std::numeric_limits<int>::max()) {
        dialog_->setRange(0, int(total));
        dialog_->setValue(int(std::min(progress_.done(), total)));
    }
    if (QPushButton* cancel = dialog_->findChild<QPushButton*>())
        cancel->setEnabled(!progress_.committed());
}

void BackgroundJob::done()
{
    // The callback runs at most once, even if done() is reached again.
    if (finishedRun_)
        return;
    finishedRun_ = true;
    delay_->stop();
    poll_->stop();
    if (dialog_) {
        dialog_->hide();
        dialog_->deleteLater();
    }
    if (finished_)
        // Work that got past its point of no return was not cancelled.
        finished_(progress_.cancelled() && !progress_.committed());
}

} // namespace tovelin
