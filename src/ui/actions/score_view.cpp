/*
 * Shows the seating score of the store's current event as a tree: one top row per line of
 * `scoreReport`, with its faults as children. Each row keeps the ids of its guests in
 * `kGuestsRole`, and a click or activation emits `guestsChosen` with them. The group switch writes
 * into the event through `store_.change`; store changes redraw the view only while it is visible,
 * and `showEvent` redraws it on each showing. Because `refresh` deletes and rebuilds every item,
 * the expanded lines are kept by line id in `expanded_`, and the current row by its top-level
 * index.
 */
#include "ui/actions/score_view.h"

#include "rules/pair_edits.h"
#include "store/store.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tovelin {

namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 480;
// A role of its own, beside `kGuestsRole`, so a top row can hold both its line id and its guests
// in the same column.
constexpr int kLineRole = Qt::UserRole + 2;

// `kColumns` is the count of the columns before it and sets the tree's column count.
enum Column { kWhat, kCount, kWeight, kPoints, kColumns };

} // namespace

ScoreView::ScoreView(Store& store, QWidget* parent) : QDialog(parent), store_(store)
{
    setObjectName(QStringLiteral("scoreView"));
    setWindowTitle(tr("Seating Score"));
    // Beside the plan while the user moves guests, so it is not modal.
    setModal(false);
    resize(kWidth, kHeight);

    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("scoreTotal"));
    QFont big = total_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    total_->setFont(big);
    total_->setTextFormat(Qt::PlainText);

    weights_ = new QLabel(this);
    weights_->setObjectName(QStringLiteral("scoreExplained"));
    weights_->setWordWrap(true);
    weights_->setTextFormat(Qt::PlainText);
    weights_->setText(tr("Each fault costs its weight in points; 100 means nothing is wrong, "
                         "0 that every rule, wish and guest goes unmet."));
    weights_->setAccessibleName(weights_->text());

    lines_ = new QTreeWidget(this);
    lines_->setObjectName(QStringLiteral("scoreLines"));
    lines_->setAccessibleName(tr("Faults"));
    lines_->setColumnCount(kColumns);
    lines_->setHeaderLabels({tr("Fault"), tr("Count"), tr("Weight"), tr("Points")});
    // The fault text takes all the spare width, and the three number columns are only as wide as
    // their contents.
    lines_->header()->setStretchLastSection(false);
    lines_->header()->setSectionResizeMode(kWhat, QHeaderView::Stretch);
    for (const int c : {kCount, kWeight, kPoints})
        lines_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    lines_->setUniformRowHeights(true);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);

    groups_ = new QCheckBox(tr("Keep groups together"), this);
    groups_->setObjectName(QStringLiteral("groupsTogetherSwitch"));
    groups_->setAccessibleName(groups_->text());
    groups_->setToolTip(tr("Guests of one group or household would like to sit at one table"));

    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setAccessibleName(close_->text());
    // Close does not become the dialog's default button, so Return pressed in the tree activates a
    // row rather than closing the dialog.
    close_->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(groups_);
    bottom->addStretch(1);
    bottom->addWidget(close_);

    auto* column = new QVBoxLayout(this);
    column->addWidget(total_);
    column->addWidget(weights_);
    column->addWidget(lines_, 1);
    column->addLayout(bottom);

    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    // `clicked` comes only from the user, so the `setChecked` in `refresh` does not write the
    // value back into the store.
    connect(groups_, &QCheckBox::clicked, this,
            [this](bool on) { store_.change([&](Event& e) { setGroupsTogether(e, on); }); });
    connect(lines_, &QTreeWidget::itemClicked, this, &ScoreView::itemChosen);
    connect(lines_, &QTreeWidget::itemActivated, this, &ScoreView::itemChosen);
    // Kept by line id rather than by item, because the items are replaced on every refresh.
    connect(lines_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        expanded_.insert(item->data(kWhat, kLineRole).toInt());
    });
    connect(lines_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        expanded_.remove(item->data(kWhat, kLineRole).toInt());
    });
    // Hidden, it waits: the next showing draws the plan as it is then.
    connect(&store_, &Store::changed, this, [this] {
        if (isVisible())
            refresh();
    });
    refresh();
}

void ScoreView::showEvent(QShowEvent* event)
{
    refresh();
    QDialog::showEvent(event);
}

void ScoreView::refresh()
{
    const std::optional<Event> e = store_.current();
    groups_->setEnabled(e.has_value());
    groups_->setChecked(e && e->keepsGroupsTogether());
    // The row the keyboard is on stays where it is when the plan changes.
    const int currentRow = [&] {
        QTreeWidgetItem* at = lines_->currentItem();
        if (!at)
            return -1;
        QTreeWidgetItem* top = at->parent() ? at->parent() : at;
        return lines_->indexOfTopLevelItem(top);
    }();

    // Repainting is paused while the tree is cleared and rebuilt, and turned back on at both
    // exits.
    lines_->setUpdatesEnabled(false);
    lines_->clear();
    if (!e) {
        total_->setText(tr("No event selected"));
        total_->setAccessibleName(total_->text());
        lines_->setUpdatesEnabled(true);
        return;
    }
    const ScoreReport report = scoreReport(*e);
    total_->setText(scoreTotalText(report));
    total_->setAccessibleName(total_->text());

    QList<QTreeWidgetItem*> tops;
    for (const ScoreReportLine& line : report.lines) {
        auto* top = new QTreeWidgetItem(
            QStringList{scoreLineTitle(line.line), QString::number(line.count),
                        QString::number(line.weight), QString::number(line.points())});
        top->setData(kWhat, kLineRole, int(line.line));
        for (const int c : {kCount, kWeight, kPoints})
            top->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // `all` gathers the guests of every fault for the top row, and `rest` those of the faults
        // past the limit. With 520 faults, 500 get rows of their own and a "20 more" row selects
        // the guests of the other 20. The lists are appended as they are, so a guest in two faults
        // appears twice.
        QList<QUuid> all;
        QList<QUuid> rest;
        QList<QTreeWidgetItem*> children;
        for (qsizetype i = 0; i < line.items.size(); ++i) {
            const ScoreItem& item = line.items.at(i);
            all += item.guests;
            if (i >= kShownFaults) {
                rest += item.guests;
                continue;
            }
            auto* child = new QTreeWidgetItem(QStringList{item.text});
            child->setData(kWhat, kGuestsRole, QVariant::fromValue(item.guests));
            child->setToolTip(kWhat, item.text);
            children.append(child);
        }
        if (line.items.size() > kShownFaults) {
            auto* more = new QTreeWidgetItem(
                QStringList{tr("%n more", nullptr, int(line.items.size() - kShownFaults))});
            more->setData(kWhat, kGuestsRole, QVariant::fromValue(rest));
            children.append(more);
        }
        top->setData(kWhat, kGuestsRole, QVariant::fromValue(all));
        top->addChildren(children);
        tops.append(top);
    }
    // Expanded only after the rows are added, as an item can be expanded only once it is in a
    // tree.
    lines_->addTopLevelItems(tops);
    for (QTreeWidgetItem* top : std::as_const(tops)) {
        if (expanded_.contains(top->data(kWhat, kLineRole).toInt()))
            top->setExpanded(true);
    }
    if (currentRow >= 0 && currentRow < tops.size())
        lines_->setCurrentItem(tops.at(currentRow), 0, QItemSelectionModel::NoUpdate);
    lines_->setUpdatesEnabled(true);
}

void ScoreView::itemChosen(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // A row with no guests emits nothing.
    const QList<QUuid> guests = item->data(kWhat, kGuestsRole).value<QList<QUuid>>();
    if (!guests.isEmpty())
        Q_EMIT guestsChosen(guests);
}

} // namespace tovelin
