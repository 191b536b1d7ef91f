#include "model/records.h"

#include "model/text.h"

#include <QHashFunctions>

#include <atomic>

namespace tovelin {

namespace {

std::atomic<quint64> idCount{0};

} // namespace

QUuid newId()
{
    idCount.fetch_add(1, std::memory_order_relaxed);
    return QUuid::createUuid();
}

quint64 idsMade()
{
    return idCount.load(std::memory_order_relaxed);
}

namespace {

// Lists that still share storage are equal without looking at a single
// element; that keeps comparing a 10,000-guest plan with its edited copy
// cheap when the edit touched only one list.
template <typename T> bool sameList(const QList<T>& a, const QList<T>& b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a.at(i) == b.at(i)))
            return false;
    }
    return true;
}

} // namespace

bool operator==(const Guest& a, const Guest& b)
{
    return a.id == b.id && sameText(a.name, b.name) && sameText(a.group, b.group) &&
           sameText(a.meal, b.meal) && sameText(a.note, b.note) && a.tableID == b.tableID &&
           a.seat == b.seat && a.locked == b.locked && sameText(a.rsvp, b.rsvp) &&
           sameText(a.side, b.side) && a.child == b.child && sameText(a.dietary, b.dietary) &&
           sameText(a.contact, b.contact) && a.arrived == b.arrived;
}

QString SeatTable::effectiveShape() const
{
    if (shape)
        return *shape;
    return round ? QStringLiteral("round") : QStringLiteral("long");
}

bool operator==(const SeatTable& a, const SeatTable& b)
{
    if (a.shape.has_value() != b.shape.has_value())
        return false;
    if (a.shape && !sameText(*a.shape, *b.shape))
        return false;
    return a.id == b.id && sameText(a.name, b.name) && a.seats == b.seats && a.round == b.round &&
           a.x == b.x && a.y == b.y && a.reserved == b.reserved;
}

size_t qHash(const Apart& pair, size_t seed) noexcept
{
    return qHashMulti(seed, pair.a, pair.b);
}

bool operator==(const VenueItem& a, const VenueItem& b)
{
    return a.id == b.id && sameText(a.kind, b.kind) && sameText(a.label, b.label) && a.x == b.x &&
           a.y == b.y && a.w == b.w && a.h == b.h;
}

bool operator==(const Event& a, const Event& b)
{
    return a.id == b.id && sameText(a.name, b.name) && sameList(a.guests, b.guests) &&
           sameList(a.tables, b.tables) && sameList(a.apart, b.apart) &&
           sameList(a.together, b.together) && sameList(a.items, b.items) && a.date == b.date &&
           sameText(a.venue, b.venue);
}

bool sameEvents(const QList<Event>& a, const QList<Event>& b)
{
    return sameList(a, b);
}

QString idText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

namespace {

// Reads straight into the sixteen bytes: every plans file holds tens of
// thousands of ids, and this runs for each of them on every start.
template <typename Char> std::optional<QUuid> parseIdChars(const Char* c, qsizetype size)
{
    if (size != 36)
        return std::nullopt;
    char bytes[16];
    int byte = 0;
    for (int i = 0; i < 36;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c[i] != Char('-'))
                return std::nullopt;
            ++i;
            continue;
        }
        int pair = 0;
        for (int k = 0; k < 2; ++k, ++i) {
            const unsigned h = static_cast<unsigned>(c[i]);
            int v;
            if (h >= '0' && h <= '9')
                v = int(h - '0');
            else if (h >= 'a' && h <= 'f')
                v = int(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                v = int(h - 'A' + 10);
            else
                return std::nullopt;
            pair = pair * 16 + v;
        }
        bytes[byte++] = char(pair);
    }
    return QUuid::fromRfc4122(QByteArrayView(bytes, 16));
}

} // namespace

std::optional<QUuid> parseId(const QString& text)
{
    return parseIdChars(reinterpret_cast<const char16_t*>(text.constData()), text.size());
}

std::optional<QUuid> parseId(QByteArrayView ascii)
{
    return parseIdChars(reinterpret_cast<const unsigned char*>(ascii.data()), ascii.size());
}

} // namespace tovelin
