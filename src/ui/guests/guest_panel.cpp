#include "ui/guests/guest_panel.h"

#include "exchange/guest_csv_import.h"
#include "model/text.h"
#include "rules/edits.h"
#include "rules/figures.h"
#include "rules/import_seating.h"
#include "rules/pair_edits.h"
#include "rules/seat_choices.h"
#include "rules/seat_moves.h"
#include "rules/seating.h"
#include "store/store.h"
#include "ui/common/announce.h"
#include "ui/common/look.h"
#include "ui/common/spoken_value.h"
#include "ui/common/step_texts.h"
#include "ui/guests/guest_chooser.h"
#include "ui/guests/guest_editor.h"
#include "ui/guests/guest_glyphs.h"
#include "ui/guests/guest_list_model.h"
#include "ui/guests/guest_list_view.h"
#include "ui/guests/guest_lookup.h"
#include "ui/guests/guest_row_delegate.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <memory>
#include <utility>

namespace tovelin {

namespace {

constexpr int kMargin = 8;
constexpr int kSpacing = 8;
constexpr int kHintLines = 3;
// How many guests an import left unseated are named in the note.
constexpr qsizetype kUnseatedNamesInNote = 8;
// Up to this many tables "Seat at" lists them as menu items; beyond, they
// are offered in a list with a search field.
constexpr qsizetype kSeatAtMenuLimit = 30;
// The same for the people a pair menu offers.
constexpr qsizetype kPairMenuLimit = 30;
const char* const kPairMenuNames[] = {"apartMenu", "togetherMenu", "nextToMenu", "ratherApartMenu"};

std::optional<QString> openFileDialog(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, GuestPanel::tr("Import (CSV)"), QString(),
        GuestPanel::tr("Guest lists (*.csv *.txt *.tsv *.tab);;CSV files (*.csv);;Text files "
                       "(*.txt);;Tab-separated files (*.tsv *.tab)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// Closes the menu and every menu it was opened from.
void closeMenus(QMenu* menu)
{
    QWidget* top = menu;
    while (auto* parentMenu = qobject_cast<QMenu*>(top->parentWidget()))
        top = parentMenu;
    top->close();
    menu->close();
}

// "Seat at" holds a submenu of seats per table. Return or a click on a
// table still seats the guest at once, at the lowest free seat, as before
// tables offered their seats; Right, or resting on it, opens the seats.
class SeatAtMenu final : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && takeTable(activeAction())) {
            event->accept();
            return;
        }
        QMenu::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QAction* under = actionAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && under == activeAction() && takeTable(under)) {
            event->accept();
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }

private:
    bool takeTable(QAction* action)
    {
        if (!action || !action->menu() || !action->isEnabled())
            return false;
        closeMenus(this);
        action->trigger();
        return true;
    }
};

} // namespace

GuestPanel::GuestPanel(Store& store, QWidget* parent)
    : QWidget(parent), store_(store), chooseFile_(openFileDialog)
{
    setObjectName(QStringLiteral("guestPanel"));
    setAccessibleName(tr("Guest list"));

    controls_ = new QWidget(this);
    controls_->setObjectName(QStringLiteral("guestControls"));

    newName_ = new QLineEdit(controls_);
    newName_->setObjectName(QStringLiteral("newGuestName"));
    newName_->setPlaceholderText(tr("New guest's name"));
    newName_->setAccessibleName(newName_->placeholderText());
    add_ = new QPushButton(tr("Add"), controls_);
    add_->setObjectName(QStringLiteral("addGuestButton"));
    add_->setAccessibleName(add_->text());

    search_ = new QLineEdit(controls_);
    search_->setObjectName(QStringLiteral("searchGuests"));
    search_->setPlaceholderText(tr("Search guests"));
    search_->setAccessibleName(search_->placeholderText());
    search_->setClearButtonEnabled(true);
    import_ = new QPushButton(tr("Import (CSV)"), controls_);
    import_->setObjectName(QStringLiteral("importButton"));
    import_->setAccessibleName(import_->text());

    showLabel_ = new QLabel(tr("Show"), controls_);
    filter_ = new QComboBox(controls_);
    filter_->setObjectName(QStringLiteral("showPicker"));
    filter_->setAccessibleName(tr("Show"));
    filter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const GuestFilter& f : guestFilters())
        filter_->addItem(f.label, f.code);
    showLabel_->setBuddy(filter_);
    speakComboValue(filter_);
    checkIn_ = new QCheckBox(tr("Check-in"), controls_);
    checkIn_->setObjectName(QStringLiteral("checkInSwitch"));
    checkIn_->setAccessibleName(checkIn_->text());
    checkIn_->setToolTip(tr("At the door: tap a guest to mark them as arrived"));

    checkInLine_ = new QLabel(controls_);
    checkInLine_->setObjectName(QStringLiteral("checkInLine"));
    checkInLine_->setWordWrap(true);
    checkInLine_->setTextFormat(Qt::PlainText);
    noteLine_ = new QLabel(controls_);
    noteLine_->setObjectName(QStringLiteral("importNote"));
    noteLine_->setWordWrap(true);
    noteLine_->setTextFormat(Qt::PlainText);

    model_ = new GuestListModel(this);
    list_ = new GuestListView(controls_);
    list_->setModel(model_);
    list_->setItemDelegate(new GuestRowDelegate(list_));

    hint_ = new QLabel(tr("Drag a guest onto a table, or right-click a guest for \"Seat at\" and "
                          "more. CSV columns: name, group, meal, note."),
                       controls_);
    hint_->setObjectName(QStringLiteral("guestHint"));
    hint_->setWordWrap(true);
    hint_->setTextFormat(Qt::PlainText);

    auto* addRow = new QHBoxLayout;
    addRow->setSpacing(kSpacing);
    addRow->addWidget(newName_, 1);
    addRow->addWidget(add_);
    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(kSpacing);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(import_);
    auto* filterRow = new QHBoxLayout;
    filterRow->setSpacing(kSpacing);
    filterRow->addWidget(showLabel_);
    filterRow->addWidget(filter_);
    filterRow->addStretch(1);
    filterRow->addWidget(checkIn_);

    auto* column = new QVBoxLayout(controls_);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);
    column->addLayout(addRow);
    column->addLayout(searchRow);
    column->addLayout(filterRow);
    column->addWidget(checkInLine_);
    column->addWidget(noteLine_);
    column->addWidget(list_, 1);
    column->addWidget(hint_);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(controls_);

    connect(newName_, &QLineEdit::textChanged, this,
            [this](const QString& text) { add_->setEnabled(!trimText(text).isEmpty()); });
    add_->setEnabled(false);
    connect(newName_, &QLineEdit::returnPressed, this, &GuestPanel::addGuest);
    connect(add_, &QPushButton::clicked, this, &GuestPanel::addGuest);
    connect(search_, &QLineEdit::textChanged, this, &GuestPanel::refreshList);
    connect(filter_, &QComboBox::currentIndexChanged, this, &GuestPanel::refreshList);
    connect(checkIn_, &QCheckBox::toggled, this, &GuestPanel::refresh);
    connect(import_, &QPushButton::clicked, this, &GuestPanel::chooseImportFile);
    connect(list_, &GuestListView::guestActivated, this, [this](const QModelIndex& index) {
        if (const auto g = model_->guestAt(index))
            rowActivated(g->id);
    });
    connect(list_, &GuestListView::menuRequested, this,
            [this](const QModelIndex& index, const QPoint& at) {
                if (const auto g = model_->guestAt(index))
                    showMenu(g->id, at);
            });
    connect(list_, &GuestListView::guestsDropped, this, &GuestPanel::unseatDropped);
    // An import's note tells of that import: the next change or another
    // event on screen makes it old news. It is set after the import's own
    // change, so that change keeps it.
    connect(&store_, &Store::changed, this, [this] {
        if (!note_.isEmpty())
            setNote(QString());
    });
    connect(&store_, &Store::changed, this, &GuestPanel::refresh);

    applyLook();
    setNote(QString());
    refresh();
}

GuestPanel::~GuestPanel()
{
    // The reader owns nothing of ours, but its thread must end before the
    // thread object goes.
    if (importThread_) {
        importThread_->wait();
        delete importThread_;
    }
}

void GuestPanel::applyLook()
{
    const QFont footnote = styledFont(QApplication::font(this), TextStyle::footnote);
    checkInLine_->setFont(footnote);
    noteLine_->setFont(footnote);
    hint_->setFont(footnote);
    QPalette accent = checkInLine_->palette();
    accent.setColor(QPalette::WindowText, accentColour(palette()));
    checkInLine_->setPalette(accent);
    QPalette quiet = hint_->palette();
    QColor c = palette().color(QPalette::WindowText);
    c.setAlphaF(0.7f);
    quiet.setColor(QPalette::WindowText, c);
    hint_->setPalette(quiet);
    hint_->setMaximumHeight(QFontMetrics(footnote).lineSpacing() * kHintLines + 2);
}

void GuestPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
        applyLook();
}

void GuestPanel::refresh()
{
    const auto e = store_.current();
    controls_->setVisible(e.has_value());
    const bool checkIn = checkIn_->isChecked();
    checkInLine_->setVisible(e && checkIn);
    if (e && checkIn) {
        qint64 arrived = 0;
        qint64 attending = 0;
        for (const Guest& g : e->guests) {
            arrived += g.arrived;
            attending += g.rsvp.kind() != Reply::Kind::no;
        }
        checkInLine_->setText(tr("Check-in: tap a guest to mark them as arrived (tap again to "
                                 "undo). %1 of %2 here.")
                                  .arg(QString::number(arrived), QString::number(attending)));
    }
    refreshList();
}

void GuestPanel::refreshList()
{
    // A rebuild that changes which rows there are resets the view; the
    // cursor stays on its guest and the list where it was scrolled to.
    const QModelIndex current = list_->currentIndex();
    const auto currentGuest = model_->guestAt(current);
    const int currentSection = current.data(GuestListModel::SectionRole).toInt();
    const bool wasSelected = list_->selectionModel()->isSelected(current);
    const int scroll = list_->verticalScrollBar()->value();
    QSet<QUuid> selected;
    for (const QModelIndex& i : list_->selectionModel()->selectedIndexes())
        selected.insert(i.data(GuestListModel::GuestIdRole).toUuid());

    const bool reset = model_->rebuild(store_.current(), search_->text(),
                                       filter_->currentData().toString(), checkIn_->isChecked());
    if (!reset)
        return;
    list_->doItemsLayout();
    int row = -1;
    if (currentGuest) {
        row = model_->rowOf(currentGuest->id, GuestListModel::Section(currentSection));
        for (int s = 0; row < 0 && s < 3; ++s)
            row = model_->rowOf(currentGuest->id, GuestListModel::Section(s));
    }
    if (row < 0 && current.isValid() && model_->rowCount() > 0)
        row = std::min(current.row(), model_->rowCount() - 1);
    if (row >= 0) {
        const QModelIndex index = model_->index(row, 0);
        list_->selectionModel()->setCurrentIndex(index, wasSelected && model_->isGuestRow(index)
                                                            ? QItemSelectionModel::ClearAndSelect
                                                            : QItemSelectionModel::NoUpdate);
    }
    // Guests picked for a drag of several stay picked while the plan changes
    // under them.
    if (selected.size() > 1) {
        QItemSelection keep;
        for (int r = 0; r < model_->rowCount(); ++r) {
            const QModelIndex i = model_->index(r, 0);
            if (model_->isGuestRow(i) &&
                selected.contains(i.data(GuestListModel::GuestIdRole).toUuid()))
                keep.select(i, i);
        }
        list_->selectionModel()->select(keep, QItemSelectionModel::ClearAndSelect);
    }
    list_->verticalScrollBar()->setValue(scroll);
}

void GuestPanel::setNote(const QString& note)
{
    note_ = note;
    noteLine_->setText(note);
    noteLine_->setVisible(!note.isEmpty());
}

void GuestPanel::addGuest()
{
    // The editor's rule: a pasted no-break space around a name is no part
    // of it, and a name of nothing but such spaces is no name.
    const QString name = trimText(newName_->text());
    if (name.isEmpty())
        return;
    store_.change([&](Event& e) { tovelin::addGuest(e, name); });
    newName_->clear();
    // The keyboard stays in the field for the next name; nothing on screen
    // that has it changes, so the result is told.
    announce(this, tr("%1 added, not seated").arg(name));
}

void GuestPanel::rowActivated(const QUuid& guestId)
{
    if (checkIn_->isChecked())
        toggleArrived(guestId);
    else
        openEditor(guestId);
}

void GuestPanel::toggleArrived(const QUuid& guestId)
{
    store_.change([&](Event& e) { tovelin::toggleArrived(e, guestId); });
    // At the door the row keeps the keyboard and only its icon changes.
    const auto e = store_.current();
    if (const Guest* g = e ? findGuest(*e, guestId) : nullptr)
        announce(this,
                 g->arrived ? tr("%1, arrived").arg(g->name) : tr("%1, not arrived").arg(g->name));
}

void GuestPanel::toggleLocked(const QUuid& guestId)
{
    store_.change([&](Event& e) { toggleLock(e, guestId); });
}

void GuestPanel::setReply(const QUuid& guestId, Reply reply)
{
    store_.change([&](Event& e) { tovelin::setReply(e, guestId, reply); });
}

QMenu* GuestPanel::contextMenuFor(const QUuid& guestId, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("guestMenu"));
    const auto e = store_.current();
    const Guest* guest = e ? findGuest(*e, guestId) : nullptr;
    if (!guest)
        return menu;
    const QUuid id = guestId;

    QMenu* reply = menu->addMenu(tr("Reply"));
    reply->setObjectName(QStringLiteral("replyMenu"));
    const std::pair<QString, Reply::Kind> replies[] = {
        {rsvpLabel(Reply::Kind::yes), Reply::Kind::yes},
        {rsvpLabel(Reply::Kind::maybe), Reply::Kind::maybe},
        {rsvpLabel(Reply::Kind::no), Reply::Kind::no},
        {tr("No reply yet"), Reply::Kind::none}};
    for (const auto& [label, kind] : replies)
        reply->addAction(label, this, [this, id, kind = kind] { setReply(id, kind); });

    menu->addAction(guest->arrived ? tr("Not arrived") : tr("Arrived"), this,
                    [this, id] { toggleArrived(id); });

    QMenu* seatAt = new SeatAtMenu(tr("Seat at"), menu);
    menu->addMenu(seatAt);
    seatAt->setObjectName(QStringLiteral("seatAtMenu"));
    fillSeatAt(seatAt, *e, *guest);
    seatAt->setEnabled(!e->tables.isEmpty());

    if (guest->tableID) {
        menu->addAction(tr("Not seated"), this,
                        [this, id] { store_.change([&](Event& ev) { unseat(ev, id); }); });
        menu->addAction(guest->locked ? tr("Unlock") : tr("Lock to this seat"), this,
                        [this, id] { toggleLocked(id); });
    }
    menu->addSeparator();
    for (const PairKind kind : kPairKinds) {
        auto* pairs = new QMenu(pairMenuTitle(kind), menu);
        pairs->setObjectName(QString::fromLatin1(kPairMenuNames[int(kind)]));
        menu->addMenu(pairs);
        // Filled when opened: a large event's four lists of people cost
        // nothing until one is wanted.
        connect(pairs, &QMenu::aboutToShow, this,
                [this, pairs, kind, id] { fillPairMenu(pairs, kind, id); });
    }
    menu->addSeparator();
    menu->addAction(tr("Edit..."), this, [this, id] { openEditor(id); });
    QAction* remove = menu->addAction(
        tr("Delete"), this, [this, id] { store_.change([&](Event& ev) { removeGuest(ev, id); }); });
    remove->setObjectName(QStringLiteral("deleteGuest"));
    // Linux menus mark a destructive command with the theme's delete icon.
    if (QIcon::hasThemeIcon(QStringLiteral("edit-delete")))
        remove->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
    return menu;
}

QString GuestPanel::pairMenuTitle(PairKind kind)
{
    switch (kind) {
    case PairKind::apart:
        return tr("Keep Apart From");
    case PairKind::together:
        return tr("Sit Together With");
    case PairKind::nextTo:
        return tr("Sit Next To");
    case PairKind::ratherApart:
        return tr("Rather Not Together With");
    }
    return QString();
}

void GuestPanel::fillPairMenu(QMenu* menu, PairKind kind, const QUuid& guestId)
{
    menu->clear();
    const auto e = store_.current();
    if (!e || !findGuest(*e, guestId))
        return;
    const QUuid id = guestId;
    const auto edit = [this](auto&& apply) { store_.change([&](Event& ev) { apply(ev); }); };

    // The people the guest is paired with come first, each a check mark to
    // take off; sit-together partners also say how much it matters.
    QSet<QUuid> paired;
    QList<Apart> pairs;
    for (const Apart& p : pairList(*e, kind)) {
        const QUuid other = p.a == id ? p.b : p.a;
        if ((p.a != id && p.b != id) || other == id || paired.contains(other))
            continue;
        paired.insert(other);
        pairs.append(p);
    }
    for (const Apart& p : std::as_const(pairs)) {
        const QUuid other = p.a == id ? p.b : p.a;
        const Guest* g = findGuest(*e, other);
        const QString name = menuText(g ? g->name : QString());
        if (kind == PairKind::together) {
            QMenu* how = menu->addMenu(name);
            how->setObjectName(QStringLiteral("strengthMenu"));
            auto* choice = new QActionGroup(how);
            for (const bool must : {true, false}) {
                QAction* a = how->addAction(
                    must ? tr("Must") : tr("Would like"), this, [edit, id, other, must] {
                        edit([&](Event& ev) { setPairStrength(ev, id, other, must); });
                    });
                a->setCheckable(true);
                a->setChecked(p.isMust() == must);
                choice->addAction(a);
            }
            how->addSeparator();
            how->addAction(tr("Remove"), this, [edit, id, other, kind] {
                edit([&](Event& ev) { removePair(ev, kind, id, other); });
            });
            continue;
        }
        QAction* a = menu->addAction(name, this, [edit, id, other, kind] {
            edit([&](Event& ev) { removePair(ev, kind, id, other); });
        });
        a->setCheckable(true);
        a->setChecked(true);
    }
    if (!pairs.isEmpty())
        menu->addSeparator();

    QList<Guest> candidates;
    for (const Guest& g : e->guests) {
        if (g.id != id && !paired.contains(g.id))
            candidates.append(g);
    }
    std::stable_sort(candidates.begin(), candidates.end(), byName);
    const auto add = [edit, id, kind](const QUuid& other) {
        edit([&](Event& ev) { addPair(ev, kind, id, other); });
    };
    if (candidates.size() <= kPairMenuLimit) {
        for (const Guest& g : std::as_const(candidates)) {
            const QUuid other = g.id;
            menu->addAction(menuText(g.name), this, [add, other] { add(other); });
        }
        if (menu->isEmpty())
            menu->addAction(tr("Nobody else"))->setEnabled(false);
        return;
    }
    // As in "Seat at": a large event's guests go into a searchable list.
    QList<GuestChooser::Person> people;
    people.reserve(candidates.size());
    for (const Guest& g : std::as_const(candidates))
        people.append({g.id, g.name});
    auto* chooser = new GuestChooser(std::move(people), pairMenuTitle(kind), menu);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(chooser);
    menu->addAction(action);
    connect(chooser, &GuestChooser::chosen, this, [menu, add](const QUuid& other) {
        closeMenus(menu);
        add(other);
    });
    QTimer::singleShot(0, chooser, [chooser] { chooser->searchField()->setFocus(); });
}

void GuestPanel::fillSeatAt(QMenu* seatAt, const Event& e, const Guest& guest)
{
    struct Entry
    {
        QUuid id;
        QString name;
        QString text;
        bool clash;
        bool enabled;
        QList<qint64> seats;
    };
    QList<Entry> entries;
    entries.reserve(e.tables.size());
    for (const SeatChoice& c : seatChoices(e, guest.id)) {
        const QString text =
            c.clash ? tr("%1 (%2 free, keep-apart clash)").arg(c.name, QString::number(c.free))
                    : tr("%1 (%2 free)").arg(c.name, QString::number(c.free));
        entries.append({c.tableId, c.name, text, c.clash, c.open, c.seats});
    }

    const QUuid id = guest.id;
    auto seatThere = [this, id](const QUuid& tableId, std::optional<qint64> seatNo = {}) {
        // The menu closes onto the row, which says nothing of the table.
        changeAnnounced(store_, this, [&](Event& ev) { seat(ev, id, tableId, seatNo); });
    };
    if (entries.size() <= kSeatAtMenuLimit) {
        for (const Entry& entry : std::as_const(entries)) {
            const QUuid tableId = entry.id;
            QMenu* seats = seatAt->addMenu(menuText(entry.text));
            seats->setObjectName(QStringLiteral("seatsMenu"));
            QAction* item = seats->menuAction();
            connect(item, &QAction::triggered, this, [seatThere, tableId] { seatThere(tableId); });
            if (entry.clash)
                item->setIcon(guestGlyphIcon(GuestGlyph::warningOutline));
            item->setEnabled(entry.enabled);
            const bool own = guest.tableID == tableId;
            // At their own table the guest already has a seat; "lowest" would
            // leave them where they are.
            if (!own && !entry.seats.isEmpty()) {
                seats->addAction(tr("Lowest free seat"), this,
                                 [seatThere, tableId] { seatThere(tableId); });
                seats->addSeparator();
            }
            for (const qint64 n : entry.seats) {
                seats->addAction(tr("Seat %1").arg(n), this,
                                 [seatThere, tableId, n] { seatThere(tableId, n); });
            }
            if (seats->isEmpty())
                seats->addAction(tr("No other seat free"))->setEnabled(false);
        }
        return;
    }
    // A menu item per table of a large room fills the screen in columns
    // with most tables off it; the same entries go into a list that can be
    // searched by table name.
    QList<GuestChooser::Person> tables;
    tables.reserve(entries.size());
    const QIcon warning = guestGlyphIcon(GuestGlyph::warningOutline);
    for (const Entry& entry : std::as_const(entries))
        tables.append(
            {entry.id, entry.name, entry.text, entry.enabled, entry.clash ? warning : QIcon()});
    auto* chooser = new GuestChooser(std::move(tables), tr("Seat at"), seatAt, tr("Search tables"));
    chooser->setObjectName(QStringLiteral("seatAtChooser"));
    auto* action = new QWidgetAction(seatAt);
    action->setDefaultWidget(chooser);
    seatAt->addAction(action);
    connect(chooser, &GuestChooser::chosen, this, [seatAt, seatThere](const QUuid& tableId) {
        // The whole menu goes, the row menu around the submenu too.
        closeMenus(seatAt);
        seatThere(tableId);
    });
    // Escape leaves every menu for the guest's row, and says so: Qt tells
    // the reader nothing when the keyboard comes back from a menu.
    connect(chooser, &GuestChooser::dismissed, this, [this, seatAt, id = guest.id] {
        closeMenus(seatAt);
        list_->setFocus(Qt::PopupFocusReason);
        for (int s = 0; s < 3; ++s) {
            const int row = model_->rowOf(id, GuestListModel::Section(s));
            if (row < 0)
                continue;
            const QModelIndex index = model_->index(row, 0);
            list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            announce(this, index.data(Qt::AccessibleTextRole).toString());
            break;
        }
    });
    // Typing goes straight into the search once the submenu is up.
    connect(seatAt, &QMenu::aboutToShow, chooser, [chooser] {
        QTimer::singleShot(0, chooser, [chooser] { chooser->searchField()->setFocus(); });
    });
}

void GuestPanel::selectGuests(const QList<QUuid>& guestIds)
{
    const auto rowsOf = [this](const QList<QUuid>& ids) {
        QList<int> rows;
        for (const QUuid& id : ids) {
            for (int s = 0; s < 3; ++s) {
                const int row = model_->rowOf(id, GuestListModel::Section(s));
                if (row >= 0) {
                    rows.append(row);
                    break;
                }
            }
        }
        return rows;
    };
    QList<int> rows = rowsOf(guestIds);
    if (rows.size() < guestIds.size() &&
        (!search_->text().isEmpty() || filter_->currentIndex() != 0)) {
        // The user asked for these guests: a search or filter that hides
        // some of them gives way.
        search_->clear();
        filter_->setCurrentIndex(0);
        refreshList();
        rows = rowsOf(guestIds);
    }
    if (rows.isEmpty())
        return;
    QItemSelection selection;
    for (const int row : std::as_const(rows))
        selection.select(model_->index(row, 0), model_->index(row, 0));
    const QModelIndex first = model_->index(rows.first(), 0);
    list_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(first);
}

void GuestPanel::unseatDropped(const QList<QUuid>& guestIds)
{
    QString message;
    store_.change([&](Event& e) { message = dropOnList(e, guestIds).message(e); });
    setNote(message);
}

void GuestPanel::showMenu(const QUuid& guestId, const QPoint& globalPos)
{
    if (openMenu_ && openMenu_->isVisible())
        return;
    QMenu* menu = contextMenuFor(guestId, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    openMenu_ = menu;
    menu->popup(globalPos);
}

void GuestPanel::openEditor(const QUuid& guestId)
{
    if (editor_)
        return;
    const auto e = store_.current();
    const Guest* guest = e ? findGuest(*e, guestId) : nullptr;
    if (!guest)
        return;
    QList<Apart> pairs;
    for (const Apart& p : e->apart) {
        if (p.a == guestId || p.b == guestId)
            pairs.append(p);
    }
    auto* editor = new GuestEditor(store_, *guest, pairs, window());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor_ = editor;
    // The dialog goes a little after it closes; the panel counts it closed
    // at once, so the next click opens a new one.
    connect(editor, &QDialog::finished, this, [this] { editor_.clear(); });
    editor->open();
}

void GuestPanel::chooseImportFile()
{
    if (importing_ || importThread_)
        return;
    importing_ = true;
    const std::optional<QString> path = chooseFile_ ? chooseFile_(window()) : std::nullopt;
    importing_ = false;
    if (path)
        importFile(*path);
}

GuestPanel::ImportResult GuestPanel::readGuestFile(const QString& path)
{
    // The companion reads with the same limits; see GuestCSV::importFile.
    GuestCSV::FileImport file = GuestCSV::importFile(path);
    const qsizetype found = file.guests.size();
    return {file.outcome, std::move(file.guests), std::move(file.places), found};
}

void GuestPanel::importFile(const QString& path)
{
    if (importThread_)
        return;
    // Reading, decoding and parsing touch nothing of the plan, so a large
    // file is read off the interface thread; the guests then go into the
    // event in one change here.
    auto result = std::make_shared<ImportResult>();
    // The guests are for the event on screen now, whatever the user picks
    // while the file is read.
    importEvent_ = store_.currentID();
    QThread* thread = QThread::create([path, result] { *result = readGuestFile(path); });
    importThread_ = thread;
    // A disabled button cannot keep the focus: Qt passes it on, or drops it
    // when the window is not active yet (the file dialog has just closed),
    // and then Tab reaches nothing. It comes back once the file is read,
    // unless the user has put it somewhere meanwhile.
    const bool hadFocus = window()->focusWidget() == import_;
    import_->setEnabled(false);
    const QPointer<QWidget> passedTo = window()->focusWidget();
    setCursor(Qt::BusyCursor);
    connect(thread, &QThread::finished, this, [this, thread, result, hadFocus, passedTo] {
        thread->wait();
        importThread_ = nullptr;
        thread->deleteLater();
        import_->setEnabled(true);
        if (hadFocus && window()->focusWidget() == passedTo.data())
            import_->setFocus(Qt::OtherFocusReason);
        unsetCursor();
        finishImport(*result);
    });
    thread->start();
}

void GuestPanel::finishImport(const ImportResult& result)
{
    using Outcome = ImportResult::Outcome;
    const std::optional<QUuid> target = std::exchange(importEvent_, std::nullopt);
    switch (result.outcome) {
    case Outcome::unreadable:
    case Outcome::tooLarge:
    case Outcome::tooMany:
        setNote(GuestCSV::importProblem(result.outcome));
        break;
    case Outcome::read: {
        ImportedGuests imported;
        // Another event was picked meanwhile: the guests still go where the
        // file was chosen, and the list shows them there. When that event is
        // gone, no event takes them.
        if (target && store_.currentID() != target) {
            const auto& events = store_.events();
            const bool exists = std::any_of(events.cbegin(), events.cend(),
                                            [&](const Event& e) { return e.id == *target; });
            if (exists)
                store_.setCurrentID(target);
        }
        if (store_.currentID() == target)
            store_.change(
                [&](Event& e) { imported = addImportedGuests(e, result.guests, result.places); });
        // The note stays a few lines: the guests left unseated beyond these
        // are counted, and the list shows them all as not seated.
        setNote(GuestCSV::importMessage(imported, kUnseatedNamesInNote));
        break;
    }
    }
    // The note appears under the keyboard's feet, wherever it is by now.
    announce(this, note_);
    Q_EMIT importFinished();
}

} // namespace tovelin
