#pragma once

// Tells the user when the saved plans could not be read: a banner across the
// window while saving is off, and a one-time message naming what happened.

#include "ui/shell/warning_strip.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

namespace tovelin {

class Store;

/// The "changes are not being saved" strip.
class SavingOffBanner final : public WarningStrip
{
    Q_OBJECT

public:
    explicit SavingOffBanner(QWidget* parent = nullptr);

    static QString message();
};

class LoadProblemAlert final : public QObject
{
    Q_OBJECT

public:
    /// `window` shows the message box; the banner is for the caller to place.
    LoadProblemAlert(Store& store, QWidget* window);

    SavingOffBanner* banner() const { return banner_; }
    /// The "Saved plans" box while it is open, otherwise null.
    QMessageBox* messageBox() const { return box_; }

    /// Opens the message when the store has a load problem; dismissing it in
    /// any way clears the problem for the rest of the run.
    void showMessage();

private:
    void refresh();

    Store& store_;
    QWidget* window_;
    SavingOffBanner* banner_;
    QPointer<QMessageBox> box_;
};

} // namespace tovelin
