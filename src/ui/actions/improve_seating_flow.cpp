/*
 * Runs the seating search off the window's thread on a copy of the selected event, shows its
 * progress in a dialog, and on its end decides whether the found guest placement goes into the
 * store. `start` copies the event into `searched_` and hands the copy and a shared `ImproveResult`
 * to a `BackgroundJob`. A 50 ms timer turns the job's progress count into the dialog's bar. When
 * the job ends, `ended` compares the store's event with `searched_` before writing anything back.
 */
#include "ui/actions/improve_seating_flow.h"

#include "rules/improve.h"
#include "rules/improve_message.h"
#include "store/store.h"
#include "ui/actions/background_job.h"
#include "ui/actions/improve_seating_dialog.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

namespace tovelin {

namespace {

/// Often enough for the bar to look alive.
constexpr int kPollMs = 50;
/// The bar's steps as the job counts them.
constexpr qint64 kProgressSteps = 1000;

/// Without guests or without tables there is no seating to better.
bool searchable(const std::optional<Event>& e)
{
    // An empty optional, or an event lacking either guests or tables, gives false.
    return e && !e->guests.isEmpty() && !e->tables.isEmpty();
}

} // namespace

ImproveSeatingFlow::ImproveSeatingFlow(Store& store, QWidget& window, QObject* parent)
    : QObject(parent), store_(store), window_(window)
{
    action_ = new QAction(tr("Improve Seating"), this);
    action_->setObjectName(QStringLiteral("improveSeatingAction"));
    action_->setToolTip(tr("Looks for a better seating, starting from the plan as it is"));
    // `seconds_` is read when the action fires, so `setSeconds` applies to every later trigger.
    connect(action_, &QAction::triggered, this, [this] { start(seconds_); });

    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    // `dialog_` is a `QPointer`, so it reads as null once the dialog is gone; the bar then simply
    // stops updating. Example: 250 of 1000 steps gives 0.25.
    connect(poll_, &QTimer::timeout, this, [this] {
        if (job_ && dialog_)
            dialog_->setProgress(double(job_->progress().done()) / double(kProgressSteps));
    });

    // Every store change rechecks whether a search can start, such as after a guest is removed or
    // another event is selected.
    connect(&store_, &Store::changed, this, &ImproveSeatingFlow::updateEnabled);
    updateEnabled();
}

ImproveSeatingFlow::~ImproveSeatingFlow()
{
    // The job's own end cancels and waits for the search; its outcome has
    // nowhere to go any more.
    delete job_;
    job_ = nullptr;
}

void ImproveSeatingFlow::setSeconds(double first, double longer)
{
    seconds_ = first;
    longerSeconds_ = longer;
}

void ImproveSeatingFlow::updateEnabled()
{
    // `start` sets `job_` before calling this, and `ended` clears it first, so the entry is off
    // exactly while a search runs.
    action_->setEnabled(!job_ && searchable(store_.current()));
}

void ImproveSeatingFlow::start(double seconds)
{
    const auto e = store_.current();
    // This also covers "Search Longer" pressed while a search is still running.
    if (job_ || !searchable(e))
        return;
    // The init-capture below copies this snapshot, so edits in the window never reach the search;
    // `ended` compares against the same snapshot.
    searched_ = *e;
    // The worker writes into this object and `ended` reads it; each run gets a fresh one, so an
    // old result is never read as new.
    result_ = std::make_shared<ImproveResult>();

    // The dialog is made once and reused, and made again if it has been destroyed.
    if (!dialog_) {
        dialog_ = new ImproveSeatingDialog(&window_);
        connect(dialog_, &ImproveSeatingDialog::stopRequested, this, &ImproveSeatingFlow::stop);
        connect(dialog_, &ImproveSeatingDialog::searchLongerRequested, this,
                [this] { start(longerSeconds_); });
    }
    dialog_->showRunning();
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();

    job_ = new BackgroundJob(
        [event = searched_, seconds, result = result_](JobProgress& progress) {
            ImproveOptions options;
            options.seconds = seconds;
            options.seed = kSeed;
            // Polled by the search; `stop` cancels the job, which makes this return true, and the
            // search then ends with its best plan so far.
            options.stopped = [&progress] { return progress.cancelled(); };
            options.progress = [&progress](double share) {
                // A share of 0.25 is reported as 250 of 1000.
                progress.report(qint64(share * double(kProgressSteps)), kProgressSteps);
            };
            *result = improveSeating(event, options);
        },
        [this](bool) { ended(); }, this);
    poll_->start();
    updateEnabled();
}

void ImproveSeatingFlow::stop()
{
    if (job_)
        job_->cancel();
}

void ImproveSeatingFlow::ended()
{
    poll_->stop();
    if (job_)
        job_->deleteLater();
    job_ = nullptr;
    // Copied before the shared pointer is released.
    const ImproveResult result = *result_;
    result_.reset();

    QString message;
    bool canSearchOn = false;
    const auto now = store_.current();
    // The checks run in order: missing or different event, then edited event, then no gain; only a
    // result that passes all three is written.
    if (!now || store_.currentID() != searched_.id) {
        message = otherEventMessage();
    } else if (!(*now == searched_)) {
        // Whatever the planner did meanwhile stands; the search's plan was
        // made for an event that is no longer there.
        message = editedMeanwhileMessage();
        canSearchOn = true;
    } else if (result.moved == 0 || result.penaltyAfter >= result.penaltyBefore ||
               result.plan.guests == searched_.guests) {
        message = noBetterMessage(result.scoreBefore);
        canSearchOn = true;
    } else {
        const Event better = result.plan;
        // Only the guests are taken from the result, so the tables stay as they are in the store.
        store_.change([&better](Event& e) { e.guests = better.guests; });
        message = improveMessage(result.moved, result.scoreBefore, result.scoreAfter);
        canSearchOn = true;
    }
    updateEnabled();
    if (dialog_)
        dialog_->showOutcome(message, canSearchOn && action_->isEnabled());
    Q_EMIT finished();
}

QString ImproveSeatingFlow::noBetterMessage(int score)
{
    return tr("No better seating was found; the plan is as it was (score %1).").arg(score);
}

QString ImproveSeatingFlow::editedMeanwhileMessage()
{
    return tr("The plan was changed while the search ran, so its result was not used. Your "
              "changes are kept.");
}

QString ImproveSeatingFlow::otherEventMessage()
{
    return tr("Another event was selected while the search ran, so its result was not used.");
}

} // namespace tovelin
