#pragma once

// The save dialog and the message alert of the plan actions, shown on the
// main window as the window's `PlanActionState` asks for them.

#include "ui/actions/sheet_presenter.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace tovelin {

class PlanActionState;

class PlanActionSheets final : public QObject
{
    Q_OBJECT

public:
    /// Follows `state` and shows its dialogs over `window`.
    PlanActionSheets(PlanActionState& state, QWidget* window, const QString& plansFile = {});

    /// Replaces the dialogs (tests); the real ones by default.
    void setPresenter(std::shared_ptr<SheetPresenter> presenter);
    SheetPresenter& presenter() const { return *presenter_; }
    /// The real dialogs, when they are the ones in use.
    DialogPresenter* dialogs() const;

    /// Where the save dialog opens: the folder of the last export saved in
    /// this run, at first the user's documents folder (home without one).
    QString exportFolder() const;

    /// An export was saved at `path`, by these sheets or by another export
    /// of the window: the next save dialog opens in its folder, and the note
    /// offers to open the file.
    void exportSaved(const QString& path);

    static QString saveFailedMessage();

private:
    void exportingChanged(bool exporting);
    void messageChanged(const QString& message);
    void saveChosen(const std::optional<QString>& path);

    PlanActionState& state_;
    QWidget* window_;
    QString plansFile_;
    std::shared_ptr<SheetPresenter> presenter_;
    QString lastFolder_;
};

} // namespace tovelin
