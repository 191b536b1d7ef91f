#pragma once

// Events for the printout tests, built here so that these tests do not
// depend on the store's sample or on the automatic seating.

#include "model/records.h"

#include <QStringList>

namespace tovelin::testing {

/// Seats the guests in list order, filling the tables in table order and
/// numbering the seats from 1.
inline void fillTables(Event& e, bool skipFirstTable = false)
{
    qsizetype table = skipFirstTable ? 1 : 0;
    qint64 seat = 0;
    for (Guest& g : e.guests) {
        if (g.tableID)
            continue;
        while (table < e.tables.size() && seat >= e.tables.at(table).seats) {
            ++table;
            seat = 0;
        }
        if (table >= e.tables.size())
            return;
        g.tableID = e.tables.at(table).id;
        g.seat = ++seat;
    }
}

/// Tables in the grid the floor plan's "tidy" gives at width 1000: four
/// columns 220 apart, rows 230 apart.
inline void placeInGrid(Event& e)
{
    for (qsizetype i = 0; i < e.tables.size(); ++i) {
        e.tables[i].x = 130 + 220 * (i % 4);
        e.tables[i].y = 130 + 230 * (i / 4);
    }
}

/// Like the sample wedding: 74 guests in families with meals, ten tables of
/// eight (a long top table first), everyone seated but two guests, who
/// declined, and a few with replies, contacts and dietary needs.
inline Event weddingEvent()
{
    Event e;
    e.name = QStringLiteral("Sample wedding");
    const QStringList first{"Anna",  "Ben",    "Clara", "David", "Emma",   "Felix",
                            "Greta", "Henrik", "Ida",   "Jonas", "Katrin", "Lukas",
                            "Marta", "Nils",   "Olga",  "Paul",  "Rosa",   "Stefan"};
    const QStringList families{"Lindqvist", "Okafor",   "Moreau",   "Novak",    "Brennan",
                               "Takahashi", "Ferreira", "Kowalski", "Haddad",   "Jansen",
                               "Petrov",    "Andersen", "O'Neill",  "Vasquez",  "Schmidt",
                               "Dubois",    "Rossi",    "Nakamura", "Eriksson", "Fischer"};
    const QStringList mealCycle{"Chicken", "Fish", "Vegetarian", "Vegan"};
    for (int i = 0; i < 74; ++i) {
        Guest g;
        g.name = first.at(i % first.size()) + u' ' + families.at(i / 4 % families.size());
        g.group = families.at(i / 4 % families.size());
        g.meal = mealCycle.at(i / 4 % mealCycle.size());
        e.guests.append(g);
    }
    e.guests[0].name = QStringLiteral("Aunt Margaretha Lindqvist-Okafor");
    e.guests[3].dietary = QStringLiteral("Nut allergy");
    e.guests[5].rsvp = Reply::Kind::yes;
    e.guests[5].contact = QStringLiteral("+44 20 7946 0000");
    e.guests[6].rsvp = Reply::Kind::maybe;
    e.guests[7].child = true;
    e.guests[10].rsvp = Reply::Kind::no;
    e.guests[11].rsvp = Reply::Kind::no;
    e.guests[12].meal.clear();

    for (int i = 0; i < 10; ++i) {
        SeatTable t;
        t.name = i == 0 ? QStringLiteral("Top table") : QStringLiteral("Table %1").arg(i + 1);
        t.round = i != 0;
        t.seats = 8;
        e.tables.append(t);
    }
    placeInGrid(e);
    fillTables(e);
    // Declined guests keep no seat here, so that every list has its
    // "not seated" and "not coming" parts to show.
    for (int i : {10, 11}) {
        e.guests[i].tableID.reset();
        e.guests[i].seat.reset();
    }
    return e;
}

/// 1,000 guests at 125 tables of eight, all seated.
inline Event largeEvent()
{
    Event e;
    e.name = QStringLiteral("Large gala");
    for (int i = 0; i < 1000; ++i) {
        Guest g;
        g.name = QStringLiteral("Guest %1 Surname%2")
                     .arg(QString::number(i + 1), QString::number(i % 37));
        g.meal = QStringList{"Chicken", "Fish", "Vegetarian"}.at(i % 3);
        if (i % 50 == 0)
            g.dietary = QStringLiteral("Gluten free");
        if (i % 7 == 0)
            g.rsvp = Reply::Kind::yes;
        e.guests.append(g);
    }
    for (int i = 0; i < 125; ++i) {
        SeatTable t;
        t.name = QStringLiteral("Table %1").arg(i + 1);
        e.tables.append(t);
    }
    placeInGrid(e);
    fillTables(e);
    return e;
}

} // namespace tovelin::testing
