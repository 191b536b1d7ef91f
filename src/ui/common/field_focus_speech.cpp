#include "ui/common/field_focus_speech.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace tovelin {

namespace {

// The reasons for which a field selects its text as it takes the focus.
bool selectsOnFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

FieldFocusSpeech::FieldFocusSpeech(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool FieldFocusSpeech::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn || !QAccessible::isActive())
        return QObject::eventFilter(watched, event);
    auto* field = qobject_cast<QLineEdit*>(watched);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // A field inside a spin box or a combo box speaks through its owner, and
    // a field with an input mask places its caret instead of selecting.
    if (!field || !selectsOnFocus(reason) || field->focusProxy() || !field->parentWidget() ||
        field->parentWidget()->focusProxy() == field || !field->inputMask().isEmpty())
        return QObject::eventFilter(watched, event);
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &plain);
    if (!field->hasSelectedText()) {
        // After Qt has told of the focus, which it does once this returns.
        QTimer::singleShot(0, field, [field = QPointer<QLineEdit>(field)] {
            if (field && field->hasFocus())
                field->selectAll();
        });
    }
    return true;
}

} // namespace tovelin
