#pragma once

// Return, and the keypad's Enter, press the focused push or tool button, as
// the space bar does. Qt leaves the key to a button only inside a dialog,
// and there only for some buttons; people on this desktop expect it of
// every focused button.

#include <QObject>

class QWidget;

namespace tovelin {

class ReturnPressesButtons final : public QObject
{
    Q_OBJECT

public:
    /// Watches the keys for the buttons of `window` and of the dialogs the
    /// program opens; lives as long as the window. Text fields, lists and
    /// the floor plan keep their own Return, and a dialog still presses its
    /// default button when the key comes from anything but a button.
    explicit ReturnPressesButtons(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace tovelin
