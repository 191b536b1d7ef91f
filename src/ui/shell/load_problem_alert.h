#pragma once

// Tells the user when the saved plans could not be read: a banner across the
// window while saving is off, and a one-time message naming what happened.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tovelin {

class Store;

/// The "changes are not being saved" strip. It paints its icon and text
/// itself so that assistive technologies meet it as one element.
class SavingOffBanner final : public QWidget
{
    Q_OBJECT

public:
    explicit SavingOffBanner(QWidget* parent = nullptr);

    static QString message();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect textRect(int width) const;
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
