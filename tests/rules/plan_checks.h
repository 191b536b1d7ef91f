/*
 * Checks a search's result against the plan it started from and lists each broken rule as a
 * sentence. The guest count, tables and all four pair lists must be unchanged; otherwise checking
 * stops at once, because the later checks pair guests up by position. After that come table
 * capacity, then per guest any change beyond table and seat. Moved guests are further checked for
 * locks, unseating, declines, missing or reserved tables, seat range and shared seats. Last come
 * keep-apart clashes the input did not have. brokenRules joins the list into one newline-separated
 * string.
 */
#pragma once

// The rules no search may break, checked between the plan it was given and
// the plan it returned. Each broken rule comes back as a sentence naming
// the guest, so that a failing seed says what went wrong.

#include "model/records.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <string>

namespace tovelin::testing {

inline QStringList brokenRuleList(const Event& before, const Event& after)
{
    QStringList out;
    // Guests are compared only by count here; their contents are compared one index at a time
    // below.
    if (before.guests.size() != after.guests.size() || before.tables != after.tables ||
        before.apart != after.apart || before.together != after.together ||
        before.nextTo != after.nextTo || before.ratherApart != after.ratherApart) {
        out << QStringLiteral("the guest list, tables or pairs changed");
        return out;
    }
    QHash<QUuid, const SeatTable*> tables;
    for (const SeatTable& t : after.tables) {
        // When two tables share an id, the first one is used.
        if (!tables.contains(t.id))
            tables.insert(t.id, &t);
    }
    QHash<QUuid, qint64> atTable, atTableBefore;
    for (const Guest& g : after.guests) {
        if (g.tableID)
            ++atTable[*g.tableID];
    }
    for (const Guest& g : before.guests) {
        if (g.tableID)
            ++atTableBefore[*g.tableID];
    }
    for (const SeatTable& t : after.tables) {
        // A table may stay over capacity only up to what it already held: a table of 4 that held 6
        // before may hold 6 after, but 7 is reported.
        if (atTable.value(t.id) > std::max(t.seats, atTableBefore.value(t.id)))
            out << t.name + QStringLiteral(": more guests than seats");
    }
    for (qsizetype i = 0; i < after.guests.size(); ++i) {
        const Guest& was = before.guests.at(i);
        const Guest& now = after.guests.at(i);
        const QString who = now.name;
        // The copy takes back its old table and seat, so any remaining difference from before
        // means the search changed something else about the guest.
        Guest same = now;
        same.tableID = was.tableID;
        same.seat = was.seat;
        if (!(same == was))
            out << who + QStringLiteral(": more than the place changed");
        // Guests left in place are not seat-checked, so messy input that the search did not touch
        // raises nothing.
        const bool moved = was.tableID != now.tableID || was.seat != now.seat;
        if (!moved)
            continue;
        if (was.locked)
            out << who + QStringLiteral(": locked, but moved");
        if (was.tableID && !now.tableID)
            out << who + QStringLiteral(": was seated, now is not");
        if (!now.tableID)
            continue;
        if (now.rsvp == Reply::Kind::no)
            out << who + QStringLiteral(": not coming, but seated");
        // A table id that matches no table yields nullptr.
        const SeatTable* t = tables.value(*now.tableID);
        if (!t) {
            out << who + QStringLiteral(": seated at a table that is not there");
            continue;
        }
        // Only arriving from another table counts; moving to another seat at the same reserved
        // table is allowed.
        if (t->isReserved() && was.tableID != now.tableID)
            out << who + QStringLiteral(": came to reserved ") + t->name;
        // Seats are numbered from 1 up to the table's seat count.
        if (!now.seat || *now.seat < 1 || *now.seat > t->seats)
            out << who + QStringLiteral(": no valid seat at ") + t->name;
        for (qsizetype j = 0; j < after.guests.size(); ++j) {
            const Guest& other = after.guests.at(j);
            // When both guests moved, the shared seat is reported from each side, giving two
            // lines.
            if (j != i && other.tableID == now.tableID && other.seat == now.seat)
                out << who + QStringLiteral(": shares a seat with ") + other.name;
        }
    }
    // Keep-apart pairs at one table: none that the plan did not have.
    const auto together = [](const Event& e) {
        QSet<QPair<qsizetype, qsizetype>> out;
        for (const Apart& p : e.apart) {
            for (qsizetype i = 0; i < e.guests.size(); ++i) {
                for (qsizetype j = 0; j < e.guests.size(); ++j) {
                    const Guest& a = e.guests.at(i);
                    const Guest& b = e.guests.at(j);
                    // Pairs are matched by guest index, so each guest with a duplicate id counts.
                    // Self-pairs and guests sharing one id never match. Storing min and max makes
                    // the pair's direction irrelevant.
                    if (i != j && a.id == p.a && b.id == p.b && a.id != b.id && a.tableID &&
                        a.tableID == b.tableID)
                        out.insert({std::min(i, j), std::max(i, j)});
                }
            }
        }
        return out;
    };
    // Clashes the input already had are tolerated. Indexes line up between before and after
    // because the guest counts were checked equal.
    const QSet<QPair<qsizetype, qsizetype>> clashedBefore = together(before);
    for (const auto& [i, j] : together(after)) {
        if (!clashedBefore.contains({i, j})) {
            out << after.guests.at(i).name + QStringLiteral(" and ") + after.guests.at(j).name +
                       QStringLiteral(": kept apart, now at one table");
        }
    }
    return out;
}

/// The broken rules, one a line; empty when none.
inline std::string brokenRules(const Event& before, const Event& after)
{
    // Gives an empty string when no rule is broken.
    return brokenRuleList(before, after).join(QLatin1Char('\n')).toStdString();
}

} // namespace tovelin::testing
