/*
 * Turns drag-and-drop gestures into edits of the event's guests: one guest onto a chair, several
 * guests onto a table, or guests back onto the list. Each entry point checks locks, keep-apart
 * partners and free room, then writes the guests' table and seat, reporting changed guests in
 * `moved` and turned-down ones, with a reason, in `refused`. For a table drop, dropOnTable settles
 * who comes and then picks chairs: chairsFor looks for a run of neighbouring free chairs, and
 * chairsForPartners takes over when that run would split a pair from `nextTo`. `message` turns the
 * refusals into banner text.
 */
#include "rules/seat_moves.h"

#include "rules/chairs.h"
#include "rules/pairs.h"
#include "rules/seating.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace tovelin {

namespace {

// Names shown in each refusal sentence; past this, the rest are summed up as "and N more".
constexpr qsizetype kNamesListed = 5;

// Linear search by id; -1 when the guest is not in the event.
qsizetype indexOf(const Event& e, const QUuid& guestId)
{
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        if (e.guests.at(i).id == guestId)
            return i;
    }
    return -1;
}

bool sitsAt(const Guest& g, const QUuid& tableId)
{
    // A guest with no table sits at no table, whatever id is asked for.
    return g.tableID && *g.tableID == tableId;
}

// Whether someone the guest is kept apart from sits at the table, leaving
// out `leaving` (who is about to go).
bool partnerAt(const Event& e, const QUuid& guestId, const QUuid& tableId,
               const std::optional<QUuid>& leaving = std::nullopt)
{
    const QSet<QUuid> partners = apartPartners(e, guestId);
    if (partners.isEmpty())
        return false;
    // When `leaving` is empty it matches no guest id, so nobody is left out.
    return std::any_of(e.guests.cbegin(), e.guests.cend(), [&](const Guest& g) {
        return sitsAt(g, tableId) && partners.contains(g.id) && g.id != leaving;
    });
}

QString names(const Event& e, const QList<QUuid>& ids)
{
    QStringList out;
    for (const QUuid& id : ids) {
        // For 7 ids this lists 5 names and then adds "and 2 more".
        if (out.size() == kNamesListed)
            break;
        const qsizetype i = indexOf(e, id);
        // An unknown id still takes a slot, as an empty name.
        out.append(i >= 0 ? e.guests.at(i).name : QString());
    }
    QString text = out.join(QStringLiteral(", "));
    if (ids.size() > kNamesListed) {
        text = QCoreApplication::translate("SeatMoves", "%1 and %n more", nullptr,
                                           int(ids.size() - kNamesListed))
                   .arg(text);
    }
    return text;
}

// The free chairs to give `count` guests: a run of neighbours round the
// table when there is one, the lowest free ones otherwise.
QList<qint64> chairsFor(const QList<qint64>& free, qint64 seats, qsizetype count)
{
    // No more chairs than are free; with 0 or 1 guests any chair will do.
    count = std::min(count, free.size());
    if (count <= 1)
        return free.mid(0, count);
    const QSet<qint64> isFree(free.cbegin(), free.cend());
    for (qint64 start : free) {
        QList<qint64> run;
        for (qint64 k = 0; k < count; ++k) {
            // Chair numbers wrap round the table: with 8 seats, start 7 and count 3, the run is 7,
            // 8, 1.
            const qint64 number = (start - 1 + k) % seats + 1;
            if (!isFree.contains(number))
                break;
            run.append(number);
        }
        if (run.size() == count)
            return run;
    }
    // No run fits, so the first free chairs, which freeChairs lists lowest first.
    return free.mid(0, count);
}

// For each guest of a drop (by position in `coming`), the others of the
// drop who are their partners.
QList<QList<qsizetype>> partnersAmong(const Event& e, const QList<qsizetype>& coming)
{
    QHash<QUuid, qsizetype> position;
    for (qsizetype k = 0; k < coming.size(); ++k)
        position.insert(e.guests.at(coming.at(k)).id, k);
    QList<QList<qsizetype>> links(coming.size());
    for (const Apart& p : e.nextTo) {
        const auto a = position.constFind(p.a);
        const auto b = position.constFind(p.b);
        // Only pairs with both guests in the drop count; a pair naming one guest twice is skipped.
        if (a == position.cend() || b == position.cend() || *a == *b)
            continue;
        links[*a].append(*b);
        links[*b].append(*a);
    }
    return links;
}

// The order in which the guests of a drop take their chairs: as asked, but
// each followed by their partners, so that a couple takes two chairs in a
// row.
QList<qsizetype> partnersInARow(const QList<QList<qsizetype>>& links)
{
    QList<qsizetype> order;
    QList<bool> placed(links.size(), false);
    for (qsizetype k = 0; k < links.size(); ++k) {
        qsizetype next = k;
        // Follows a chain of unplaced partners from k, so each is appended straight after the
        // guest who led to them; at each step only the first unplaced partner is followed.
        while (next >= 0 && !placed[next]) {
            placed[next] = true;
            order.append(next);
            const QList<qsizetype>& partners = links.at(next);
            const auto waiting = std::find_if(partners.cbegin(), partners.cend(),
                                              [&](qsizetype p) { return !placed[p]; });
            next = waiting == partners.cend() ? -1 : *waiting;
        }
    }
    return order;
}

// Chairs one by one in `order` where no run of free neighbours takes the
// whole drop: a guest whose partner sits already takes a free chair beside
// them, one whose partner comes next a free chair with a free one beside
// it, and everyone else the lowest free chair.
QList<qint64> chairsForPartners(const QList<qint64>& free, const SeatTable& t,
                                const QList<QList<qsizetype>>& links, const QList<qsizetype>& order)
{
    const TableShape shape = shapeOf(t.effectiveShape());
    QList<qint64> left = free;
    // A chair of 0 means no chair yet; real chairs are numbered from 1.
    QList<qint64> chairOf(links.size(), 0);
    const auto freeBeside = [&](qint64 chair) {
        for (qint64 n : adjacentSeats(shape, t.seats, chair)) {
            if (left.contains(n))
                return n;
        }
        return qint64(0);
    };
    for (qsizetype k : order) {
        if (left.isEmpty())
            break;
        qint64 chair = 0;
        bool partnerComing = false;
        for (qsizetype p : links.at(k)) {
            if (chairOf.at(p) != 0 && chair == 0)
                chair = freeBeside(chairOf.at(p));
            // Set when any partner of this guest has yet to take a chair.
            partnerComing = partnerComing || chairOf.at(p) == 0;
        }
        if (chair == 0 && partnerComing) {
            // Keeps a free neighbour for the partner still to come, taking the lowest such chair.
            const auto paired = std::find_if(left.cbegin(), left.cend(),
                                             [&](qint64 c) { return freeBeside(c) != 0; });
            if (paired != left.cend())
                chair = *paired;
        }
        // No partner rule applies or none can be met: the lowest free chair.
        if (chair == 0)
            chair = left.first();
        left.removeOne(chair);
        chairOf[k] = chair;
    }
    return chairOf;
}

} // namespace

QString SeatMoves::message(const Event& e) const
{
    // One bucket for each Refusal value, indexed by the enumerator's number.
    QList<QUuid> byReason[3];
    for (const Refused& r : refused)
        byReason[static_cast<int>(r.why)].append(r.guest);
    QStringList sentences;
    const QList<QUuid>& full = byReason[static_cast<int>(Refusal::full)];
    const QList<QUuid>& locked = byReason[static_cast<int>(Refusal::locked)];
    const QList<QUuid>& apart = byReason[static_cast<int>(Refusal::apart)];
    if (!full.isEmpty()) {
        sentences.append(QCoreApplication::translate("SeatMoves",
                                                     "No free seat for %n guest(s): %1.", nullptr,
                                                     int(full.size()))
                             .arg(names(e, full)));
    }
    if (!locked.isEmpty()) {
        sentences.append(QCoreApplication::translate("SeatMoves",
                                                     "Locked to their seat, so not moved: %1.",
                                                     nullptr, int(locked.size()))
                             .arg(names(e, locked)));
    }
    if (!apart.isEmpty()) {
        sentences.append(QCoreApplication::translate("SeatMoves",
                                                     "Kept apart from someone at that table: %1.",
                                                     nullptr, int(apart.size()))
                             .arg(names(e, apart)));
    }
    // Sentences always come in the order full, locked, apart; empty text when nothing was refused.
    return sentences.join(QLatin1Char(' '));
}

std::optional<QUuid> guestOnChair(const Event& e, const QUuid& tableId, qint64 seatNo)
{
    for (const Guest& g : e.guests) {
        if (sitsAt(g, tableId) && g.seat == seatNo)
            return g.id;
    }
    return std::nullopt;
}

QList<qint64> freeChairs(const Event& e, const QUuid& tableId)
{
    const std::optional<SeatTable> t = table(e, tableId);
    if (!t)
        return {};
    QSet<qint64> held;
    qint64 seated = 0;
    for (const Guest& g : e.guests) {
        if (sitsAt(g, tableId)) {
            ++seated;
            if (g.seat)
                held.insert(*g.seat);
        }
    }
    // A guest without a number still takes a place at the table.
    qint64 room = std::max<qint64>(0, t->seats - seated);
    // `room` counts down so that guests without a seat number shrink the list: 6 seats, guests on
    // 2 and 5 plus one unnumbered give chairs 1, 3, 4.
    QList<qint64> out;
    for (qint64 n = 1; n <= t->seats && room > 0; ++n) {
        if (!held.contains(n)) {
            out.append(n);
            --room;
        }
    }
    return out;
}

SeatMoves dropOnChair(Event& e, const QUuid& guestId, const QUuid& tableId, qint64 seatNo)
{
    SeatMoves out;
    const qsizetype gi = indexOf(e, guestId);
    const std::optional<SeatTable> t = table(e, tableId);
    // An unknown guest or table, or a chair outside 1..seats, changes nothing and refuses nothing.
    if (gi < 0 || !t || seatNo < 1 || seatNo > t->seats)
        return out;
    // A copy, so the old table and seat stay known after the guest's fields are overwritten.
    const Guest dragged = e.guests.at(gi);
    if (sitsAt(dragged, tableId) && dragged.seat == seatNo)
        return out;
    if (dragged.locked) {
        out.refused.append({guestId, Refusal::locked});
        return out;
    }
    const std::optional<QUuid> occupant = guestOnChair(e, tableId, seatNo);
    const qsizetype oi = occupant ? indexOf(e, *occupant) : -1;
    if (oi >= 0 && e.guests.at(oi).locked) {
        out.refused.append({*occupant, Refusal::locked});
        return out;
    }
    const bool sameTable = sitsAt(dragged, tableId);
    // A move within one table changes nobody's table, so partner and room checks are skipped.
    if (!sameTable) {
        // The occupant is left out because they give up this chair either way.
        if (partnerAt(e, guestId, tableId, occupant)) {
            out.refused.append({guestId, Refusal::apart});
            return out;
        }
        // The occupant would go to the dragged guest's old table, which the dragged guest leaves.
        if (oi >= 0 && dragged.tableID && partnerAt(e, *occupant, *dragged.tableID, guestId)) {
            out.refused.append({*occupant, Refusal::apart});
            return out;
        }
        // Only an empty chair at another table needs room; a swap keeps the head count.
        if (oi < 0 && free(e, *t) <= 0) {
            out.refused.append({guestId, Refusal::full});
            return out;
        }
    }

    Guest& g = e.guests[gi];
    g.tableID = tableId;
    g.seat = seatNo;
    out.moved.append(guestId);
    if (oi >= 0) {
        Guest& o = e.guests[oi];
        if (dragged.tableID) {
            o.tableID = dragged.tableID;
            o.seat = dragged.seat;
            // The dragged guest sat at a table without a number, so the occupant gets a free seat
            // there.
            if (!o.seat) {
                if (const std::optional<SeatTable> old = table(e, *dragged.tableID))
                    o.seat = firstFreeSeat(e, *old);
            }
        } else {
            // The dragged guest came from the list, so the occupant goes back to it.
            unseat(e, o.id);
        }
        out.moved.append(*occupant);
    }
    return out;
}

SeatMoves dropOnTable(Event& e, const QList<QUuid>& guestIds, const QUuid& tableId)
{
    SeatMoves out;
    const std::optional<SeatTable> t = table(e, tableId);
    if (!t)
        return out;

    // Whether a guest gets a chair is known as they are asked for, so that
    // someone who finds no room never counts as sitting at the table (and
    // clashing with a partner asked for after them), and the refusals keep
    // the order of asking.
    const QList<qint64> chairsLeft = freeChairs(e, tableId);
    QList<qsizetype> coming;
    QSet<QUuid> seen;
    // Grows as guests are accepted, so a later guest whose keep-apart partner was accepted earlier
    // is refused.
    QSet<QUuid> atTable;
    for (const Guest& g : e.guests) {
        if (sitsAt(g, tableId))
            atTable.insert(g.id);
    }
    for (const QUuid& id : guestIds) {
        // Repeats, unknown ids and guests already at the table are skipped without a refusal.
        if (seen.contains(id))
            continue;
        seen.insert(id);
        const qsizetype i = indexOf(e, id);
        if (i < 0 || sitsAt(e.guests.at(i), tableId))
            continue;
        if (e.guests.at(i).locked) {
            out.refused.append({id, Refusal::locked});
            continue;
        }
        const QSet<QUuid> partners = apartPartners(e, id);
        if (partners.intersects(atTable)) {
            out.refused.append({id, Refusal::apart});
            continue;
        }
        // The free chairs were counted once, before anyone is seated.
        if (coming.size() >= chairsLeft.size()) {
            out.refused.append({id, Refusal::full});
            continue;
        }
        coming.append(i);
        atTable.insert(id);
    }

    const QList<QList<qsizetype>> links = partnersAmong(e, coming);
    const QList<qsizetype> order = partnersInARow(links);
    // Positions in `order` take the run in turn: order[k] gets run[k], so partners next to each
    // other in `order` get neighbouring chairs of a run.
    const QList<qint64> run = chairsFor(chairsLeft, t->seats, coming.size());
    QList<qint64> chairs(coming.size(), 0);
    bool partnersBeside = true;
    for (qsizetype k = 0; k < order.size(); ++k) {
        chairs[order.at(k)] = run.at(k);
        for (qsizetype p : links.at(order.at(k))) {
            // A pair is checked when its second guest gets a chair; a partner still at 0 is not
            // seated yet.
            if (chairs.at(p) != 0 &&
                !seatsAdjacent(shapeOf(t->effectiveShape()), t->seats, chairs.at(p), run.at(k)))
                partnersBeside = false;
        }
    }
    if (!partnersBeside)
        chairs = chairsForPartners(chairsLeft, *t, links, order);
    for (qsizetype k = 0; k < coming.size(); ++k) {
        Guest& g = e.guests[coming.at(k)];
        g.tableID = tableId;
        g.seat = chairs.at(k);
        out.moved.append(g.id);
    }
    return out;
}

SeatMoves dropGuestsOn(Event& e, const QList<QUuid>& guestIds, const QUuid& tableId, qint64 seatNo)
{
    // Only a single guest dropped on a real chair goes to the chair path; seatNo 0 or several
    // guests go to the table.
    if (guestIds.size() == 1 && seatNo > 0)
        return dropOnChair(e, guestIds.first(), tableId, seatNo);
    return dropOnTable(e, guestIds, tableId);
}

SeatMoves dropOnList(Event& e, const QList<QUuid>& guestIds)
{
    SeatMoves out;
    QSet<QUuid> seen;
    for (const QUuid& id : guestIds) {
        const qsizetype i = indexOf(e, id);
        // Unknown, already unseated and repeated guests are skipped without a refusal.
        if (i < 0 || !e.guests.at(i).tableID || seen.contains(id))
            continue;
        seen.insert(id);
        if (e.guests.at(i).locked) {
            out.refused.append({id, Refusal::locked});
            continue;
        }
        unseat(e, id);
        out.moved.append(id);
    }
    return out;
}

} // namespace tovelin
