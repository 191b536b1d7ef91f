#include "model/plan_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <charconv>
#include <cmath>
#include <limits>

namespace tovelin::PlanFile {

namespace {

// ---------------------------------------------------------------- writing

class Writer
{
public:
    explicit Writer(QByteArray& out) : out_(out) {}

    bool failed() const { return failed_; }

    void raw(char c) { out_.append(c); }
    void raw(const char* s) { out_.append(s); }

    void key(const char* name, bool first = false)
    {
        if (!first)
            out_.append(',');
        out_.append('"');
        out_.append(name);
        out_.append("\":");
    }

    void string(const QString& s)
    {
        out_.append('"');
        const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
        const qsizetype n = s.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i];
            if (c < 0x80) {
                ascii(static_cast<char>(c));
            } else if (c < 0x800) {
                out_.append(static_cast<char>(0xC0 | (c >> 6)));
                out_.append(static_cast<char>(0x80 | (c & 0x3F)));
            } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 &&
                       p[i + 1] <= 0xDFFF) {
                const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (p[i + 1] - 0xDC00);
                ++i;
                out_.append(static_cast<char>(0xF0 | (u >> 18)));
                out_.append(static_cast<char>(0x80 | ((u >> 12) & 0x3F)));
                out_.append(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
                out_.append(static_cast<char>(0x80 | (u & 0x3F)));
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                // A lone surrogate has no UTF-8 form; the escape keeps the
                // text exactly as it was read.
                unicodeEscape(c);
            } else {
                out_.append(static_cast<char>(0xE0 | (c >> 12)));
                out_.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                out_.append(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
        out_.append('"');
    }

    void id(const QUuid& id)
    {
        out_.append('"');
        out_.append(id.toByteArray(QUuid::WithoutBraces).toUpper());
        out_.append('"');
    }

    void boolean(bool b) { out_.append(b ? "true" : "false"); }

    void integer(qint64 v)
    {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr - buf);
    }

    void number(double v)
    {
        if (!std::isfinite(v)) {
            failed_ = true;
            out_.append('0');
            return;
        }
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr - buf);
    }

private:
    void ascii(char c)
    {
        switch (c) {
        case '"': out_.append("\\\""); return;
        case '\\': out_.append("\\\\"); return;
        case '/': out_.append("\\/"); return;
        case '\b': out_.append("\\b"); return;
        case '\f': out_.append("\\f"); return;
        case '\n': out_.append("\\n"); return;
        case '\r': out_.append("\\r"); return;
        case '\t': out_.append("\\t"); return;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                unicodeEscape(static_cast<char16_t>(c));
            else
                out_.append(c);
        }
    }

    void unicodeEscape(char16_t c)
    {
        static const char hex[] = "0123456789abcdef";
        const char buf[6] = {'\\', 'u', hex[(c >> 12) & 0xF], hex[(c >> 8) & 0xF],
                             hex[(c >> 4) & 0xF], hex[c & 0xF]};
        out_.append(buf, 6);
    }

    QByteArray& out_;
    bool failed_ = false;
};

void writePair(Writer& w, const Apart& p)
{
    w.raw('{');
    w.key("a", true);
    w.id(p.a);
    w.key("b");
    w.id(p.b);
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
    w.string(g.rsvp);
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
    w.key("items");
    writeList(w, e.items, writeItem);
    if (e.date) {
        w.key("date");
        w.number(*e.date);
    }
    w.key("venue");
    w.string(e.venue);
    w.raw('}');
}

// ---------------------------------------------------------------- reading

struct Failure
{
    QString reason;
};

// Reads one object's keys with the type checks of the file format. Each
// accessor returns nullopt for a missing or null key and throws Failure for
// a present key of the wrong type; the throw never leaves decode().
class Fields
{
public:
    Fields(const QJsonObject& o, QString where) : o_(o), where_(std::move(where)) {}

    std::optional<QString> text(const char* key) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isString())
            fail(key, "must be a string");
        return v.toString();
    }

    std::optional<bool> boolean(const char* key) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isBool())
            fail(key, "must be true or false");
        return v.toBool();
    }

    std::optional<double> number(const char* key) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isDouble())
            fail(key, "must be a number");
        const double d = v.toDouble();
        if (!std::isfinite(d))
            fail(key, "must be a finite number");
        return d;
    }

    /// A whole number within the 64-bit range.
    std::optional<qint64> integer(const char* key) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isDouble())
            fail(key, "must be a whole number");
        const qint64 sentinel = std::numeric_limits<qint64>::min();
        const qint64 i = v.toInteger(sentinel);
        if (i == sentinel && v.toDouble() != double(sentinel))
            fail(key, "must be a whole number in the 64-bit range");
        return i;
    }

    /// A whole number of any size, limited to [lo, hi].
    std::optional<qint64> clampedInteger(const char* key, qint64 lo, qint64 hi) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isDouble())
            fail(key, "must be a whole number");
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::floor(d) != d)
            fail(key, "must be a whole number");
        if (d < double(lo))
            return lo;
        if (d > double(hi))
            return hi;
        return static_cast<qint64>(d);
    }

    std::optional<QUuid> id(const char* key) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isString())
            fail(key, "must be a string");
        const auto parsed = parseId(v.toString());
        if (!parsed)
            fail(key, "is not an id of the form 8-4-4-4-12");
        return parsed;
    }

    std::optional<QJsonArray> array(const char* key) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isArray())
            fail(key, "must be an array");
        return v.toArray();
    }

    [[noreturn]] void fail(const char* key, const char* what) const
    {
        throw Failure{QStringLiteral("%1: key \"%2\" %3")
                          .arg(where_, QString::fromLatin1(key), QString::fromLatin1(what))};
    }

private:
    QJsonValue value(const char* key) const
    {
        const QJsonValue v = o_.value(QLatin1StringView(key));
        // A null value counts as a missing key.
        if (v.isNull())
            return QJsonValue(QJsonValue::Undefined);
        return v;
    }

    const QJsonObject& o_;
    QString where_;
};

QJsonObject objectAt(const QJsonArray& a, qsizetype i, const QString& what)
{
    const QJsonValue v = a.at(i);
    if (!v.isObject())
        throw Failure{QStringLiteral("%1 %2 is not an object").arg(what).arg(i + 1)};
    return v.toObject();
}

template <typename T, typename F>
QList<T> readList(const Fields& f, const char* key, const QString& where, const char* what,
                  F each)
{
    QList<T> out;
    const auto arr = f.array(key);
    if (!arr)
        return out;
    out.reserve(arr->size());
    for (qsizetype i = 0; i < arr->size(); ++i) {
        const QString here = QStringLiteral("%1, %2 %3").arg(where, QLatin1String(what)).arg(i + 1);
        const QJsonObject o = objectAt(*arr, i, here);
        out.append(each(Fields(o, here)));
    }
    return out;
}

Guest readGuest(const Fields& f)
{
    Guest g;
    if (auto v = f.id("id"))
        g.id = *v;
    g.name = f.text("name").value_or(QStringLiteral("Guest"));
    g.group = f.text("group").value_or(QString());
    g.meal = f.text("meal").value_or(QString());
    g.note = f.text("note").value_or(QString());
    g.tableID = f.id("tableID");
    g.seat = f.integer("seat");
    g.locked = f.boolean("locked").value_or(false);
    g.rsvp = f.text("rsvp").value_or(QString());
    g.side = f.text("side").value_or(QString());
    g.child = f.boolean("child").value_or(false);
    g.dietary = f.text("dietary").value_or(QString());
    g.contact = f.text("contact").value_or(QString());
    g.arrived = f.boolean("arrived").value_or(false);
    return g;
}

SeatTable readTable(const Fields& f)
{
    SeatTable t;
    if (auto v = f.id("id"))
        t.id = *v;
    t.name = f.text("name").value_or(QStringLiteral("Table"));
    t.seats = f.clampedInteger("seats", 1, 40).value_or(8);
    t.round = f.boolean("round").value_or(true);
    t.x = f.number("x").value_or(100);
    t.y = f.number("y").value_or(100);
    t.reserved = f.boolean("reserved");
    t.shape = f.text("shape");
    return t;
}

Apart readPair(const Fields& f)
{
    Apart p;
    if (auto v = f.id("a"))
        p.a = *v;
    if (auto v = f.id("b"))
        p.b = *v;
    return p;
}

VenueItem readItem(const Fields& f)
{
    VenueItem i;
    if (auto v = f.id("id"))
        i.id = *v;
    i.kind = f.text("kind").value_or(QStringLiteral("item"));
    i.label = f.text("label").value_or(QStringLiteral("Item"));
    i.x = f.number("x").value_or(300);
    i.y = f.number("y").value_or(300);
    i.w = std::clamp(f.number("w").value_or(160), 30.0, 800.0);
    i.h = std::clamp(f.number("h").value_or(100), 30.0, 800.0);
    return i;
}

Event readEvent(const Fields& f, const QString& where)
{
    Event e;
    if (auto v = f.id("id"))
        e.id = *v;
    e.name = f.text("name").value_or(QStringLiteral("Event"));
    e.guests = readList<Guest>(f, "guests", where, "guest", readGuest);
    e.tables = readList<SeatTable>(f, "tables", where, "table", readTable);
    e.apart = readList<Apart>(f, "apart", where, "keep-apart pair", readPair);
    e.together = readList<Apart>(f, "together", where, "sit-together pair", readPair);
    e.items = readList<VenueItem>(f, "items", where, "venue item", readItem);
    e.date = f.number("date");
    e.venue = f.text("venue").value_or(QString());
    return e;
}

} // namespace

std::optional<QByteArray> encode(const QList<Event>& events)
{
    QByteArray out;
    out.reserve(1024 + events.size() * 256);
    Writer w(out);
    writeList(w, events, writeEvent);
    if (w.failed())
        return std::nullopt;
    return out;
}

Decoded decode(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("not JSON at byte %1: %2")
                                  .arg(error.offset)
                                  .arg(error.errorString())};
    if (!doc.isArray())
        return {std::nullopt, QStringLiteral("the top-level value is not an array")};
    const QJsonArray arr = doc.array();
    QList<Event> events;
    events.reserve(arr.size());
    try {
        for (qsizetype i = 0; i < arr.size(); ++i) {
            const QString where = QStringLiteral("event %1").arg(i + 1);
            const QJsonObject o = objectAt(arr, i, QStringLiteral("event"));
            events.append(readEvent(Fields(o, where), where));
        }
    } catch (const Failure& f) {
        return {std::nullopt, f.reason};
    }
    return {std::move(events), QString()};
}

} // namespace tovelin::PlanFile
