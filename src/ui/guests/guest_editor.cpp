#include "ui/guests/guest_editor.h"

#include "model/text.h"
#include "rules/edits.h"
#include "rules/figures.h"
#include "rules/pair_edits.h"
#include "rules/seat_choices.h"
#include "rules/seating.h"
#include "store/store.h"
#include "ui/common/look.h"
#include "ui/common/spoken_value.h"
#include "ui/common/window_title.h"
#include "ui/guests/guest_chooser.h"
#include "ui/guests/guest_glyphs.h"
#include "ui/guests/guest_list_model.h"
#include "ui/guests/guest_lookup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace tovelin {

namespace {

constexpr int kMinimumWidth = 420;
constexpr int kMinimumHeight = 560;
// Up to this many people an add menu lists them as items; beyond, they are
// offered in a list with a search field.
constexpr qsizetype kPlainMenuLimit = 30;
// Room the window manager takes above and below the dialog (title bar,
// border) that the screen's free area does not leave out.
constexpr int kWindowFrame = 48;

// The other person of a pair, seen from the guest.
QUuid otherOf(const Apart& p, const QUuid& guestId)
{
    return p.a == guestId ? p.b : p.a;
}

const char* const kAddButtonNames[] = {"addApartButton", "addTogetherButton", "addNextToButton",
                                       "addRatherApartButton"};
const char* const kRowNames[] = {"apartRow", "togetherRow", "nextToRow", "ratherApartRow"};

// A section's title is reported as a heading: a plain label that labels
// nothing is read out by Orca with the dialog's title when it opens.
const QLatin1String kSectionTitle("sectionTitle");

QAccessibleInterface* headingFactory(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || label->objectName() != kSectionTitle)
        return nullptr;
    return new QAccessibleWidget(label, QAccessible::Heading);
}

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    static const bool headings = [] {
        QAccessible::installFactory(headingFactory);
        return true;
    }();
    Q_UNUSED(headings);
    // Named before it has a text: the text is told to the tools at once,
    // and the interface made then stays.
    auto* label = new QLabel(parent);
    label->setObjectName(kSectionTitle);
    label->setAccessibleName(text);
    label->setText(text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setContentsMargins(0, 10, 0, 2);
    return label;
}

} // namespace

QString GuestEditor::sectionName(Pairs which)
{
    switch (which) {
    case Pairs::apart:
        return tr("Keep apart from");
    case Pairs::together:
        return tr("Sit together with");
    case Pairs::nextTo:
        return tr("Sit next to");
    case Pairs::ratherApart:
        return tr("Rather not together with");
    }
    return QString();
}

QString GuestEditor::addText(Pairs which)
{
    switch (which) {
    case Pairs::apart:
        return tr("Add someone to keep apart from");
    case Pairs::together:
        return tr("Add someone to sit with");
    case Pairs::nextTo:
        return tr("Add someone to sit next to");
    case Pairs::ratherApart:
        return tr("Add someone to rather not sit with");
    }
    return QString();
}

QList<QComboBox*> GuestEditor::strengthPickers() const
{
    QList<QComboBox*> pickers;
    QVBoxLayout* rows = rows_[int(Pairs::together)];
    for (int i = 0; i < rows->count(); ++i) {
        if (QWidget* row = rows->itemAt(i)->widget())
            pickers << row->findChild<QComboBox*>(QStringLiteral("strengthPicker"));
    }
    return pickers;
}

GuestEditor::GuestEditor(Store& store, const Guest& guest, const QList<Apart>& apart,
                         QWidget* parent)
    : QDialog(parent), store_(store), guest_(guest)
{
    list(Pairs::apart) = apart;
    setObjectName(QStringLiteral("guestEditor"));
    setWindowTitle(guest.name.isEmpty() ? tr("Guest") : windowTitleText(guest.name));
    setModal(true);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // Wide enough that the fields beside the longest label stay roomy.
    resize(kMinimumWidth + 110, kMinimumHeight + 80);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        fitTo(screen->availableGeometry());

    auto* scroll = new QScrollArea(this);
    // Tab goes from field to field, and the area scrolls to each; the area
    // itself would be a stop with nothing to say.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);

    form_ = new QFormLayout;
    form_->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form_->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    name_ = addField(tr("Name"), guest.name, "nameField");
    group_ = addField(tr("Group or household"), guest.group, "groupField");
    meal_ = addField(tr("Meal choice"), guest.meal, "mealField");
    note_ = addField(tr("Note"), guest.note, "noteField");

    reply_ = new QComboBox(page);
    reply_->setObjectName(QStringLiteral("replyPicker"));
    reply_->setAccessibleName(tr("Reply"));
    reply_->addItem(tr("No reply yet"), int(Reply::Kind::none));
    for (const Reply::Kind kind : {Reply::Kind::yes, Reply::Kind::maybe, Reply::Kind::no})
        reply_->addItem(rsvpLabel(kind), int(kind));
    // A reply outside the four (from an older file, say) shows no choice
    // and is kept unless the user picks one.
    reply_->setCurrentIndex(reply_->findData(int(guest.rsvp.kind())));
    speakComboValue(reply_);
    auto* replyLabel = new QLabel(tr("Reply"), page);
    replyLabel->setBuddy(reply_);
    form_->addRow(replyLabel, reply_);

    side_ = addField(tr("Side (for example Bride, Groom, Company)"), guest.side, "sideField");
    dietary_ = addField(tr("Dietary needs or allergies"), guest.dietary, "dietaryField");
    contact_ = addField(tr("Phone or e-mail"), guest.contact, "contactField");

    const Event now = store_.current().value_or(Event{});
    const std::optional<SeatTable> at = table(now, guest.tableID);
    place_ =
        new QLabel(at ? GuestListModel::placeText(at->name, guest.seat) : tr("Not seated"), page);
    place_->setObjectName(QStringLiteral("placeLabel"));
    place_->setTextFormat(Qt::PlainText);
    place_->setAccessibleName(tr("Table"));
    auto* placeTitle = new QLabel(tr("Table"), page);
    placeTitle->setBuddy(place_);
    form_->addRow(placeTitle, place_);
    if (at) {
        // Only seats nobody holds are offered, besides the guest's own: a
        // swap with someone is a drop on their chair, not a form field.
        seat_ = new QComboBox(page);
        seat_->setObjectName(QStringLiteral("seatPicker"));
        seat_->setAccessibleName(tr("Seat"));
        for (const qint64 n : seatsAtOwnTable(now, guest.id))
            seat_->addItem(tr("Seat %1").arg(n), n);
        seat_->setCurrentIndex(guest.seat ? seat_->findData(*guest.seat) : -1);
        speakComboValue(seat_);
        auto* seatTitle = new QLabel(tr("Seat"), page);
        seatTitle->setBuddy(seat_);
        form_->addRow(seatTitle, seat_);
    }

    child_ = new QCheckBox(tr("Child"), page);
    child_->setObjectName(QStringLiteral("childSwitch"));
    child_->setChecked(guest.child);
    form_->addRow(child_);
    arrived_ = new QCheckBox(tr("Arrived (check-in)"), page);
    arrived_->setObjectName(QStringLiteral("arrivedSwitch"));
    arrived_->setChecked(guest.arrived);
    form_->addRow(arrived_);
    if (guest.tableID) {
        locked_ = new QCheckBox(tr("Locked to this seat (Seat everyone leaves it)"), page);
        locked_->setObjectName(QStringLiteral("lockSwitch"));
        locked_->setChecked(guest.locked);
        form_->addRow(locked_);
    }
    for (QCheckBox* box : {child_, arrived_, locked_}) {
        if (box)
            box->setAccessibleName(box->text());
    }

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(form_);

    const auto addSection = [&](Pairs which, const QString& title, const QString& addText,
                                const char* name) {
        column->addWidget(sectionTitle(title, page));
        auto* rows = new QVBoxLayout;
        rows->setSpacing(4);
        column->addLayout(rows);
        auto* button = new QPushButton(addText, page);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(addText);
        button->setAutoDefault(false);
        auto* menu = new QMenu(button);
        button->setMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, [this, which] { fillAddMenu(which); });
        auto* buttonRow = new QHBoxLayout;
        buttonRow->addWidget(button);
        buttonRow->addStretch(1);
        column->addLayout(buttonRow);
        addButtons_[int(which)] = button;
        rows_[int(which)] = rows;
        addMenus_[int(which)] = menu;
    };
    for (const Pairs which : {Pairs::apart, Pairs::together, Pairs::nextTo, Pairs::ratherApart})
        addSection(which, sectionName(which), addText(which), kAddButtonNames[int(which)]);
    if (const auto e = store_.current()) {
        for (const auto& [which, stored] : {std::pair{Pairs::nextTo, &e->nextTo},
                                            std::pair{Pairs::ratherApart, &e->ratherApart}}) {
            for (const Apart& p : *stored) {
                if (p.a == guest_.id || p.b == guest_.id)
                    list(which).append(p);
            }
        }
    }
    column->addStretch(1);

    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    save_ = new QPushButton(tr("Save"), this);
    save_->setObjectName(QStringLiteral("saveButton"));
    // Return in a field saves; on a focused button it presses that button,
    // as everywhere on this desktop.
    save_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(save_);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scroll, 1);
    outer->addLayout(buttons);

    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &GuestEditor::save);
    connect(name_, &QLineEdit::textChanged, this, &GuestEditor::updateSave);
    updateSave();
    for (const Pairs which : {Pairs::apart, Pairs::together, Pairs::nextTo, Pairs::ratherApart})
        showPairs(which);
    name_->setFocus();
}

void GuestEditor::fitTo(const QRect& room)
{
    // At a large scale the form is taller than the screen; it scrolls, and
    // the dialog stays short enough to keep Save and Cancel on the screen.
    const int height = room.height() - kWindowFrame;
    setMinimumHeight(std::max(0, std::min(kMinimumHeight, height)));
    if (this->height() > height)
        resize(width(), std::max(minimumHeight(), height));
}

QLineEdit* GuestEditor::addField(const QString& label, const QString& text, const char* name)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(label);
    auto* title = new QLabel(label);
    title->setBuddy(field);
    form_->addRow(title, field);
    return field;
}

Guest GuestEditor::workingGuest() const
{
    Guest g = guest_;
    g.name = name_->text();
    g.group = group_->text();
    g.meal = meal_->text();
    g.note = note_->text();
    if (reply_->currentIndex() >= 0)
        g.rsvp = Reply::Kind(reply_->currentData().toInt());
    g.side = side_->text();
    g.dietary = dietary_->text();
    g.contact = contact_->text();
    g.child = child_->isChecked();
    g.arrived = arrived_->isChecked();
    if (locked_)
        g.locked = locked_->isChecked();
    return g;
}

void GuestEditor::updateSave()
{
    // A name of nothing but blanks or line breaks would be saved as no name.
    save_->setEnabled(!trimText(name_->text()).isEmpty());
}

void GuestEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    QList<Apart>& together = list(Pairs::together);
    together.clear();
    if (const auto e = store_.current()) {
        for (const Apart& p : e->together) {
            if (p.a == guest_.id || p.b == guest_.id)
                together.append(p);
        }
    }
    showPairs(Pairs::together);
}

void GuestEditor::showPairs(Pairs which)
{
    QVBoxLayout* rows = rows_[int(which)];
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    const Event e = store_.current().value_or(Event{});
    QWidget* page = rows->parentWidget();
    const QList<Apart> shown = pairs(which);
    for (const Apart& pair : shown) {
        const Guest* other = findGuest(e, otherOf(pair, guest_.id));
        const QString name = other ? other->name : QString();

        auto* row = new QWidget(page);
        row->setObjectName(QString::fromLatin1(kRowNames[int(which)]));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        auto* block = new QVBoxLayout;
        block->setSpacing(1);
        auto* nameLabel = new QLabel(name, row);
        nameLabel->setObjectName(QStringLiteral("pairName"));
        nameLabel->setTextFormat(Qt::PlainText);
        block->addWidget(nameLabel);
        QString described = name;
        // The warning compares the table the guest had when the dialog
        // opened with where the other person sits now.
        if (which == Pairs::apart && guest_.tableID && other && other->tableID == guest_.tableID) {
            auto* warning = new QWidget(row);
            warning->setObjectName(QStringLiteral("sameTableWarning"));
            auto* warn = new QHBoxLayout(warning);
            warn->setContentsMargins(0, 0, 0, 0);
            warn->setSpacing(4);
            auto* text = new QLabel(tr("Sits at the same table"), warning);
            text->setFont(styledFont(font(), TextStyle::caption));
            QPalette pal = text->palette();
            pal.setColor(QPalette::WindowText, kRed);
            text->setPalette(pal);
            const int size = QFontMetrics(text->font()).height();
            auto* icon = new QLabel(warning);
            icon->setPixmap(guestGlyph(GuestGlyph::warning, kRed, size, devicePixelRatioF()));
            icon->setAccessibleName(tr("Warning"));
            warn->addWidget(icon);
            warn->addWidget(text);
            warn->addStretch(1);
            warning->setAccessibleName(text->text());
            block->addWidget(warning);
            described += QStringLiteral(", ") + text->text();
        }
        line->addLayout(block);
        line->addStretch(1);
        if (which == Pairs::together) {
            auto* strength = new QComboBox(row);
            strength->setObjectName(QStringLiteral("strengthPicker"));
            strength->addItem(tr("Must"), true);
            strength->addItem(tr("Would like"), false);
            strength->setCurrentIndex(pair.isMust() ? 0 : 1);
            strength->setAccessibleName(tr("How much it matters"));
            strength->setAccessibleDescription(name);
            // A picker reads out its choice, and its label says whose it
            // is: the person's name.
            nameLabel->setBuddy(strength);
            line->addWidget(strength, 0, Qt::AlignVCenter);
            connect(strength, &QComboBox::activated, this, [this, pair, strength] {
                const bool must = strength->currentData().toBool();
                for (Apart& p : list(Pairs::together)) {
                    if (p.a == pair.a && p.b == pair.b)
                        p.strength = chosenStrength(p, must);
                }
            });
        }
        auto* remove = new QPushButton(tr("Remove"), row);
        remove->setObjectName(QStringLiteral("removeButton"));
        remove->setAccessibleName(tr("Remove"));
        remove->setAccessibleDescription(described);
        line->addWidget(remove, 0, Qt::AlignVCenter);
        rows->addWidget(row);

        connect(remove, &QPushButton::clicked, this, [this, which, pair, remove] {
            const bool hadFocus = focusWidget() == remove;
            const qsizetype at = removeButtons(which).indexOf(remove);
            // The strength may have changed since the row was made; the row
            // stands for the two guests in this order.
            list(which).removeIf([&](const Apart& p) { return p.a == pair.a && p.b == pair.b; });
            showPairs(which);
            if (!hadFocus)
                return;
            // The button goes with its row; the keyboard stays in the list,
            // on the row that took its place, or on the add button.
            const QList<QPushButton*> left = removeButtons(which);
            if (!left.isEmpty())
                left.at(std::min(at, left.size() - 1))->setFocus(Qt::TabFocusReason);
            else
                addButtons_[int(which)]->setFocus(Qt::TabFocusReason);
        });
    }
    updateTabOrder();
}

void GuestEditor::updateTabOrder()
{
    // The fields are made in their rows' order but reach the dialog in
    // another (the picker and the switches first), and rows come and go
    // after the buttons below them were made; Tab still walks the form from
    // top to bottom.
    if (!save_)
        return;
    QList<QWidget*> chain{name_, group_, meal_, note_, reply_, side_, dietary_, contact_};
    if (seat_)
        chain << seat_;
    chain << child_ << arrived_;
    if (locked_)
        chain << locked_;
    for (const Pairs which : {Pairs::apart, Pairs::together, Pairs::nextTo, Pairs::ratherApart}) {
        QVBoxLayout* rows = rows_[int(which)];
        if (!rows)
            continue;
        for (int i = 0; i < rows->count(); ++i) {
            QWidget* row = rows->itemAt(i)->widget();
            if (!row)
                continue;
            if (auto* strength = row->findChild<QComboBox*>(QStringLiteral("strengthPicker")))
                chain << strength;
            chain << row->findChild<QPushButton*>(QStringLiteral("removeButton"));
        }
        chain << addButtons_[int(which)];
    }
    chain << cancel_ << save_;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

QList<QPushButton*> GuestEditor::removeButtons(Pairs which) const
{
    QList<QPushButton*> buttons;
    QVBoxLayout* rows = rows_[int(which)];
    for (int i = 0; i < rows->count(); ++i) {
        if (QWidget* row = rows->itemAt(i)->widget())
            buttons << row->findChild<QPushButton*>(QStringLiteral("removeButton"));
    }
    return buttons;
}

void GuestEditor::fillAddMenu(Pairs which)
{
    QMenu* menu = addMenus_[int(which)];
    menu->clear();
    const Event e = store_.current().value_or(Event{});
    const QList<Apart>& current = pairs(which);
    QSet<QUuid> paired;
    for (const Apart& p : current) {
        if (p.a == guest_.id)
            paired.insert(p.b);
        if (p.b == guest_.id)
            paired.insert(p.a);
    }
    QList<Guest> candidates;
    for (const Guest& g : e.guests) {
        if (g.id != guest_.id && !paired.contains(g.id))
            candidates.append(g);
    }
    std::stable_sort(candidates.begin(), candidates.end(), byName);
    const auto add = [this, which](const QUuid& otherId) {
        list(which).append(Apart{guest_.id, otherId});
        showPairs(which);
    };
    if (candidates.size() <= kPlainMenuLimit) {
        for (const Guest& g : candidates) {
            const QUuid otherId = g.id;
            menu->addAction(menuText(g.name), this, [add, otherId] { add(otherId); });
        }
        return;
    }
    // A menu item per guest of a large event would fill the screen many
    // times over; the same people, in the same order, go into a list the
    // user can search.
    QList<GuestChooser::Person> people;
    people.reserve(candidates.size());
    for (const Guest& g : std::as_const(candidates))
        people.append({g.id, g.name});
    auto* chooser = new GuestChooser(std::move(people), addText(which), menu);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(chooser);
    menu->addAction(action);
    connect(chooser, &GuestChooser::chosen, this, [menu, add](const QUuid& otherId) {
        menu->close();
        add(otherId);
    });
    // Typing goes straight into the search once the menu is up.
    QTimer::singleShot(0, chooser, [chooser] { chooser->searchField()->setFocus(); });
}

GuestChooser* GuestEditor::chooser(Pairs which) const
{
    return addMenus_[int(which)]->findChild<GuestChooser*>();
}

QMenu* GuestEditor::addMenu(Pairs which)
{
    fillAddMenu(which);
    return addMenus_[int(which)];
}

void GuestEditor::save()
{
    if (trimText(name_->text()).isEmpty())
        return;
    const Guest edited = workingGuest();
    const GuestPairs pairs{list(Pairs::apart), list(Pairs::together), list(Pairs::nextTo),
                           list(Pairs::ratherApart)};
    std::optional<qint64> chosenSeat;
    if (seat_ && seat_->currentIndex() >= 0)
        chosenSeat = seat_->currentData().toLongLong();
    store_.change([&](Event& e) {
        applyGuestEdit(e, edited, pairs);
        // A seat taken by someone else since the dialog opened stays theirs.
        if (chosenSeat && chosenSeat != guest_.seat)
            moveToFreeSeat(e, edited.id, *chosenSeat);
    });
    accept();
}

} // namespace tovelin
