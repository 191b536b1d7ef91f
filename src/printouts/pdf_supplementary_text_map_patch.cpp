// Rewrites a finished PDF to add text maps for the characters beyond the
// first plane that it draws, which the writer leaves out (see
// withSupplementaryCharacters).

#include "printouts/text_engine.h"

#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

namespace tovelin::Charts {

namespace {

// ---- What the document draws ----------------------------------------------

// The shape of one glyph as the writer embeds it: its outline scaled to 2048
// units to the em, y upwards. Enough to tell the few glyphs of one font that
// a document draws beyond the first plane apart.
struct GlyphShape
{
    int contours = 0;
    int advance = 0;      // thousandths of the em, as the widths array holds it
    QRect box;            // xMin, yMin, xMax, yMax in the rectangle's corners
    QList<QRect> parts;   // each contour's box, in the outline's order
    QList<QPoint> starts; // each contour's first point, which tells mirror images apart
};

struct Candidate
{
    char32_t character = 0;
    QByteArray postscriptName;
    GlyphShape shape;
    QRect looseBox; // with the control points, which the writer also counts
    QList<QRect> looseParts;
};

QByteArray postscriptNameOf(const QRawFont& font)
{
    // The naming table: records of platform, encoding, language, name id,
    // length and offset; name 6 is the PostScript name, in UTF-16 on the
    // Windows platform and in single bytes on the Macintosh one.
    const QByteArray table = font.fontTable("name");
    if (table.size() < 6)
        return {};
    const auto* d = reinterpret_cast<const uchar*>(table.constData());
    const int count = qFromBigEndian<quint16>(d + 2);
    const int strings = qFromBigEndian<quint16>(d + 4);
    for (int i = 0; i < count; ++i) {
        const int at = 6 + 12 * i;
        if (at + 12 > table.size())
            break;
        const int platform = qFromBigEndian<quint16>(d + at);
        const int id = qFromBigEndian<quint16>(d + at + 6);
        const int length = qFromBigEndian<quint16>(d + at + 8);
        const int offset = strings + qFromBigEndian<quint16>(d + at + 10);
        if (id != 6 || offset + length > table.size())
            continue;
        if (platform == 3) {
            QByteArray name;
            for (int k = 0; k + 1 < length; k += 2)
                name += char(d[offset + k + 1]);
            return name;
        }
        if (platform == 1)
            return table.mid(offset, length);
    }
    return {};
}

QRect scaledBox(const QRectF& r, double unitsPerEm)
{
    const auto s = [unitsPerEm](double v) { return int(std::lround(v * 2048 / unitsPerEm)); };
    // The path runs y downwards, the embedded font upwards.
    return QRect(QPoint(s(r.left()), s(-r.bottom())), QPoint(s(r.right()), s(-r.top())));
}

std::optional<Candidate> candidateFor(char32_t character, Face face)
{
    QTextLayout layout(QString::fromUcs4(&character, 1), printoutFont(face));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
        return std::nullopt;
    QRawFont font = runs.first().rawFont();
    // A picture has no outline to tell it by, and asking a colour font for
    // one spoils its measurements.
    if (holdsPictures(font))
        return std::nullopt;
    const quint32 glyph = runs.first().glyphIndexes().first();
    const int unitsPerEm = int(font.unitsPerEm());
    if (!font.isValid() || unitsPerEm <= 0 || glyph == 0)
        return std::nullopt;
    font.setPixelSize(unitsPerEm);
    const QPainterPath path = font.pathForGlyph(glyph);
    if (path.isEmpty())
        return std::nullopt;

    Candidate c;
    c.character = character;
    c.postscriptName = postscriptNameOf(font);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(
        QList<quint32>{glyph}, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
    const double inUnits = advances.isEmpty() ? 0 : advances.first().x();
    c.shape.advance = int(std::lround(std::lround(inUnits * 2048 / unitsPerEm) * 1000.0 / 2048));
    c.shape.box = scaledBox(path.boundingRect(), unitsPerEm);
    c.looseBox = scaledBox(path.controlPointRect(), unitsPerEm);
    for (const QPolygonF& contour : path.toSubpathPolygons())
        c.shape.parts.append(scaledBox(contour.boundingRect(), unitsPerEm));
    QPainterPath part;
    const auto closePart = [&] {
        if (part.elementCount() > 0)
            c.looseParts.append(scaledBox(part.controlPointRect(), unitsPerEm));
        part = QPainterPath();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            closePart();
            part.moveTo(e);
            c.shape.starts.append(QPoint(int(std::lround(e.x * 2048 / unitsPerEm)),
                                         int(std::lround(-e.y * 2048 / unitsPerEm))));
        } else {
            part.lineTo(e); // the rectangle only needs every point
        }
    }
    closePart();
    c.shape.contours = int(c.shape.starts.size());
    return c;
}

QList<Candidate> candidatesOf(const Document& document)
{
    QSet<char32_t> seen;
    QList<Candidate> candidates;
    for (const Sheet& sheet : document.pages) {
        for (const Mark& mark : sheet) {
            // Most lines hold no such character and are passed over
            // without decoding them.
            const auto* text = std::get_if<TextMark>(&mark.item);
            if (!text || std::none_of(text->text.cbegin(), text->text.cend(),
                                      [](QChar c) { return c.isHighSurrogate(); }))
                continue;
            for (const char32_t c : text->text.toUcs4()) {
                if (c < 0x10000 || seen.contains(c))
                    continue;
                seen.insert(c);
                // Both faces, whichever drew it: a font without a bold face
                // is made bold on screen, but the writer embeds its plain
                // outline, which is the regular face's.
                for (const Face face : {Face::regular, Face::bold}) {
                    if (auto candidate = candidateFor(c, face))
                        candidates.append(*candidate);
                }
            }
        }
    }
    return candidates;
}

// ---- What the writer made of it -------------------------------------------

struct PdfObject
{
    qsizetype begin = -1; // "N 0 obj"
    qsizetype end = -1;   // after "endobj"
    QByteArray dictionary;
    QByteArray stream; // the raw bytes between "stream" and "endstream"
};

class PdfObjects
{
public:
    // Objects are found through the cross-reference table the writer ends
    // the file with, never by searching, since compressed data may hold
    // anything.
    explicit PdfObjects(const QByteArray& pdf) : pdf_(pdf)
    {
        const qsizetype startAt = pdf.lastIndexOf("startxref");
        if (startAt < 0)
            return;
        bool ok = false;
        const qsizetype xrefAt =
            pdf.mid(startAt + 9, 24).trimmed().split('\n').first().trimmed().toLongLong(&ok);
        if (!ok || xrefAt < 0 || !pdf.mid(xrefAt, 4).startsWith("xref"))
            return;
        qsizetype at = pdf.indexOf('\n', xrefAt) + 1;
        while (at > 0 && at < pdf.size()) {
            const qsizetype lineEnd = pdf.indexOf('\n', at);
            if (lineEnd < 0)
                return;
            const QList<QByteArray> header = pdf.mid(at, lineEnd - at).simplified().split(' ');
            if (header.size() != 2)
                return; // the trailer
            const int first = header[0].toInt();
            const int count = header[1].toInt();
            at = lineEnd + 1;
            for (int i = 0; i < count; ++i, at += 20) {
                const QByteArray entry = pdf.mid(at, 20);
                if (entry.size() < 18)
                    return;
                if (entry.at(17) == 'n')
                    offsets_.insert(first + i, entry.left(10).toLongLong());
            }
        }
    }

    QList<int> numbers() const
    {
        // In file order, so that the same document always gives the same bytes.
        QList<int> all = offsets_.keys();
        std::sort(all.begin(), all.end());
        return all;
    }

    /// Whether object `number` is a dictionary holding `text` before any
    /// stream it has.
    bool dictionaryHolds(int number, const QByteArray& text) const
    {
        const qsizetype at = offsets_.value(number, -1);
        if (at < 0)
            return false;
        const QByteArray head = pdf_.mid(at, 1024);
        qsizetype end = head.indexOf("stream");
        if (end < 0)
            end = head.indexOf("endobj");
        return head.left(end < 0 ? head.size() : end).contains(text);
    }

    std::optional<PdfObject> find(int number) const
    {
        const QByteArray head = QByteArray::number(number) + " 0 obj";
        const qsizetype at = offsets_.value(number, -1);
        if (at < 0 || pdf_.mid(at, head.size()) != head)
            return std::nullopt;
        PdfObject o;
        o.begin = at;
        const qsizetype bodyAt = at + head.size();
        const qsizetype streamAt = pdf_.indexOf("stream", bodyAt);
        const qsizetype endAt = pdf_.indexOf("endobj", bodyAt);
        if (endAt < 0)
            return std::nullopt;
        if (streamAt >= 0 && streamAt < endAt) {
            o.dictionary = pdf_.mid(bodyAt, streamAt - bodyAt);
            qsizetype dataAt = streamAt + 6;
            if (pdf_.mid(dataAt, 2) == "\r\n")
                dataAt += 2;
            else if (dataAt < pdf_.size() && pdf_.at(dataAt) == '\n')
                dataAt += 1;
            const std::optional<qsizetype> length = streamLength(o.dictionary);
            if (!length || dataAt + *length > pdf_.size())
                return std::nullopt;
            o.stream = pdf_.mid(dataAt, *length);
            o.end = pdf_.indexOf("endobj", dataAt + *length);
            if (o.end < 0)
                return std::nullopt;
        } else {
            o.dictionary = pdf_.mid(bodyAt, endAt - bodyAt);
            o.end = endAt;
        }
        o.end += 6;
        return o;
    }

    static std::optional<int> reference(const QByteArray& dictionary, const char* key)
    {
        static const QRegularExpression pattern(QStringLiteral(R"(^\s*\[?\s*(\d+) 0 R)"));
        const qsizetype at = dictionary.indexOf(key);
        if (at < 0)
            return std::nullopt;
        const auto m = pattern.match(QString::fromLatin1(dictionary.mid(at + qstrlen(key), 40)));
        if (!m.hasMatch())
            return std::nullopt;
        return m.captured(1).toInt();
    }

private:
    std::optional<qsizetype> streamLength(const QByteArray& dictionary) const
    {
        if (const std::optional<int> indirect = reference(dictionary, "/Length ")) {
            const std::optional<PdfObject> o = find(*indirect);
            bool ok = false;
            const qsizetype n = o ? o->dictionary.trimmed().toLongLong(&ok) : 0;
            return ok && n >= 0 ? std::optional<qsizetype>(n) : std::nullopt;
        }
        static const QRegularExpression direct(QStringLiteral(R"(/Length (\d+))"));
        const auto m = direct.match(QString::fromLatin1(dictionary));
        if (!m.hasMatch())
            return std::nullopt;
        return m.captured(1).toLongLong();
    }

    const QByteArray& pdf_;
    QHash<int, qsizetype> offsets_;
};

QByteArray inflated(const PdfObject& o)
{
    if (!o.dictionary.contains("/FlateDecode"))
        return o.stream;
    static const QRegularExpression expected(QStringLiteral(R"(/Length1 (\d+))"));
    const auto m = expected.match(QString::fromLatin1(o.dictionary));
    // qUncompress wants the size it will give ahead of the data.
    const quint32 size = m.hasMatch() ? m.captured(1).toUInt() : 0;
    if (size == 0 || size > (64u << 20))
        return {};
    QByteArray framed(4, '\0');
    qToBigEndian(size, framed.data());
    return qUncompress(framed + o.stream);
}

// The box of each contour of a simple TrueType glyph, from its points (on
// and off the curve); empty when the glyph cannot be read.
QList<QRect> contourBoxes(const uchar* g, quint32 size, QList<QPoint>* starts)
{
    const int contours = qFromBigEndian<qint16>(g);
    if (contours <= 0 || 10 + 2 * quint32(contours) + 2 > size)
        return {};
    QList<int> ends;
    for (int c = 0; c < contours; ++c)
        ends.append(qFromBigEndian<quint16>(g + 10 + 2 * c));
    const int points = ends.last() + 1;
    quint32 at = 10 + 2 * contours;
    at += 2 + qFromBigEndian<quint16>(g + at); // the instructions
    QList<uchar> flags;
    while (flags.size() < points) {
        if (at >= size)
            return {};
        const uchar flag = g[at++];
        flags.append(flag);
        if (flag & 0x08) { // repeated
            if (at >= size)
                return {};
            for (int r = g[at++]; r > 0 && flags.size() < points; --r)
                flags.append(flag);
        }
    }
    const auto coordinates = [&](uchar shortBit, uchar sameBit) -> QList<int> {
        QList<int> values;
        int value = 0;
        for (const uchar flag : flags) {
            if (flag & shortBit) {
                if (at + 1 > size)
                    return {};
                value += (flag & sameBit) ? g[at] : -int(g[at]);
                at += 1;
            } else if (!(flag & sameBit)) {
                if (at + 2 > size)
                    return {};
                value += qFromBigEndian<qint16>(g + at);
                at += 2;
            }
            values.append(value);
        }
        return values;
    };
    const QList<int> xs = coordinates(0x02, 0x10);
    const QList<int> ys = coordinates(0x04, 0x20);
    if (xs.size() != points || ys.size() != points)
        return {};
    QList<QRect> boxes;
    int first = 0;
    for (const int end : ends) {
        if (end < first || end >= points)
            return {};
        int left = xs[first], right = xs[first], bottom = ys[first], top = ys[first];
        for (int p = first; p <= end; ++p) {
            left = std::min(left, xs[p]);
            right = std::max(right, xs[p]);
            bottom = std::min(bottom, ys[p]);
            top = std::max(top, ys[p]);
        }
        boxes.append(QRect(QPoint(left, bottom), QPoint(right, top)));
        starts->append(QPoint(xs[first], ys[first]));
        first = end + 1;
    }
    return boxes;
}

// The shapes of the glyphs of an embedded TrueType font, by glyph number;
// an empty list when the font cannot be read.
QList<std::optional<GlyphShape>> glyphShapes(const QByteArray& font)
{
    const auto* d = reinterpret_cast<const uchar*>(font.constData());
    if (font.size() < 12)
        return {};
    QHash<QByteArray, QPair<quint32, quint32>> tables;
    const int count = qFromBigEndian<quint16>(d + 4);
    for (int i = 0; i < count && 12 + 16 * i + 16 <= font.size(); ++i) {
        const uchar* record = d + 12 + 16 * i;
        const quint32 offset = qFromBigEndian<quint32>(record + 8);
        const quint32 length = qFromBigEndian<quint32>(record + 12);
        if (quint64(offset) + length <= quint64(font.size()))
            tables.insert(QByteArray(reinterpret_cast<const char*>(record), 4), {offset, length});
    }
    if (!tables.contains("head") || !tables.contains("maxp") || !tables.contains("loca") ||
        !tables.contains("glyf") || tables["head"].second < 54 || tables["maxp"].second < 6)
        return {};
    const bool longOffsets = qFromBigEndian<qint16>(d + tables["head"].first + 50) != 0;
    const int glyphs = qFromBigEndian<quint16>(d + tables["maxp"].first + 4);
    // Named variables, not a structured binding: the lambda below captures
    // them, which C++20 compilers do not all accept for bindings.
    const quint32 locaAt = tables["loca"].first;
    const quint32 locaLength = tables["loca"].second;
    const quint32 glyfAt = tables["glyf"].first;
    const quint32 glyfLength = tables["glyf"].second;
    if (locaLength < quint32(glyphs + 1) * (longOffsets ? 4 : 2))
        return {};
    const auto location = [&](int i) -> quint32 {
        return longOffsets ? qFromBigEndian<quint32>(d + locaAt + 4 * i)
                           : 2 * quint32(qFromBigEndian<quint16>(d + locaAt + 2 * i));
    };
    QList<std::optional<GlyphShape>> shapes(glyphs);
    for (int i = 0; i < glyphs; ++i) {
        const quint32 from = location(i);
        const quint32 to = location(i + 1);
        if (to < from + 10 || to > glyfLength)
            continue;
        const uchar* g = d + glyfAt + from;
        GlyphShape s;
        s.contours = qFromBigEndian<qint16>(g);
        s.box = QRect(QPoint(qFromBigEndian<qint16>(g + 2), qFromBigEndian<qint16>(g + 4)),
                      QPoint(qFromBigEndian<qint16>(g + 6), qFromBigEndian<qint16>(g + 8)));
        s.parts = contourBoxes(g, to - from, &s.starts);
        shapes[i] = s;
    }
    return shapes;
}

// The widths of a CID font. Its array: "c [w1 w2 ...]" gives glyphs c, c+1...
// their widths, "c1 c2 w" gives the glyphs c1 to c2 one width.
void readWidths(const QByteArray& dictionary, QList<std::optional<GlyphShape>>& shapes)
{
    // When every glyph is as wide as the next, the writer gives one default.
    static const QRegularExpression common(QStringLiteral(R"(/DW (\d+))"));
    if (const auto m = common.match(QString::fromLatin1(dictionary)); m.hasMatch()) {
        for (auto& shape : shapes) {
            if (shape)
                shape->advance = m.captured(1).toInt();
        }
    }
    const qsizetype at = dictionary.indexOf("/W [");
    if (at < 0)
        return;
    QList<QByteArray> pending;
    bool inList = false;
    int listGlyph = 0;
    for (qsizetype i = at + 4; i < dictionary.size(); ++i) {
        const char c = dictionary.at(i);
        if (c == '[') {
            inList = true;
            listGlyph = pending.isEmpty() ? 0 : pending.takeLast().toInt();
            pending.clear();
        } else if (c == ']') {
            if (!inList)
                return;
            inList = false;
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            qsizetype end = i;
            while (end < dictionary.size() &&
                   (std::isdigit(uchar(dictionary.at(end))) || dictionary.at(end) == '-' ||
                    dictionary.at(end) == '.'))
                ++end;
            const QByteArray number = dictionary.mid(i, end - i);
            i = end - 1;
            if (inList) {
                const int glyph = listGlyph++;
                if (glyph >= 0 && glyph < shapes.size() && shapes[glyph])
                    shapes[glyph]->advance = int(std::lround(number.toDouble()));
            } else {
                pending.append(number);
                if (pending.size() == 3) {
                    for (int g = pending[0].toInt(); g <= pending[1].toInt() && g < shapes.size();
                         ++g) {
                        if (g >= 0 && shapes[g])
                            shapes[g]->advance = int(std::lround(pending[2].toDouble()));
                    }
                    pending.clear();
                }
            }
        }
    }
}

// The glyph numbers a text map already reads.
QSet<int> mappedGlyphs(const QByteArray& cmap)
{
    QSet<int> mapped;
    for (const bool ranges : {true, false}) {
        const char* open = ranges ? "beginbfrange" : "beginbfchar";
        const char* close = ranges ? "endbfrange" : "endbfchar";
        for (qsizetype at = cmap.indexOf(open); at >= 0; at = cmap.indexOf(open, at + 1)) {
            const qsizetype stop = cmap.indexOf(close, at);
            if (stop < 0)
                break;
            const QList<QByteArray> lines = cmap.mid(at, stop - at).split('\n');
            for (const QByteArray& line : lines.mid(1)) {
                QList<int> sources;
                for (qsizetype i = line.indexOf('<'); i >= 0 && sources.size() < (ranges ? 2 : 1);
                     i = line.indexOf('<', i + 1)) {
                    const qsizetype end = line.indexOf('>', i);
                    if (end < 0)
                        break;
                    sources.append(line.mid(i + 1, end - i - 1).toInt(nullptr, 16));
                    i = end;
                }
                if (sources.size() == (ranges ? 2 : 1)) {
                    for (int g = sources.first();
                         g <= sources.last() && g - sources.first() < 0x10000; ++g)
                        mapped.insert(g);
                }
            }
        }
    }
    return mapped;
}

int distance(const QRect& a, const QRect& b)
{
    return std::abs(a.left() - b.left()) + std::abs(a.right() - b.right()) +
           std::abs(a.top() - b.top()) + std::abs(a.bottom() - b.bottom());
}

// The character drawn as `shape`, when exactly one candidate of the font
// fits it; none rather than a wrong one.
std::optional<char32_t> characterOf(const GlyphShape& shape, const QList<const Candidate*>& fonts)
{
    // The writer stores the outline in whole units after converting its
    // curves, so each corner may move by a few units.
    const int tolerance = 12 * (4 + 6 * shape.contours);
    int best = std::numeric_limits<int>::max();
    int second = best;
    char32_t found = 0;
    for (const Candidate* c : fonts) {
        if (c->shape.contours != shape.contours || std::abs(c->shape.advance - shape.advance) > 2 ||
            c->shape.parts.size() != shape.parts.size() ||
            c->looseParts.size() != shape.parts.size() ||
            c->shape.starts.size() != shape.starts.size())
            continue;
        int d = std::min(distance(c->shape.box, shape.box), distance(c->looseBox, shape.box));
        for (qsizetype i = 0; i < shape.parts.size(); ++i)
            d += std::min(distance(c->shape.parts[i], shape.parts[i]),
                          distance(c->looseParts[i], shape.parts[i]));
        for (qsizetype i = 0; i < shape.starts.size(); ++i)
            d += (c->shape.starts[i] - shape.starts[i]).manhattanLength();
        if (c->character == found) {
            best = std::min(best, d);
        } else if (d < best) {
            second = best;
            best = d;
            found = c->character;
        } else if (d < second) {
            second = d;
        }
    }
    if (best > tolerance || second <= best)
        return std::nullopt;
    return found;
}

QByteArray utf16Hex(char32_t c)
{
    QByteArray hex;
    for (const QChar unit : QString::fromUcs4(&c, 1))
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

QByteArray withEntries(QByteArray cmap, const QList<QPair<int, char32_t>>& entries)
{
    QByteArray sections;
    for (qsizetype from = 0; from < entries.size(); from += 100) {
        const auto chunk = entries.mid(from, 100);
        sections += QByteArray::number(chunk.size()) + " beginbfchar\n";
        for (const auto& [glyph, character] : chunk)
            sections += '<' + QByteArray::number(glyph, 16).rightJustified(4, '0').toUpper() +
                        "> <" + utf16Hex(character) + ">\n";
        sections += "endbfchar\n";
    }
    const qsizetype at = cmap.indexOf("endcmap");
    if (at < 0)
        return {};
    cmap.insert(at, sections);
    return cmap;
}

} // namespace

bool holdsPictures(const QRawFont& font)
{
    // A colour font's picture table runs to megabytes, and asking for it
    // copies it; each font is asked once.
    thread_local QHash<QString, bool> known;
    const QString key = font.familyName() + QLatin1Char('\n') + font.styleName();
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    const bool pictures = !font.fontTable("CBDT").isEmpty() || !font.fontTable("sbix").isEmpty();
    known.insert(key, pictures);
    return pictures;
}

QByteArray withSupplementaryCharacters(QByteArray pdf, const Document& document)
{
    const QList<Candidate> candidates = candidatesOf(document);
    if (candidates.isEmpty())
        return pdf;

    const PdfObjects objects(pdf);
    QByteArray update;
    QList<QPair<int, qsizetype>> offsets;
    for (const int fontNumber : objects.numbers()) {
        if (!objects.dictionaryHolds(fontNumber, "/Subtype /Type0"))
            continue;
        const std::optional<PdfObject> font = objects.find(fontNumber);
        if (!font)
            continue;
        const auto toUnicode = PdfObjects::reference(font->dictionary, "/ToUnicode");
        const auto descendant = PdfObjects::reference(font->dictionary, "/DescendantFonts");
        const std::optional<PdfObject> cid = descendant ? objects.find(*descendant) : std::nullopt;
        const std::optional<PdfObject> map = toUnicode ? objects.find(*toUnicode) : std::nullopt;
        if (!cid || !map || map->dictionary.contains("/Filter"))
            continue;
        const auto descriptorNumber = PdfObjects::reference(cid->dictionary, "/FontDescriptor");
        const std::optional<PdfObject> descriptor =
            descriptorNumber ? objects.find(*descriptorNumber) : std::nullopt;
        const auto fileNumber =
            descriptor ? PdfObjects::reference(descriptor->dictionary, "/FontFile2") : std::nullopt;
        const std::optional<PdfObject> file = fileNumber ? objects.find(*fileNumber) : std::nullopt;
        if (!file)
            continue;

        static const QRegularExpression baseFont(QStringLiteral(R"(/BaseFont /([^\s/<>\[\]]+))"));
        const QByteArray name =
            baseFont.match(QString::fromLatin1(font->dictionary)).captured(1).toLatin1();
        QList<const Candidate*> ofThisFont;
        for (const Candidate& c : candidates) {
            if (c.postscriptName.isEmpty() || c.postscriptName == name)
                ofThisFont.append(&c);
        }
        if (ofThisFont.isEmpty())
            continue;

        QList<std::optional<GlyphShape>> shapes = glyphShapes(inflated(*file));
        readWidths(cid->dictionary, shapes);
        const QSet<int> mapped = mappedGlyphs(map->stream);
        QList<QPair<int, char32_t>> entries;
        for (int glyph = 1; glyph < shapes.size(); ++glyph) {
            if (mapped.contains(glyph) || !shapes[glyph] || shapes[glyph]->contours <= 0)
                continue;
            if (const auto c = characterOf(*shapes[glyph], ofThisFont))
                entries.append({glyph, *c});
        }
        if (entries.isEmpty())
            continue;
        const QByteArray cmap = withEntries(map->stream, entries);
        if (cmap.isEmpty())
            continue;
        offsets.append({*toUnicode, pdf.size() + update.size()});
        update += QByteArray::number(*toUnicode) + " 0 obj\n<< /Length " +
                  QByteArray::number(cmap.size()) + " >>\nstream\n" + cmap +
                  "\nendstream\nendobj\n";
    }
    if (offsets.isEmpty())
        return pdf;
    if (!pdf.endsWith('\n')) {
        pdf += '\n';
        for (auto& entry : offsets)
            ++entry.second;
    }

    // The new text maps go after the file as an update of it, which leaves
    // every offset the writer recorded where it was.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    const qsizetype open = pdf.indexOf("<<", trailerAt);
    const qsizetype close = pdf.lastIndexOf(">>", startAt);
    if (trailerAt < 0 || startAt < trailerAt || open < 0 || close < open)
        return pdf;
    const QByteArray previous = pdf.mid(startAt + 9).trimmed().split('\n').first().trimmed();
    QByteArray trailer = pdf.mid(open + 2, close - open - 2);
    const qsizetype xrefAt = pdf.size() + update.size();
    update += "xref\n";
    for (const auto& [number, offset] : offsets)
        update += QByteArray::number(number) + " 1\n" +
                  QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<" + trailer + "/Prev " + previous + "\n>>\nstartxref\n" +
              QByteArray::number(xrefAt) + "\n%%EOF\n";
    return pdf + update;
}

} // namespace tovelin::Charts
