#pragma once

// The application: the one store, the one main window, the menu commands
// and the start-up switches.

#include "ui/shell/start_options.h"

#include <QObject>

#include <memory>

class QAction;

namespace tovelin {

class EventFileActions;
class PlanActions;
class RootWindow;
class ScoreView;
class Store;

/// Opens the sample wedding when asked and, only together with it and after
/// it, seats everyone as one more step.
void applyStartupSwitches(Store& store, const StartOptions& options);

class TovelinApp final : public QObject
{
    Q_OBJECT

public:
    /// The store on the user's plans file and real settings.
    explicit TovelinApp(const StartOptions& options, QObject* parent = nullptr);
    /// The store given (tests pass one on a scratch file).
    TovelinApp(std::unique_ptr<Store> store, const StartOptions& options,
               QObject* parent = nullptr);
    ~TovelinApp() override;

    Store& store() const { return *store_; }
    RootWindow& window() const { return *window_; }

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* requestFeatureAction() const { return requestFeature_; }
    QAction* aboutAction() const { return about_; }
    /// Plan ▸ "Seating Score...".
    QAction* scoreAction() const { return score_; }
    /// The seating score view once it has been opened, otherwise null.
    ScoreView* scoreView() const { return scoreView_; }
    /// Opens the seating score view of the selected event, or brings it up.
    void showScore();
    PlanActions& planActions() const { return *planActions_; }
    EventFileActions& eventFiles() const { return *eventFiles_; }

private:
    void addMenuCommands();
    void updateCommands();
    void windowShown();

    std::unique_ptr<Store> store_;
    std::unique_ptr<RootWindow> window_;
    StartOptions options_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* requestFeature_ = nullptr;
    QAction* about_ = nullptr;
    QAction* score_ = nullptr;
    ScoreView* scoreView_ = nullptr;
    PlanActions* planActions_ = nullptr;
    EventFileActions* eventFiles_ = nullptr;
};

} // namespace tovelin
