#pragma once

// Alerts as dialogs look on this desktop: a title that names the program or
// the action (the message is in the box, and a title bar would cut it to a
// few letters), and only a close button in the title bar, since a message
// box neither hides nor grows.

class QMessageBox;

namespace tovelin {

/// Gives `box`, before it is shown, the title bar of an alert.
void dressAlert(QMessageBox& box);

} // namespace tovelin
