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

/// The PDF with every text map entry that reads a glyph as a control
/// character reading it as a space instead. The writer reads each glyph as
/// the lowest character the font maps to it, and fonts map tab and space to
/// one glyph, so every space would be copied out of the PDF as a tab. No
/// printout draws a control character, so such an entry always means a
/// blank. Likewise a glyph read as a Kangxi radical or an Arabic
/// presentation form reads as the ideograph or letter it stands for, so a
/// name copied out of the PDF is the name as typed. Entries keep their
/// length, so no offset in the file moves.
QByteArray withSpacesInTextMaps(QByteArray pdf);

} // namespace tovelin::Charts
