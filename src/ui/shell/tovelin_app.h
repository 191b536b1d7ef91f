#pragma once

// The application: the one store, the one main window, the menu commands
// and the start-up switches.

#include <QObject>
#include <QStringList>

#include <memory>

class QAction;

namespace tovelin {

class EventFileActions;
class PlanActions;
class RootWindow;
class Store;

/// Applies "-demo" (open the sample wedding) and, only together with it and
/// after it, "-seat" (seat everyone as one more step). Arguments match only
/// when equal to a switch.
void applyStartupSwitches(Store& store, const QStringList& arguments);

class TovelinApp final : public QObject
{
    Q_OBJECT

public:
    /// The store on the user's plans file and real settings.
    explicit TovelinApp(const QStringList& arguments, QObject* parent = nullptr);
    /// The store given (tests pass one on a scratch file).
    TovelinApp(std::unique_ptr<Store> store, const QStringList& arguments,
               QObject* parent = nullptr);
    ~TovelinApp() override;

    Store& store() const { return *store_; }
    RootWindow& window() const { return *window_; }

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* requestFeatureAction() const { return requestFeature_; }
    QAction* aboutAction() const { return about_; }
    PlanActions& planActions() const { return *planActions_; }
    EventFileActions& eventFiles() const { return *eventFiles_; }

private:
    void addMenuCommands();
    void updateCommands();
    void windowShown();

    std::unique_ptr<Store> store_;
    std::unique_ptr<RootWindow> window_;
    QStringList arguments_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* requestFeature_ = nullptr;
    QAction* about_ = nullptr;
    PlanActions* planActions_ = nullptr;
    EventFileActions* eventFiles_ = nullptr;
};

} // namespace tovelin
