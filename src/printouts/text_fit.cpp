#include "printouts/charts.h"
#include "printouts/text_engine.h"

#include "model/text.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>

namespace tovelin::Charts {

namespace {

// Qt rounds a font's pixel size to a whole number, which on a 72 dpi page
// would round every size to a whole point. So all text is set at one
// reference size and scaled when drawn; widths then scale exactly with the
// size, and what is measured here is what the PDF shows. 64 pixels is the
// largest size whose glyph metrics Qt keeps cached (larger sizes reload every
// glyph from the font file on each measurement), and its advances still
// carry 1/64 pixel, a 4096th of the size.
constexpr int kReferenceSize = 64;

// Fitting shrinks a line to exactly the width it must fit, so its measured
// width may exceed that width by a rounding error.
constexpr double kWidthTolerance = 1e-9;

QFont makeFont(Face face)
{
    QFont font;
    // Where fontconfig does not alias Helvetica, ask for the metric-compatible
    // substitute by its own names. A character none of them has comes from
    // whichever installed font has it (Qt asks fontconfig per script), but
    // emoji from Symbola first: the colour emoji fonts hold bitmaps only,
    // which a PDF cannot carry as text and prints blank.
    font.setFamilies({QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Nimbus Sans L"), QStringLiteral("Symbola")});
    font.setStyleHint(QFont::Helvetica, QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(face == Face::bold ? QFont::Bold : QFont::Normal);
    font.setPixelSize(kReferenceSize);
    return font;
}

struct FaceMetrics
{
    QFont font;
    QFontMetricsF metrics;
    explicit FaceMetrics(Face face) : font(makeFont(face)), metrics(font) {}
};

const FaceMetrics& faceMetrics(Face face)
{
    thread_local const FaceMetrics regular(Face::regular);
    thread_local const FaceMetrics bold(Face::bold);
    return face == Face::bold ? bold : regular;
}

double referenceWidth(const QString& line, Face face)
{
    return faceMetrics(face).metrics.horizontalAdvance(line);
}

// The longest start of the line that fits `maxWidth` with "…" after it.
QString truncated(const QString& line, Face face, double size, double maxWidth)
{
    const double scale = size / kReferenceSize;
    const QString ellipsis(QChar(0x2026));
    if (referenceWidth(ellipsis, face) * scale > maxWidth)
        return QString();
    const auto& fm = faceMetrics(face).metrics;
    QString cut = fm.elidedText(line, Qt::ElideRight, maxWidth / scale);
    // Qt keeps the text whole when it judges it fits; the rule here is
    // stricter, so cut further by hand if needed.
    while (!cut.isEmpty() && fm.horizontalAdvance(cut) * scale > maxWidth) {
        QString body = cut.endsWith(ellipsis) ? cut.chopped(1) : cut;
        body.chop(body.size() >= 2 && body.at(body.size() - 1).isLowSurrogate() ? 2 : 1);
        cut = body + ellipsis;
        if (body.isEmpty())
            break;
    }
    return cut;
}

} // namespace

QFont printoutFont(Face face)
{
    return faceMetrics(face).font;
}

double printoutFontScale(double size)
{
    return size / kReferenceSize;
}

QString resolvedFamily(Face face)
{
    return QFontInfo(faceMetrics(face).font).family();
}

double textWidth(const QString& text, Face face, double size)
{
    return referenceWidth(singleLine(text), face) * size / kReferenceSize;
}

FittedText fixedText(const QString& text, Face face, double size)
{
    const QString line = singleLine(text);
    return FittedText{line, size, referenceWidth(line, face) * size / kReferenceSize};
}

QString isolated(const QString& text)
{
    const bool rightToLeft = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const auto d = c.direction();
        return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO ||
               d == QChar::DirRLI;
    });
    if (!rightToLeft)
        return text;
    // First strong isolate ... pop directional isolate.
    return QChar(0x2068) + text + QChar(0x2069);
}

FittedText fitText(const QString& text, Face face, double maxWidth, double preferred,
                   double smallest)
{
    if (!(maxWidth >= 0))
        maxWidth = 0;
    const QString line = singleLine(text);
    const double unit = referenceWidth(line, face) / kReferenceSize;
    const double width = unit * preferred;
    if (width <= maxWidth || width == 0)
        return FittedText{line, preferred, width};
    const double size = std::min(std::max(maxWidth * preferred / width, smallest), preferred);
    const double shrunk = unit * size;
    if (shrunk <= maxWidth * (1 + kWidthTolerance))
        return FittedText{line, size, shrunk};
    const QString cut = truncated(line, face, size, maxWidth);
    return FittedText{cut, size, referenceWidth(cut, face) * size / kReferenceSize};
}

} // namespace tovelin::Charts
