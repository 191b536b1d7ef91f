// Rewrites a finished PDF in place so that text copied out of it reads as
// typed: the writer's text maps read some glyphs as control characters,
// radicals or presentation forms (see withSpacesInTextMaps).

#include "printouts/text_engine.h"

namespace tovelin::Charts {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The code a text map entry should read instead of `code`, or empty to keep
// it. Besides control characters (read as a space, see the header), a glyph
// that several characters share is read as the lowest of them: the Kangxi
// radical instead of the ideograph (U+2F2D for U+5C71) in CJK fonts, the
// presentation form instead of the letter in Arabic ones. Those read back as
// other characters than the name has, so they are read as the one character
// they stand for. Only one character for one keeps every entry's length.
QByteArray readAs(const QByteArray& code)
{
    if (code.size() != 4)
        return {};
    int value = 0;
    for (char h : code) {
        const int v = hexValue(h);
        if (v < 0)
            return {};
        value = value * 16 + v;
    }
    if (value >= 0x01 && value < 0x20)
        return QByteArrayLiteral("0020");
    const bool radical = value >= 0x2E80 && value <= 0x2FDF;
    const bool presentationForm =
        (value >= 0xFB1D && value <= 0xFDFF) || (value >= 0xFE70 && value <= 0xFEFF);
    if (!radical && !presentationForm)
        return {};
    const QString decomposed = QChar(char16_t(value)).decomposition();
    if (decomposed.size() != 1 || decomposed.at(0).isSurrogate())
        return {};
    return QByteArray::number(decomposed.at(0).unicode(), 16).rightJustified(4, '0').toUpper();
}

// Rewrites the destination codes of one bfrange or bfchar section in place.
// A range line is "<lo> <hi> <dst>" or "<lo> <hi> [<dst> ...]", a char line
// "<code> <dst>"; only destinations are touched, since a source code is a
// glyph number that may well be 9.
void fixSection(QByteArray& pdf, qsizetype from, qsizetype to, bool ranges)
{
    const int destinationAt = ranges ? 2 : 1;
    int position = 0; // of the next code on its line
    bool inArray = false;
    QByteArray sources[2];
    for (qsizetype i = from; i < to; ++i) {
        const char c = pdf.at(i);
        if (c == '[') {
            inArray = true;
        } else if (c == ']') {
            inArray = false;
            position = 0;
        } else if (c == '<') {
            const qsizetype close = pdf.indexOf('>', i);
            if (close < 0 || close > to)
                return;
            const QByteArray code = pdf.mid(i + 1, close - i - 1);
            if (inArray) {
                if (const QByteArray other = readAs(code); !other.isEmpty())
                    pdf.replace(i + 1, 4, other);
            } else if (position < destinationAt) {
                sources[position++] = code;
            } else {
                // A linear range maps its glyphs to consecutive codes from
                // the one given; only a range of one glyph stands alone.
                const bool oneGlyph = !ranges || sources[0] == sources[1];
                if (const QByteArray other = oneGlyph ? readAs(code) : QByteArray();
                    !other.isEmpty())
                    pdf.replace(i + 1, 4, other);
                position = 0;
            }
            i = close;
        }
    }
}

} // namespace

QByteArray withSpacesInTextMaps(QByteArray pdf)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype begin = pdf.indexOf("begincmap", from);
        if (begin < 0)
            break;
        const qsizetype end = pdf.indexOf("endcmap", begin);
        if (end < 0)
            break;
        for (const bool ranges : {true, false}) {
            const char* open = ranges ? "beginbfrange" : "beginbfchar";
            const char* close = ranges ? "endbfrange" : "endbfchar";
            for (qsizetype at = pdf.indexOf(open, begin); at >= 0 && at < end;
                 at = pdf.indexOf(open, at + 1)) {
                const qsizetype stop = pdf.indexOf(close, at);
                if (stop < 0 || stop > end)
                    break;
                fixSection(pdf, at + qsizetype(qstrlen(open)), stop, ranges);
            }
        }
        from = end;
    }
    return pdf;
}

} // namespace tovelin::Charts
