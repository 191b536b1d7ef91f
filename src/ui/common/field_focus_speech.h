#pragma once

// A text field taking the focus by Tab selects its text, and Qt tells the
// screen reader of that selection and of the caret before it tells of the
// focus. Orca takes the caret's field as the one in focus without a word,
// and when the focus itself is told it has nothing new to say: the field is
// never read. While a screen reader listens, the field here takes the focus
// first and selects its text just after, so the focus is told first and the
// field is read; the text is selected all the same before the next key.

#include <QObject>

namespace tovelin {

class FieldFocusSpeech final : public QObject
{
    Q_OBJECT

public:
    /// Watches every text field of the application; lives as long as
    /// `parent`.
    explicit FieldFocusSpeech(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tovelin
