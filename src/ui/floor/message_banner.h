#pragma once

// The note that floats over the top of the floor plan: an information sign,
// the message wrapped over as many lines as it needs, and "OK" to dismiss.

#include <QFrame>

class QLabel;
class QPushButton;

namespace tovelin {

class MessageBanner final : public QFrame
{
    Q_OBJECT

public:
    explicit MessageBanner(QWidget* parent = nullptr);

    /// Shows the text (empty hides the banner).
    void setNote(const QString& note);
    QString note() const { return note_; }

    QLabel* textLabel() const { return text_; }
    QPushButton* okButton() const { return ok_; }

    static QColor background();

    /// The banner's height when laid out `width` wide.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

Q_SIGNALS:
    /// The user pressed "OK"; the banner is already hidden.
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString note_;
    QLabel* text_;
    QPushButton* ok_;
};

} // namespace tovelin
