#include "model/plan_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace tovelin::PlanFile {

namespace {

// ---------------------------------------------------------------- writing

// The writer fills the output through a plain pointer into a buffer that
// grows in large steps: appending byte by byte to the byte array checked its
// capacity and terminator each time and made saving a large plan mostly
// bookkeeping. Each write first makes room for its longest possible form.
class Writer
{
public:
    explicit Writer(QByteArray& out) : out_(out)
    {
        out_.resize(std::max<qsizetype>(out_.capacity(), 4096));
        cur_ = out_.data();
        end_ = cur_ + out_.size();
    }

    /// Cuts the buffer to what was written.
    void finish() { out_.resize(cur_ - out_.constData()); }

    bool failed() const { return failed_; }

    void raw(char c)
    {
        room(1);
        *cur_++ = c;
    }

    /// A key with its quotes and colon, after a comma unless it is the first.
    template <size_t N> void key(const char (&name)[N], bool first = false)
    {
        room(N + 3);
        if (!first)
            *cur_++ = ',';
        *cur_++ = '"';
        std::memcpy(cur_, name, N - 1);
        cur_ += N - 1;
        *cur_++ = '"';
        *cur_++ = ':';
    }

    void string(const QString& s)
    {
        const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
        const qsizetype n = s.size();
        // Six bytes per unit covers the longest form of any unit: a control
        // character or a lone surrogate as \uXXXX; a surrogate pair takes
        // four bytes for two units.
        room(6 * n + 2);
        char* o = cur_;
        *o++ = '"';
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i];
            if (c < 0x80) {
                if (kPlain[c]) {
                    *o++ = static_cast<char>(c);
                    continue;
                }
                o = escaped(o, c);
            } else if (c < 0x800) {
                *o++ = static_cast<char>(0xC0 | (c >> 6));
                *o++ = static_cast<char>(0x80 | (c & 0x3F));
            } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 &&
                       p[i + 1] <= 0xDFFF) {
                const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (p[i + 1] - 0xDC00);
                ++i;
                *o++ = static_cast<char>(0xF0 | (u >> 18));
                *o++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
                *o++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (u & 0x3F));
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                // A lone surrogate has no UTF-8 form; the escape keeps the
                // text exactly as it was read.
                o = unicodeEscape(o, c);
            } else {
                *o++ = static_cast<char>(0xE0 | (c >> 12));
                *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        *o++ = '"';
        cur_ = o;
    }

    /// Upper-case 8-4-4-4-12 in quotes, straight from the id's fields.
    void id(const QUuid& id)
    {
        room(38);
        char* o = cur_;
        *o++ = '"';
        o = hex(o, id.data1, 8);
        *o++ = '-';
        o = hex(o, id.data2, 4);
        *o++ = '-';
        o = hex(o, id.data3, 4);
        *o++ = '-';
        o = hex(o, quint64(id.data4[0]) << 8 | id.data4[1], 4);
        *o++ = '-';
        quint64 node = 0;
        for (int i = 2; i < 8; ++i)
            node = node << 8 | id.data4[i];
        o = hex(o, node, 12);
        *o++ = '"';
        cur_ = o;
    }

    void boolean(bool b)
    {
        room(5);
        if (b) {
            std::memcpy(cur_, "true", 4);
            cur_ += 4;
        } else {
            std::memcpy(cur_, "false", 5);
            cur_ += 5;
        }
    }

    void integer(qint64 v)
    {
        room(24);
        cur_ = std::to_chars(cur_, end_, v).ptr;
    }

    void number(double v)
    {
        if (!std::isfinite(v)) {
            failed_ = true;
            raw('0');
            return;
        }
        room(32);
        cur_ = std::to_chars(cur_, end_, v).ptr;
    }

private:
    // Printable ASCII that JSON takes as it is; the slash is escaped too.
    static constexpr auto kPlain = [] {
        std::array<bool, 0x80> plain{};
        for (int c = 0x20; c < 0x80; ++c)
            plain[size_t(c)] = c != '"' && c != '\\' && c != '/';
        return plain;
    }();

    void room(qsizetype n)
    {
        if (end_ - cur_ >= n)
            return;
        const qsizetype used = cur_ - out_.constData();
        out_.resize(std::max(out_.size() * 2, used + n));
        cur_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }

    static char* escaped(char* o, char16_t c)
    {
        char e = 0;
        switch (c) {
        case '"':
            e = '"';
            break;
        case '\\':
            e = '\\';
            break;
        case '/':
            e = '/';
            break;
        case '\b':
            e = 'b';
            break;
        case '\f':
            e = 'f';
            break;
        case '\n':
            e = 'n';
            break;
        case '\r':
            e = 'r';
            break;
        case '\t':
            e = 't';
            break;
        default:
            return unicodeEscape(o, c);
        }
        *o++ = '\\';
        *o++ = e;
        return o;
    }

    static char* hex(char* o, quint64 v, int digits)
    {
        static const char upper[] = "0123456789ABCDEF";
        for (int i = digits - 1; i >= 0; --i) {
            o[i] = upper[v & 0xF];
            v >>= 4;
        }
        return o + digits;
    }

    static char* unicodeEscape(char* o, char16_t c)
    {
        static const char hex[] = "0123456789abcdef";
        *o++ = '\\';
        *o++ = 'u';
        *o++ = hex[(c >> 12) & 0xF];
        *o++ = hex[(c >> 8) & 0xF];
        *o++ = hex[(c >> 4) & 0xF];
        *o++ = hex[c & 0xF];
        return o;
    }

    QByteArray& out_;
    char* cur_ = nullptr;
    char* end_ = nullptr;
    bool failed_ = false;
};

void writePair(Writer& w, const Apart& p)
{
    w.raw('{');
    w.key("a", true);
    w.id(p.a);
    w.key("b");
    w.id(p.b);
    if (!p.strength.isEmpty()) {
        w.key("strength");
        w.string(p.strength);
    }
    w.raw('}');
}

void writeGuest(Writer& w, const Guest& g)
{
    w.raw('{');
    w.key("id", true);
    w.id(g.id);
    w.key("name");
    w.string(g.name);
    w.key("group");
    w.string(g.group);
    w.key("meal");
    w.string(g.meal);
    w.key("note");
    w.string(g.note);
    if (g.tableID) {
        w.key("tableID");
        w.id(*g.tableID);
    }
    if (g.seat) {
        w.key("seat");
        w.integer(*g.seat);
    }
    w.key("locked");
    w.boolean(g.locked);
    w.key("rsvp");
    w.string(g.rsvp.text());
    w.key("side");
    w.string(g.side);
    w.key("child");
    w.boolean(g.child);
    w.key("dietary");
    w.string(g.dietary);
    w.key("contact");
    w.string(g.contact);
    w.key("arrived");
    w.boolean(g.arrived);
    w.raw('}');
}

void writeTable(Writer& w, const SeatTable& t)
{
    w.raw('{');
    w.key("id", true);
    w.id(t.id);
    w.key("name");
    w.string(t.name);
    w.key("seats");
    w.integer(t.seats);
    w.key("round");
    w.boolean(t.round);
    w.key("x");
    w.number(t.x);
    w.key("y");
    w.number(t.y);
    if (t.reserved) {
        w.key("reserved");
        w.boolean(*t.reserved);
    }
    if (t.shape) {
        w.key("shape");
        w.string(*t.shape);
    }
    w.raw('}');
}

void writeItem(Writer& w, const VenueItem& i)
{
    w.raw('{');
    w.key("id", true);
    w.id(i.id);
    w.key("kind");
    w.string(i.kind);
    w.key("label");
    w.string(i.label);
    w.key("x");
    w.number(i.x);
    w.key("y");
    w.number(i.y);
    w.key("w");
    w.number(i.w);
    w.key("h");
    w.number(i.h);
    w.raw('}');
}

template <typename T, typename F> void writeList(Writer& w, const QList<T>& list, F each)
{
    w.raw('[');
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            w.raw(',');
        each(w, list.at(i));
    }
    w.raw(']');
}

void writeEvent(Writer& w, const Event& e)
{
    w.raw('{');
    w.key("id", true);
    w.id(e.id);
    w.key("name");
    w.string(e.name);
    w.key("guests");
    writeList(w, e.guests, writeGuest);
    w.key("tables");
    writeList(w, e.tables, writeTable);
    w.key("apart");
    writeList(w, e.apart, writePair);
    w.key("together");
    writeList(w, e.together, writePair);
    // Written only when used, so that a plan without them stays byte for
    // byte what it was.
    if (!e.nextTo.isEmpty()) {
        w.key("nextTo");
        writeList(w, e.nextTo, writePair);
    }
    if (!e.ratherApart.isEmpty()) {
        w.key("ratherApart");
        writeList(w, e.ratherApart, writePair);
    }
    w.key("items");
    writeList(w, e.items, writeItem);
    if (e.date) {
        w.key("date");
        w.number(*e.date);
    }
    w.key("venue");
    w.string(e.venue);
    if (e.groupsTogether) {
        w.key("groupsTogether");
        w.boolean(*e.groupsTogether);
    }
    w.raw('}');
}

// ---------------------------------------------------------------- reading
//
// An RFC 8259 parser that reads straight into the records. Going through a
// generic JSON tree first cost most of the load time of a large plan; this
// reads each key once and never looks a key up. Like Qt's own JSON reader it
// forgives two slips of hand-edited files (a raw control character inside a
// string, an unknown escape such as "\]"), so such a file is read rather
// than moved aside.

struct Failure
{
    QString reason;
};

// A value of the wrong type. It fails the file only if no later value of the
// same key replaces it: with duplicate keys the last one counts, as in Qt's
// reader.
struct TypeMismatch
{
    QString reason;
};

// Unknown keys may hold values of any depth; deeper than this is refused
// rather than risking the stack.
constexpr int kMaxDepth = 512;

class Parser
{
public:
    explicit Parser(const QByteArray& bytes)
        : p_(bytes.constData()), end_(bytes.constData() + bytes.size()), begin_(bytes.constData())
    {
    }

    [[noreturn]] void syntax(const char* what) const
    {
        throw Failure{QStringLiteral("not JSON at byte %1: %2")
                          .arg(QString::number(qint64(p_ - begin_)), QLatin1String(what))};
    }

    void ws()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    bool atEnd() const { return p_ >= end_; }
    const char* mark() const { return p_; }
    void reset(const char* at) { p_ = at; }
    char peek() const { return p_ < end_ ? *p_ : '\0'; }

    void expect(char c)
    {
        if (p_ >= end_ || *p_ != c)
            syntax(p_ >= end_ ? "unexpected end" : "unexpected character");
        ++p_;
    }

    void skipBom()
    {
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0)
            p_ += 3;
    }

    /// The kinds of value a key can hold, from its first character.
    enum class Kind { String, Number, Bool, Null, Array, Object };

    Kind kind()
    {
        switch (peek()) {
        case '"':
            return Kind::String;
        case 't':
        case 'f':
            return Kind::Bool;
        case 'n':
            return Kind::Null;
        case '[':
            return Kind::Array;
        case '{':
            return Kind::Object;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return Kind::Number;
        default:
            syntax(atEnd() ? "unexpected end" : "unexpected character");
        }
    }

    void literal(const char* word)
    {
        const size_t n = std::strlen(word);
        if (size_t(end_ - p_) < n || std::memcmp(p_, word, n) != 0)
            syntax("bad literal");
        p_ += n;
    }

    bool boolean()
    {
        if (peek() == 't') {
            literal("true");
            return true;
        }
        literal("false");
        return false;
    }

    struct Number
    {
        double value = 0;
        bool integerSyntax = false; // no fraction and no exponent
        qint64 integer = 0;
        bool integerFits = false;
    };

    Number number()
    {
        const char* start = p_;
        if (peek() == '-')
            ++p_;
        if (peek() == '0') {
            ++p_;
        } else if (peek() >= '1' && peek() <= '9') {
            while (peek() >= '0' && peek() <= '9')
                ++p_;
        } else {
            syntax("bad number");
        }
        bool integerSyntax = true;
        if (peek() == '.') {
            integerSyntax = false;
            ++p_;
            if (!(peek() >= '0' && peek() <= '9'))
                syntax("bad number");
            while (peek() >= '0' && peek() <= '9')
                ++p_;
        }
        if (peek() == 'e' || peek() == 'E') {
            integerSyntax = false;
            ++p_;
            if (peek() == '+' || peek() == '-')
                ++p_;
            if (!(peek() >= '0' && peek() <= '9'))
                syntax("bad number");
            while (peek() >= '0' && peek() <= '9')
                ++p_;
        }
        Number n;
        n.integerSyntax = integerSyntax;
        const auto d = std::from_chars(start, p_, n.value);
        if (d.ec != std::errc() || !std::isfinite(n.value))
            syntax("number out of range");
        if (integerSyntax) {
            const auto i = std::from_chars(start, p_, n.integer);
            n.integerFits = i.ec == std::errc();
        }
        return n;
    }

    /// A 36-character string of printable ASCII without escapes, consumed
    /// and returned as bytes; nullopt (nothing consumed) otherwise.
    std::optional<QByteArrayView> plainString36()
    {
        if (end_ - p_ < 38 || p_[0] != '"' || p_[37] != '"')
            return std::nullopt;
        for (int i = 1; i < 37; ++i) {
            const unsigned char c = static_cast<unsigned char>(p_[i]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                return std::nullopt;
        }
        const QByteArrayView text(p_ + 1, 36);
        p_ += 38;
        return text;
    }

    /// The bytes of a string of at most `longest` printable ASCII characters
    /// without escapes, left unconsumed; nullopt for any other value.
    std::optional<QByteArrayView> peekShortPlainString(qsizetype longest) const
    {
        if (p_ >= end_ || *p_ != '"')
            return std::nullopt;
        for (const char* q = p_ + 1; q < end_ && q - p_ <= longest + 1; ++q) {
            const unsigned char c = static_cast<unsigned char>(*q);
            if (c == '"')
                return QByteArrayView(p_ + 1, q - p_ - 1);
            if (c == '\\' || c < 0x20 || c >= 0x80)
                return std::nullopt;
        }
        return std::nullopt;
    }

    /// Consumes a string that `peekShortPlainString` gave.
    void skipPlainString(QByteArrayView text) { p_ += text.size() + 2; }

    QString string()
    {
        expect('"');
        // Fast path: printable ASCII up to the closing quote.
        const char* q = p_;
        while (q < end_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) < 0x80)
            ++q;
        if (q < end_ && *q == '"') {
            QString s = QString::fromLatin1(p_, q - p_);
            p_ = q + 1;
            return s;
        }
        QString out;
        out.reserve(q - p_ + 16);
        out.append(QLatin1StringView(p_, q - p_));
        p_ = q;
        for (;;) {
            if (p_ >= end_)
                syntax("unterminated string");
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return out;
            }
            if (c == '\\') {
                ++p_;
                escape(out);
            } else if (c < 0x80) {
                out.append(QChar(c));
                ++p_;
            } else {
                utf8(out);
            }
        }
    }

    /// Skips any value, checking its syntax.
    void skipValue(int depth)
    {
        if (depth > kMaxDepth)
            syntax("too deeply nested");
        switch (kind()) {
        case Kind::String:
            string();
            return;
        case Kind::Number:
            number();
            return;
        case Kind::Bool:
            boolean();
            return;
        case Kind::Null:
            literal("null");
            return;
        case Kind::Array:
            array([&](qsizetype) { skipValue(depth + 1); });
            return;
        case Kind::Object:
            object([&](QByteArrayView) { skipValue(depth + 1); });
            return;
        }
    }

    /// Calls each(index) with the parser at each element.
    template <typename F> void array(F each)
    {
        expect('[');
        ws();
        if (peek() == ']') {
            ++p_;
            return;
        }
        for (qsizetype i = 0;; ++i) {
            ws();
            each(i);
            ws();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            expect(']');
            return;
        }
    }

    /// Calls each(key) with the parser at each value.
    template <typename F> void object(F each)
    {
        expect('{');
        ws();
        if (peek() == '}') {
            ++p_;
            return;
        }
        QByteArray escapedKey;
        for (;;) {
            ws();
            const QByteArrayView key = keyText(escapedKey);
            ws();
            expect(':');
            ws();
            each(key);
            ws();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            expect('}');
            return;
        }
    }

private:
    /// A key as UTF-8, in the file's own bytes; keys with escapes are
    /// decoded into `escaped` so "\u006eame" is "name".
    QByteArrayView keyText(QByteArray& escaped)
    {
        if (peek() != '"')
            syntax("expected a key");
        const char* q = p_ + 1;
        while (q < end_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20 &&
               static_cast<unsigned char>(*q) < 0x80)
            ++q;
        if (q < end_ && *q == '"') {
            const QByteArrayView k(p_ + 1, q - p_ - 1);
            p_ = q + 1;
            return k;
        }
        escaped = string().toUtf8();
        return escaped;
    }

    unsigned hex4()
    {
        if (end_ - p_ < 4)
            syntax("bad escape");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = p_[i];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= unsigned(c - 'A' + 10);
            else
                syntax("bad escape");
        }
        p_ += 4;
        return v;
    }

    void escape(QString& out)
    {
        if (p_ >= end_)
            syntax("unterminated string");
        const char c = *p_++;
        switch (c) {
        case '"':
            out.append(QChar(u'"'));
            return;
        case '\\':
            out.append(QChar(u'\\'));
            return;
        case '/':
            out.append(QChar(u'/'));
            return;
        case 'b':
            out.append(QChar(u'\b'));
            return;
        case 'f':
            out.append(QChar(u'\f'));
            return;
        case 'n':
            out.append(QChar(u'\n'));
            return;
        case 'r':
            out.append(QChar(u'\r'));
            return;
        case 't':
            out.append(QChar(u'\t'));
            return;
        // Escaped surrogates are taken one unit at a time, so a lone one
        // (which the writer produces for such text) reads back as itself.
        case 'u':
            out.append(QChar(char16_t(hex4())));
            return;
        default:
            if (static_cast<unsigned char>(c) >= 0x80)
                syntax("bad escape");
            out.append(QChar(char16_t(c)));
        }
    }

    void utf8(QString& out)
    {
        const auto* s = reinterpret_cast<const unsigned char*>(p_);
        const qsizetype left = end_ - p_;
        const unsigned char c = s[0];
        char32_t u = 0;
        int n = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
            u = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            u = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            u = c & 0x07;
        } else {
            syntax("invalid UTF-8");
        }
        if (left < n)
            syntax("invalid UTF-8");
        for (int i = 1; i < n; ++i) {
            if ((s[i] & 0xC0) != 0x80)
                syntax("invalid UTF-8");
            u = (u << 6) | (s[i] & 0x3F);
        }
        // Overlong forms, encoded surrogates and values past U+10FFFF.
        if ((n == 3 && u < 0x800) || (n == 4 && (u < 0x10000 || u > 0x10FFFF)) ||
            (u >= 0xD800 && u <= 0xDFFF))
            syntax("invalid UTF-8");
        p_ += n;
        if (u >= 0x10000) {
            out.append(QChar(QChar::highSurrogate(u)));
            out.append(QChar(QChar::lowSurrogate(u)));
        } else {
            out.append(QChar(char16_t(u)));
        }
    }

    const char* p_;
    const char* end_;
    const char* begin_;
};

/// Where a record stands in the file, for diagnostics. Kept as a chain of
/// small values and turned into text only when something fails: building the
/// text for every record cost more than reading it.
struct Where
{
    const Where* parent;
    const char* what;
    qsizetype index;

    QString text() const
    {
        const QString here = QLatin1String(what) + QLatin1Char(' ') + QString::number(index + 1);
        return parent ? parent->text() + QStringLiteral(", ") + here : here;
    }
};

// Reads the value of one known key with the file's type rules: a null value
// counts as a missing key; any other value of the wrong type fails the file.
class Value
{
public:
    Value(Parser& parser, const Where& where, const char* key)
        : p_(parser), where_(where), key_(key)
    {
    }

    /// True (and consumed) when the value is null.
    bool null()
    {
        if (p_.kind() == Parser::Kind::Null) {
            p_.literal("null");
            return true;
        }
        return false;
    }

    std::optional<QString> text()
    {
        if (null())
            return std::nullopt;
        if (p_.kind() != Parser::Kind::String)
            fail("must be a string");
        return p_.string();
    }

    /// The known replies, as the writer writes them, need no text at all.
    Reply reply()
    {
        if (const auto raw = p_.peekShortPlainString(5)) {
            if (const auto known = Reply::fromKnownAscii(*raw)) {
                p_.skipPlainString(*raw);
                return *known;
            }
        }
        return Reply::fromText(text().value_or(QString()));
    }

    std::optional<bool> boolean()
    {
        if (null())
            return std::nullopt;
        if (p_.kind() != Parser::Kind::Bool)
            fail("must be true or false");
        return p_.boolean();
    }

    std::optional<double> number()
    {
        if (null())
            return std::nullopt;
        if (p_.kind() != Parser::Kind::Number)
            fail("must be a number");
        return p_.number().value;
    }

    /// A whole number within the 64-bit range.
    std::optional<qint64> integer()
    {
        if (null())
            return std::nullopt;
        if (p_.kind() != Parser::Kind::Number)
            fail("must be a whole number");
        const auto n = p_.number();
        if (n.integerSyntax) {
            if (!n.integerFits)
                fail("must be a whole number in the 64-bit range");
            return n.integer;
        }
        // 8.0 or 1e2 are whole numbers written another way.
        if (std::floor(n.value) != n.value || n.value < -9223372036854775808.0 ||
            n.value >= 9223372036854775808.0)
            fail("must be a whole number in the 64-bit range");
        return static_cast<qint64>(n.value);
    }

    /// A whole number of any size, limited to [lo, hi].
    std::optional<qint64> clampedInteger(qint64 lo, qint64 hi)
    {
        if (null())
            return std::nullopt;
        if (p_.kind() != Parser::Kind::Number)
            fail("must be a whole number");
        const auto n = p_.number();
        if (n.integerSyntax && n.integerFits)
            return std::clamp(n.integer, lo, hi);
        if (std::floor(n.value) != n.value)
            fail("must be a whole number");
        if (n.value < double(lo))
            return lo;
        if (n.value > double(hi))
            return hi;
        return static_cast<qint64>(n.value);
    }

    std::optional<QUuid> id()
    {
        // Ids as the writer writes them need no text at all.
        if (const auto raw = p_.plainString36()) {
            const auto parsed = parseId(*raw);
            if (!parsed)
                fail("is not an id of the form 8-4-4-4-12");
            return parsed;
        }
        const auto t = text();
        if (!t)
            return std::nullopt;
        const auto parsed = parseId(*t);
        if (!parsed)
            fail("is not an id of the form 8-4-4-4-12");
        return parsed;
    }

    /// Calls each(index) per element; false when the value was null.
    template <typename F> bool list(F each)
    {
        if (null())
            return false;
        if (p_.kind() != Parser::Kind::Array)
            fail("must be an array");
        p_.array(each);
        return true;
    }

    [[noreturn]] void fail(const char* what) const
    {
        throw TypeMismatch{QStringLiteral("%1: key \"%2\" %3")
                               .arg(where_.text(), QLatin1String(key_), QLatin1String(what))};
    }

private:
    Parser& p_;
    const Where& where_;
    const char* key_;
};

/// Key comparison with the length checked first: most keys differ there, and
/// the remaining compare has a constant size the compiler can inline.
template <size_t N> bool is(QByteArrayView key, const char (&literal)[N])
{
    return key.size() == qsizetype(N - 1) && std::memcmp(key.constData(), literal, N - 1) == 0;
}

/// Parses one object of a record; each(key, value) handles the known keys
/// and returns false for the others, which are skipped.
template <typename F> void readObject(Parser& p, const Where& where, F each)
{
    if (p.kind() != Parser::Kind::Object)
        throw TypeMismatch{QStringLiteral("%1 is not an object").arg(where.text())};
    QList<std::pair<QByteArray, QString>> pending;
    const auto forget = [&](QByteArrayView key) {
        pending.removeIf([&](const auto& entry) { return entry.first == key; });
    };
    p.object([&](QByteArrayView key) {
        // Known keys are short; the copy gives the diagnostics a terminated name.
        char name[24] = {};
        if (key.size() < qsizetype(sizeof name))
            std::memcpy(name, key.constData(), size_t(key.size()));
        const char* start = p.mark();
        try {
            Value v(p, where, name);
            if (!each(key, v)) {
                p.skipValue(1);
                return;
            }
            if (!pending.isEmpty())
                forget(key);
        } catch (const TypeMismatch& m) {
            p.reset(start);
            p.skipValue(1);
            const QByteArray owned(key.constData(), key.size());
            forget(owned);
            pending.append({owned, m.reason});
        }
    });
    if (!pending.isEmpty())
        throw TypeMismatch{pending.first().second};
}

// Records made without an id: the reader sets each id from the file, or
// makes a new one only where the file has none, so that reading a large
// plan never waits on the random source for ids it would throw away.
// Only the id is given; every other field keeps its default.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
template <typename T> T unidentified()
{
    return T{QUuid()};
}
#pragma GCC diagnostic pop
template <> Apart unidentified<Apart>()
{
    return Apart{QUuid(), QUuid()};
}

/// An id key as read: a null value counts as a missing key, also when an
/// earlier duplicate of the key gave an id, since the later key counts.
struct IdRead
{
    QUuid& id;
    bool given = false;

    void read(Value& v)
    {
        const auto read = v.id();
        given = read.has_value();
        if (given)
            id = *read;
    }

    /// A missing id is a new one (so a pair without members matches nobody).
    void finish()
    {
        if (!given)
            id = newId();
    }
};

void readGuest(Parser& p, const Where& where, Guest& g)
{
    g.name = QStringLiteral("Guest");
    IdRead id{g.id};
    readObject(p, where, [&](QByteArrayView key, Value& v) {
        if (is(key, "id")) {
            id.read(v);
        } else if (is(key, "name")) {
            g.name = v.text().value_or(QStringLiteral("Guest"));
        } else if (is(key, "group")) {
            g.group = v.text().value_or(QString());
        } else if (is(key, "meal")) {
            g.meal = v.text().value_or(QString());
        } else if (is(key, "note")) {
            g.note = v.text().value_or(QString());
        } else if (is(key, "tableID")) {
            g.tableID = v.id();
        } else if (is(key, "seat")) {
            g.seat = v.integer();
        } else if (is(key, "locked")) {
            g.locked = v.boolean().value_or(false);
        } else if (is(key, "rsvp")) {
            g.rsvp = v.reply();
        } else if (is(key, "side")) {
            g.side = v.text().value_or(QString());
        } else if (is(key, "child")) {
            g.child = v.boolean().value_or(false);
        } else if (is(key, "dietary")) {
            g.dietary = v.text().value_or(QString());
        } else if (is(key, "contact")) {
            g.contact = v.text().value_or(QString());
        } else if (is(key, "arrived")) {
            g.arrived = v.boolean().value_or(false);
        } else {
            return false;
        }
        return true;
    });
    id.finish();
}

void readTable(Parser& p, const Where& where, SeatTable& t)
{
    t.name = QStringLiteral("Table");
    IdRead id{t.id};
    readObject(p, where, [&](QByteArrayView key, Value& v) {
        if (is(key, "id")) {
            id.read(v);
        } else if (is(key, "name")) {
            t.name = v.text().value_or(QStringLiteral("Table"));
        } else if (is(key, "seats")) {
            t.seats = v.clampedInteger(1, 40).value_or(8);
        } else if (is(key, "round")) {
            t.round = v.boolean().value_or(true);
        } else if (is(key, "x")) {
            t.x = v.number().value_or(100);
        } else if (is(key, "y")) {
            t.y = v.number().value_or(100);
        } else if (is(key, "reserved")) {
            t.reserved = v.boolean();
        } else if (is(key, "shape")) {
            t.shape = v.text();
        } else {
            return false;
        }
        return true;
    });
    id.finish();
}

void readPair(Parser& p, const Where& where, Apart& pair)
{
    IdRead a{pair.a};
    IdRead b{pair.b};
    readObject(p, where, [&](QByteArrayView key, Value& v) {
        if (is(key, "a")) {
            a.read(v);
        } else if (is(key, "b")) {
            b.read(v);
        } else if (is(key, "strength")) {
            pair.strength = v.text().value_or(QString());
        } else {
            return false;
        }
        return true;
    });
    a.finish();
    b.finish();
}

void readItem(Parser& p, const Where& where, VenueItem& i)
{
    i.kind = QStringLiteral("item");
    i.label = QStringLiteral("Item");
    IdRead id{i.id};
    readObject(p, where, [&](QByteArrayView key, Value& v) {
        if (is(key, "id")) {
            id.read(v);
        } else if (is(key, "kind")) {
            i.kind = v.text().value_or(QStringLiteral("item"));
        } else if (is(key, "label")) {
            i.label = v.text().value_or(QStringLiteral("Item"));
        } else if (is(key, "x")) {
            i.x = v.number().value_or(300);
        } else if (is(key, "y")) {
            i.y = v.number().value_or(300);
        } else if (is(key, "w")) {
            i.w = v.number().value_or(160);
        } else if (is(key, "h")) {
            i.h = v.number().value_or(100);
        } else {
            return false;
        }
        return true;
    });
    id.finish();
    i.w = std::clamp(i.w, 30.0, 800.0);
    i.h = std::clamp(i.h, 30.0, 800.0);
}

template <typename T, typename F>
void readRecords(Parser& p, Value& v, QList<T>& out, const Where& where, const char* what,
                 F readOne)
{
    out.clear();
    v.list([&](qsizetype index) {
        T record = unidentified<T>();
        readOne(p, Where{&where, what, index}, record);
        out.append(std::move(record));
    });
}

void readEvent(Parser& p, const Where& where, Event& e)
{
    e.name = QStringLiteral("Event");
    IdRead id{e.id};
    readObject(p, where, [&](QByteArrayView key, Value& v) {
        if (is(key, "id")) {
            id.read(v);
        } else if (is(key, "name")) {
            e.name = v.text().value_or(QStringLiteral("Event"));
        } else if (is(key, "guests")) {
            readRecords(p, v, e.guests, where, "guest", readGuest);
        } else if (is(key, "tables")) {
            readRecords(p, v, e.tables, where, "table", readTable);
        } else if (is(key, "apart")) {
            readRecords(p, v, e.apart, where, "keep-apart pair", readPair);
        } else if (is(key, "together")) {
            readRecords(p, v, e.together, where, "sit-together pair", readPair);
        } else if (is(key, "nextTo")) {
            readRecords(p, v, e.nextTo, where, "sit-next-to pair", readPair);
        } else if (is(key, "ratherApart")) {
            readRecords(p, v, e.ratherApart, where, "rather-not-together pair", readPair);
        } else if (is(key, "groupsTogether")) {
            e.groupsTogether = v.boolean();
        } else if (is(key, "items")) {
            readRecords(p, v, e.items, where, "venue item", readItem);
        } else if (is(key, "date")) {
            e.date = v.number();
        } else if (is(key, "venue")) {
            e.venue = v.text().value_or(QString());
        } else {
            return false;
        }
        return true;
    });
    id.finish();
}

} // namespace

std::optional<QByteArray> encode(const QList<Event>& events)
{
    QByteArray out;
    // About what a guest takes in the file, so that a large plan's buffer
    // is rarely grown and copied.
    qsizetype guests = 0;
    for (const Event& e : events)
        guests += e.guests.size() + e.tables.size() + e.items.size();
    out.reserve(4096 + events.size() * 512 + guests * 320);
    Writer w(out);
    writeList(w, events, writeEvent);
    w.finish();
    if (w.failed())
        return std::nullopt;
    return out;
}

Decoded decode(const QByteArray& bytes)
{
    Parser p(bytes);
    QList<Event> events;
    try {
        p.skipBom();
        p.ws();
        if (p.peek() != '[') {
            // Tell a JSON text of another shape from bytes that are no JSON.
            p.skipValue(0);
            p.ws();
            if (!p.atEnd())
                p.syntax("text after the value");
            return {std::nullopt, QStringLiteral("the top-level value is not an array")};
        }
        p.array([&](qsizetype index) {
            Event e = unidentified<Event>();
            readEvent(p, Where{nullptr, "event", index}, e);
            events.append(std::move(e));
        });
        p.ws();
        if (!p.atEnd())
            p.syntax("text after the value");
    } catch (const Failure& f) {
        return {std::nullopt, f.reason};
    } catch (const TypeMismatch& m) {
        return {std::nullopt, m.reason};
    }
    return {std::move(events), QString()};
}

} // namespace tovelin::PlanFile
