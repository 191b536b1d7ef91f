#include "ui/shell/events_list.h"

#include "model/text.h"
#include "rules/pair_edits.h"
#include "store/store.h"
#include "ui/common/look.h"
#include "ui/icons/symbols.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace tovelin {

namespace {

constexpr int kRowPadding = 5;
constexpr int kRowIndent = 8;

// Marks a menu command that destroys something.
constexpr char kDestructive[] = "tovelinDestructive";

// A row is one line high: each line break or tab in a name is shown as a
// blank.
QString oneLine(const QString& name)
{
    // A Windows line break is one break, so one space.
    return singleLine(QString(name).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
}

// Two left-aligned lines: the name, and the counts in the caption size.
class EventRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        const QColor text =
            opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        QColor secondary = text;
        if (!selected)
            secondary.setAlphaF(0.6f);

        const QFont nameFont = opt.font;
        const QFont captionFont = styledFont(opt.font, TextStyle::caption);
        const QFontMetrics nameMetrics(nameFont);
        const QFontMetrics captionMetrics(captionFont);
        const QRect area = opt.rect.adjusted(kRowIndent, kRowPadding, -kRowIndent, -kRowPadding);

        painter->save();
        painter->setFont(nameFont);
        painter->setPen(text);
        const QString name = oneLine(index.data(Qt::DisplayRole).toString());
        painter->drawText(QRect(area.left(), area.top(), area.width(), nameMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          nameMetrics.elidedText(name, Qt::ElideRight, area.width()));
        painter->setFont(captionFont);
        painter->setPen(secondary);
        const QString detail = index.data(EventsList::kDetailRole).toString();
        painter->drawText(QRect(area.left(), area.top() + nameMetrics.height(), area.width(),
                                captionMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          captionMetrics.elidedText(detail, Qt::ElideRight, area.width()));
        painter->restore();
    }

    // The full name as a tooltip, for a name the row has to cut short.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString name = index.data(Qt::DisplayRole).toString();
        const int room = option.rect.width() - 2 * kRowIndent;
        if (QFontMetrics(option.font).horizontalAdvance(oneLine(name)) > room) {
            QToolTip::showText(event->globalPos(),
                               Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal), view,
                               option.rect);
        } else {
            QToolTip::hideText();
        }
        return true;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const QFontMetrics nameMetrics(option.font);
        const QFontMetrics captionMetrics(styledFont(option.font, TextStyle::caption));
        return {120, kRowPadding + nameMetrics.height() + captionMetrics.height() + kRowPadding};
    }
};

// A right click opens the context menu of the row under the pointer and
// leaves the selection where it is: renaming or deleting another event must
// not switch the plan on screen. From the keyboard, the Menu key and
// Shift+F10 open the menu of the current row.
class EventRows final : public QListWidget
{
public:
    using QListWidget::QListWidget;

    /// Opens the current row's menu for the keyboard.
    std::function<void()> keyboardMenu = [] {};

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool shiftF10 =
            event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
        if (shiftF10 || (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)) {
            event->accept();
            keyboardMenu();
            return;
        }
        QListWidget::keyPressEvent(event);
    }

    bool event(QEvent* event) override
    {
        // Some platforms turn the Menu key into a menu request at the
        // pointer, which may be over another row or none.
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse) {
            event->accept();
            keyboardMenu();
            return true;
        }
        return QListWidget::event(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            event->accept();
            return;
        }
        QListWidget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            event->accept();
            return;
        }
        QListWidget::mouseReleaseEvent(event);
    }
};

// Draws a destructive command's text in red, as desktop menus mark such
// commands; highlighted, it takes the highlight's text colour like the rest.
class CommandMenu final : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenu::initStyleOption(option, action);
        if (!action || !action->property(kDestructive).toBool() || !action->isEnabled())
            return;
        const QColor red = readableOn(kRedText, option->palette.color(QPalette::Window));
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            option->palette.setColor(role, red);
    }
};

QLabel* sectionHeader(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = styledFont(label->font(), TextStyle::caption);
    f.setBold(true);
    label->setFont(f);
    QPalette pal = label->palette();
    QColor c = pal.color(QPalette::WindowText);
    c.setAlphaF(0.6f);
    pal.setColor(QPalette::WindowText, c);
    label->setPalette(pal);
    label->setContentsMargins(kRowIndent, 6, kRowIndent, 2);
    return label;
}

} // namespace

EventsList::EventsList(Store& store, QWidget* parent) : QWidget(parent), store_(store)
{
    setObjectName(QStringLiteral("eventsList"));

    // Like a sidebar list, the rows and the add section scroll as one.
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    // The window settles its size after the first frame; keep the selected
    // row in sight while it does.
    scroll->viewport()->installEventFilter(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The rows, the field and the buttons take the keyboard; the area
    // around them would be a silent stop for Tab.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    // A sidebar sits on a slightly darker panel than the plan beside it.
    QPalette sidebar = scroll->palette();
    sidebar.setColor(QPalette::Window, sidebar.color(QPalette::Window).darker(104));
    scroll->setPalette(sidebar);
    scroll->viewport()->setAutoFillBackground(true);

    header_ = sectionHeader(tr("Events"), content);

    rows_ = new EventRows(content);
    rows_->setObjectName(QStringLiteral("eventRows"));
    rows_->setAccessibleName(tr("Events"));
    rows_->setItemDelegate(new EventRowDelegate(rows_));
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setUniformItemSizes(true);
    rows_->setFrameShape(QFrame::NoFrame);
    rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    rows_->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette listPalette = rows_->palette();
    listPalette.setColor(QPalette::Base, Qt::transparent);
    rows_->setPalette(listPalette);

    newName_ = new QLineEdit(content);
    newName_->setObjectName(QStringLiteral("newEventName"));
    newName_->setPlaceholderText(tr("New event"));
    // Screen readers do not read a placeholder as the field's name.
    newName_->setAccessibleName(newName_->placeholderText());
    newName_->setClearButtonEnabled(false);
    newButton_ = new QPushButton(tr("New"), content);
    newButton_->setObjectName(QStringLiteral("newEventButton"));
    sampleButton_ = new QPushButton(tr("Open the sample wedding"), content);
    sampleButton_->setObjectName(QStringLiteral("sidebarSampleButton"));

    auto* addRow = new QHBoxLayout;
    addRow->setSpacing(6);
    addRow->addWidget(newName_, 1);
    addRow->addWidget(newButton_);

    auto* addSection = new QVBoxLayout;
    addSection->setContentsMargins(kRowIndent, 10, kRowIndent, 8);
    addSection->setSpacing(6);
    addSection->addLayout(addRow);
    auto* sampleRow = new QHBoxLayout;
    sampleRow->addWidget(sampleButton_);
    sampleRow->addStretch(1);
    addSection->addLayout(sampleRow);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(rows_);
    column->addLayout(addSection);
    column->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    connect(rows_, &QListWidget::itemSelectionChanged, this, &EventsList::selectionMoved);
    connect(rows_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QListWidgetItem* item = rows_->itemAt(pos);
        if (!item)
            return;
        QMenu* menu = contextMenuFor(rows_->row(item), this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(rows_->viewport()->mapToGlobal(pos));
    });
    static_cast<EventRows*>(rows_)->keyboardMenu = [this] { openMenuForCurrent(); };
    connect(newName_, &QLineEdit::returnPressed, this, &EventsList::addNewEvent);
    connect(newButton_, &QPushButton::clicked, this, &EventsList::addNewEvent);
    connect(sampleButton_, &QPushButton::clicked, this, [this] { store_.loadDemo(); });
    connect(&store_, &Store::changed, this, &EventsList::refresh);
    refresh();
}

QString EventsList::detailText(qsizetype guests, qsizetype tables)
{
    const QString g = guests == 1 ? tr("1 guest") : tr("%1 guests").arg(guests);
    const QString t = tables == 1 ? tr("1 table") : tr("%1 tables").arg(tables);
    return tr("%1, %2").arg(g, t);
}

void EventsList::refresh()
{
    syncing_ = true;
    const QList<Event>& events = store_.events();
    while (rows_->count() > events.size())
        delete rows_->takeItem(rows_->count() - 1);
    while (rows_->count() < events.size())
        rows_->addItem(new QListWidgetItem);

    const auto current = store_.currentID();
    int selectedRow = -1;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        QListWidgetItem* item = rows_->item(int(i));
        const QString detail = detailText(e.guests.size(), e.tables.size());
        item->setText(e.name);
        item->setData(kDetailRole, detail);
        item->setData(kIdRole, idText(e.id));
        item->setData(Qt::AccessibleTextRole, oneLine(e.name) + QStringLiteral(", ") + detail);
        if (selectedRow < 0 && current && e.id == *current)
            selectedRow = int(i);
    }
    if (selectedRow >= 0) {
        rows_->setCurrentRow(selectedRow, QItemSelectionModel::ClearAndSelect);
    } else {
        rows_->clearSelection();
        rows_->setCurrentItem(nullptr);
    }

    const bool any = !events.isEmpty();
    header_->setVisible(any);
    rows_->setVisible(any);
    const int rowHeight = any ? rows_->sizeHintForRow(0) : 0;
    rows_->setFixedHeight(rowHeight * int(events.size()) + 2 * rows_->frameWidth());
    syncing_ = false;
    // Once the new height is laid out.
    QTimer::singleShot(0, this, &EventsList::revealSelection);
}

void EventsList::revealSelection()
{
    QListWidgetItem* item = rows_->currentItem();
    if (!item || !item->isSelected() || !isVisible())
        return;
    // The rows' new height must have reached the scrolled content first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect r = rows_->visualItemRect(item);
    const QPoint topLeft = rows_->mapTo(scroll_->widget(), r.topLeft());
    // The section header stays in view above the first row.
    const int margin = item == rows_->item(0) ? topLeft.y() : 0;
    const int half = r.height() - r.height() / 2;
    scroll_->ensureVisible(topLeft.x(), topLeft.y() + r.height() / 2, 0, std::max(half, margin));
}

bool EventsList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &EventsList::revealSelection);
    return QWidget::eventFilter(watched, event);
}

void EventsList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, &EventsList::revealSelection);
}

void EventsList::selectionMoved()
{
    if (syncing_)
        return;
    const QList<QListWidgetItem*> selected = rows_->selectedItems();
    if (selected.isEmpty()) {
        // A sidebar always shows the store's selection; a click that only
        // cleared the highlight puts it back.
        refresh();
        return;
    }
    const auto id = parseId(selected.first()->data(kIdRole).toString());
    if (id && store_.currentID() != id)
        store_.setCurrentID(id);
}

QMenu* EventsList::contextMenuFor(int row, QWidget* parent)
{
    auto* menu = new CommandMenu(parent);
    QListWidgetItem* item = rows_->item(row);
    if (!item)
        return menu;
    const auto id = parseId(item->data(kIdRole).toString());
    if (!id)
        return menu;
    const QUuid eventId = *id;
    menu->addAction(tr("Rename..."), this, [this, eventId] { startRename(eventId); });
    QAction* remove =
        menu->addAction(tr("Delete"), this, [this, eventId] { store_.deleteEvent(eventId); });
    remove->setObjectName(QStringLiteral("deleteEvent"));
    remove->setProperty(kDestructive, true);
    // The theme's delete icon, or our bin in red where the theme has none.
    const QString themed = themeIconName(Symbol::trash);
    remove->setIcon(QIcon::hasThemeIcon(themed)
                        ? QIcon::fromTheme(themed)
                        : drawnSymbol(Symbol::trash, readableOn(kRedText, menu->palette().color(
                                                                              QPalette::Window))));
    menu->addSeparator();
    // The one setting an event has besides its name: whether the guests of
    // a group would like one table, which the seating score counts.
    bool keeps = true;
    for (const Event& e : store_.events()) {
        if (e.id == eventId) {
            keeps = e.keepsGroupsTogether();
            break;
        }
    }
    QAction* groups = menu->addAction(tr("Keep Groups Together"), this, [this, eventId](bool on) {
        if (store_.currentID() != eventId)
            store_.setCurrentID(eventId);
        store_.change([&](Event& e) { setGroupsTogether(e, on); });
    });
    groups->setObjectName(QStringLiteral("keepGroupsTogether"));
    groups->setCheckable(true);
    groups->setChecked(keeps);
    return menu;
}

void EventsList::openMenuForCurrent()
{
    QListWidgetItem* item = rows_->currentItem();
    if (!item)
        return;
    // The rows scroll with the whole sidebar, not in a view of their own.
    const QRect r = rows_->visualItemRect(item);
    const QPoint topLeft = rows_->mapTo(scroll_->widget(), r.topLeft());
    scroll_->ensureVisible(topLeft.x(), topLeft.y() + r.height() / 2, 0, r.height());
    QMenu* menu = contextMenuFor(rows_->row(item), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Below the row's name, where a screen magnifier is looking.
    menu->popup(rows_->viewport()->mapToGlobal(QPoint(r.left() + kRowIndent, r.bottom())));
}

void EventsList::startRename(const QUuid& id)
{
    QString name;
    bool found = false;
    for (const Event& e : store_.events()) {
        if (e.id == id) {
            name = e.name;
            found = true;
            break;
        }
    }
    if (!found || renameBox_)
        return;

    auto* box = new QDialog(window());
    box->setObjectName(QStringLiteral("renameEventBox"));
    box->setWindowTitle(tr("Rename the event"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto* title = new QLabel(tr("Rename the event"), box);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* field = new QLineEdit(name, box);
    field->setObjectName(QStringLiteral("renameField"));
    field->setPlaceholderText(tr("Name"));
    field->setAccessibleName(field->placeholderText());
    field->setMinimumWidth(260);
    field->selectAll();
    auto* buttons = new QDialogButtonBox(box);
    QPushButton* save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("renameSave"));
    save->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("renameCancel"));

    auto* layout = new QVBoxLayout(box);
    layout->addWidget(title);
    layout->addWidget(field);
    layout->addWidget(buttons);

    auto updateSave = [field, save] { save->setEnabled(!trimText(field->text()).isEmpty()); };
    connect(field, &QLineEdit::textChanged, save, updateSave);
    updateSave();
    connect(buttons, &QDialogButtonBox::accepted, box, [this, box, field, id] {
        // The button is disabled for blank text; Return is guarded the same way.
        if (trimText(field->text()).isEmpty())
            return;
        store_.rename(id, field->text());
        box->accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, box, &QDialog::reject);

    renameBox_ = box;
    box->open();
    field->setFocus();
}

void EventsList::addNewEvent()
{
    const QString name = newName_->text();
    store_.addEvent(name);
    newName_->clear();
}

} // namespace tovelin
