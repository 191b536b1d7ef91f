#pragma once

// Return, and the keypad's Enter, press the focused push or tool button of
// the main window, as the space bar does. Qt gives the key to a button only
// inside a dialog; people on this desktop expect it of a focused button in
// the window too.

#include <QObject>

class QWidget;

namespace tovelin {

class ReturnPressesButtons final : public QObject
{
    Q_OBJECT

public:
    /// Watches the keys for the buttons of `window`; lives as long as the
    /// window. Text fields, lists and the floor plan keep their own Return,
    /// and dialogs keep Qt's handling of it.
    explicit ReturnPressesButtons(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace tovelin
