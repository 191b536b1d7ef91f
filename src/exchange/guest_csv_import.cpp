#include "exchange/guest_csv_import.h"

#include "exchange/guest_csv_export.h"

#include "model/text.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <vector>

namespace tovelin::GuestCSV {

namespace {

// ---------------------------------------------------------------- decoding

// Qt's UTF-16 and UTF-32 decoders accept lone surrogates, an odd trailing
// byte and values above U+10FFFF without complaint; a damaged file must be
// refused so that the next guess gets its turn, so these two are checked
// here, unit by unit.
std::optional<QString> decodeUtf16(QByteArrayView data, bool littleEndian)
{
    if (data.size() % 2 != 0)
        return std::nullopt;
    const qsizetype units = data.size() / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    bool expectLow = false;
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned char a = bytes[2 * i];
        const unsigned char b = bytes[2 * i + 1];
        const char16_t u = littleEndian ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        const bool low = u >= 0xDC00 && u <= 0xDFFF;
        if (expectLow != low)
            return std::nullopt;
        expectLow = high;
        out[i] = u;
    }
    if (expectLow)
        return std::nullopt;
    return text;
}

std::optional<QString> decodeUtf32(QByteArrayView data, bool littleEndian)
{
    if (data.size() % 4 != 0)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    QString text;
    text.reserve(data.size() / 4);
    for (qsizetype i = 0; i < data.size(); i += 4) {
        const char32_t v = littleEndian
                               ? char32_t(bytes[i]) | char32_t(bytes[i + 1]) << 8 |
                                     char32_t(bytes[i + 2]) << 16 | char32_t(bytes[i + 3]) << 24
                               : char32_t(bytes[i]) << 24 | char32_t(bytes[i + 1]) << 16 |
                                     char32_t(bytes[i + 2]) << 8 | char32_t(bytes[i + 3]);
        if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
            return std::nullopt;
        if (v > 0xFFFF) {
            text.append(QChar::highSurrogate(v));
            text.append(QChar::lowSurrogate(v));
        } else {
            text.append(QChar(char16_t(v)));
        }
    }
    return text;
}

// Decodes with one of Qt's codecs (ICU-backed for the 8-bit code pages). A
// second byte-order mark is kept, and an incomplete sequence at the end is an
// error rather than state left for a next chunk that never comes.
std::optional<QString> decodeWith(QByteArrayView data, const char* codec)
{
    QStringDecoder decoder(codec, QStringDecoder::Flag::Stateless |
                                      QStringDecoder::Flag::ConvertInitialBom);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    // No spreadsheet writes a NUL into a text file; one here means the bytes
    // are UTF-16 that did not decode (a cut-off file), not 8-bit text.
    if (text.contains(QChar(u'\0')))
        return std::nullopt;
    return text;
}

std::optional<QString> decodeUtf8(QByteArrayView data)
{
    return decodeWith(data, "UTF-8");
}

// The code page leaves five bytes unassigned, and the converter passes them
// through as C1 controls. Refusing them lets Mac OS Roman take over, which is
// what such a file almost always is: there these bytes are Å, ç, è, ê and ù.
std::optional<QString> decodeWindows1252(QByteArrayView data)
{
    for (const char byte : data) {
        switch (static_cast<unsigned char>(byte)) {
        case 0x81:
        case 0x8D:
        case 0x8F:
        case 0x90:
        case 0x9D:
            return std::nullopt;
        default:
            break;
        }
    }
    return decodeWith(data, "windows-1252");
}

std::optional<QString> decodeMacRoman(QByteArrayView data)
{
    return decodeWith(data, "macintosh");
}

bool startsWith(QByteArrayView data, std::initializer_list<unsigned char> mark)
{
    if (data.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char b : mark) {
        if (static_cast<unsigned char>(data[i++]) != b)
            return false;
    }
    return true;
}

// ------------------------------------------------------------- tokenising

constexpr QChar kQuote = u'"';
constexpr QChar kLineFeed = u'\n';

bool isFieldSeparator(QChar c)
{
    return c == u',' || c == u';' || c == u'\t';
}

// Whether the line break at `i` is a carriage return and a line feed, one
// break of two characters.
bool isCrLf(QStringView text, qsizetype i)
{
    return text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == kLineFeed;
}

// ----------------------------------------------------------- normalising

bool isHeaderPunctuation(QChar c)
{
    return c == u':' || c == u'*' || c == u'#' || c == u'.';
}

// Whether a cell is too long to be any word of the lists below (at most 20
// characters), whatever the foldings do to it: case folding only lengthens,
// marks are dropped, recomposition joins no more than a few characters into
// one, and trimming and splitting take only white space, separators and
// decoration. So a huge cell costs a glance at its start, not a normalisation
// of the whole.
bool tooLongForAWord(QStringView cell)
{
    constexpr qsizetype kLimit = 4 * 20 + 8;
    qsizetype count = 0;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < cell.size() && cell.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, cell.at(++i));
        const auto category = QChar::category(code);
        if (QChar::isSpace(code) || isHeaderPunctuation(c) || c == u'_' || c == u'-' ||
            category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        if (++count > kLimit)
            return true;
    }
    return false;
}

// Stands for a cell too long to be a word: not empty, and in no list.
const QString kNoWord = QStringLiteral("\uFFFF");

// Header cells are compared in a form that ignores case, accents, padding
// and decoration such as "Name:" or "*Meal".
QString lightNorm(const QString& cell)
{
    if (tooLongForAWord(cell))
        return kNoWord;
    const QString folded = stripDiacritics(foldCase(cell));
    qsizetype start = 0;
    qsizetype end = folded.size();
    auto trimmable = [](QChar c) { return c.isSpace() || isHeaderPunctuation(c); };
    while (start < end && trimmable(folded.at(start)))
        ++start;
    while (end > start && trimmable(folded.at(end - 1)))
        --end;
    return folded.mid(start, end - start);
}

// Also treats "E-Mail", "first_name" and "Guest  Name" alike. Any white
// space splits, so a header cell with a line break in it still matches.
QString norm(const QString& cell)
{
    const QString light = lightNorm(cell);
    QStringList pieces;
    QString piece;
    for (const QChar c : light) {
        if (c.isSpace() || c == u'_' || c == u'-') {
            if (!piece.isEmpty())
                pieces.append(std::exchange(piece, QString()));
        } else {
            piece.append(c);
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces.join(u' ');
}

QSet<QString> wordSet(std::initializer_list<const char16_t*> words)
{
    QSet<QString> set;
    for (const char16_t* w : words)
        set.insert(QString::fromUtf16(w));
    return set;
}

// ------------------------------------------------------------- word lists

const QSet<QString>& wholeNameWords()
{
    static const QSet<QString> words =
        wordSet({u"name", u"names", u"guest", u"guests", u"guest name", u"guest names",
                 u"full name", u"full names", u"name of guest", u"names of guests", u"guest list",
                 u"invitee", u"invitees", u"attendee", u"attendees", u"who", u"person", u"people"});
    return words;
}

using Slot = std::optional<qsizetype> Columns::*;

struct HeaderSlot
{
    // Null for the columns that are recognised only to be ignored.
    Slot slot;
    QSet<QString> words;
};

const std::array<HeaderSlot, 13>& headerSlots()
{
    static const std::array<HeaderSlot, 13> slots = {{
        {&Columns::nameColumn, wholeNameWords()},
        {&Columns::firstNameColumn,
         wordSet({u"first name", u"first names", u"firstname", u"given name", u"given names",
                  u"forename", u"forenames"})},
        {&Columns::lastNameColumn, wordSet({u"last name", u"last names", u"lastname", u"surname",
                                            u"surnames", u"family name"})},
        {&Columns::groupColumn, wordSet({u"group", u"groups", u"group name", u"household",
                                         u"households", u"family", u"families", u"party"})},
        {&Columns::mealColumn, wordSet({u"meal", u"meals", u"meal choice", u"menu", u"menu choice",
                                        u"food", u"food choice"})},
        {&Columns::noteColumn, wordSet({u"note", u"notes", u"comment", u"comments"})},
        {&Columns::rsvpColumn,
         wordSet({u"rsvp", u"reply", u"response", u"attending", u"status", u"coming"})},
        {&Columns::sideColumn, wordSet({u"side", u"bride or groom", u"guest of"})},
        {&Columns::dietaryColumn, wordSet({u"dietary", u"dietary needs", u"dietary requirements",
                                           u"diet", u"allergies", u"allergy"})},
        {&Columns::childColumn,
         wordSet({u"child", u"children", u"kid", u"age", u"adult or child", u"age group"})},
        {&Columns::contactColumn,
         wordSet({u"email", u"e mail", u"phone", u"mobile", u"contact", u"telephone"})},
        // What the export writes, and the wordings a planner's own sheet
        // would use for the same columns.
        {&Columns::tableColumn,
         wordSet({u"table", u"table name", u"table number", u"table no", u"table nr"})},
        {&Columns::seatColumn, wordSet({u"seat", u"seat number", u"seat no", u"seat nr"})},
    }};
    return slots;
}

const QSet<QString>& nameLikeFirstCells()
{
    static const QSet<QString> words =
        wordSet({u"name",       u"names",       u"guest",         u"guests",
                 u"guest name", u"guest names", u"full name",     u"full names",
                 u"first name", u"first names", u"given name",    u"forename",
                 u"last name",  u"surname",     u"name of guest", u"names of guests",
                 u"guest list", u"invitee",     u"invitees",      u"attendee",
                 u"attendees",  u"who",         u"person",        u"people"});
    return words;
}

const QSet<QString>& otherHeaderWords()
{
    static const QSet<QString> words =
        wordSet({u"group",       u"groups",        u"group name",
                 u"household",   u"households",    u"meal",
                 u"meals",       u"meal choice",   u"menu",
                 u"menu choice", u"food",          u"note",
                 u"notes",       u"comment",       u"comments",
                 u"dietary",     u"dietary needs", u"dietary requirements",
                 u"diet",        u"table",         u"seat",
                 u"first name",  u"last name",     u"surname"});
    return words;
}

const QSet<QString>& weakHeaderWords()
{
    static const QSet<QString> words = wordSet({u"family", u"party", u"side"});
    return words;
}

const QSet<QString>& yesReplies()
{
    static const QSet<QString> words = wordSet({u"yes", u"y", u"attending", u"accepted", u"accept",
                                                u"coming", u"confirmed", u"going", u"1", u"true"});
    return words;
}

const QSet<QString>& noReplies()
{
    static const QSet<QString> words = wordSet({u"no", u"n", u"declined", u"decline", u"not coming",
                                                u"regrets", u"not attending", u"0", u"false"});
    return words;
}

const QSet<QString>& maybeReplies()
{
    static const QSet<QString> words = wordSet({u"maybe", u"tentative", u"unsure", u"?"});
    return words;
}

const QSet<QString>& childWords()
{
    static const QSet<QString> words =
        wordSet({u"child", u"kid", u"yes", u"y", u"infant", u"baby", u"minor", u"true", u"1"});
    return words;
}

QString field(const QStringList& row, const std::optional<qsizetype>& column)
{
    if (!column || *column < 0 || *column >= row.size())
        return QString();
    return row.at(*column);
}

Reply replyFor(const QString& cell)
{
    if (tooLongForAWord(cell))
        return {};
    const QString key = trimSpacesAndTabs(stripDiacritics(foldCase(cell)));
    if (yesReplies().contains(key))
        return Reply::Kind::yes;
    if (noReplies().contains(key))
        return Reply::Kind::no;
    if (maybeReplies().contains(key))
        return Reply::Kind::maybe;
    return {};
}

// An optional sign and ASCII digits only, within 64 bits.
std::optional<qint64> wholeNumber(const QString& text)
{
    QByteArray ascii;
    ascii.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool sign = i == 0 && (c == u'+' || c == u'-');
        if (!sign && (c < u'0' || c > u'9'))
            return std::nullopt;
        ascii.append(char(c.unicode()));
    }
    // from_chars takes a minus sign but not a plus sign.
    const char* first = ascii.constData();
    const char* last = first + ascii.size();
    if (first != last && *first == '+')
        ++first;
    const bool hasDigits = last - first > (first != last && *first == '-' ? 1 : 0);
    if (!hasDigits)
        return std::nullopt;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace

// =================================================================== decode

std::optional<QString> decode(const QByteArray& data)
{
    const QByteArrayView bytes(data);
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return decodeUtf8(bytes.sliced(3));
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}))
        return decodeUtf32(bytes.sliced(4), true);
    if (startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return decodeUtf32(bytes.sliced(4), false);
    if (startsWith(bytes, {0xFF, 0xFE}))
        return decodeUtf16(bytes.sliced(2), true);
    if (startsWith(bytes, {0xFE, 0xFF}))
        return decodeUtf16(bytes.sliced(2), false);

    const QByteArrayView sample = bytes.first(std::min<qsizetype>(bytes.size(), 2000));
    if (sample.contains('\0')) {
        const qsizetype even = sample.size() & ~qsizetype(1);
        qsizetype zerosAtEven = 0;
        qsizetype zerosAtOdd = 0;
        for (qsizetype i = 0; i < even; i += 2) {
            zerosAtEven += sample[i] == '\0';
            zerosAtOdd += sample[i + 1] == '\0';
        }
        std::optional<QString> text;
        if (zerosAtEven < zerosAtOdd)
            text = decodeUtf16(bytes, true);
        else if (zerosAtOdd < zerosAtEven)
            text = decodeUtf16(bytes, false);
        if (text)
            return text;
    }

    if (auto text = decodeUtf8(bytes))
        return text;
    if (auto text = decodeWindows1252(bytes))
        return text;
    return decodeMacRoman(bytes);
}

// ============================================================== tokenising

namespace {

// The first line that is not blank, as a part of `text`: headLine without
// the copy, which for a file of one long line would be the whole file.
QStringView headLineView(QStringView text)
{
    qsizetype lineStart = 0;
    bool blank = true;
    bool inQuotes = false;
    bool atFieldStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            blank = blank && (c == u' ' || c == u'\t');
            if (c == kQuote) {
                if (i + 1 < text.size() && text.at(i + 1) == kQuote)
                    ++i;
                else
                    inQuotes = false;
            }
            continue;
        }
        if (isLineBreak(c)) {
            if (!blank)
                return text.sliced(lineStart, i - lineStart);
            atFieldStart = true;
            i += isCrLf(text, i) ? 1 : 0;
            lineStart = i + 1;
            continue;
        }
        blank = blank && (c == u' ' || c == u'\t');
        if (c == kQuote) {
            inQuotes = atFieldStart;
            atFieldStart = false;
        } else if (isFieldSeparator(c)) {
            atFieldStart = true;
        } else if (c != u' ') {
            atFieldStart = false;
        }
    }
    return text.sliced(lineStart);
}

// separator, on a part of the text.
std::optional<QChar> separatorOf(QStringView line)
{
    qsizetype tabs = 0;
    qsizetype semicolons = 0;
    qsizetype commas = 0;
    bool inQuotes = false;
    bool atFieldStart = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inQuotes) {
            if (c == kQuote) {
                if (i + 1 < line.size() && line.at(i + 1) == kQuote)
                    ++i;
                else
                    inQuotes = false;
            }
            continue;
        }
        if (c == kQuote) {
            inQuotes = atFieldStart;
            atFieldStart = false;
        } else if (isFieldSeparator(c)) {
            atFieldStart = true;
            tabs += c == u'\t';
            semicolons += c == u';';
            commas += c == u',';
        } else if (c != u' ') {
            atFieldStart = false;
        }
    }
    const qsizetype most = std::max({tabs, semicolons, commas});
    if (most == 0)
        return std::nullopt;
    if (tabs == most)
        return QChar(u'\t');
    if (semicolons == most)
        return QChar(u';');
    return QChar(u',');
}

// The field without the apostrophe that the export puts before a text a
// spreadsheet would take for a formula, such as a phone number "+44 …":
// what was exported comes back as it was. A field that only begins with an
// apostrophe keeps it.
// The guard is looked for before the field is trimmed: a text that ends in
// the tab or line break that made it look like a formula ("'" then a tab)
// must not lose that character first. The export puts the apostrophe first
// of all, so one behind spaces is the text's own.
QStringView withoutFormulaGuard(QStringView field)
{
    if (field.size() >= 2 && field.front() == u'\'' && looksLikeAFormula(field.sliced(1)))
        return field.sliced(1).trimmed();
    return field.trimmed();
}

// Splits the text into rows of fields, as `records` describes, without
// keeping them: `onField(index, content)` gets each field, trimmed, as soon
// as it ends, and `onRow(fieldCount)` each row. The content is a view that
// lasts only for the call. A field is copied only when quoting changed it;
// otherwise the view is into the text itself. Nothing is allocated per row
// or per field, so blank lines and empty cells cost nothing.
template <typename OnField, typename OnRow>
void scanRecords(QStringView text, std::optional<QChar> separator, OnField&& onField, OnRow&& onRow)
{
    const qsizetype n = text.size();
    const bool anySeparator = !separator;
    const QChar sep = separator.value_or(QChar());

    QString unquoted; // the field's content once quotes made it differ from the text
    bool inUnquoted = false;
    qsizetype fieldStart = 0;
    bool onlySpacesSoFar = true;
    bool inQuotes = false;
    qsizetype fieldIndex = 0;

    const auto finishField = [&](qsizetype end) {
        const QStringView content =
            inUnquoted ? QStringView(unquoted) : text.sliced(fieldStart, end - fieldStart);
        onField(fieldIndex++, withoutFormulaGuard(content));
        inUnquoted = false;
        unquoted.resize(0);
        onlySpacesSoFar = true;
    };
    // A reader that has seen enough stops the scan at the end of a row.
    bool stopped = false;
    const auto finishRow = [&] {
        stopped = !onRow(fieldIndex);
        fieldIndex = 0;
    };

    for (qsizetype i = 0; i < n && !stopped; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == kQuote) {
                if (i + 1 < n && text.at(i + 1) == kQuote) {
                    unquoted.append(kQuote);
                    onlySpacesSoFar = false;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else if (isLineBreak(c)) {
                unquoted.append(kLineFeed);
                onlySpacesSoFar = false;
                if (isCrLf(text, i))
                    ++i;
            } else {
                unquoted.append(c);
                onlySpacesSoFar = onlySpacesSoFar && c == u' ';
            }
            continue;
        }
        if (c == kQuote && onlySpacesSoFar) {
            // Spaces before an opening quote are dropped.
            inUnquoted = true;
            unquoted.resize(0);
            inQuotes = true;
        } else if (isLineBreak(c)) {
            finishField(i);
            finishRow();
            if (isCrLf(text, i))
                ++i;
            fieldStart = i + 1;
        } else if (anySeparator ? isFieldSeparator(c) : c == sep) {
            finishField(i);
            fieldStart = i + 1;
        } else {
            if (inUnquoted)
                unquoted.append(c);
            onlySpacesSoFar = onlySpacesSoFar && c == u' ';
        }
    }
    const bool pending = inUnquoted ? !unquoted.isEmpty() : fieldStart < n;
    if (!stopped && (pending || fieldIndex > 0)) {
        finishField(n);
        finishRow();
    }
}

// The mapping of a header row, built one cell at a time so that a header of
// any width costs only the cell at hand.
class HeaderReader
{
public:
    void add(qsizetype position, QStringView raw)
    {
        count_ = position + 1;
        if (raw.isEmpty() || tooLongForAWord(raw))
            return;
        QString cell = norm(raw.toString());
        for (const HeaderSlot& s : headerSlots()) {
            if (!s.words.contains(cell))
                continue;
            if (s.slot && !(c_.*s.slot))
                c_.*s.slot = position;
            break;
        }
        if (position >= 1 && position <= 3)
            fallbackCells_[position - 1] = std::move(cell);
    }

    Columns finish()
    {
        Columns c = c_;
        if (c.nameColumn) {
            c.firstNameColumn.reset();
            c.lastNameColumn.reset();
        }
        QSet<qsizetype> used;
        for (const HeaderSlot& s : headerSlots()) {
            if (s.slot && c.*s.slot)
                used.insert(*(c.*s.slot));
        }
        if (!c.nameColumn && !c.firstNameColumn && !c.lastNameColumn)
            c.nameColumn = 0;

        // A "Name, Group, Meal, Note" layout with its own wording for the
        // middle columns still lands in the classic places.
        auto fallback = [&](Slot slot, qsizetype position) {
            if (c.*slot || count_ <= position || used.contains(position))
                return;
            const QString& cell = fallbackCells_[position - 1];
            if (cell == u"table" || cell == u"seat")
                return;
            c.*slot = position;
        };
        fallback(&Columns::groupColumn, 1);
        fallback(&Columns::mealColumn, 2);
        fallback(&Columns::noteColumn, 3);
        return c;
    }

private:
    Columns c_;
    qsizetype count_ = 0;
    QString fallbackCells_[3];
};

// What a guest takes from a row, slot by slot.
enum Part {
    kName,
    kFirst,
    kLast,
    kGroup,
    kMeal,
    kNote,
    kSide,
    kDietary,
    kContact,
    kReply,
    kChild,
    kTable,
    kSeat,
    kParts
};

// Meals, sides, replies, households and first names come back row after
// row; guests with the same value share one copy of it. A few recent values
// per part are remembered, so a column of distinct values costs a few
// length comparisons per row.
class Interner
{
public:
    QString text(Part part, QStringView content)
    {
        Recent& recent = recent_[part];
        for (const QString& value : recent.values) {
            if (value.size() == content.size() && QStringView(value) == content)
                return value;
        }
        QString value = content.toString();
        recent.values[recent.next] = value;
        recent.next = (recent.next + 1) % kRemembered;
        return value;
    }

private:
    static constexpr std::size_t kRemembered = 8;
    struct Recent
    {
        std::array<QString, kRemembered> values;
        std::size_t next = 0;
    };
    std::array<Recent, kParts> recent_;
};

// Which field feeds which part, sorted by field position, so that a row is
// served in one pass over its fields.
class RowPlan
{
public:
    explicit RowPlan(const Columns& c)
    {
        const std::pair<const std::optional<qsizetype>*, Part> all[] = {
            {&c.nameColumn, kName},   {&c.firstNameColumn, kFirst}, {&c.lastNameColumn, kLast},
            {&c.groupColumn, kGroup}, {&c.mealColumn, kMeal},       {&c.noteColumn, kNote},
            {&c.sideColumn, kSide},   {&c.dietaryColumn, kDietary}, {&c.contactColumn, kContact},
            {&c.rsvpColumn, kReply},  {&c.childColumn, kChild},     {&c.tableColumn, kTable},
            {&c.seatColumn, kSeat}};
        for (const auto& [column, part] : all) {
            if (*column && **column >= 0)
                entries_.push_back({**column, part});
        }
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.position < b.position; });
        wholeName_ = c.nameColumn.has_value();
        hasTable_ = c.tableColumn.has_value();
    }

    void startRow() { next_ = 0; }

    /// Calls `fill(part)` for each part that the field at `position` feeds.
    /// Fields come in order within a row.
    template <typename Fill> void partsAt(qsizetype position, Fill&& fill)
    {
        while (next_ < entries_.size() && entries_[next_].position < position)
            ++next_;
        for (; next_ < entries_.size() && entries_[next_].position == position; ++next_)
            fill(entries_[next_].part);
    }

    bool wholeName() const { return wholeName_; }
    bool hasTable() const { return hasTable_; }

private:
    struct Entry
    {
        qsizetype position;
        Part part;
    };
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
    bool wholeName_ = false;
    bool hasTable_ = false;
};

QString nameOf(std::array<QString, kParts>& parts, bool wholeName)
{
    if (wholeName)
        return std::move(parts[kName]);
    if (parts[kFirst].isEmpty() || parts[kLast].isEmpty())
        return std::move(parts[kFirst].isEmpty() ? parts[kLast] : parts[kFirst]);
    return parts[kFirst] + u' ' + parts[kLast];
}

// The words the export writes in the table column of a guest who has no
// table name no table.
bool namesNoTable(const QString& table)
{
    return table.isEmpty() || table.compare(u"not seated", Qt::CaseInsensitive) == 0 ||
           table.compare(u"not coming", Qt::CaseInsensitive) == 0;
}

// Where a row asks its guest to sit, from its table and seat cells.
AskedPlace placeFrom(const QString& tableCell, const QString& seatCell)
{
    AskedPlace place;
    const QString table = trimText(tableCell);
    if (namesNoTable(table))
        return place;
    place.table = table;
    place.seatText = trimText(seatCell);
    if (!place.seatText.isEmpty())
        place.seat = wholeNumber(place.seatText);
    return place;
}

// The guest of a row, as Columns::guest makes it, from the parts the row
// gave; the parts are moved into the guest.
Guest guestFrom(QString name, std::array<QString, kParts>& parts)
{
    Guest g;
    g.name = std::move(name);
    g.group = std::move(parts[kGroup]);
    g.meal = std::move(parts[kMeal]);
    g.note = std::move(parts[kNote]);
    g.side = std::move(parts[kSide]);
    g.dietary = std::move(parts[kDietary]);
    g.contact = std::move(parts[kContact]);
    g.rsvp = replyFor(parts[kReply]);
    g.child = Columns::isChild(parts[kChild]);
    return g;
}

} // namespace

// ==================================================================== parse

namespace {

// One reading of the rows into guests. Run once to count the guests, and
// once more to make them into a list sized exactly: a list grown while
// reading copies every guest again and again and for a while holds two
// arrays of them, which for a large file is most of the memory.
class GuestReader
{
public:
    GuestReader(QStringView text, std::optional<QChar> separator, QList<Guest>* out,
                qsizetype limit = std::numeric_limits<qsizetype>::max(),
                QList<AskedPlace>* places = nullptr)
        : text_(text), separator_(separator), out_(out), places_(places), limit_(limit)
    {
    }

    /// The number of guests the rows give; with a list, they are appended.
    /// Reading stops at the first row past the limit.
    qsizetype read()
    {
        scanRecords(
            text_, separator_, [this](qsizetype p, QStringView c) { onField(p, c); },
            [this](qsizetype fields) {
                onRow(fields);
                return count_ <= limit_;
            });
        return count_;
    }

private:
    void keep(QString name)
    {
        if (out_) {
            // A name made only of control characters names nobody.
            name = cleanImportedName(name);
            if (name.isEmpty())
                return;
        }
        ++count_;
        if (out_)
            out_->append(guestFrom(std::move(name), parts_));
        if (places_ && plan_->hasTable())
            places_->append(placeFrom(parts_[kTable], parts_[kSeat]));
    }

    void clearParts()
    {
        for (QString& p : parts_) {
            if (!p.isNull())
                p = QString();
        }
        filled_ = 0;
    }

    // Until the first row with content, every row may be the header: its
    // first three fields decide, and a header is read cell by cell.
    void decideHeader(qsizetype fields)
    {
        const qsizetype n = std::min<qsizetype>(fields, 3);
        bool any = false;
        for (qsizetype i = 0; i < n; ++i)
            any = any || !firstCells_[i].isEmpty();
        header_ = any && isHeader(QStringList(firstCells_, firstCells_ + n));
        if (*header_) {
            headerReader_.emplace();
            for (qsizetype i = 0; i < n; ++i)
                headerReader_->add(i, firstCells_[i]);
        }
    }

    void onField(qsizetype position, QStringView content)
    {
        if (plan_) {
            // An empty field fills nothing; a later field moves past its parts.
            if (content.isEmpty())
                return;
            plan_->partsAt(position, [&](Part part) {
                if (out_)
                    parts_[part] = interner_.text(part, content);
                else
                    filled_ |= 1u << part;
            });
            return;
        }
        if (content.isEmpty() && position < 3)
            return;
        if (position < 3) {
            nonBlank_ = true;
            firstCells_[position] = content.toString();
            // In case the row turns out to be data: the header-less mapping.
            parts_[position == 0 ? kName : position == 1 ? kGroup : kMeal] = firstCells_[position];
            return;
        }
        nonBlank_ = nonBlank_ || !content.isEmpty();
        if (!header_)
            decideHeader(3);
        if (*header_)
            headerReader_->add(position, content);
        if (position == 3 && !content.isEmpty())
            parts_[kNote] = content.toString();
    }

    void onRow(qsizetype fields)
    {
        if (plan_) {
            if (out_) {
                QString name = nameOf(parts_, plan_->wholeName());
                if (!name.isEmpty())
                    keep(std::move(name));
                clearParts();
            } else {
                const unsigned named = plan_->wholeName()
                                           ? filled_ & (1u << kName)
                                           : filled_ & ((1u << kFirst) | (1u << kLast));
                count_ += named != 0;
                filled_ = 0;
            }
            plan_->startRow();
            return;
        }
        if (!nonBlank_) {
            header_.reset();
            headerReader_.reset();
            return;
        }
        if (!header_)
            decideHeader(fields);
        if (*header_) {
            plan_.emplace(headerReader_->finish());
        } else {
            plan_.emplace(Columns::headerless());
            QString name = std::move(parts_[kName]);
            if (!name.isEmpty())
                keep(std::move(name));
        }
        plan_->startRow();
        clearParts();
        for (QString& cell : firstCells_)
            cell = QString();
        headerReader_.reset();
    }

    QStringView text_;
    std::optional<QChar> separator_;
    QList<Guest>* out_;
    QList<AskedPlace>* places_;
    qsizetype limit_;
    qsizetype count_ = 0;

    std::array<QString, kParts> parts_;
    unsigned filled_ = 0;
    Interner interner_;
    bool nonBlank_ = false;
    QString firstCells_[3];
    std::optional<bool> header_;
    std::optional<HeaderReader> headerReader_;
    std::optional<RowPlan> plan_;
};

} // namespace

std::optional<QList<Guest>> parse(const QString& input, qsizetype maxGuests,
                                  QList<AskedPlace>* places)
{
    QStringView text(input);
    if (text.startsWith(QChar(0xFEFF)))
        text = text.sliced(1);
    const std::optional<QChar> sep = separatorOf(headLineView(text));

    // Counting makes no guest, so a file of millions of short rows is
    // refused for the memory of its text alone, at its first row too many.
    const qsizetype count = GuestReader(text, sep, nullptr, maxGuests).read();
    if (count > maxGuests)
        return std::nullopt;
    QList<Guest> guests;
    guests.reserve(count);
    if (places)
        places->clear();
    GuestReader(text, sep, &guests, std::numeric_limits<qsizetype>::max(), places).read();
    return guests;
}

QList<Guest> parse(const QString& input)
{
    return *parse(input, std::numeric_limits<qsizetype>::max());
}

QString importMessage(qint64 added, qint64 skipped)
{
    if (added == 0 && skipped == 0)
        return QCoreApplication::translate("GuestCSV", "No names were found in that file.");
    const QString addedText =
        added == 1
            ? QCoreApplication::translate("GuestCSV", "Added 1 guest")
            : QCoreApplication::translate("GuestCSV", "Added %n guests", nullptr, int(added));
    if (skipped > 0)
        return QCoreApplication::translate("GuestCSV", "%1, skipped %n already on the list.",
                                           nullptr, int(skipped))
            .arg(addedText);
    return addedText + u'.';
}

namespace {

QString notSeatedEntry(const NotSeated& n)
{
    switch (n.why) {
    case SeatRefusal::seatTaken:
        return QCoreApplication::translate("GuestCSV", "%1 (seat %2 at %3 is taken)")
            .arg(n.guest, n.seat, n.table);
    case SeatRefusal::noSuchSeat:
        return QCoreApplication::translate("GuestCSV", "%1 (%2 has no seat %3)")
            .arg(n.guest, n.table, n.seat);
    case SeatRefusal::tableFull:
        return QCoreApplication::translate("GuestCSV", "%1 (%2 is full)").arg(n.guest, n.table);
    case SeatRefusal::keptApart:
        return QCoreApplication::translate("GuestCSV", "%1 (kept apart from %2 at %3)")
            .arg(n.guest, n.partner, n.table);
    case SeatRefusal::notComing:
        return QCoreApplication::translate("GuestCSV", "%1 (not coming)").arg(n.guest);
    }
    return n.guest;
}

} // namespace

QString importMessage(const ImportedGuests& imported, qsizetype namesShown)
{
    QString message = importMessage(imported.counts.added, imported.counts.skipped);
    const auto add = [&](const QString& sentence) { message += u' ' + sentence; };
    if (imported.seated == 1)
        add(QCoreApplication::translate("GuestCSV", "Seated 1 of them where the file says."));
    else if (imported.seated > 1)
        add(QCoreApplication::translate("GuestCSV", "Seated %n of them where the file says.",
                                        nullptr, int(imported.seated)));
    if (imported.tablesAdded == 1)
        add(QCoreApplication::translate("GuestCSV", "Added 1 table the plan did not have."));
    else if (imported.tablesAdded > 1)
        add(QCoreApplication::translate("GuestCSV", "Added %n tables the plan did not have.",
                                        nullptr, int(imported.tablesAdded)));
    const qsizetype refused = imported.notSeated.size();
    if (refused == 0)
        return message;
    const qsizetype named = namesShown < 0 ? refused : std::min(refused, namesShown);
    QStringList entries;
    entries.reserve(named + 1);
    for (qsizetype i = 0; i < named; ++i)
        entries.append(notSeatedEntry(imported.notSeated.at(i)));
    if (named < refused)
        entries.append(
            QCoreApplication::translate("GuestCSV", "and %n more", nullptr, int(refused - named)));
    // A semicolon between the guests: a name may hold a comma.
    add(QCoreApplication::translate("GuestCSV", "%n left unseated: %1.", nullptr, int(refused))
            .arg(entries.join(QStringLiteral("; "))));
    return message;
}

QString headLine(const QString& text)
{
    return headLineView(text).toString();
}

std::optional<QChar> separator(const QString& line)
{
    return separatorOf(line);
}

QList<QStringList> records(const QString& text, std::optional<QChar> separator)
{
    QList<QStringList> rows;
    QStringList row;
    scanRecords(
        text, separator, [&](qsizetype, QStringView field) { row.append(field.toString()); },
        [&](qsizetype) {
            rows.append(std::exchange(row, QStringList()));
            return true;
        });
    return rows;
}

// ================================================================= headers

bool isHeader(const QStringList& row)
{
    if (row.isEmpty())
        return false;
    if (nameLikeFirstCells().contains(lightNorm(row.first())))
        return true;
    qsizetype kept = 0;
    bool anyStrong = false;
    for (qsizetype i = 0; i < std::min<qsizetype>(row.size(), 3); ++i) {
        const QString value = lightNorm(row.at(i));
        if (value.isEmpty())
            continue;
        ++kept;
        const bool strong = otherHeaderWords().contains(value);
        if (!strong && !weakHeaderWords().contains(value))
            return false;
        anyStrong = anyStrong || strong;
    }
    if (kept >= 2)
        return true;
    return kept == 1 && anyStrong;
}

Columns columns(const QStringList& headerRow)
{
    HeaderReader reader;
    for (qsizetype i = 0; i < headerRow.size(); ++i)
        reader.add(i, headerRow.at(i));
    return reader.finish();
}

// ================================================================= Columns

Columns Columns::headerless()
{
    Columns c;
    c.nameColumn = 0;
    c.groupColumn = 1;
    c.mealColumn = 2;
    c.noteColumn = 3;
    return c;
}

QString Columns::name(const QStringList& row) const
{
    if (nameColumn)
        return field(row, nameColumn);
    QStringList parts;
    for (const QString& part : {field(row, firstNameColumn), field(row, lastNameColumn)}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(u' ');
}

Guest Columns::guest(const QStringList& row) const
{
    Guest g;
    g.name = name(row);
    g.group = field(row, groupColumn);
    g.meal = field(row, mealColumn);
    g.note = field(row, noteColumn);
    g.side = field(row, sideColumn);
    g.dietary = field(row, dietaryColumn);
    g.contact = field(row, contactColumn);
    g.rsvp = replyFor(field(row, rsvpColumn));
    g.child = isChild(field(row, childColumn));
    return g;
}

AskedPlace Columns::place(const QStringList& row) const
{
    if (!tableColumn)
        return {};
    return placeFrom(field(row, tableColumn), field(row, seatColumn));
}

bool Columns::isChild(const QString& text)
{
    const QString value = trimSpacesAndTabs(text.toLower());
    if (value.isEmpty())
        return false;
    if (childWords().contains(value))
        return true;
    const auto age = wholeNumber(value);
    return age && *age < 13;
}

} // namespace tovelin::GuestCSV
