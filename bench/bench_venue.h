#pragma once

// The plan the window benchmarks work on, made the same way each time.

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <random>

namespace tovelin::bench {

// `guests` guests at `tables` eight-seat tables in the tidy grid: a quarter
// of them in households of two to five, one in twenty declined, a reserved
// top table with locked guests, and a few keep-apart and sit-together pairs.
inline Event venue(int guests, int tables)
{
    std::mt19937 rng(20261217u + static_cast<unsigned>(guests));
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const QStringList first{u"Hélène"_qs, u"Ana"_qs, u"Søren"_qs,       u"João"_qs,
                            u"Chloé"_qs,  u"Tom"_qs, u"Maximiliane"_qs, u"Léo"_qs};
    const QStringList meals{u"Fish"_qs, u"Beef"_qs, u"Vegetarian"_qs, u""_qs};

    Event e;
    e.name = u"Charity gala"_qs;
    for (int t = 0; t < tables; ++t) {
        SeatTable table;
        table.name = u"Table "_qs + QString::number(t + 1);
        table.x = 130 + 220 * (t % 25);
        table.y = 130 + 230 * (t / 25);
        if (t == 0)
            table.reserved = true;
        e.tables.append(table);
    }
    int household = 0;
    while (e.guests.size() < guests) {
        const bool family = below(4) == 0;
        const int size = family ? 2 + below(4) : 1;
        ++household;
        for (int m = 0; m < size && e.guests.size() < guests; ++m) {
            Guest g;
            g.name = first.at(below(int(first.size()))) + u" Guest "_qs +
                     QString::number(e.guests.size() + 1);
            if (family)
                g.group = u"Family "_qs + QString::number(household);
            g.meal = meals.at(below(int(meals.size())));
            g.rsvp = below(20) == 0 ? Reply::Kind::no : Reply::Kind::yes;
            if (below(25) == 0)
                g.dietary = u"No nuts"_qs;
            e.guests.append(g);
        }
    }
    for (int i = 0; i < 6; ++i) {
        Guest& g = e.guests[i];
        g.tableID = e.tables.first().id;
        g.seat = i + 1;
        g.locked = true;
        g.rsvp = Reply::Kind::yes;
    }
    auto someone = [&] { return e.guests.at(below(int(e.guests.size()))).id; };
    for (int i = 0; i < guests / 200; ++i) {
        e.apart.append(Apart{someone(), someone()});
        e.together.append(Apart{someone(), someone()});
    }
    return e;
}

} // namespace tovelin::bench
