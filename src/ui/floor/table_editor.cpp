/*
 * Edits a working copy of one table: name, seat count, shape and reserve flag change only that
 * copy, and Save hands it to saveTable inside one store change; Delete removes the table, and
 * Cancel drops the copy. The guest list below is rebuilt from the stored event on every
 * Store::changed, and its Move, Lock and Remove buttons change the store at once, without waiting
 * for Save. Move opens a menu of the table's other seats, built at click time, and moveGuest drops
 * the guest on the chosen chair. An accessibility factory presents the list and its rows as a list
 * with named items.
 */
#include "ui/floor/table_editor.h"

#include "rules/edits.h"
#include "rules/seat_moves.h"
#include "rules/seating.h"
#include "store/store.h"
#include "ui/common/look.h"
#include "ui/common/step_texts.h"
#include "ui/common/window_title.h"
#include "ui/floor/floor_layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <QHash>

#include <algorithm>

namespace tovelin {

namespace fp = floorplan;

namespace {

constexpr int kMinimumWidth = 380;
constexpr int kMinimumHeight = 400;
// Dynamic properties set on each row button, holding the guest's id and the row's index;
// refreshGuests reads them back to put the focus on the matching button after a rebuild.
constexpr const char* kGuestProperty = "guestId";
constexpr const char* kRowProperty = "seatRow";

// `label` is translation source text shown in the picker; `code` is the item data that pickerShape
// and chooseShape deal in.
struct ShapeChoice
{
    const char* label;
    const char* code;
};
// A guest's line: the whole text is its text (what assistive technologies
// read and the tooltip shows), but it is drawn cut with "…" to the room the
// row leaves beside its buttons. A plain label asks for its whole width and
// pushes the buttons out of view.
class ElidedLabel final : public QLabel
{
public:
    using QLabel::QLabel;

    // Asking only for the width of "1. W…" lets the layout shrink the label that far, so the row's
    // buttons stay in view.
    QSize minimumSizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(QStringLiteral("1. W…")),
                QLabel::minimumSizeHint().height()};
    }

protected:
    // Only the painted text is elided; text() stays whole for the tooltip and for guestRows().
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect room = contentsRect();
        style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                              foregroundRole());
    }
};

// The list of the table's seats as accessibility tools see it: a list with
// one item per seat, named as its line reads ("Seat 3, Ada Lovelace"), so
// that the rows' buttons sit in a list item that says whose they are.
class SeatList final : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    /// The heading above the list, which names it.
    QPointer<QLabel> heading;
};

// A row type of its own, so that the accessibility factory can recognise rows through
// qobject_cast.
class SeatRow final : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class SeatListAccessible final : public QAccessibleWidget
{
public:
    explicit SeatListAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::List) {}
    // Qt finds a label only beside its buddy; the heading sits outside the
    // scroll area that holds the list.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        // Adds the heading as a Label relation when one is asked for and the heading still exists,
        // on top of whatever the base class reports.
        auto out = QAccessibleWidget::relations(match);
        QLabel* heading = static_cast<SeatList*>(widget())->heading;
        if ((match & QAccessible::Label) && heading) {
            if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(heading))
                out.append({label, QAccessible::Label});
        }
        return out;
    }
};

class SeatRowAccessible final : public QAccessibleWidget
{
public:
    explicit SeatRowAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::ListItem) {}
    // The row's name is its text label's accessible name, such as "Seat 3, Ada Lovelace"; a row
    // without that label has an empty name, and every other text comes from the base class.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* line = widget()->findChild<QLabel*>(QStringLiteral("tableGuestText"));
        return line ? line->accessibleName() : QString();
    }
};

// qobject_cast recognises the two Q_OBJECT types; any other object gets null, leaving it to Qt's
// own interfaces.
QAccessibleInterface* seatListFactory(const QString&, QObject* object)
{
    if (qobject_cast<SeatList*>(object))
        return new SeatListAccessible(static_cast<QWidget*>(object));
    if (qobject_cast<SeatRow*>(object))
        return new SeatRowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

constexpr ShapeChoice kShapes[] = {{QT_TRANSLATE_NOOP("tovelin::TableEditor", "Round"), "round"},
                                   {QT_TRANSLATE_NOOP("tovelin::TableEditor", "Long"), "long"},
                                   {QT_TRANSLATE_NOOP("tovelin::TableEditor", "Square"), "square"},
                                   {QT_TRANSLATE_NOOP("tovelin::TableEditor", "Oval"), "oval"}};

} // namespace

// All fields write to table_, a copy; the store is touched only by Save, Delete and the row
// buttons.
TableEditor::TableEditor(Store& store, const SeatTable& table, NoteCallback onNote, QWidget* parent)
    : QDialog(parent), store_(store), table_(table), onNote_(std::move(onNote))
{
    // Installed once per process, on the first editor built.
    static const bool accessible = [] {
        QAccessible::installFactory(seatListFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("tableEditor"));
    setWindowTitle(windowTitleText(table.name));
    setAccessibleName(tr("Table editor"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column->addLayout(form);

    name_ = new QLineEdit(table_.name, this);
    name_->setObjectName(QStringLiteral("tableName"));
    name_->setPlaceholderText(tr("Table name"));
    name_->setAccessibleName(tr("Table name"));
    form->addRow(tr("Table name"), name_);
    // textEdited fires only for the user's edits, not for the text set when the field was built.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { table_.name = t; });

    seats_ = new QSpinBox(this);
    seats_->setObjectName(QStringLiteral("tableSeats"));
    seats_->setRange(1, 40);
    seats_->setSingleStep(1);
    seats_->setAccessibleName(tr("Seats"));
    // The stored count is clamped for display: 0 shows as 1 and 55 as 40. The value is set before
    // the connection below, so building the editor changes nothing in table_.
    seats_->setValue(int(std::clamp<qint64>(table_.seats, 1, 40)));
    seatsLabel_ = new QLabel(this);
    seatsLabel_->setObjectName(QStringLiteral("tableSeatsLabel"));
    seatsLabel_->setBuddy(seats_);
    // The label names the stepper for screen readers, which read the value
    // on their own: "Seats: 8" from the label would be followed by "8".
    seatsLabel_->setAccessibleName(tr("Seats"));
    // The label shows table_.seats, which the stepper's handler below keeps in step with each
    // change.
    auto showSeats = [this] { seatsLabel_->setText(tr("Seats: %1").arg(table_.seats)); };
    showSeats();
    form->addRow(seatsLabel_, seats_);
    connect(seats_, &QSpinBox::valueChanged, this, [this, showSeats](int value) {
        table_.seats = value;
        showSeats();
    });

    shape_ = new QComboBox(this);
    shape_->setObjectName(QStringLiteral("tableShape"));
    shape_->setAccessibleName(tr("Shape"));
    for (const ShapeChoice& c : kShapes)
        shape_->addItem(tr(c.label), QString::fromLatin1(c.code));
    shape_->setCurrentIndex(shape_->findData(fp::pickerShape(table_)));
    form->addRow(tr("Shape"), shape_);
    // activated fires only when the user picks an item, so setting the starting index above does
    // not touch the table.
    connect(shape_, &QComboBox::activated, this,
            [this](int index) { fp::chooseShape(table_, shape_->itemData(index).toString()); });

    reserve_ = new QCheckBox(tr("Keep for guests I choose (Seat everyone skips it)"), this);
    reserve_->setObjectName(QStringLiteral("tableReserved"));
    reserve_->setAccessibleName(reserve_->text());
    reserve_->setChecked(table_.isReserved());
    form->addRow(reserve_);
    connect(reserve_, &QCheckBox::toggled, this,
            [this](bool on) { fp::chooseReserved(table_, on); });

    moveMenu_ = new QMenu(this);
    moveMenu_->setObjectName(QStringLiteral("moveToSeat"));

    auto* heading = new QLabel(tr("Guests at this table"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addSpacing(6);
    column->addWidget(heading);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("tableGuests"));
    scroll->setAccessibleName(tr("Guests at this table"));
    scroll->setWidgetResizable(true);
    // The rows' buttons are the stops; the list around them is none.
    scroll->setFocusPolicy(Qt::NoFocus);
    guestList_ = new SeatList(scroll);
    guestList_->setObjectName(QStringLiteral("tableGuestList"));
    guestList_->setAccessibleName(tr("Guests at this table"));
    // The heading labels the list, so that a screen reader reads it with
    // the list and not as a loose line when the editor opens.
    heading->setBuddy(guestList_);
    // Kept so that SeatListAccessible can report the heading as the list's label.
    static_cast<SeatList*>(guestList_)->heading = heading;
    guestRows_ = new QVBoxLayout(guestList_);
    guestRows_->setContentsMargins(4, 4, 4, 4);
    // The stretch stays as the last item at all times; rows are inserted before it and
    // refreshGuests removes everything above it.
    guestRows_->addStretch(1);
    scroll->setWidget(guestList_);
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    delete_ = new QPushButton(tr("Delete table"), this);
    delete_->setObjectName(QStringLiteral("deleteTable"));
    QPalette red = delete_->palette();
    red.setColor(QPalette::ButtonText, kRed);
    delete_->setPalette(red);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelTable"));
    save_ = new QPushButton(tr("Save"), this);
    save_->setObjectName(QStringLiteral("saveTable"));
    // Return in a field saves; on a focused button it presses that button,
    // as everywhere on this desktop.
    save_->setDefault(true);
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);
    column->addLayout(buttons);

    connect(delete_, &QPushButton::clicked, this, &TableEditor::deleteTable);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &TableEditor::save);
    // Any change to the store, from this dialog's row buttons or from elsewhere, rebuilds the
    // guest rows.
    connect(&store_, &Store::changed, this, &TableEditor::refreshGuests);
    refreshGuests();
}

void TableEditor::save()
{
    std::optional<QString> note;
    // The lambda saves a fixed copy of the working table; saveTable may return a note, which is
    // passed on after the change has been made.
    const SeatTable working = table_;
    store_.change([&](Event& e) { note = saveTable(e, working); });
    if (note && onNote_)
        onNote_(*note);
    // accept closes the dialog after the save, whether or not a note came back.
    accept();
}

void TableEditor::deleteTable()
{
    const QUuid id = table_.id;
    // The table is removed at once, with no confirmation, and the dialog closes.
    store_.change([id](Event& e) { removeTable(e, id); });
    accept();
}

void TableEditor::refreshGuests()
{
    const Event e = store_.current().value_or(Event{});
    const std::optional<SeatTable> stored = table(e, table_.id);
    // Rows follow the stored seat count, not the unsaved stepper value; a negative count, or a
    // table no longer stored, gives no seat rows.
    const qint64 seats = stored ? std::max<qint64>(stored->seats, 0) : 0;

    // Each seat shows who holds it; a guest without a valid seat of their
    // own (from a damaged file, or a second guest on one number) is listed
    // after the seats, so that nobody at the table goes unseen.
    QHash<qint64, Guest> onSeat;
    QList<Guest> elsewhere;
    for (const Guest& g : guestsAt(e, table_.id)) {
        // The first guest found on a number takes that seat's row. Example: two guests on seat 2
        // of a 6-seat table give row 2 to the first of them; the second is listed after seat 6,
        // still showing 2. Seat 0, a number above the count, or no seat sends a guest to that list
        // too.
        if (g.seat && *g.seat >= 1 && *g.seat <= seats && !onSeat.contains(*g.seat))
            onSeat.insert(*g.seat, g);
        else
            elsewhere.append(g);
    }

    // The rows are rebuilt, so a row button that has the keyboard focus
    // (Space on "Lock", say) hands it on to its successor: the same button
    // of the same guest, or of the nearest guest from where the guest was.
    QString focusKind;
    QUuid focusGuest;
    int focusRow = -1;
    // Focus is remembered only when it is inside the guest list; from elsewhere, nothing is moved.
    if (QWidget* f = QApplication::focusWidget(); f && guestList_->isAncestorOf(f)) {
        focusKind = f->objectName();
        focusGuest = f->property(kGuestProperty).toUuid();
        focusRow = f->property(kRowProperty).toInt();
    }

    // Everything but the trailing stretch is removed. Widgets are hidden at once but deleted
    // later, since this can run while a row's own button is still handling the click that changed
    // the store.
    while (guestRows_->count() > 1) {
        QLayoutItem* item = guestRows_->takeAt(0);
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }

    // The lambdas below are kept by the buttons and run after this call returns, so they capture a
    // pointer to the store and the guest's id by value.
    Store* store = &store_;
    int at = 0;
    // `g` is null for an empty chair. Each row goes in at position `at`, so rows keep their order
    // above the stretch.
    const auto addRow = [&](qint64 number, const Guest* g) {
        auto* row = new SeatRow(guestList_);
        row->setObjectName(QStringLiteral("tableGuestRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        const QString seatText = QString::number(number);
        auto* label = new ElidedLabel(g ? QStringLiteral("%1. %2").arg(seatText, g->name)
                                        : tr("%1. empty").arg(seatText),
                                      row);
        label->setObjectName(QStringLiteral("tableGuestText"));
        label->setTextFormat(Qt::PlainText);
        label->setAccessibleName(g ? tr("Seat %1, %2").arg(seatText, g->name)
                                   : tr("Seat %1, empty").arg(seatText));
        if (g)
            label->setToolTip(g->name);
        line->addWidget(label, 1);
        // The row's place in the list, kept for the focus fallback when the same guest cannot be
        // found after a rebuild.
        const int rowIndex = at;
        if (g) {
            auto* move = new QPushButton(tr("Move"), row);
            move->setObjectName(QStringLiteral("moveGuest"));
            move->setAccessibleName(tr("Move %1 to another seat").arg(g->name));
            auto* lock = new QPushButton(g->locked ? tr("Unlock") : tr("Lock"), row);
            lock->setObjectName(QStringLiteral("lockGuest"));
            lock->setAccessibleName(lock->text() + QLatin1Char(' ') + g->name);
            auto* remove = new QPushButton(tr("Remove"), row);
            remove->setObjectName(QStringLiteral("removeGuest"));
            remove->setAccessibleName(remove->text() + QLatin1Char(' ') + g->name);
            line->addWidget(move);
            line->addWidget(lock);
            line->addWidget(remove);
            const QUuid id = g->id;
            for (QPushButton* b : {move, lock, remove}) {
                b->setProperty(kGuestProperty, id);
                b->setProperty(kRowProperty, rowIndex);
            }
            // The menu is filled when Move is clicked, so it reflects the seats as they are at
            // that moment.
            connect(move, &QPushButton::clicked, this, [this, id, move] {
                fillMoveMenu(id);
                moveMenu_->popup(move->mapToGlobal(QPoint(0, move->height())));
            });
            // Lock changes the store at once; the resulting change signal rebuilds the rows with
            // the button reading the other way.
            connect(lock, &QPushButton::clicked, this,
                    [store, id] { store->change([id](Event& ev) { toggleLock(ev, id); }); });
            connect(remove, &QPushButton::clicked, this, [this, store, id] {
                changeAnnounced(*store, this, [id](Event& ev) { unseat(ev, id); });
            });
        }
        guestRows_->insertWidget(at++, row);
    };
    // Seat rows come first, 1 to the count, then the guests without a seat row of their own, each
    // shown with their seat number or 0 when they have none.
    for (qint64 n = 1; n <= seats; ++n) {
        const auto g = onSeat.constFind(n);
        addRow(n, g == onSeat.cend() ? nullptr : &*g);
    }
    for (const Guest& g : std::as_const(elsewhere))
        addRow(g.seat.value_or(0), &g);

    // New rows would come after "Save" in the Tab order; they sit above it.
    QWidget* previous = reserve_;
    // Tab goes from the reserve box through every row's buttons, row by row, then to Delete,
    // Cancel and Save.
    for (int i = 0; i < guestRows_->count(); ++i) {
        QWidget* row = guestRows_->itemAt(i)->widget();
        if (!row)
            continue;
        for (QPushButton* b : row->findChildren<QPushButton*>()) {
            setTabOrder(previous, b);
            previous = b;
        }
    }
    setTabOrder(previous, delete_);
    setTabOrder(delete_, cancel_);
    setTabOrder(cancel_, save_);

    if (focusKind.isEmpty())
        return;
    // The successor is chosen in turn: the same kind of button for the same guest; else the first
    // button of that kind at or below the old row; else the last such button; else Save. Example:
    // Remove pressed on row 4 removes that guest, so the Remove button now on row 4 takes the
    // focus, or the last Remove when row 4 was the last.
    const QList<QPushButton*> buttons = rowButtons(focusKind);
    QPushButton* next = nullptr;
    for (QPushButton* b : buttons) {
        if (b->property(kGuestProperty).toUuid() == focusGuest)
            next = b;
    }
    for (qsizetype i = 0; !next && i < buttons.size(); ++i) {
        if (buttons.at(i)->property(kRowProperty).toInt() >= focusRow)
            next = buttons.at(i);
    }
    if (!next && !buttons.isEmpty())
        next = buttons.last();
    if (next)
        next->setFocus(Qt::OtherFocusReason);
    else
        save_->setFocus(Qt::OtherFocusReason);
}

// Lists each of the stored table's seats except the guest's own, with occupied seats offering a
// swap. If the table is no longer stored the menu stays empty; a guest without a seat sees every
// seat.
void TableEditor::fillMoveMenu(const QUuid& guestId)
{
    moveMenu_->clear();
    const Event e = store_.current().value_or(Event{});
    const std::optional<SeatTable> stored = table(e, table_.id);
    if (!stored)
        return;
    std::optional<qint64> from;
    QString name;
    for (const Guest& g : e.guests) {
        if (g.id == guestId) {
            from = g.seat;
            name = g.name;
            break;
        }
    }
    moveMenu_->setTitle(tr("Move %1 to another seat").arg(name));
    for (qint64 n = 1; n <= stored->seats; ++n) {
        // The optional compares equal only when it holds this number, so a guest without a seat
        // skips nothing.
        if (n == from)
            continue;
        const std::optional<QUuid> holder = guestOnChair(e, stored->id, n);
        QString text = tr("Seat %1").arg(n);
        if (holder) {
            const auto other = std::find_if(e.guests.cbegin(), e.guests.cend(),
                                            [&](const Guest& g) { return g.id == *holder; });
            text = tr("Seat %1, swap with %2").arg(QString::number(n), other->name);
        }
        // A name may hold an ampersand, which a menu would take for a
        // shortcut mark.
        text.replace(u'&', QStringLiteral("&&"));
        // Each action keeps its guest and seat number, so the move applies to the seat chosen even
        // if the rows are rebuilt before it is picked.
        moveMenu_->addAction(text, this, [this, guestId, n] { moveGuest(guestId, n); });
    }
}

// The move's message is computed inside the change, from the changed event, and is passed on only
// when it is non-empty; focus then goes to the Move button of the moved guest among the rows
// present after the change.
void TableEditor::moveGuest(const QUuid& guestId, qint64 seatNo)
{
    QString message;
    const QUuid tableId = table_.id;
    changeAnnounced(store_, this, [&](Event& e) {
        message = dropOnChair(e, guestId, tableId, seatNo).message(e);
    });
    if (!message.isEmpty() && onNote_)
        onNote_(message);
    // The keyboard stays with the guest, on their new row.
    for (QPushButton* b : moveButtons()) {
        if (b->property(kGuestProperty).toUuid() == guestId)
            b->setFocus(Qt::OtherFocusReason);
    }
}

// At most one button of the given name is taken from each row; empty chairs have none, and the
// trailing stretch has no widget, so both are passed over.
QList<QPushButton*> TableEditor::rowButtons(const QString& objectName) const
{
    QList<QPushButton*> out;
    for (int i = 0; i < guestRows_->count(); ++i) {
        QWidget* row = guestRows_->itemAt(i)->widget();
        if (auto* b = row ? row->findChild<QPushButton*>(objectName) : nullptr)
            out.append(b);
    }
    return out;
}

QList<QPushButton*> TableEditor::lockButtons() const
{
    return rowButtons(QStringLiteral("lockGuest"));
}

QList<QPushButton*> TableEditor::removeButtons() const
{
    return rowButtons(QStringLiteral("removeGuest"));
}

QList<QPushButton*> TableEditor::moveButtons() const
{
    return rowButtons(QStringLiteral("moveGuest"));
}

// Returns each row's whole text, as in "3. Ada Lovelace" or "4. empty", not the elided text that
// is drawn.
QStringList TableEditor::guestRows() const
{
    QStringList out;
    for (int i = 0; i < guestRows_->count(); ++i) {
        QWidget* row = guestRows_->itemAt(i)->widget();
        if (row)
            out.append(row->findChild<QLabel*>(QStringLiteral("tableGuestText"))->text());
    }
    return out;
}

} // namespace tovelin

#include "table_editor.moc"
