#include "rules/seating.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <vector>

namespace tovelin {

namespace {

constexpr qint64 kMinSeats = 1;
constexpr qint64 kMaxSeats = 40;

bool sitsAt(const Guest& g, const QUuid& tableId)
{
    return g.tableID && *g.tableID == tableId;
}

qsizetype guestIndex(const Event& e, const QUuid& guestId)
{
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        if (e.guests.at(i).id == guestId)
            return i;
    }
    return -1;
}

qsizetype tableIndex(const Event& e, const QUuid& tableId)
{
    for (qsizetype i = 0; i < e.tables.size(); ++i) {
        if (e.tables.at(i).id == tableId)
            return i;
    }
    return -1;
}

// Sorts guest indices (given in guest-list order) into seat order: by number,
// no number as 0, ties kept in guest-list order.
void sortBySeat(const Event& e, std::vector<qsizetype>& indices)
{
    std::stable_sort(indices.begin(), indices.end(),
                     [&](qsizetype a, qsizetype b) { return seatsBefore(e, a, b); });
}

std::vector<qsizetype> seatOrder(const Event& e, const QUuid& tableId)
{
    std::vector<qsizetype> indices;
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        if (sitsAt(e.guests.at(i), tableId))
            indices.push_back(i);
    }
    sortBySeat(e, indices);
    return indices;
}

// The order in which a shrinking table gives up its guests: unlocked before
// locked, then from the highest number down with the unnumbered last, and
// among equals the one further down the guest list first.
bool leavesBefore(const Event& e, qsizetype a, qsizetype b)
{
    const Guest& ga = e.guests.at(a);
    const Guest& gb = e.guests.at(b);
    if (ga.locked != gb.locked)
        return !ga.locked;
    if (ga.seat.has_value() != gb.seat.has_value())
        return ga.seat.has_value();
    if (ga.seat && *ga.seat != *gb.seat)
        return *ga.seat > *gb.seat;
    return a > b;
}

// Writes only what differs, so that a repair that finds nothing to do leaves
// the guest list shared with the copy it came from.
void setSeat(Event& e, qsizetype i, std::optional<qint64> seatNo)
{
    if (e.guests.at(i).seat != seatNo)
        e.guests[i].seat = seatNo;
}

void takeOffTable(Event& e, qsizetype i)
{
    const Guest& g = e.guests.at(i);
    if (!g.tableID && !g.seat && !g.locked)
        return;
    Guest& m = e.guests[i];
    m.tableID.reset();
    m.seat.reset();
    m.locked = false;
}

// Seat numbers 1..limit handed out lowest first. Numbers only ever become
// taken while one is in use, so the search never has to look back.
class NumberPool
{
public:
    explicit NumberPool(qint64 limit) : taken_(static_cast<size_t>(limit) + 1, false) {}

    void take(std::optional<qint64> n)
    {
        if (n && *n >= 1 && *n < static_cast<qint64>(taken_.size()))
            taken_[static_cast<size_t>(*n)] = true;
    }
    bool isTaken(qint64 n) const { return taken_[static_cast<size_t>(n)]; }

    std::optional<qint64> takeLowest()
    {
        while (next_ < taken_.size() && taken_[next_])
            ++next_;
        if (next_ >= taken_.size())
            return std::nullopt;
        taken_[next_] = true;
        return static_cast<qint64>(next_);
    }

private:
    std::vector<bool> taken_;
    size_t next_ = 1;
};

// One table entry's share of the repair, on the guests still at its id
// (`at`, in guest-list order). Does what `resize` followed by the two
// numbering passes does, touching only these guests and the first table
// with the id.
void repairTable(Event& e, qsizetype tableAt, qint64 ownSeats, std::vector<qsizetype>& at)
{
    const qint64 seats = std::clamp(ownSeats, kMinSeats, kMaxSeats);
    if (e.tables.at(tableAt).seats != seats)
        e.tables[tableAt].seats = seats;

    const qint64 over = static_cast<qint64>(at.size()) - seats;
    if (over >= 1) {
        std::vector<qsizetype> leaving = at;
        const auto cut = leaving.begin() + over;
        std::nth_element(leaving.begin(), cut, leaving.end(),
                         [&](qsizetype a, qsizetype b) { return leavesBefore(e, a, b); });
        leaving.erase(cut, leaving.end());
        std::sort(leaving.begin(), leaving.end());
        for (qsizetype i : leaving)
            takeOffTable(e, i);
        std::erase_if(
            at, [&](qsizetype i) { return std::binary_search(leaving.begin(), leaving.end(), i); });
    }

    // From here on at most `seats` (<= 40) guests remain.
    std::vector<qsizetype> order = at;
    sortBySeat(e, order);
    {
        NumberPool held(seats);
        for (qsizetype i : order)
            held.take(e.guests.at(i).seat);
        for (qsizetype i : order) {
            const auto& n = e.guests.at(i).seat;
            if (!n || *n > seats)
                setSeat(e, i, held.takeLowest());
        }
    }

    order = at;
    sortBySeat(e, order);
    NumberPool used(seats);
    for (qsizetype i : order) {
        const auto& n = e.guests.at(i).seat;
        if (n && *n >= 1 && *n <= seats && !used.isTaken(*n))
            used.take(n);
        else
            setSeat(e, i, std::nullopt);
    }

    order = at;
    sortBySeat(e, order);
    for (qsizetype i : order) {
        if (!e.guests.at(i).seat)
            setSeat(e, i, used.takeLowest());
    }
}

} // namespace

QString MovedOut::message(const QString& tableName) const
{
    QString text = QCoreApplication::translate("Seating", "%1 is smaller now: ").arg(tableName);
    if (moved == 1)
        text += QCoreApplication::translate("Seating", "1 guest was moved out and is not seated.");
    else
        text += QCoreApplication::translate(
            "Seating", "%n guests were moved out and are not seated.", nullptr, int(moved));

    if (lockedCount >= 1) {
        if (lockedCount == moved)
            text += moved == 1
                        ? QCoreApplication::translate("Seating", " That guest was locked.")
                        : QCoreApplication::translate("Seating", " All of them were locked.");
        else if (lockedCount == 1)
            text += QCoreApplication::translate("Seating", " 1 of them was locked.");
        else
            text += QCoreApplication::translate("Seating", " %n of them were locked.", nullptr,
                                                int(lockedCount));
    }
    return text;
}

std::optional<SeatTable> table(const Event& e, const std::optional<QUuid>& tableId)
{
    if (!tableId)
        return std::nullopt;
    const qsizetype i = tableIndex(e, *tableId);
    if (i < 0)
        return std::nullopt;
    return e.tables.at(i);
}

QList<Guest> guestsAt(const Event& e, const QUuid& tableId)
{
    QList<Guest> out;
    for (qsizetype i : seatOrder(e, tableId))
        out.append(e.guests.at(i));
    return out;
}

qint64 free(const Event& e, const SeatTable& t)
{
    return t.seats -
           static_cast<qint64>(std::count_if(e.guests.cbegin(), e.guests.cend(),
                                             [&](const Guest& g) { return sitsAt(g, t.id); }));
}

qint64 freeSeats(const Event& e, const QUuid& tableId)
{
    const qsizetype ti = tableIndex(e, tableId);
    const qint64 seats = ti < 0 ? 0 : e.tables.at(ti).seats;
    return seats -
           static_cast<qint64>(std::count_if(e.guests.cbegin(), e.guests.cend(),
                                             [&](const Guest& g) { return sitsAt(g, tableId); }));
}

std::optional<qint64> firstFreeSeat(const Event& e, const SeatTable& t)
{
    std::vector<std::optional<qint64>> held;
    for (const Guest& g : e.guests) {
        if (sitsAt(g, t.id))
            held.push_back(g.seat);
    }
    // n guests hold at most n numbers, so the answer, if any, is at most n + 1;
    // this keeps an absurd seat count from costing anything.
    const qint64 limit =
        std::min(std::max(t.seats, qint64{1}), static_cast<qint64>(held.size()) + 1);
    NumberPool pool(limit);
    for (const auto& n : held)
        pool.take(n);
    return pool.takeLowest();
}

bool seat(Event& e, const QUuid& guestId, const QUuid& tableId, std::optional<qint64> seatNo)
{
    const qsizetype gi = guestIndex(e, guestId);
    if (gi < 0)
        return false;
    const qsizetype ti = tableIndex(e, tableId);
    if (ti < 0)
        return false;
    const SeatTable t = e.tables.at(ti);
    if (sitsAt(e.guests.at(gi), t.id) && !seatNo)
        return true;

    qint64 others = 0;
    bool askedIsTaken = false;
    for (const Guest& g : e.guests) {
        if (!sitsAt(g, t.id) || g.id == guestId)
            continue;
        ++others;
        if (seatNo && g.seat == seatNo)
            askedIsTaken = true;
    }
    if (others >= t.seats)
        return false;

    const bool keepAsked = seatNo && *seatNo >= 1 && *seatNo <= t.seats && !askedIsTaken;
    Guest& g = e.guests[gi];
    g.tableID = t.id;
    g.seat.reset();
    g.seat = keepAsked ? seatNo : firstFreeSeat(e, t);
    return true;
}

bool seatsBefore(const Event& e, qsizetype a, qsizetype b)
{
    return e.guests.at(a).seat.value_or(0) < e.guests.at(b).seat.value_or(0);
}

QHash<QUuid, SeatOrder> seatOrderByTable(const Event& e)
{
    QHash<QUuid, SeatOrder> out;
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        if (const std::optional<QUuid>& table = e.guests.at(i).tableID)
            out[*table].append(i);
    }
    for (SeatOrder& order : out) {
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return seatsBefore(e, a, b); });
    }
    return out;
}

QHash<QUuid, QList<Guest>> guestsByTable(const Event& e)
{
    QHash<QUuid, QList<Guest>> out;
    const QHash<QUuid, SeatOrder> orders = seatOrderByTable(e);
    for (auto it = orders.cbegin(); it != orders.cend(); ++it) {
        QList<Guest>& guests = out[it.key()];
        guests.reserve(it->size());
        for (qsizetype i : *it)
            guests.append(e.guests.at(i));
    }
    return out;
}

bool dropGuests(Event& e, const QList<QUuid>& guestIds, const QUuid& tableId)
{
    bool any = false;
    for (const QUuid& id : guestIds)
        any = seat(e, id, tableId) || any;
    return any;
}

void toggleLock(Event& e, const QUuid& guestId)
{
    const qsizetype i = guestIndex(e, guestId);
    if (i < 0)
        return;
    Guest& g = e.guests[i];
    if (g.locked || g.tableID)
        g.locked = !g.locked;
}

void unseat(Event& e, const QUuid& guestId)
{
    const qsizetype i = guestIndex(e, guestId);
    if (i < 0)
        return;
    Guest& g = e.guests[i];
    g.tableID.reset();
    g.seat.reset();
    g.locked = false;
}

MovedOut resize(Event& e, const QUuid& tableId, qint64 seats)
{
    const qsizetype ti = tableIndex(e, tableId);
    if (ti < 0)
        return {};
    const qint64 newSeats = std::clamp(seats, kMinSeats, kMaxSeats);
    e.tables[ti].seats = newSeats;

    MovedOut out;
    std::vector<qsizetype> leaving = seatOrder(e, tableId);
    const qint64 over = static_cast<qint64>(leaving.size()) - newSeats;
    if (over >= 1) {
        std::sort(leaving.begin(), leaving.end(),
                  [&](qsizetype a, qsizetype b) { return leavesBefore(e, a, b); });
        // A guest id may appear twice in a damaged list, so the guests are
        // taken off by position, never looked up by id again.
        for (qint64 k = 0; k < over; ++k) {
            const qsizetype i = leaving[static_cast<size_t>(k)];
            if (e.guests.at(i).locked)
                ++out.lockedCount;
            takeOffTable(e, i);
        }
        out.moved = over;
    }

    const SeatTable t = e.tables.at(ti);
    for (qsizetype i : seatOrder(e, tableId)) {
        const auto& n = e.guests.at(i).seat;
        if (!n || *n > newSeats) {
            e.guests[i].seat.reset();
            e.guests[i].seat = firstFreeSeat(e, t);
        }
    }
    return out;
}

void makeConsistent(Event& e)
{
    // Every table id, numbered in order of first appearance, with the
    // position of the first table that carries it.
    QHash<QUuid, qsizetype> slotOf;
    slotOf.reserve(e.tables.size());
    std::vector<qsizetype> firstTableOfSlot;
    for (qsizetype j = 0; j < e.tables.size(); ++j) {
        const QUuid& id = e.tables.at(j).id;
        if (!slotOf.contains(id)) {
            slotOf.insert(id, qsizetype(firstTableOfSlot.size()));
            firstTableOfSlot.push_back(j);
        }
    }

    std::vector<std::vector<qsizetype>> guestsOfSlot(firstTableOfSlot.size());
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        const Guest& g = e.guests.at(i);
        const auto slot = g.tableID ? slotOf.constFind(*g.tableID) : slotOf.constEnd();
        if (slot == slotOf.constEnd())
            takeOffTable(e, i);
        else
            guestsOfSlot[static_cast<size_t>(*slot)].push_back(i);
    }

    // Tables sharing an id all act on the first table with it and on the
    // same guests; each one in turn sets the seat count. Seat counts are read
    // before any table is touched, as every table goes by its own count.
    std::vector<qint64> ownSeats;
    ownSeats.reserve(static_cast<size_t>(e.tables.size()));
    for (const SeatTable& t : e.tables)
        ownSeats.push_back(t.seats);
    for (qsizetype j = 0; j < e.tables.size(); ++j) {
        const auto slot = static_cast<size_t>(slotOf.value(e.tables.at(j).id));
        repairTable(e, firstTableOfSlot[slot], ownSeats[static_cast<size_t>(j)],
                    guestsOfSlot[slot]);
    }
}

} // namespace tovelin
