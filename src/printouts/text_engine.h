#pragma once

// How the printouts set type, shared by measuring and drawing so that both
// agree to the last unit.

#include "printouts/charts.h"

#include <QFont>

class QRawFont;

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

/// The PDF of `document` with text map entries for the characters beyond
/// the first 65,536 that it draws (emoji, rarer ideographs), which the writer
/// leaves out, so that they are copied out of the PDF as typed rather than
/// as blanks. Each glyph is told by its shape among the few such characters
/// the document holds; one that fits none, or more than one, stays as it
/// was. The maps are added as an update at the end of the file.
QByteArray withSupplementaryCharacters(QByteArray pdf, const Document& document);

/// Whether the font's glyphs are pictures (colour emoji) rather than
/// outlines. Such a font must never be asked for a glyph's outline: Qt then
/// measures its glyphs wrongly for the rest of the run.
bool holdsPictures(const QRawFont& font);

} // namespace tovelin::Charts
