#pragma once

// Plan ▸ "Improve Seating": searches, off the window's thread, for a better
// seating of the selected event starting from its plan as it is, and puts
// the best one found into the plan as one undoable step. The search works
// on a copy; when it ends, the result goes in only if the event is still
// the one searched from; an event edited meanwhile keeps the edit.

#include "model/records.h"
#include "ui/actions/improve_seating_dialog.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <memory>

class QAction;
class QTimer;
class QWidget;

namespace tovelin {

class BackgroundJob;
class Store;
struct ImproveResult;

class ImproveSeatingFlow final : public QObject
{
    Q_OBJECT

public:
    /// How long a search runs unless stopped: long enough to help most
    /// plans, short enough not to make anyone wait.
    static constexpr double kSeconds = 2;
    /// "Search Longer": for large events, or when a planner hopes for more.
    static constexpr double kLongerSeconds = 10;
    /// One seed for every run, so that one plan and one time give one result.
    static constexpr quint64 kSeed = 1;

    ImproveSeatingFlow(Store& store, QWidget& window, QObject* parent = nullptr);
    /// Stops a search still under way and waits for it.
    ~ImproveSeatingFlow() override;

    /// The plan menu's entry: enabled when the selected event has guests
    /// and tables and no search is under way.
    QAction* action() const { return action_; }
    /// The dialog, once a search has been started.
    ImproveSeatingDialog* dialog() const { return dialog_; }
    bool running() const { return job_ != nullptr; }

    /// Starts a search of `seconds` from the selected event's plan; does
    /// nothing without a selected event or while a search runs.
    void start(double seconds);
    /// Ends the search under way; the best plan found so far is kept.
    void stop();

    /// The times of a first search and of "Search Longer" (tests).
    void setSeconds(double first, double longer);

    static QString noBetterMessage(int score);
    static QString editedMeanwhileMessage();
    static QString otherEventMessage();

Q_SIGNALS:
    /// A search ended and its outcome is shown.
    void finished();

private:
    void ended();
    void updateEnabled();

    Store& store_;
    QWidget& window_;
    QAction* action_;
    QPointer<ImproveSeatingDialog> dialog_;
    BackgroundJob* job_ = nullptr;
    QTimer* poll_;
    /// The event as the search started from it, to tell an edit meanwhile.
    Event searched_;
    std::shared_ptr<ImproveResult> result_;
    double seconds_ = kSeconds;
    double longerSeconds_ = kLongerSeconds;
};

} // namespace tovelin
