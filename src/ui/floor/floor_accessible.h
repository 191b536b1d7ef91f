#pragma once

// The floor plan as accessibility tools see it: the canvas with one child
// per table and per venue item, each with its name and on-screen rectangle,
// and, while seats are shown, a child per chair under each table, so that
// screen readers and end-to-end tests can find and press them.

#include <QtGlobal>

class QAccessibleEvent;

namespace tovelin {

class FloorCanvas;

/// Where the floor plan's own announcements go: to the screen reader, or,
/// when set, to a listener instead (Qt passes nothing on while no tool is
/// attached, so tests listen here). Returns the previous listener.
using AccessibleListener = void (*)(QAccessibleEvent* event);
AccessibleListener listenToFloorAnnouncements(AccessibleListener listener);
/// Announces the event to the screen reader (or the listener).
void announce(QAccessibleEvent& event);

/// Registers the canvas's accessibility interface (once per process).
void installFloorAccessibility();
/// Tells the tools that the tables and items have changed.
void floorAccessibilityChanged(FloorCanvas* canvas);
/// Tells the tools that keyboard focus moved to the element, or to its
/// chair `seat` when that is not 0.
void floorAccessibleFocus(FloorCanvas* canvas, int element, qint64 seat = 0);

} // namespace tovelin
