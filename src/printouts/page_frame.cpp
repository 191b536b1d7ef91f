#include "printouts/charts.h"
#include "printouts/text_engine.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tovelin::Charts {

namespace {

// PDF readers refuse pages larger than 200 inches.
constexpr double kLargestPage = 14400;

constexpr double kPointsPerInch = 72;

bool usablePaper(const QRectF& paper)
{
    const auto usable = [](double v) { return std::isfinite(v) && v >= 1 && v <= kLargestPage; };
    return usable(paper.width()) && usable(paper.height());
}

// A colour emoji drawn on an image at `pixels` to the em: as wide as its
// advance and as high as the font's line, its baseline where the font's is.
// Kept for the thread's next documents so that each picture is stored in a
// PDF once.
QImage glyphPicture(QRawFont font, quint32 glyph, int pixels)
{
    thread_local QHash<QPair<QString, quint32>, QImage> pictures;
    const auto key = qMakePair(font.familyName(), glyph);
    if (const auto it = pictures.constFind(key); it != pictures.cend())
        return *it;
    font.setPixelSize(pixels);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(QList<quint32>{glyph});
    const int width = advances.isEmpty() ? 0 : int(std::ceil(advances.first().x()));
    const int height = int(std::ceil(font.ascent() + font.descent()));
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(0, font.ascent())});
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    if (pictures.size() > 256) // some ten megabytes
        pictures.clear();
    pictures.insert(key, picture);
    return picture;
}

struct Placeholder
{
    QGlyphRun run;
    double width = 0; // 0 when no font has the character
};

// A picture carries no text, and a reader copying the line would take the
// gap it leaves for the end of a column. So an unseen object replacement
// character, the placeholder for just such a picture, is stretched over it.
// Text layout keeps that character for objects of its own and gives it no
// glyph, so it is looked up font by font, once per font.
const Placeholder& placeholderFor(const QFont& font)
{
    thread_local QHash<QString, Placeholder> known;
    const QString key = font.key();
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    Placeholder found;
    for (const QString& family : font.families()) {
        QFont one = font;
        one.setFamilies({family});
        const QRawFont raw = QRawFont::fromFont(one);
        const QList<quint32> glyph = raw.glyphIndexesForString(QString(QChar(0xFFFC)));
        if (glyph.size() != 1 || glyph.first() == 0 || holdsPictures(raw))
            continue;
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyph);
        if (advances.isEmpty() || !(advances.first().x() > 0))
            continue;
        found.run.setRawFont(raw);
        found.run.setGlyphIndexes(glyph);
        found.run.setPositions({QPointF(0, 0)});
        found.width = advances.first().x();
        break;
    }
    return *known.insert(key, found);
}

// Colour emoji fonts hold pictures rather than outlines. The PDF writer
// draws nothing for their glyphs, and embedding them even spoils the font's
// measurements for the rest of the run (Qt then takes such an emoji for a
// third of its width). So a line that may hold one, one with characters
// beyond the first 65,536, is drawn run by run: the glyphs of outline fonts
// as text, those of colour fonts as their pictures in their place. False
// when the line is left to the caller.
bool paintWithPictures(QPainter& p, const QString& text, const QFont& font)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isHighSurrogate(); }))
        return false;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return false;
    // Glyph positions run from the line's top; the text stands on a
    // baseline at zero.
    const QPointF baseline(0, -line.ascent());
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (!holdsPictures(raw)) {
            p.drawGlyphRun(baseline, run);
            continue;
        }
        constexpr int kPictureSize = 96;
        const double scale = raw.pixelSize() / kPictureSize;
        const Placeholder& placeholder = placeholderFor(font);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            if (glyphs[i] == 0)
                continue;
            const QImage picture = glyphPicture(raw, glyphs[i], kPictureSize);
            const QRectF place(positions[i].x() + baseline.x(),
                               positions[i].y() + baseline.y() - raw.ascent(),
                               picture.width() * scale, picture.height() * scale);
            p.drawImage(place, picture);
            if (placeholder.width > 0) {
                p.save();
                p.setPen(Qt::transparent);
                p.translate(place.left(), positions[i].y() + baseline.y());
                p.scale(place.width() / placeholder.width, 1);
                p.drawGlyphRun(QPointF(0, 0), placeholder.run);
                p.restore();
            }
        }
    }
    return true;
}

void paintText(QPainter& p, const TextMark& t)
{
    if (t.text.isEmpty() || !(t.size > 0))
        return;
    p.translate(t.origin);
    const double scale = printoutFontScale(t.size);
    p.scale(scale, scale);
    p.setFont(printoutFont(t.face));
    p.setPen(t.color);
    if (!paintWithPictures(p, t.text, p.font()))
        p.drawText(QPointF(0, 0), t.text);
}

void paintShape(QPainter& p, const ShapeMark& s)
{
    QPen pen(s.stroke);
    pen.setWidthF(s.lineWidth);
    pen.setCosmetic(false);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (!s.dash.isEmpty() && s.lineWidth > 0) {
        // Qt counts dash lengths in line widths.
        QList<qreal> pattern;
        for (qreal d : s.dash)
            pattern.append(d / s.lineWidth);
        pen.setDashPattern(pattern);
        pen.setDashOffset(0);
    }
    p.setPen(pen);
    p.setBrush(s.fill ? QBrush(*s.fill) : QBrush(Qt::NoBrush));
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (s.kind) {
    case ShapeMark::Kind::ellipse:
        path.addEllipse(s.rect);
        break;
    case ShapeMark::Kind::roundedRect:
        path.addRoundedRect(s.rect, s.radius, s.radius);
        break;
    case ShapeMark::Kind::rect:
        path.addRect(s.rect);
        break;
    case ShapeMark::Kind::line:
        p.drawLine(s.line);
        return;
    }
    p.drawPath(path);
}

} // namespace

QRectF paperForRegion(const QString& regionCode)
{
    static const QStringList letterRegions{
        QStringLiteral("US"), QStringLiteral("CA"), QStringLiteral("MX"), QStringLiteral("PH"),
        QStringLiteral("PR"), QStringLiteral("GU"), QStringLiteral("VI"), QStringLiteral("AS"),
        QStringLiteral("MP"), QStringLiteral("UM"), QStringLiteral("CL"), QStringLiteral("CO"),
        QStringLiteral("CR"), QStringLiteral("DO"), QStringLiteral("GT"), QStringLiteral("HN"),
        QStringLiteral("NI"), QStringLiteral("PA"), QStringLiteral("SV"), QStringLiteral("VE"),
        QStringLiteral("BZ")};
    return letterRegions.contains(regionCode.toUpper()) ? letter() : a4();
}

QString regionOfLocaleName(const QString& name)
{
    // language[_REGION][.codeset][@modifier]; a BCP 47 tag uses a hyphen.
    QString rest = name.section(u'@', 0, 0).section(u'.', 0, 0);
    rest.replace(u'-', u'_');
    const QStringList parts = rest.split(u'_');
    // The region is the part of two letters or three digits after the
    // language, past any script part ("zh_Hant_TW").
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        const bool letters = part.size() == 2 && part.at(0).isLetter() && part.at(1).isLetter();
        const bool digits =
            part.size() == 3 &&
            std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (letters || digits)
            return part.toUpper();
    }
    return QString();
}

QRectF page()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Qt gives the system locale the territory of the message language
    // (LANGUAGE, LC_MESSAGES), so a German user who reads English would get
    // US paper, and a bare "en" would become the United States. Take the
    // region from the settings the C library reads for paper instead.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return paperForRegion(regionOfLocaleName(name));
    }
    return a4();
#else
    const QLocale locale = QLocale::system();
    if (locale.territory() == QLocale::AnyTerritory)
        return a4();
    return paperForRegion(QLocale::territoryToCode(locale.territory()));
#endif
}

const QColor& black()
{
    static const QColor color = QColor::fromRgbF(0, 0, 0);
    return color;
}

const QColor& accent()
{
    static const QColor color = QColor::fromRgbF(0.16f, 0.35f, 0.70f);
    return color;
}

bool canRender(const QRectF& paper)
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && usablePaper(paper);
}

bool paintPages(const Document& document, QPainter& painter, QPagedPaintDevice& device,
                const QList<qsizetype>& pages, const PageProgress& progress)
{
    // A device of another resolution (a printer) sees the same marks at the
    // same size: one point is one point on paper, whatever the dots.
    // At 72 dots to the inch (the PDF writer) this is the identity, which
    // QTransform multiplies by for free.
    const double scale = device.logicalDpiY() / kPointsPerInch;
    const QTransform toDevice = QTransform::fromScale(scale, scale);
    for (qsizetype n = 0; n < pages.size(); ++n) {
        if (progress && !progress(n, pages.size()))
            return false;
        if (n > 0 && !device.newPage())
            return false;
        const qsizetype i = pages.at(n);
        if (i < 0 || i >= document.pages.size())
            continue;
        for (const Mark& mark : document.pages.at(i)) {
            painter.save();
            painter.setTransform(mark.transform * toDevice);
            if (const auto* text = std::get_if<TextMark>(&mark.item))
                paintText(painter, *text);
            else
                paintShape(painter, std::get<ShapeMark>(mark.item));
            painter.restore();
        }
    }
    return !progress || progress(pages.size(), pages.size());
}

QList<qsizetype> everyPage(const Document& document)
{
    QList<qsizetype> all;
    const qsizetype count = std::max<qsizetype>(document.pages.size(), 1);
    all.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        all.append(i);
    return all;
}

QByteArray render(const Document& document, const PageProgress& progress)
{
    if (!canRender(document.paper))
        return {};

    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(int(kPointsPerInch));
        writer.setCreator(QStringLiteral("Tovelin"));
        writer.setTitle(document.title);
        const QPageLayout layout(
            QPageSize(document.paper.size(), QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
        if (!writer.setPageLayout(layout))
            return {};
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        painter.setRenderHint(QPainter::Antialiasing);
        if (!paintPages(document, painter, writer, everyPage(document), progress))
            return {};
        if (!painter.end())
            return {};
    }
    return withSupplementaryCharacters(withSpacesInTextMaps(buffer.data()), document);
}

} // namespace tovelin::Charts
