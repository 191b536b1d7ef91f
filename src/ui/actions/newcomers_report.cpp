/*
 * Builds a modal report of a "Seat Newcomers" run. The caller's lines go into a read-only list
 * view, with a heading that counts them and a note that appears only when some guests were left
 * without a seat. "Print" accepts the dialog and then emits `printRequested`. "Close" rejects it.
 */
#include "ui/actions/newcomers_report.h"

#include "rules/seat_everyone_message.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace tovelin {

namespace {

/// Room for a long name and two places on one line.
constexpr int kMinimumWidth = 460;

} // namespace

NewcomersReport::NewcomersReport(const QStringList& lines, qint64 left, QWidget* window)
    : QDialog(window)
{
    setObjectName(QStringLiteral("newcomersReport"));
    setWindowTitle(tr("Seat Newcomers"));
    setAccessibleName(windowTitle());
    setMinimumWidth(kMinimumWidth);

    auto* layout = new QVBoxLayout(this);
    // One line gets its own wording; otherwise `%n` takes the count, so 3 lines read "3 guests
    // seated or moved:".
    heading_ =
        new QLabel(lines.size() == 1 ? tr("1 guest seated or moved:")
                                     : tr("%n guests seated or moved:", nullptr, int(lines.size())),
                   this);
    heading_->setObjectName(QStringLiteral("newcomersHeading"));
    heading_->setWordWrap(true);
    layout->addWidget(heading_);

    model_ = new QStringListModel(lines, this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("newcomersMoves"));
    list_->setAccessibleName(tr("Guests seated or moved"));
    list_->setModel(model_);
    // The lines are a report and must not be edited in place.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    // The heading's mnemonic moves focus to the list.
    heading_->setBuddy(list_);
    layout->addWidget(list_);

    // With `left` at zero or below, the note has no text and is hidden.
    left_ = new QLabel(left > 0 ? seatEveryoneMessage(left) : QString(), this);
    left_->setObjectName(QStringLiteral("newcomersLeft"));
    left_->setWordWrap(true);
    left_->setVisible(left > 0);
    layout->addWidget(left_);

    auto* buttons = new QDialogButtonBox(this);
    print_ = new QPushButton(tr("Print place cards for these guests"), this);
    print_->setObjectName(QStringLiteral("newcomersPrintCards"));
    print_->setAccessibleName(print_->text());
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("newcomersClose"));
    close_->setAccessibleName(close_->text());
    buttons->addButton(print_, QDialogButtonBox::ActionRole);
    buttons->addButton(close_, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Return closes the report rather than starting to print.
    close_->setDefault(true);

    connect(print_, &QPushButton::clicked, this, [this] {
        // The print dialog comes next, over the main window: this list has
        // said what it had to say.
        accept();
        Q_EMIT printRequested();
    });
    connect(close_, &QPushButton::clicked, this, &NewcomersReport::reject);
}

QStringList NewcomersReport::lines() const
{
    // Returns the model's own copy of the lines given to the constructor.
    return model_->stringList();
}

} // namespace tovelin
