#include "rules/import_seating.h"

#include "model/text.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace tovelin {

namespace {

// A new table gets as many seats as "Add table" gives one, unless the file
// needs more; a table never has more than 40.
constexpr qint64 kImportedTableSeats = 8;
constexpr qint64 kMostSeats = 40;

// The name exactly as the plan would store it, so that "Garden" finds the
// table Garden before a table garden.
QString exactKey(const QString& name)
{
    return trimText(name).normalized(QString::NormalizationForm_C);
}

// One row that names a table, and the table it came to name.
struct AskingRow
{
    qsizetype guest = 0;     // in the event's guest list
    qsizetype place = 0;     // in the places
    qsizetype table = -1;    // in the event's table list; -1 while the table is to be made
    qsizetype newTable = -1; // in the tables to make
};

struct TableToMake
{
    QString name;
    qint64 guests = 0;
    std::optional<qint64> highestSeat;
};

// What is known of a table while guests are put on it: one pass over the
// guest list fills it, so that a file of thousands of rows does not scan the
// guest list once per row.
struct Occupancy
{
    qint64 guests = 0;
    QSet<qint64> held;
    // No seat below this number is free; seats are only ever taken here.
    qint64 lowestMaybeFree = 1;
};

} // namespace

qint64 seatsForImportedTable(std::optional<qint64> highestSeat, qint64 guests)
{
    qint64 seats = std::max(kImportedTableSeats, guests);
    if (highestSeat)
        seats = std::max(seats, *highestSeat);
    return std::min(seats, kMostSeats);
}

ImportedGuests addImportedGuests(Event& e, const QList<Guest>& guests,
                                 const QList<AskedPlace>& places)
{
    ImportedGuests result;
    const qsizetype before = e.guests.size();
    result.counts = addGuests(e, guests);

    // The added guests are appended in the order given, the skipped ones
    // left out: walking both lists side by side pairs each with its row.
    QList<AskingRow> rows;
    {
        qsizetype next = before;
        for (qsizetype i = 0; i < guests.size() && next < e.guests.size(); ++i) {
            if (e.guests.at(next).id != guests.at(i).id)
                continue;
            if (i < places.size() && !trimText(places.at(i).table).isEmpty())
                rows.append({next, i, -1, -1});
            ++next;
        }
    }
    if (rows.isEmpty())
        return result;

    // Tables by name: exactly first, then ignoring case, accents and blanks;
    // the first table of a name is the one a row finds.
    QHash<QString, qsizetype> exact;
    QHash<QString, qsizetype> loose;
    // QHash::insert replaces: walking backwards leaves the first of a name.
    for (qsizetype t = e.tables.size() - 1; t >= 0; --t) {
        exact.insert(exactKey(e.tables.at(t).name), t);
        loose.insert(nameKey(e.tables.at(t).name), t);
    }
    QList<TableToMake> toMake;
    QHash<QString, qsizetype> exactToMake;
    QHash<QString, qsizetype> looseToMake;
    for (AskingRow& row : rows) {
        const AskedPlace& place = places.at(row.place);
        const QString name = trimText(place.table);
        const QString exactName = exactKey(name);
        const QString looseName = nameKey(name);
        if (const auto it = exact.constFind(exactName); it != exact.cend())
            row.table = *it;
        else if (const auto it = loose.constFind(looseName); it != loose.cend())
            row.table = *it;
        else if (const auto it = exactToMake.constFind(exactName); it != exactToMake.cend())
            row.newTable = *it;
        else if (const auto it = looseToMake.constFind(looseName); it != looseToMake.cend())
            row.newTable = *it;
        else {
            row.newTable = toMake.size();
            toMake.append({name, 0, std::nullopt});
            exactToMake.insert(exactName, row.newTable);
            looseToMake.insert(looseName, row.newTable);
        }
        // A guest who is not coming is not seated, so needs no seat made.
        if (row.newTable < 0 || e.guests.at(row.guest).rsvp == Reply::Kind::no)
            continue;
        TableToMake& made = toMake[row.newTable];
        ++made.guests;
        if (place.seat && *place.seat >= 1)
            made.highestSeat = std::max(made.highestSeat.value_or(0), *place.seat);
    }

    // "Add table" places a new table one row below the lowest one. Asked
    // with the lowest table alone, it gives the same place without naming
    // each new table against all the others, which for a file of hundreds
    // of tables would cost their number squared.
    Event placing;
    for (const SeatTable& t : std::as_const(e.tables)) {
        if (placing.tables.isEmpty() || t.y > placing.tables.constFirst().y)
            placing.tables = {t};
    }
    QList<qsizetype> madeAt(toMake.size(), -1);
    for (qsizetype m = 0; m < toMake.size(); ++m) {
        if (toMake.at(m).guests == 0)
            continue;
        addTable(placing, seatsForImportedTable(toMake.at(m).highestSeat, toMake.at(m).guests));
        SeatTable made = placing.tables.constLast();
        made.name = toMake.at(m).name;
        placing.tables = {made};
        e.tables.append(made);
        madeAt[m] = e.tables.size() - 1;
        ++result.tablesAdded;
    }
    for (AskingRow& row : rows) {
        if (row.newTable >= 0)
            row.table = madeAt.at(row.newTable);
    }

    QHash<QUuid, Occupancy> occupancy;
    for (const AskingRow& row : rows) {
        if (row.table >= 0)
            occupancy.insert(e.tables.at(row.table).id, {});
    }
    for (const Guest& g : std::as_const(e.guests)) {
        if (!g.tableID)
            continue;
        const auto it = occupancy.find(*g.tableID);
        if (it == occupancy.end())
            continue;
        ++it->guests;
        if (g.seat)
            it->held.insert(*g.seat);
    }

    // Keep-apart partners, and where each guest sits, only when the event
    // has such pairs at all.
    QHash<QUuid, QList<QUuid>> partners;
    QHash<QUuid, qsizetype> guestAt;
    if (!e.apart.isEmpty()) {
        for (const Apart& p : std::as_const(e.apart)) {
            if (p.a == p.b)
                continue;
            partners[p.a].append(p.b);
            partners[p.b].append(p.a);
        }
        for (qsizetype i = e.guests.size() - 1; i >= 0; --i)
            guestAt.insert(e.guests.at(i).id, i);
    }
    const auto partnerAt = [&](const Guest& g, const QUuid& tableId) -> const Guest* {
        const auto it = partners.constFind(g.id);
        if (it == partners.cend())
            return nullptr;
        for (const QUuid& other : *it) {
            const auto at = guestAt.constFind(other);
            if (at == guestAt.cend())
                continue;
            const Guest& partner = e.guests.at(*at);
            if (partner.tableID == tableId)
                return &partner;
        }
        return nullptr;
    };

    const auto refuse = [&](const AskingRow& row, const QString& tableName, SeatRefusal why,
                            const QString& partner = QString()) {
        result.notSeated.append({e.guests.at(row.guest).name, tableName,
                                 trimText(places.at(row.place).seatText), why, partner});
    };

    const auto seatRow = [&](const AskingRow& row, bool askingForASeat) {
        const AskedPlace& place = places.at(row.place);
        Guest& g = e.guests[row.guest];
        if (row.table < 0) {
            // Only guests who are not coming name a table that was not made.
            refuse(row, trimText(place.table), SeatRefusal::notComing);
            return;
        }
        const SeatTable& t = e.tables.at(row.table);
        if (g.rsvp == Reply::Kind::no) {
            refuse(row, t.name, SeatRefusal::notComing);
            return;
        }
        Occupancy& at = occupancy[t.id];
        if (at.guests >= t.seats) {
            refuse(row, t.name, SeatRefusal::tableFull);
            return;
        }
        std::optional<qint64> number;
        if (askingForASeat) {
            if (!place.seat || *place.seat < 1 || *place.seat > t.seats) {
                refuse(row, t.name, SeatRefusal::noSuchSeat);
                return;
            }
            if (at.held.contains(*place.seat)) {
                refuse(row, t.name, SeatRefusal::seatTaken);
                return;
            }
            number = place.seat;
        }
        if (const Guest* partner = partnerAt(g, t.id)) {
            refuse(row, t.name, SeatRefusal::keptApart, partner->name);
            return;
        }
        if (!number) {
            while (at.lowestMaybeFree <= t.seats && at.held.contains(at.lowestMaybeFree))
                ++at.lowestMaybeFree;
            if (at.lowestMaybeFree <= t.seats)
                number = at.lowestMaybeFree;
        }
        g.tableID = t.id;
        g.seat = number;
        ++at.guests;
        if (number)
            at.held.insert(*number);
        ++result.seated;
    };

    for (const AskingRow& row : std::as_const(rows)) {
        if (!trimText(places.at(row.place).seatText).isEmpty())
            seatRow(row, true);
    }
    for (const AskingRow& row : std::as_const(rows)) {
        if (trimText(places.at(row.place).seatText).isEmpty())
            seatRow(row, false);
    }
    return result;
}

} // namespace tovelin
