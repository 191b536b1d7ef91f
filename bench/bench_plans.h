/*
 * Builds in-memory events for the benchmarks: each event gets its own tables, then guests grouped
 * four to a family by index, with every even-numbered guest put into the next free seat, filling
 * the tables in order.
 */
#pragma once

// Generated plans for the benchmarks that read, write and change whole
// plans files.

#include "model/records.h"

#include <QList>
#include <QStringList>

namespace tovelin::bench {

/// A plan like a real one: households of two to five, about half of the
/// guests seated, tables of eight to ten.
inline QList<Event> makePlan(int eventCount, int guestsPerEvent)
{
    const QStringList meals{"Chicken", "Fish", "Vegetarian", "Vegan"};
    const QStringList replies{"yes", "no", "maybe", ""};
    QList<Event> events;
    for (int ev = 0; ev < eventCount; ++ev) {
        Event e;
        e.name = QStringLiteral("Event %1").arg(ev + 1);
        e.venue = QStringLiteral("Hall %1").arg(ev % 7);
        // Eight tables beyond one per eight guests, so seating half the guests never runs out of
        // tables; 100 guests give 20 tables.
        const int tableCount = guestsPerEvent / 8 + 8;
        for (int t = 0; t < tableCount; ++t) {
            SeatTable table;
            table.name = QStringLiteral("Table %1").arg(t + 1);
            table.seats = 8 + t % 3;
            // Four tables to a row; table index 5 sits at (350, 360).
            table.x = 130 + 220 * (t % 4);
            table.y = 130 + 230 * (t / 4);
            e.tables.append(table);
        }
        qint64 nextSeat = 1;
        int table = 0;
        for (int i = 0; i < guestsPerEvent; ++i) {
            Guest g;
            const int household = i / 4;
            g.name = QStringLiteral("Guest%1 Family%2")
                         .arg(QString::number(i), QString::number(household));
            g.group = QStringLiteral("Family%1").arg(household);
            g.meal = meals.at(i % meals.size());
            g.rsvp = Reply::fromText(replies.at(i % replies.size()));
            if (i % 10 == 0)
                g.dietary = QStringLiteral("no nuts");
            if (i % 7 == 0)
                g.contact = QStringLiteral("guest%1@example.org").arg(i);
            // Seats count from 1; with eight seats, guests 0, 2 … 14 take seats 1 to 8, and guest
            // 16 opens the next table.
            if (i % 2 == 0 && table < tableCount) {
                g.tableID = e.tables.at(table).id;
                g.seat = nextSeat++;
                if (nextSeat > e.tables.at(table).seats) {
                    nextSeat = 1;
                    ++table;
                }
            }
            e.guests.append(g);
        }
        // Both pairs use guests 0 to 3, so smaller plans get neither.
        if (guestsPerEvent >= 4) {
            e.apart.append(Apart{e.guests.at(0).id, e.guests.at(3).id});
            e.together.append(Apart{e.guests.at(1).id, e.guests.at(2).id});
        }
        events.append(e);
    }
    return events;
}

} // namespace tovelin::bench
