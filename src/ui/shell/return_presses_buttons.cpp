#include "ui/shell/return_presses_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace tovelin {

ReturnPressesButtons::ReturnPressesButtons(QWidget* window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("returnPressesButtons"));
    // Application-wide, so that buttons made later (a banner's "OK", a
    // dialog's) are covered without anyone remembering to sign them up.
    qApp->installEventFilter(this);
}

bool ReturnPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) ||
        !button->hasFocus())
        return false;
    // A dialog keeps Qt's own rule: Return presses its default button unless
    // an auto-default button has the focus. Its other buttons leave the key
    // to the default on purpose (after choosing from a button's menu,
    // Return saves the form rather than opening the menu again).
    if (button->window() != window_)
        return false;
    // The space bar's road, press and release alike, so that a menu button
    // opens its menu and any other is pressed as the key comes up.
    QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QCoreApplication::sendEvent(button, &space);
    return true;
}

} // namespace tovelin
