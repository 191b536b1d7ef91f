#pragma once

// The small window of "Improve Seating": while the search runs, a progress
// bar and "Stop"; once it has ended, what became of the plan, with "Search
// Longer" and "Close". It does not block the main window, so the planner
// can go on looking at (and even editing) the plan meanwhile.

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tovelin {

class ImproveSeatingDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit ImproveSeatingDialog(QWidget* window);

    /// Shows the search under way, at the start of its time.
    void showRunning();
    /// How far through its time the search is, 0 to 1.
    void setProgress(double share);
    /// Says `message` once the search has ended, offering to search longer
    /// when `canSearchLonger`.
    void showOutcome(const QString& message, bool canSearchLonger);
    bool running() const { return running_; }

    QLabel* status() const { return status_; }
    QProgressBar* bar() const { return bar_; }
    QPushButton* stopButton() const { return stop_; }
    QPushButton* searchLongerButton() const { return longer_; }
    QPushButton* closeButton() const { return close_; }

    /// Escape and the window's close button stop a running search, as
    /// "Stop" does: the dialog stays to tell the outcome.
    void reject() override;

Q_SIGNALS:
    void stopRequested();
    void searchLongerRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* status_;
    QProgressBar* bar_;
    QPushButton* stop_;
    QPushButton* longer_;
    QPushButton* close_;
    bool running_ = false;
};

} // namespace tovelin
