#pragma once

// The main window: the events sidebar beside the plan of the selected event
// (figures bar, guest panel, floor plan), the toolbar, the settings sheet and
// the banner shown while saving is off.

#include "ui/shell/settings_panel.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QSplitter;
class QStackedWidget;
class QToolBar;

namespace tovelin {

class EventsList;
class LoadProblemAlert;
class NoEventView;
class CopiesFolderBanner;
class SaveProblemBanner;
class Store;
class SummaryBar;

class RootWindow final : public QMainWindow
{
    Q_OBJECT

public:
    // Fits the smallest screen the metadata promises, 1280 by 720 points,
    // less a desktop panel of 40 and a title bar of up to 40: on Wayland
    // the window cannot learn the room the panel leaves, so the minimum
    // itself must fit.
    static constexpr int kMinimumWidth = 1100;
    static constexpr int kMinimumHeight = 600;
    static constexpr int kSidebarMinimum = 200;
    static constexpr int kSidebarStart = 230;
    static constexpr int kGuestPanelMinimum = 300;
    static constexpr int kGuestPanelIdeal = 340;
    static constexpr int kGuestPanelMaximum = 420;
    static constexpr int kFloorPlanMinimum = 500;

    explicit RootWindow(Store& store, QWidget* parent = nullptr);

    /// The window's minimum on a screen with `available` room: 1100 by 600,
    /// but never more than the screen can show.
    static QSize minimumFor(const QSize& available);

    /// Lowers the minimum, and the size, to what `available` (a screen's
    /// room, without its panels) can show with the window's frame.
    void fitTo(const QRect& available);

    Store& store() const { return store_; }

    /// Places a plan action in the toolbar, after the ones already there and
    /// before "Settings".
    void addPlanAction(QAction* action);
    /// The same for a widget (a menu button, say); returns its toolbar action.
    QAction* addPlanWidget(QWidget* widget);

    /// Put the real guest panel and floor plan in place of the empty areas.
    /// The window takes ownership and applies the width limits.
    void setGuestPanel(QWidget* panel);
    void setFloorPlan(QWidget* plan);

    /// "Hide Sidebar" / "Show Sidebar", for the View menu.
    QAction* sidebarAction() const { return sidebarAction_; }
    bool sidebarShown() const;
    void setSidebarShown(bool shown);

    QToolBar* planToolBar() const { return toolBar_; }
    QAction* settingsAction() const { return settingsAction_; }
    EventsList* eventsList() const { return eventsList_; }
    SummaryBar* summaryBar() const { return summaryBar_; }
    NoEventView* noEventView() const { return noEventView_; }
    QWidget* planView() const { return planView_; }
    QWidget* guestPanel() const { return guestPanel_; }
    QWidget* floorPlan() const { return floorPlan_; }
    QSplitter* sidebarSplit() const { return sidebarSplit_; }
    QSplitter* planSplit() const { return planSplit_; }
    LoadProblemAlert* loadProblemAlert() const { return alert_; }
    /// Shown while the latest changes could not be saved.
    SaveProblemBanner* saveProblemBanner() const { return saveProblemBanner_; }
    /// Shown while no daily copy of the plans can be kept.
    CopiesFolderBanner* copiesFolderBanner() const { return copiesFolderBanner_; }

    /// Opens the settings sheet (modal to this window).
    void showSettings();
    /// The settings sheet while it is shown, otherwise null.
    SettingsPanel* settingsPanel() const { return settings_; }

Q_SIGNALS:
    /// Once, soon after the window is first shown.
    void firstShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void replaceInPlanSplit(int index, QWidget*& slot, QWidget* widget);
    void updateSidebarAction();
    void fitToScreen();

    Store& store_;
    QToolBar* toolBar_;
    QAction* settingsAction_;
    QAction* sidebarAction_;
    EventsList* eventsList_;
    QStackedWidget* detail_;
    NoEventView* noEventView_;
    QWidget* planView_;
    SummaryBar* summaryBar_;
    QSplitter* sidebarSplit_;
    QSplitter* planSplit_;
    QWidget* guestPanel_;
    QWidget* floorPlan_;
    LoadProblemAlert* alert_;
    SaveProblemBanner* saveProblemBanner_;
    CopiesFolderBanner* copiesFolderBanner_;
    QPointer<SettingsPanel> settings_;
    bool shownOnce_ = false;
};

} // namespace tovelin
