#pragma once

// Random wedding-like events for the seating searches: households of one
// to five, couples as partners, pairs of every kind, tables of every shape,
// some reserved, some guests locked or not coming, and a seating that is
// partly done (and, when asked, messy the way a file may be).

#include "model/records.h"

#include <QString>

#include <random>

namespace tovelin::testing {

struct WeddingShape
{
    int households = 12;
    int tables = 5;
    qint64 minSeats = 4;
    qint64 maxSeats = 10;
    /// Share of guests seated at the start.
    double seated = 0.6;
    double locked = 0.1;
    double reserved = 0.2;
    double notComing = 0.1;
    /// Pairs of each kind, per household.
    double pairs = 0.5;
    bool groupsTogether = true;
    /// Duplicate ids, seat numbers taken twice or out of range, tables that
    /// are gone, and guests at one table with someone they are kept apart
    /// from.
    bool messy = false;
};

inline Event randomWedding(quint64 seed, const WeddingShape& shape)
{
    std::mt19937_64 random(seed);
    const auto chance = [&](double p) {
        return std::uniform_real_distribution<>(0, 1)(random) < p;
    };
    const auto upTo = [&](qint64 n) {
        return std::uniform_int_distribution<qint64>(0, n - 1)(random);
    };

    Event e;
    e.name = QStringLiteral("Wedding %1").arg(seed);
    if (!shape.groupsTogether)
        e.groupsTogether = false;
    static const char* const shapes[] = {"round", "long", "square", "oval"};
    for (int t = 0; t < shape.tables; ++t) {
        SeatTable table;
        table.name = QStringLiteral("Table %1").arg(t + 1);
        table.seats = shape.minSeats + upTo(shape.maxSeats - shape.minSeats + 1);
        table.shape = QString::fromLatin1(shapes[upTo(4)]);
        table.round = table.shape == QLatin1String("round");
        if (chance(shape.reserved))
            table.reserved = true;
        e.tables.append(table);
    }

    for (int h = 0; h < shape.households; ++h) {
        const qint64 size = 1 + upTo(5);
        const QString group =
            size > 1 || chance(0.5) ? QStringLiteral("Family %1").arg(h) : QString();
        const qsizetype first = e.guests.size();
        for (qint64 k = 0; k < size; ++k) {
            Guest g;
            g.name = QStringLiteral("Guest %1.%2").arg(h).arg(k);
            g.group = group;
            if (chance(shape.notComing))
                g.rsvp = Reply::Kind::no;
            else if (chance(0.5))
                g.rsvp = Reply::Kind::yes;
            e.guests.append(g);
        }
        if (size >= 2)
            e.nextTo.append(Apart(e.guests[first].id, e.guests[first + 1].id));
    }
    const qsizetype guests = e.guests.size();
    const auto anyone = [&]() { return e.guests.at(upTo(guests)).id; };
    const qint64 pairs = qint64(shape.pairs * shape.households);
    for (qint64 k = 0; k < pairs; ++k) {
        e.apart.append(Apart(anyone(), anyone()));
        e.together.append(
            Apart(anyone(), anyone(), chance(0.4) ? kMustStrength : kWouldLikeStrength));
        e.ratherApart.append(Apart(anyone(), anyone()));
        if (chance(0.3))
            e.nextTo.append(Apart(anyone(), anyone()));
    }

    // A seating partly done by hand: free chairs, in random order.
    QList<std::pair<qsizetype, qint64>> chairs;
    for (qsizetype t = 0; t < e.tables.size(); ++t) {
        for (qint64 s = 1; s <= e.tables.at(t).seats; ++s)
            chairs.append({t, s});
    }
    std::shuffle(chairs.begin(), chairs.end(), random);
    for (Guest& g : e.guests) {
        if (g.rsvp == Reply::Kind::no || chairs.isEmpty() || !chance(shape.seated))
            continue;
        const auto [t, s] = chairs.takeLast();
        g.tableID = e.tables.at(t).id;
        g.seat = s;
        g.locked = chance(shape.locked);
    }

    if (shape.messy) {
        for (Guest& g : e.guests) {
            if (!g.tableID || !chance(0.15))
                continue;
            switch (upTo(4)) {
            case 0:
                g.seat = 1; // may be taken already
                break;
            case 1:
                g.seat = 99;
                break;
            case 2:
                g.seat.reset();
                break;
            default:
                g.tableID = QUuid::createUuid(); // a table that is gone
                break;
            }
        }
        for (int k = 0; k < 2 && guests > 2; ++k) {
            Guest twin = e.guests.at(upTo(guests));
            twin.name += QStringLiteral(" again");
            twin.rsvp = chance(0.5) ? Reply(Reply::Kind::no) : Reply(Reply::Kind::yes);
            e.guests.append(twin);
        }
        // Two guests kept apart who already share a table.
        for (const Guest& a : e.guests) {
            for (const Guest& b : e.guests) {
                if (a.id != b.id && a.tableID && a.tableID == b.tableID) {
                    e.apart.append(Apart(a.id, b.id));
                    return e;
                }
            }
        }
    }
    return e;
}

} // namespace tovelin::testing
