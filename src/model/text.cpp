#include "model/text.h"

#include <algorithm>

#include <unicode/stringoptions.h>
#include <unicode/ustring.h>

namespace tovelin {

namespace {

// Below U+0300 every character is its own canonical form and no combining
// mark can follow it, so two different texts made of such characters are
// never canonically equivalent.
bool onlyBelowCombiningMarks(const QString& s)
{
    for (QChar c : s) {
        if (c.unicode() >= 0x300)
            return false;
    }
    return true;
}

} // namespace

bool sameText(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    if (onlyBelowCombiningMarks(a) && onlyBelowCombiningMarks(b))
        return false;
    return a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QString trimText(const QString& s)
{
    // QString::trimmed goes by QChar::isSpace, the rule promised above.
    return s.trimmed();
}

QString trimBlanks(const QString& s)
{
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && s.at(start).isSpace() && !isLineBreak(s.at(start)))
        ++start;
    while (end > start && s.at(end - 1).isSpace() && !isLineBreak(s.at(end - 1)))
        --end;
    return s.mid(start, end - start);
}

QString trimSpacesAndTabs(const QString& s)
{
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && (s.at(start) == u' ' || s.at(start) == u'\t'))
        ++start;
    while (end > start && (s.at(end - 1) == u' ' || s.at(end - 1) == u'\t'))
        --end;
    return s.mid(start, end - start);
}

bool isPlainAscii(const QString& s)
{
    for (QChar c : s) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

QString singleLine(const QString& s)
{
    QString line = s;
    for (QChar& c : line) {
        if (c == u'\t' || isLineBreak(c))
            c = u' ';
    }
    return line;
}

namespace {

bool isDirectionControl(char16_t u)
{
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// Nearly every name is clean already: a short, trimmed text without
// controls, format characters or surrogates is kept as it is, uncopied.
bool isCleanAlready(const QString& name)
{
    if (name.size() > kImportedNameLength)
        return false;
    if (!name.isEmpty() && (name.front().isSpace() || name.back().isSpace()))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || (u >= 0x2028 && u <= 0x2069) || c.isSurrogate())
            return false;
    }
    return true;
}

} // namespace

QString cleanImportedName(const QString& name)
{
    if (isCleanAlready(name))
        return name;
    QString out;
    out.reserve(std::min(name.size(), kImportedNameLength + 1));
    const qsizetype n = name.size();
    // Where the name proper starts in `out`, past the blanks trimming drops.
    qsizetype start = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 < n && name.at(i + 1).isLowSurrogate()) {
                if (start < 0)
                    start = out.size();
                out.append(c);
                out.append(name.at(++i));
            }
            continue;
        }
        if (c.isLowSurrogate() || isDirectionControl(c.unicode()))
            continue;
        if (c == u'\t' || isLineBreak(c)) {
            out.append(u' ');
        } else if (c.category() != QChar::Other_Control) {
            if (start < 0 && !c.isSpace())
                start = out.size();
            out.append(c);
        }
        // The rest of a huge name is never copied.
        if (start >= 0 && out.size() - start > kImportedNameLength)
            break;
    }
    out = trimText(out);
    if (out.size() > kImportedNameLength) {
        qsizetype cut = kImportedNameLength;
        if (out.at(cut - 1).isHighSurrogate())
            --cut;
        out = trimText(out.left(cut));
    }
    return out;
}

QString foldCase(const QString& s)
{
    // Most names are plain ASCII, where folding is lower-casing.
    if (isPlainAscii(s))
        return s.toLower();

    // Qt folds one character to one; ICU applies the full folding, which
    // also spells out ligatures and the sharp s ("ﬁ" is "fi", "ß" is "ss").
    // One UTF-16 unit never folds to more than three.
    static_assert(sizeof(UChar) == sizeof(QChar));
    const auto* source = reinterpret_cast<const UChar*>(s.utf16());
    QString folded(s.size() * 3, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), int32_t(folded.size()), source,
                      int32_t(s.size()), U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return s.toCaseFolded();
    folded.truncate(length);
    return folded;
}

QString stripDiacritics(const QString& s)
{
    const QString decomposed = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        if (c.isHighSurrogate() && i + 1 < decomposed.size() &&
            decomposed.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            const auto cat = QChar::category(code);
            if (cat != QChar::Mark_NonSpacing && cat != QChar::Mark_Enclosing) {
                out.append(c);
                out.append(decomposed.at(i + 1));
            }
            ++i;
            continue;
        }
        const auto cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_Enclosing)
            continue;
        out.append(c);
    }
    return out.normalized(QString::NormalizationForm_C);
}

QString foldWidth(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const auto tag = c.decompositionTag();
        if (tag == QChar::Wide || tag == QChar::Narrow)
            out.append(c.decomposition());
        else
            out.append(c);
    }
    return out;
}

} // namespace tovelin
