#pragma once

// A warning across the window: an orange sign and wrapped text on a pale
// background. The banners that say the plans are not being written are all
// of this kind, so that they look alike, as they are alike.

#include <QString>
#include <QWidget>

namespace tovelin {

/// Paints its sign and text itself so that assistive technologies meet it as
/// one element named by its text.
class WarningStrip : public QWidget
{
    Q_OBJECT

public:
    explicit WarningStrip(QWidget* parent = nullptr);

    /// What the strip says; also its accessible name.
    QString text() const { return text_; }
    void setText(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect textRect(int width) const;

    QString text_;
};

} // namespace tovelin
