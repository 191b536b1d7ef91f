#pragma once

// How the printouts set type, shared by measuring and drawing so that both
// agree to the last unit.

#include "printouts/charts.h"

#include <QFont>

namespace tovelin::Charts {

/// The font every line of `face` is drawn with, at its one reference size.
QFont printoutFont(Face face);

/// The scale that turns the reference size into `size` points.
double printoutFontScale(double size);

/// Whether a document on this paper can be made at all: a GUI application
/// must exist to give fonts, and the paper must be one a reader accepts.
/// Builders ask before laying out, since measuring text needs fonts too.
bool canRender(const QRectF& paper);

} // namespace tovelin::Charts
