/*
 * Shows a searchable list of people and reports the one picked. GuestChooserModel keeps every
 * person given and a list of indices of those currently shown. Typing in the field runs
 * GuestChooser::search, which rebuilds that index list and makes the first choosable row current.
 * A click, or Return in either the field or the list, goes through choose, which emits chosen only
 * for an enabled row with a non-null id. An event filter on both the field and the list handles
 * Return, Tab, Escape and the arrow keys itself, and focusAndTell announces each move between the
 * two.
 */
#include "ui/guests/guest_chooser.h"

#include "ui/common/announce.h"
#include "ui/common/spoken_list_view.h"
#include "ui/guests/guest_list_model.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

namespace tovelin {

namespace {

// The list's fixed height holds this many rows.
constexpr int kVisibleRows = 14;
constexpr int kWidth = 300;

} // namespace

class GuestChooserModel final : public QAbstractListModel
{
public:
    explicit GuestChooserModel(QList<GuestChooser::Person> people, QObject* parent)
        : QAbstractListModel(parent), people_(std::move(people))
    {
        // Every index is shown before any search has run.
        showAll();
    }

    void search(const QString& text)
    {
        // A reset rather than row inserts and removals, because the whole shown set can change at
        // once; the view loses its current row, which GuestChooser::search sets again.
        beginResetModel();
        if (text.isEmpty()) {
            showAll();
        } else {
            // shown_ holds indices into people_ in their original order, so filtering keeps the
            // given order: with three people of whom the first and third match, shown_ becomes {0,
            // 2}.
            shown_.clear();
            for (qsizetype i = 0; i < people_.size(); ++i) {
                if (textContains(people_.at(i).name, text))
                    shown_.append(i);
            }
        }
        endResetModel();
    }

    QUuid idAt(int row) const
    {
        // A row out of range gives a null QUuid, which choose ignores.
        return row >= 0 && row < shown_.size() ? people_.at(shown_.at(row)).id : QUuid();
    }

    bool enabledAt(int row) const
    {
        return row >= 0 && row < shown_.size() && people_.at(shown_.at(row)).enabled;
    }

    /// The first row from `row` on that can be chosen, or -1.
    int firstEnabledFrom(int row) const
    {
        // A negative start is treated as 0.
        for (int r = std::max(row, 0); r < shown_.size(); ++r) {
            if (enabledAt(r))
                return r;
        }
        return -1;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // A disabled row stays visible but has no flags, so it can be neither selected nor chosen.
        if (!enabledAt(index.row()))
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(shown_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= shown_.size())
            return {};
        const GuestChooser::Person& p = people_.at(shown_.at(index.row()));
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return p.text.isEmpty() ? p.name : p.text;
        if (role == Qt::DecorationRole && !p.icon.isNull())
            return p.icon;
        return {};
    }

private:
    void showAll()
    {
        // Resized first, then filled with 0 to n−1.
        shown_.resize(people_.size());
        for (qsizetype i = 0; i < people_.size(); ++i)
            shown_[i] = i;
    }

    QList<GuestChooser::Person> people_;
    QList<qsizetype> shown_;
};

GuestChooser::GuestChooser(QList<Person> people, const QString& accessibleName, QWidget* parent,
                           const QString& searchHint)
    : QWidget(parent), model_(new GuestChooserModel(std::move(people), this))
{
    setObjectName(QStringLiteral("guestChooser"));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("chooserSearch"));
    search_->setPlaceholderText(searchHint.isEmpty() ? tr("Search guests") : searchHint);
    search_->setAccessibleName(search_->placeholderText());
    search_->setClearButtonEnabled(true);

    // The search field keeps the keyboard while the list follows it.
    list_ = new SpokenListView(this);
    list_->setObjectName(QStringLiteral("chooserList"));
    list_->setAccessibleName(accessibleName);
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFocusPolicy(Qt::StrongFocus);
    // Each row is the font height plus 6 px; the list height is that times kVisibleRows plus the
    // frame at top and bottom.
    const int row = list_->fontMetrics().height() + 6;
    list_->setFixedSize(kWidth, row * kVisibleRows + 2 * list_->frameWidth());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    column->addWidget(search_);
    column->addWidget(list_);

    // Focus given to the chooser as a whole lands in the search field.
    setFocusProxy(search_);
    // Both children are filtered, so their keys are handled here before the surrounding menu sees
    // them.
    search_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(search_, &QLineEdit::textChanged, this, &GuestChooser::search);
    connect(list_, &QListView::clicked, this, &GuestChooser::choose);
    // Runs an empty search so that the first choosable row is current, and Return works before
    // anything is typed.
    search(QString());
}

QList<QUuid> GuestChooser::shownIds() const
{
    QList<QUuid> ids;
    ids.reserve(model_->rowCount());
    for (int r = 0; r < model_->rowCount(); ++r)
        ids << model_->idAt(r);
    return ids;
}

void GuestChooser::search(const QString& text)
{
    model_->search(text);
    // Return picks the first entry that can be chosen.
    const int first = model_->firstEnabledFrom(0);
    // When no row is enabled, the current index stays as the model reset left it.
    if (first >= 0)
        list_->setCurrentIndex(model_->index(first));
}

void GuestChooser::choose(const QModelIndex& index)
{
    if (!index.isValid() || !model_->enabledAt(index.row()))
        return;
    const QUuid id = model_->idAt(index.row());
    if (!id.isNull())
        Q_EMIT chosen(id);
}

bool GuestChooser::eventFilter(QObject* watched, QEvent* event)
{
    // Any event other than a key press passes through unchanged.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The menu around the chooser would take these keys for its own items;
    // here they move between the field and the list and pick a person.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        choose(list_->currentIndex());
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Two stops only: either key goes to the other one.
        focusAndTell(watched == search_ ? static_cast<QWidget*>(list_) : search_);
        return true;
    }
    if (key == Qt::Key_Escape) {
        Q_EMIT dismissed();
        return true;
    }
    // The key is consumed, so moving into the list does not also move the current row.
    if (watched == search_ && (key == Qt::Key_Down || key == Qt::Key_PageDown)) {
        list_->setFocus();
        return true;
    }
    // Up on the first row, or with no current row (row −1), returns to the field.
    if (watched == list_ && key == Qt::Key_Up && list_->currentIndex().row() <= 0) {
        search_->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GuestChooser::focusAndTell(QWidget* target)
{
    target->setFocus(Qt::TabFocusReason);
    const QModelIndex current = list_->currentIndex();
    const QString control = target == list_ ? tr("%1, list").arg(list_->accessibleName())
                                            : tr("%1, search field").arg(search_->accessibleName());
    QString row = tr("no match");
    if (current.isValid()) {
        row = tr("%1, %2 of %3")
                  .arg(current.data(Qt::AccessibleTextRole).toString())
                  .arg(current.row() + 1)
                  .arg(model_->rowCount());
    }
    // The menu holding the chooser is a window of its own, gone at the next
    // key; what is said belongs to the window it was opened from.
    QWidget* speaker = this;
    // Climbs out of popup windows. For example, a chooser in a menu opened from a dialog's button
    // ends on that button, whose window is the dialog.
    while (speaker->window()->windowType() == Qt::Popup && speaker->window()->parentWidget())
        speaker = speaker->window()->parentWidget();
    // Produces text such as "Add someone to sit with, list: no match".
    announce(speaker, tr("%1: %2").arg(control, row));
}

} // namespace tovelin
