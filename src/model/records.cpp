/*
 * Implements id creation, equality of the plan records, and conversion of ids to and from
 * 36-character text. Record equality compares texts with sameText and lists with sameList, so two
 * events that share list storage compare equal without visiting their elements. newId counts each
 * id it makes and then asks QUuid for a random one. idText writes upper-case ids. parseId accepts
 * either case, so idText output reads back to the same id.
 */
#include "model/records.h"

#include "model/text.h"

#include <QHashFunctions>

#include <array>
#include <atomic>

namespace tovelin {

namespace {

std::atomic<quint64> idCount{0};

} // namespace

QUuid newId()
{
    // Relaxed order is enough because the counter is only read as a total and orders no other
    // data.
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
           a.seat == b.seat && a.locked == b.locked && a.rsvp == b.rsvp &&
           sameText(a.side, b.side) && a.child == b.child && sameText(a.dietary, b.dietary) &&
           sameText(a.contact, b.contact) && a.arrived == b.arrived;
}

QString SeatTable::effectiveShape() const
{
    // A stored shape wins over round, so a table with round true and shape "square" reads as
    // square.
    if (shape)
        return *shape;
    return round ? QStringLiteral("round") : QStringLiteral("long");
}

bool operator==(const SeatTable& a, const SeatTable& b)
{
    // Tables compare by stored fields, not by effectiveShape: an absent shape and a stored "round"
    // differ even when round is true.
    if (a.shape.has_value() != b.shape.has_value())
        return false;
    if (a.shape && !sameText(*a.shape, *b.shape))
        return false;
    return a.id == b.id && sameText(a.name, b.name) && a.seats == b.seats && a.round == b.round &&
           a.x == b.x && a.y == b.y && a.reserved == b.reserved;
}

size_t qHash(const Apart& pair, size_t seed) noexcept
{
    // Strength is left out of the hash, which stays consistent with == because equal pairs always
    // share a and b.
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
           sameList(a.together, b.together) && sameList(a.nextTo, b.nextTo) &&
           sameList(a.ratherApart, b.ratherApart) && sameList(a.items, b.items) &&
           a.date == b.date && sameText(a.venue, b.venue) && a.groupsTogether == b.groupsTogether;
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

// Reads straight into the id's fields with a table of digit values: every
// plans file holds tens of thousands of ids, and this runs for each of them
// on every start.
constexpr auto kHexDigit = [] {
    std::array<quint8, 256> value{};
    // 0xFF marks every byte that is not a hex digit.
    value.fill(0xFF);
    for (int c = '0'; c <= '9'; ++c)
        value[size_t(c)] = quint8(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        value[size_t(c)] = quint8(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        value[size_t(c)] = quint8(c - 'A' + 10);
    return value;
}();

template <typename Char> std::optional<QUuid> parseIdChars(const Char* c, qsizetype size)
{
    // Braces, any length other than 36, or hyphens in other places give nullopt.
    if (size != 36 || c[8] != Char('-') || c[13] != Char('-') || c[18] != Char('-') ||
        c[23] != Char('-'))
        return std::nullopt;
    // Where each of the sixteen bytes starts in the 8-4-4-4-12 text.
    static constexpr int kAt[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
    quint8 bytes[16];
    unsigned bad = 0;
    // All sixteen pairs are read without an early exit, and any bad digit is gathered in bad.
    for (int k = 0; k < 16; ++k) {
        const unsigned h1 = static_cast<unsigned>(c[kAt[k]]);
        const unsigned h2 = static_cast<unsigned>(c[kAt[k] + 1]);
        // UTF-16 code units above 255 count as non-digits as well.
        const unsigned v1 = h1 < 256 ? kHexDigit[h1] : 0xFF;
        const unsigned v2 = h2 < 256 ? kHexDigit[h2] : 0xFF;
        bad |= v1 | v2;
        // For example "7f" gives 7 << 4 | 15, which is 0x7F.
        bytes[k] = quint8(v1 << 4 | v2);
    }
    // Valid digits are all below 16, so high bits in bad can only come from a 0xFF entry.
    if (bad & 0xF0)
        return std::nullopt;
    // The first four bytes form data1 big-endian, the next two pairs form data2 and data3, and the
    // last eight are data4 in text order.
    return QUuid(uint(bytes[0]) << 24 | uint(bytes[1]) << 16 | uint(bytes[2]) << 8 | bytes[3],
                 ushort(bytes[4] << 8 | bytes[5]), ushort(bytes[6] << 8 | bytes[7]), bytes[8],
                 bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
}

} // namespace

std::optional<QUuid> parseId(const QString& text)
{
    // QString holds UTF-16, so its data is read as char16_t.
    return parseIdChars(reinterpret_cast<const char16_t*>(text.constData()), text.size());
}

std::optional<QUuid> parseId(QByteArrayView ascii)
{
    // Reading as unsigned char keeps bytes above 127 from becoming negative table indexes.
    return parseIdChars(reinterpret_cast<const unsigned char*>(ascii.data()), ascii.size());
}

} // namespace tovelin
