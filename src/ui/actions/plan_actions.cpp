#include "ui/actions/plan_actions.h"

#include "rules/edits.h"
#include "rules/seat_everyone.h"
#include "rules/seat_everyone_message.h"
#include "store/store.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_action_state.h"
#include "ui/icons/symbols.h"
#include "ui/shell/root_window.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace tovelin {

PlanActions::PlanActions(Store& store, RootWindow& window, QObject* parent)
    : QObject(parent), store_(store), window_(window)
{
    setObjectName(QStringLiteral("planActions"));
    state_ = new PlanActionState(this);
    sheets_ = new PlanActionSheets(*state_, &window_, store_.file().value_or(QString()));

    addTable_ = makeAction(tr("Add table"), Symbol::plusCircle, "addTableAction");
    connect(addTable_, &QAction::triggered, this,
            [this] { store_.change([](Event& e) { addTable(e, kNewTableSeats); }); });

    addItem_ = makeAction(tr("Add to floor plan"), Symbol::squareOnCircle, "addItemAction");
    venueMenu_ = new QMenu(addItem_->text(), &window_);
    venueMenu_->setObjectName(QStringLiteral("venueMenu"));
    for (const VenueKind& kind : venueCatalogue()) {
        QAction* entry = venueMenu_->addAction(kind.label);
        entry->setObjectName(QStringLiteral("venue-") + kind.kind);
        connect(entry, &QAction::triggered, this, [this, kind] { addVenueItem(kind); });
    }
    addItem_->setMenu(venueMenu_);

    seatEveryone_ = makeAction(tr("Seat everyone"), Symbol::magicWand, "seatEveryoneAction");
    // Ctrl+Alt, as the plan's undo and redo commands; Ctrl+Shift+S is
    // "Save As" in most desktop programs.
    seatEveryone_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    connect(seatEveryone_, &QAction::triggered, this, &PlanActions::seatEveryone);

    tidyTables_ = makeAction(tr("Tidy tables"), Symbol::grid3x3, "tidyTablesAction");
    connect(tidyTables_, &QAction::triggered, this,
            [this] { store_.change([](Event& e) { arrangeTables(e, kTidyWidth); }); });

    undo_ = makeAction(tr("Undo plan change"), Symbol::uturnBackward, "undoAction");
    connect(undo_, &QAction::triggered, this, [this] { store_.undo(); });
    redo_ = makeAction(tr("Redo plan change"), Symbol::uturnForward, "redoAction");
    connect(redo_, &QAction::triggered, this, [this] { store_.redo(); });

    export_ = makeAction(tr("Export"), Symbol::boxArrowUp, "exportAction");
    exportMenu_ = new QMenu(export_->text(), &window_);
    exportMenu_->setObjectName(QStringLiteral("exportMenu"));
    for (const ExportKind& kind : exportCatalogue()) {
        QAction* entry = exportMenu_->addAction(kind.entry);
        connect(entry, &QAction::triggered, this, [this, kind] { exportDocument(kind); });
    }
    export_->setMenu(exportMenu_);

    for (QAction* a : toolbarActions())
        place(a, a->menu() != nullptr);

    connect(&store_, &Store::changed, this, &PlanActions::updateEnabled);
    updateEnabled();
}

QAction* PlanActions::makeAction(const QString& label, Symbol symbol, const char* objectName)
{
    auto* action = new QAction(symbolIcon(symbol), label, this);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

void PlanActions::place(QAction* action, bool menuButton)
{
    window_.addPlanAction(action);
    QToolButton* b = button(action);
    if (!b)
        return;
    b->setAccessibleName(action->text());
    // Toolbar buttons take no focus by default; these do, so that the whole
    // toolbar, its two menus included, can be used from the keyboard (the
    // space bar or Return, as every button of the window).
    b->setFocusPolicy(Qt::TabFocus);
    if (menuButton)
        b->setPopupMode(QToolButton::InstantPopup);
}

QList<QAction*> PlanActions::toolbarActions() const
{
    return {addTable_, addItem_, seatEveryone_, tidyTables_, undo_, redo_, export_};
}

QToolButton* PlanActions::button(QAction* action) const
{
    return qobject_cast<QToolButton*>(window_.planToolBar()->widgetForAction(action));
}

void PlanActions::addToMenu(QMenu* menu, QAction* undo, QAction* redo)
{
    // The menu's own undo and redo commands stand where the toolbar has its
    // undo and redo buttons.
    QAction* first = undo ? undo : (menu->actions().isEmpty() ? nullptr : menu->actions().first());
    menu->insertActions(first, {addTable_, addItem_, seatEveryone_, tidyTables_});
    menu->insertSeparator(first);
    QAction* afterRedo = nullptr;
    if (redo) {
        const QList<QAction*> all = menu->actions();
        const qsizetype at = all.indexOf(redo);
        if (at >= 0 && at + 1 < all.size())
            afterRedo = all.at(at + 1);
    }
    menu->insertSeparator(afterRedo);
    menu->insertAction(afterRedo, export_);
}

void PlanActions::updateEnabled()
{
    const bool hasEvent = store_.currentID().has_value() && store_.current().has_value();
    for (QAction* a : {addTable_, addItem_, seatEveryone_, tidyTables_, export_})
        a->setEnabled(hasEvent);
    undo_->setEnabled(store_.canUndo());
    redo_->setEnabled(store_.canRedo());
}

void PlanActions::addVenueItem(const VenueKind& kind)
{
    store_.change([&kind](Event& e) { tovelin::addVenueItem(e, kind); });
}

void PlanActions::seatEveryone()
{
    if (!store_.current())
        return;
    qint64 left = 0;
    store_.change([&left](Event& e) { left = tovelin::seatEveryone(e); });
    state_->setMessage(seatEveryoneMessage(left));
}

void PlanActions::exportDocument(const ExportKind& kind)
{
    // One save dialog at a time.
    if (state_->exporting())
        return;
    const auto e = store_.current();
    if (!e)
        return;
    const QByteArray bytes = buildExport(kind, *e);
    state_->setFile(DataFile{bytes});
    state_->setType(kind.type);
    state_->setFileName(exportBaseName(kind, e->name));
    state_->setExporting(true);
}

} // namespace tovelin
