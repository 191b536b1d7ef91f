#include "ui/shell/root_window.h"

#include "store/store.h"
#include "ui/common/look.h"
#include "ui/common/plain_container.h"
#include "ui/common/window_title.h"
#include "ui/icons/symbols.h"
#include "ui/shell/copies_folder_banner.h"
#include "ui/shell/events_list.h"
#include "ui/shell/fitting_tool_bar.h"
#include "ui/shell/load_problem_alert.h"
#include "ui/shell/no_event_view.h"
#include "ui/shell/save_problem_banner.h"
#include "ui/shell/settings_panel.h"
#include "ui/shell/summary_bar.h"

#include <QAction>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace tovelin {

namespace {

// The thin accent rule between the figures bar and the plan.
class AccentLine final : public QWidget
{
public:
    explicit AccentLine(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("accentLine"));
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QColor c = accentColour(palette());
        c.setAlphaF(0.35f);
        QPainter(this).fillRect(rect(), c);
    }
};

// A splitter whose divider is a thin line, as between a sidebar and its
// content, with a grab area a little wider than the line.
class LineHandle final : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        if (orientation() == Qt::Horizontal)
            p.fillRect(QRect(r.center().x(), r.top(), 1, r.height()),
                       palette().color(QPalette::Mid));
        else
            p.fillRect(QRect(r.left(), r.center().y(), r.width(), 1),
                       palette().color(QPalette::Mid));
    }
};

// Keeps its first pane at the width it was given or dragged to, so that the
// last pane takes whatever the window gains or loses, and draws its divider
// as a thin line.
class LineSplitter final : public QSplitter
{
public:
    LineSplitter(const QString& name, QWidget* parent) : QSplitter(Qt::Horizontal, parent)
    {
        setObjectName(name);
        setHandleWidth(3);
        connect(this, &QSplitter::splitterMoved, this, [this] {
            const int first = sizes().value(0);
            // A fold by dragging keeps the width to come back to.
            if (first > 0)
                firstWidth_ = first;
            if ((first == 0) != folded_) {
                folded_ = first == 0;
                foldChanged();
            }
        });
    }

    /// The first pane's width from now on. Applied once the splitter is on
    /// screen with a width to share out (a hidden page has none yet).
    void setFirstWidth(int width)
    {
        firstWidth_ = width;
        keepFirstWidth();
    }

    bool firstFolded() const { return folded_; }

    /// Folds the first pane away, or brings it back at the width it had.
    void setFirstFolded(bool fold)
    {
        if (fold == folded_)
            return;
        folded_ = fold;
        const int total = std::max(width() - handleWidth(), 0);
        if (fold) {
            setSizes({0, total});
        } else {
            const int restored = std::max(firstWidth_, widget(0)->minimumWidth());
            setSizes({restored, std::max(total - restored, 0)});
        }
        foldChanged();
    }

    /// Lets others know when the first pane folds away or comes back, by
    /// dragging or by `setFirstFolded`.
    std::function<void()> foldChanged = [] {};

protected:
    QSplitterHandle* createHandle() override { return new LineHandle(orientation(), this); }

    void showEvent(QShowEvent* event) override
    {
        QSplitter::showEvent(event);
        keepFirstWidth();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QSplitter::resizeEvent(event);
        keepFirstWidth();
    }

private:
    void keepFirstWidth()
    {
        if (firstWidth_ < 0 || !isVisible() || count() < 2)
            return;
        const QList<int> now = sizes();
        // A folded-away pane stays folded.
        if (now.value(0) == 0 || now.value(0) == firstWidth_)
            return;
        const int rest = width() - handleWidth() - firstWidth_;
        if (rest > 0)
            setSizes({firstWidth_, rest});
    }

    int firstWidth_ = -1;
    bool folded_ = false;
};

QWidget* emptyArea(const QString& name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

} // namespace

RootWindow::RootWindow(Store& store, QWidget* parent) : QMainWindow(parent), store_(store)
{
    setObjectName(QStringLiteral("rootWindow"));
    setWindowTitle(tr("Tovelin"));
    fitToScreen();
    resize(1280, 800);

    toolBar_ = new FittingToolBar(tr("Plan"), this);
    toolBar_->setObjectName(QStringLiteral("planToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->toggleViewAction()->setEnabled(false);
    settingsAction_ = toolBar_->addAction(toolbarIcon(Symbol::gear), tr("Settings"), this,
                                          &RootWindow::showSettings);
    settingsAction_->setObjectName(QStringLiteral("settingsAction"));
    // Like the plan actions beside it, reachable with Tab.
    if (QWidget* button = toolBar_->widgetForAction(settingsAction_))
        button->setFocusPolicy(Qt::TabFocus);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    setContextMenuPolicy(Qt::NoContextMenu);

    auto* central = new QWidget(this);
    alert_ = new LoadProblemAlert(store_, this);
    alert_->banner()->setParent(central);
    saveProblemBanner_ = new SaveProblemBanner(store_, central);
    copiesFolderBanner_ = new CopiesFolderBanner(store_, central);

    eventsList_ = new EventsList(store_, central);
    eventsList_->setMinimumWidth(kSidebarMinimum);

    noEventView_ = new NoEventView(store_, central);

    planView_ = new QWidget(central);
    planView_->setObjectName(QStringLiteral("planView"));
    summaryBar_ = new SummaryBar(planView_);
    planSplit_ = new LineSplitter(QStringLiteral("planSplit"), planView_);
    planSplit_->setChildrenCollapsible(false);
    guestPanel_ = emptyArea(QStringLiteral("guestPanelArea"), planSplit_);
    floorPlan_ = emptyArea(QStringLiteral("floorPlanArea"), planSplit_);
    planSplit_->addWidget(guestPanel_);
    planSplit_->addWidget(floorPlan_);
    planSplit_->setStretchFactor(0, 0);
    planSplit_->setStretchFactor(1, 1);
    setGuestPanel(guestPanel_);
    setFloorPlan(floorPlan_);

    auto* planColumn = new QVBoxLayout(planView_);
    planColumn->setContentsMargins(0, 0, 0, 0);
    planColumn->setSpacing(0);
    planColumn->addWidget(summaryBar_);
    planColumn->addWidget(new AccentLine(planView_));
    planColumn->addWidget(planSplit_, 1);

    detail_ = new QStackedWidget(central);
    detail_->setObjectName(QStringLiteral("detailArea"));
    presentAsPlainContainer(detail_);
    detail_->addWidget(noEventView_);
    detail_->addWidget(planView_);

    sidebarSplit_ = new LineSplitter(QStringLiteral("sidebarSplit"), central);
    sidebarSplit_->addWidget(eventsList_);
    sidebarSplit_->addWidget(detail_);
    // The sidebar folds away when dragged past its minimum; the plan never.
    sidebarSplit_->setCollapsible(0, true);
    sidebarSplit_->setCollapsible(1, false);
    sidebarSplit_->setStretchFactor(0, 0);
    sidebarSplit_->setStretchFactor(1, 1);
    static_cast<LineSplitter*>(sidebarSplit_)->setFirstWidth(kSidebarStart);

    // The split handle can fold the sidebar away; this command brings it
    // back (and folds it) from the menu or the keyboard.
    sidebarAction_ = new QAction(this);
    sidebarAction_->setObjectName(QStringLiteral("toggleSidebar"));
    // F9 shows and hides the side pane in the desktop's own programs.
    sidebarAction_->setShortcut(QKeySequence(Qt::Key_F9));
    addAction(sidebarAction_);
    connect(sidebarAction_, &QAction::triggered, this,
            [this] { setSidebarShown(!sidebarShown()); });
    static_cast<LineSplitter*>(sidebarSplit_)->foldChanged = [this] { updateSidebarAction(); };
    updateSidebarAction();

    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(alert_->banner());
    column->addWidget(saveProblemBanner_);
    column->addWidget(copiesFolderBanner_);
    column->addWidget(sidebarSplit_, 1);
    setCentralWidget(central);

    connect(&store_, &Store::changed, this, &RootWindow::refresh);
    refresh();
}

bool RootWindow::sidebarShown() const
{
    return !static_cast<LineSplitter*>(sidebarSplit_)->firstFolded();
}

void RootWindow::setSidebarShown(bool shown)
{
    static_cast<LineSplitter*>(sidebarSplit_)->setFirstFolded(!shown);
}

void RootWindow::updateSidebarAction()
{
    sidebarAction_->setText(sidebarShown() ? tr("Hide Sidebar") : tr("Show Sidebar"));
}

void RootWindow::addPlanAction(QAction* action)
{
    toolBar_->insertAction(settingsAction_, action);
}

QAction* RootWindow::addPlanWidget(QWidget* widget)
{
    return toolBar_->insertWidget(settingsAction_, widget);
}

void RootWindow::replaceInPlanSplit(int index, QWidget*& slot, QWidget* widget)
{
    if (widget != slot) {
        QWidget* old = planSplit_->replaceWidget(index, widget);
        if (old)
            old->deleteLater();
        slot = widget;
    }
}

void RootWindow::setGuestPanel(QWidget* panel)
{
    replaceInPlanSplit(0, guestPanel_, panel);
    panel->setMinimumWidth(kGuestPanelMinimum);
    panel->setMaximumWidth(kGuestPanelMaximum);
    static_cast<LineSplitter*>(planSplit_)->setFirstWidth(kGuestPanelIdeal);
}

void RootWindow::setFloorPlan(QWidget* plan)
{
    replaceInPlanSplit(1, floorPlan_, plan);
    plan->setMinimumWidth(kFloorPlanMinimum);
    plan->setSizePolicy(QSizePolicy::Expanding, plan->sizePolicy().verticalPolicy());
}

void RootWindow::showSettings()
{
    if (settings_)
        return;
    settings_ = new SettingsPanel(this);
    settings_->setAttribute(Qt::WA_DeleteOnClose);
    settings_->open();
}

void RootWindow::refresh()
{
    const auto e = store_.current();
    setWindowTitle(e && !e->name.isEmpty() ? windowTitleText(e->name) : tr("Tovelin"));
    if (e) {
        summaryBar_->setEvent(*e);
        // "Create an event" or the sample had the focus: it goes on to the
        // events list, where the new event is selected, rather than to
        // whatever control comes next once the welcome is hidden.
        const QWidget* focus = focusWidget();
        const bool fromWelcome = focus && noEventView_->isAncestorOf(focus);
        detail_->setCurrentWidget(planView_);
        if (fromWelcome)
            eventsList_->rows()->setFocus(Qt::OtherFocusReason);
    } else {
        detail_->setCurrentWidget(noEventView_);
    }
}

QSize RootWindow::minimumFor(const QSize& available)
{
    return QSize(std::clamp(available.width(), 1, int(kMinimumWidth)),
                 std::clamp(available.height(), 1, int(kMinimumHeight)));
}

void RootWindow::fitToScreen()
{
    const QScreen* where = screen();
    if (!where) {
        setMinimumSize(kMinimumWidth, kMinimumHeight);
        return;
    }
    fitTo(where->availableGeometry());
}

void RootWindow::fitTo(const QRect& available)
{
    // A minimum larger than the screen would push the window past its
    // edges (1100 wide does not fit a small laptop screen at 150 %).
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = available.size() - frame;
    setMinimumSize(minimumFor(room));
    // Too large, it drops to its minimum rather than to the room: on Wayland
    // the room is the whole output, panels included, and only the minimum is
    // known to fit beside them.
    if (width() > room.width() || height() > room.height())
        resize(width() > room.width() ? minimumWidth() : width(),
               height() > room.height() ? minimumHeight() : height());
}

void RootWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fitToScreen();
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (QWindow* handle = windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* now) {
            if (now)
                connect(now, &QScreen::availableGeometryChanged, this, &RootWindow::fitToScreen,
                        Qt::UniqueConnection);
            fitToScreen();
        });
        if (handle->screen())
            connect(handle->screen(), &QScreen::availableGeometryChanged, this,
                    &RootWindow::fitToScreen, Qt::UniqueConnection);
    }
    // Queued, so that whatever answers it finds the window on screen. Its
    // frame is known only by then (on Wayland Qt draws the title bar itself
    // once the window is up), so the window is fitted to the screen again.
    QTimer::singleShot(0, this, [this] {
        fitToScreen();
        Q_EMIT firstShown();
    });
}

} // namespace tovelin
