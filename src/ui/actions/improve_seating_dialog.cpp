/*
 * Holds the non-modal window of one seating search, switching it between two faces: showRunning
 * shows the bar and Stop, and showOutcome hides them and shows Close and, when allowed, Search
 * Longer. The running_ flag set by those two calls decides what Escape and the window's close
 * button do. Stop ends nothing here: it only emits stopRequested and waits, disabled, until the
 * caller reports the result through showOutcome. Progress arrives as a share of the search time
 * and is mapped onto a bar of 1000 steps.
 */
#include "ui/actions/improve_seating_dialog.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tovelin {

namespace {

/// Steps of the bar: fine enough that two seconds move it smoothly.
constexpr int kBarSteps = 1000;
/// Wide enough for the longest outcome on two lines.
constexpr int kMinimumWidth = 380;

} // namespace

ImproveSeatingDialog::ImproveSeatingDialog(QWidget* window) : QDialog(window)
{
    setObjectName(QStringLiteral("improveSeatingDialog"));
    setWindowTitle(tr("Improve Seating"));
    setAccessibleName(windowTitle());
    // The main window stays usable while the search runs.
    setModal(false);
    setMinimumWidth(kMinimumWidth);

    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("improveSeatingStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    layout->addWidget(status_);

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("improveSeatingProgress"));
    bar_->setAccessibleName(tr("Search progress"));
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
    layout->addWidget(bar_);

    auto* buttons = new QDialogButtonBox(this);
    stop_ = new QPushButton(tr("Stop"), this);
    stop_->setObjectName(QStringLiteral("improveSeatingStop"));
    stop_->setAccessibleName(stop_->text());
    stop_->setAccessibleDescription(tr("Ends the search and keeps the best seating found so far"));
    longer_ = new QPushButton(tr("Search Longer"), this);
    longer_->setObjectName(QStringLiteral("improveSeatingLonger"));
    longer_->setAccessibleName(longer_->text());
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("improveSeatingClose"));
    close_->setAccessibleName(close_->text());
    buttons->addButton(stop_, QDialogButtonBox::ActionRole);
    buttons->addButton(longer_, QDialogButtonBox::ActionRole);
    buttons->addButton(close_, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    // Disabled at once, so a second click, Escape or a window close sends no second stopRequested;
    // running_ stays true until showOutcome.
    connect(stop_, &QPushButton::clicked, this, [this] {
        stop_->setEnabled(false);
        status_->setText(tr("Stopping…"));
        Q_EMIT stopRequested();
    });
    connect(longer_, &QPushButton::clicked, this, &ImproveSeatingDialog::searchLongerRequested);
    connect(close_, &QPushButton::clicked, this, &ImproveSeatingDialog::reject);
}

void ImproveSeatingDialog::showRunning()
{
    running_ = true;
    status_->setText(tr("Looking for a better seating…"));
    status_->setAccessibleName(status_->text());
    bar_->setValue(0);
    bar_->show();
    stop_->setEnabled(true);
    stop_->show();
    longer_->hide();
    close_->hide();
    // Stop becomes the default button so that Enter stops the search, and it takes the focus
    // because Close is hidden.
    stop_->setDefault(true);
    stop_->setFocus(Qt::OtherFocusReason);
    adjustSize();
}

void ImproveSeatingDialog::setProgress(double share)
{
    // A NaN or infinite share leaves the bar as it was.
    if (!std::isfinite(share))
        return;
    // Clamped to 0..1 and rounded: a share of 0.4567 gives lround(456.7) = 457 of 1000 steps.
    bar_->setValue(int(std::lround(std::clamp(share, 0.0, 1.0) * kBarSteps)));
}

void ImproveSeatingDialog::showOutcome(const QString& message, bool canSearchLonger)
{
    running_ = false;
    status_->setText(message);
    status_->setAccessibleName(message);
    bar_->hide();
    stop_->hide();
    // Search Longer shows only when the caller offers it; Close is shown on every outcome.
    longer_->setVisible(canSearchLonger);
    close_->show();
    close_->setDefault(true);
    // The button that takes the focus carries the outcome, so that a screen
    // reader says it along with the button; the alert says it at once.
    close_->setAccessibleDescription(message);
    close_->setFocus(Qt::OtherFocusReason);
    // Fitted to what it now shows: the bar and Stop are gone.
    adjustSize();
    QAccessibleEvent alert(status_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ImproveSeatingDialog::reject()
{
    if (running_) {
        // A disabled Stop means stopping is already under way, so the dialog just waits for
        // showOutcome.
        if (stop_->isEnabled())
            stop_->click();
        return;
    }
    QDialog::reject();
}

void ImproveSeatingDialog::closeEvent(QCloseEvent* event)
{
    if (running_) {
        // Ignored so the window stays open while the search runs; reject turns the close into a
        // Stop.
        event->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace tovelin
