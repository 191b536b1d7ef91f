#pragma once

// The floor plan as accessibility tools see it: the canvas with one child
// per table and per venue item, each with its name and on-screen rectangle,
// so that screen readers and end-to-end tests can find and press them.

namespace tovelin {

class FloorCanvas;

/// Registers the canvas's accessibility interface (once per process).
void installFloorAccessibility();
/// Tells the tools that the tables and items have changed.
void floorAccessibilityChanged(FloorCanvas* canvas);
/// Tells the tools that keyboard focus moved to the element.
void floorAccessibleFocus(FloorCanvas* canvas, int element);

} // namespace tovelin
