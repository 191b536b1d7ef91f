#pragma once

// The strip across the window while the latest changes are not on the disk:
// a save failed, and every change tries again. It goes as soon as a save
// succeeds.

#include <QWidget>

namespace tovelin {

class Store;

class SaveProblemBanner final : public QWidget
{
    Q_OBJECT

public:
    explicit SaveProblemBanner(Store& store, QWidget* parent = nullptr);

    /// "Your latest changes could not be saved: {reason}. Tovelin tries
    /// again with every change."
    static QString message(const QString& reason);
    /// What the banner says now; empty while it is hidden.
    QString text() const { return text_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    QRect textRect(int width) const;

    Store& store_;
    QString text_;
};

} // namespace tovelin
