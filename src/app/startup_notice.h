#pragma once

// Coming to the front when a second start of the app hands over: the
// launcher's activation token lets the compositor give the window focus, and
// the startup id ends the launcher's "starting" notice, which would otherwise
// spin until it times out since no new window appears.

#include "app/single_instance.h"

#include <QByteArray>

class QWidget;

namespace tovelin {

/// Raises and activates `window` with what the second start handed over,
/// and tells the launcher that start is complete.
void bringToFront(QWidget& window, const Activation& activation);

/// The X11 startup-notification message that ends the start `startupId`:
/// "remove: ID=..." with the id quoted as the protocol asks.
QByteArray startupRemoveMessage(const QByteArray& startupId);

} // namespace tovelin
