#pragma once

// A widget that only holds others and should say nothing of itself to a
// screen reader. Qt presents a stacked widget as a "layered pane", which
// Orca speaks as a place of its own each time the focus comes into it;
// presented as a plain filler it is passed over.

class QWidget;

namespace tovelin {

/// Presents `container` to accessibility tools as a plain filler. Call it
/// right after making the widget, before anything asks for its interface.
void presentAsPlainContainer(QWidget* container);

} // namespace tovelin
