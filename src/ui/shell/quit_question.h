#pragma once

// Quitting while the latest changes are not on the disk loses them, so the
// window asks first: try the save again, quit without saving, or stay.

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace tovelin {

class Store;

class QuitQuestion final : public QObject
{
    Q_OBJECT

public:
    /// Watches `window` for being closed (its close button, the Quit
    /// command); lives as long as the window.
    QuitQuestion(Store& store, QWidget* window);

    /// The question while it is asked, otherwise null.
    QMessageBox* box() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether the window may close now.
    bool mayClose();

    Store& store_;
    QWidget* window_;
    QPointer<QMessageBox> box_;
};

} // namespace tovelin
