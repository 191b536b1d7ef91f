#include "exchange/export_name.h"

#include <QStringView>
#include <QTextBoundaryFinder>

namespace tovelin::ExportName {

namespace {

constexpr qsizetype kMaxLength = 200;

bool isRefused(char32_t c)
{
    switch (c) {
    case U'/':
    case U':':
    case U'\\':
    case U'?':
    case U'*':
    case U'|':
    case U'"':
    case U'<':
    case U'>':
    case U'%':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        break;
    }
    if (c >= 0x0A && c <= 0x0D)
        return true;
    const auto category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmed(const QString& s, bool (*trimmable)(QChar))
{
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && trimmable(s.at(start)))
        ++start;
    while (end > start && trimmable(s.at(end - 1)))
        --end;
    return s.mid(start, end - start);
}

} // namespace

QString safe(const QString& name, const QString& fallback)
{
    // Each refused character becomes one hyphen and a run of hyphens becomes
    // one, so both steps happen in a single pass. A surrogate without its
    // partner is no character at all and cannot be written into a file name,
    // so it is refused too.
    QString out;
    out.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = name.at(i);
        char32_t code = c.unicode();
        bool refused = false;
        if (c.isHighSurrogate() && i + 1 < n && name.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, name.at(i + 1));
            refused = isRefused(code);
            if (!refused) {
                out.append(c);
                out.append(name.at(i + 1));
            }
            ++i;
        } else if (c.isSurrogate()) {
            refused = true;
        } else {
            refused = isRefused(code);
            if (!refused && c != u'-')
                out.append(c);
        }
        if (refused || c == u'-') {
            if (!out.endsWith(u'-'))
                out.append(u'-');
        }
    }

    out = trimmed(out, [](QChar c) { return isBlank(c) || c == u'-' || c == u'.'; });

    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, out);
    qsizetype count = 0;
    while (graphemes.toNextBoundary() != -1) {
        if (++count == kMaxLength) {
            const qsizetype cut = graphemes.position();
            if (cut < out.size())
                out = trimmed(out.left(cut), isBlank);
            break;
        }
    }
    return out.isEmpty() ? fallback : out;
}

namespace {

/// The longest prefix of `text`, ending between user-perceived characters,
/// whose UTF-8 form takes at most `bytes` bytes.
QString fittingPrefix(const QString& text, qsizetype bytes)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype used = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = graphemes.toNextBoundary();
        if (end < 0)
            break;
        used += QStringView(text).mid(start, end - start).toUtf8().size();
        if (used > bytes)
            break;
        kept = end;
        start = end;
    }
    return text.left(kept);
}

} // namespace

QString safe(const QString& name, const QString& fallback, const QString& extension)
{
    const qsizetype room = kMaxFileNameBytes - 1 - extension.toUtf8().size();
    const QString whole = safe(name, fallback);
    if (whole.toUtf8().size() <= room)
        return whole;
    QString cut = trimmed(fittingPrefix(whole, room), isBlank);
    if (!cut.isEmpty())
        return cut;
    // Only when a single character is longer than a file name may be, a
    // hostile name at best: the fallback, itself made to fit.
    cut = trimmed(fittingPrefix(fallback, room), isBlank);
    return cut;
}

QString fileName(const QString& name, const QString& fallback, const QString& extension)
{
    return safe(name, fallback, extension) + QLatin1Char('.') + extension;
}

} // namespace tovelin::ExportName
