#pragma once

// A drop-down list with a label of its own says only that label to a screen
// reader: Qt gives a combo box's current text as its name, and the label
// replaces it. The value goes into the accessible description instead, kept
// up to date, so Orca reads "Reply combo box. Not coming"; a value chosen
// with the arrows while the list is closed is announced.

class QComboBox;

namespace tovelin {

/// Has the screen reader read `combo`'s current text after its name, now and
/// after every change of it, and hear a change made from the keyboard.
void speakComboValue(QComboBox* combo);

} // namespace tovelin
