// The plans-file reader built on QJsonDocument: slower than the product's
// own parser, but written with Qt's JSON reader doing the syntax. The tests
// compare the two on damaged files.

#include "model/reference_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovelin::reference {

using PlanFile::Decoded;

namespace {

// ---------------------------------------------------------------- reading

struct Failure
{
    // Message for the whole decode, already prefixed with where the problem is.
    QString reason;
};

// Reads one object's keys with the type checks of the file format. Each
// accessor returns nullopt for a missing or null key and throws Failure for
// a present key of the wrong type; the throw never leaves decode().
class Fields
{
public:
    // The object is held by reference, so a Fields must not outlive the object passed in.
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
        // A JSON number can still exceed the double range, so finiteness is checked after
        // conversion.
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
        // toInteger returns the given default when the number is not a whole value within range.
        // That default is itself a legal value, so it is accepted only when the number truly
        // equals it. For example, 7.5 and 1e30 return the sentinel, differ from -2^63 and fail,
        // while -9223372036854775808 passes.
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
        // Fractions fail before clamping: 7.5 is refused, while 1e30 is whole and becomes hi.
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
        // parseId accepts either case but only the hyphenated 8-4-4-4-12 form.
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
        // Produces messages such as: event 1, guest 2: key "child" must be true or false.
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

// Positions are reported 1-based, e.g. "event 2 is not an object" for index 1.
QJsonObject objectAt(const QJsonArray& a, qsizetype i, const QString& what)
{
    const QJsonValue v = a.at(i);
    if (!v.isObject())
        throw Failure{QStringLiteral("%1 %2 is not an object").arg(what, QString::number(i + 1))};
    return v.toObject();
}

// A missing or null list key yields an empty list. Each element is read with a location such as
// "event 1, guest 2", so messages from nested keys name their record.
template <typename T, typename F>
QList<T> readList(const Fields& f, const char* key, const QString& where, const char* what, F each)
{
    QList<T> out;
    const auto arr = f.array(key);
    if (!arr)
        return out;
    out.reserve(arr->size());
    for (qsizetype i = 0; i < arr->size(); ++i) {
        const QString here =
            QStringLiteral("%1, %2 %3").arg(where, QLatin1String(what), QString::number(i + 1));
        const QJsonObject o =
            objectAt(*arr, i, QStringLiteral("%1, %2").arg(where, QLatin1String(what)));
        out.append(each(Fields(o, here)));
    }
    return out;
}

Guest readGuest(const Fields& f)
{
    Guest g;
    // When there is no id, the id drawn by the constructor is kept.
    if (auto v = f.id("id"))
        g.id = *v;
    g.name = f.text("name").value_or(QStringLiteral("Guest"));
    g.group = f.text("group").value_or(QString());
    g.meal = f.text("meal").value_or(QString());
    g.note = f.text("note").value_or(QString());
    // tableID and seat stay unset when absent instead of taking a default.
    g.tableID = f.id("tableID");
    g.seat = f.integer("seat");
    g.locked = f.boolean("locked").value_or(false);
    g.rsvp = Reply::fromText(f.text("rsvp").value_or(QString()));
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
    // Any whole number is accepted and limited to [1, 40]; a missing value gives 8.
    t.seats = f.clampedInteger("seats", 1, 40).value_or(8);
    t.round = f.boolean("round").value_or(true);
    t.x = f.number("x").value_or(100);
    t.y = f.number("y").value_or(100);
    // reserved and shape stay unset when absent, and this is distinct from false or empty.
    t.reserved = f.boolean("reserved");
    t.shape = f.text("shape");
    return t;
}

Apart readPair(const Fields& f)
{
    Apart p;
    // Each member missing its id keeps its own fresh id, so a pair read from {} has a different
    // from b.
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
    // The default is applied before clamping. x and y are not limited.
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
    // date stays unset when absent; any finite number is accepted.
    e.date = f.number("date");
    e.venue = f.text("venue").value_or(QString());
    return e;
}

} // namespace

Decoded decode(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Syntax errors come from Qt's reader, reported with their byte offset.
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("not JSON at byte %1: %2")
                                  .arg(QString::number(error.offset), error.errorString())};
    if (!doc.isArray())
        return {std::nullopt, QStringLiteral("the top-level value is not an array")};
    const QJsonArray arr = doc.array();
    QList<Event> events;
    events.reserve(arr.size());
    // A Failure thrown while reading any record ends the loop. No partial list is returned, so one
    // bad key rejects the whole file.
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

} // namespace tovelin::reference
