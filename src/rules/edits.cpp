/*
 * Changes an event's tables, guests and constraint pairs in place. New tables go one row below the
 * lowest table, and arrangeTables lays every table out on the grid. applyGuestEdit writes a
 * guest's fields, calls unseat for a guest who declines, then merges each pair list through
 * mergePairs. nameKey folds names so that addGuests can skip names already on the list.
 */
#include "rules/edits.h"

#include "model/text.h"
#include "rules/seating.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tovelin {

namespace {

// Keeps the pairs that name the guest only while the user kept them, then
// appends the ones the user added, when both of their guests exist.
void mergePairs(QList<Apart>& stored, const QList<Apart>& working, const QUuid& guestId,
                const QSet<QUuid>& known)
{
    // A stored pair that names the guest survives only while the working list still holds it;
    // pairs between other guests are always kept.
    const QSet<Apart> wanted(working.cbegin(), working.cend());
    QList<Apart> kept;
    kept.reserve(stored.size() + working.size());
    for (const Apart& p : std::as_const(stored)) {
        if ((p.a == guestId || p.b == guestId) && !wanted.contains(p))
            continue;
        kept.append(p);
    }
    QSet<Apart> present(kept.cbegin(), kept.cend());
    // Working pairs already kept are skipped, so a pair repeated in the working list is added
    // once; a pair whose guests are not both in `known` is dropped.
    for (const Apart& p : working) {
        if (present.contains(p))
            continue;
        if (known.contains(p.a) && known.contains(p.b)) {
            kept.append(p);
            present.insert(p);
        }
    }
    stored = std::move(kept);
}

} // namespace

QString nextTableName(const Event& e)
{
    // Names are trimmed, lower-cased and composed before the comparison, so " TABLE 2 " blocks n =
    // 2. With tables "Table 1" and " table 3 " the result is "Table 2". The loop ends because the
    // set holds no more names than there are tables.
    QSet<QString> taken;
    taken.reserve(e.tables.size());
    for (const SeatTable& t : e.tables)
        taken.insert(trimBlanks(t.name).toLower().normalized(QString::NormalizationForm_C));

    for (qint64 n = 1;; ++n) {
        if (!taken.contains(QStringLiteral("table %1").arg(n)))
            return QStringLiteral("Table %1").arg(n);
    }
}

void addTable(Event& e, qint64 seats)
{
    SeatTable t;
    t.name = nextTableName(e);
    t.seats = seats;
    t.round = true;
    t.x = kGridOrigin;
    t.y = kGridOrigin;
    // The new table always goes in the first column, one row pitch below the lowest table: with
    // tables at y 130 and 360 it lands at (130, 590).
    if (!e.tables.isEmpty()) {
        double lowest = e.tables.constFirst().y;
        for (const SeatTable& other : e.tables)
            lowest = std::max(lowest, other.y);
        t.y = lowest + kRowPitch;
    }
    e.tables.append(t);
}

void arrangeTables(Event& e, double width)
{
    // More columns than tables places every table in the first row either
    // way, so capping the count keeps a huge or infinite width harmless.
    const double fit = width / kColumnPitch;
    // At least one, so an empty event still gets a column. With width 1000, fit is about 4.5,
    // giving 4 columns, and the fifth table (i = 4) lands at (130, 360). A negative or NaN width
    // makes fit >= 1 false, which gives one column.
    const auto tableCount = static_cast<double>(std::max<qsizetype>(e.tables.size(), 1));
    const qint64 columns =
        fit >= 1 ? static_cast<qint64>(std::min(std::trunc(fit), tableCount)) : 1;
    for (qsizetype i = 0; i < e.tables.size(); ++i) {
        SeatTable& t = e.tables[i];
        t.x = kGridOrigin + kColumnPitch * static_cast<double>(i % columns);
        t.y = kGridOrigin + kRowPitch * static_cast<double>(i / columns);
    }
}

std::optional<QString> saveTable(Event& e, const SeatTable& working)
{
    const QString name = trimText(working.name);
    QString storedName;
    // Only the first table with the working id is written, and a blank name keeps the stored one.
    // The fields are written before resize, so the banner names the table as just saved.
    for (SeatTable& t : e.tables) {
        if (t.id != working.id)
            continue;
        if (!name.isEmpty())
            t.name = name;
        t.round = working.round;
        t.shape = working.shape;
        t.reserved = working.reserved;
        storedName = t.name;
        break;
    }
    const MovedOut out = resize(e, working.id, working.seats);
    if (out.moved >= 1)
        return out.message(storedName);
    return std::nullopt;
}

void removeTable(Event& e, const QUuid& tableId)
{
    // Reading through at() leaves a shared list undetached; only a matching guest is written
    // through the non-const index.
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        const Guest& g = e.guests.at(i);
        if (g.tableID && *g.tableID == tableId) {
            Guest& m = e.guests[i];
            m.tableID.reset();
            m.seat.reset();
            m.locked = false;
        }
    }
    e.tables.removeIf([&](const SeatTable& t) { return t.id == tableId; });
}

void addGuest(Event& e, const QString& name)
{
    Guest g;
    g.name = name;
    e.guests.append(g);
}

void applyGuestEdit(Event& e, const Guest& edited, const QList<Apart>& apart,
                    const QList<Apart>& together)
{
    // The event's own nextTo and ratherApart lists serve as the working ones, so merging them
    // changes neither list.
    applyGuestEdit(e, edited, GuestPairs{apart, together, e.nextTo, e.ratherApart});
}

void applyGuestEdit(Event& e, const Guest& edited, const GuestPairs& pairs)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        if (e.guests.at(i).id == edited.id) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return;
    {
        Guest& g = e.guests[at];
        g.name = trimText(edited.name);
        g.group = edited.group;
        g.meal = edited.meal;
        g.note = edited.note;
        g.rsvp = edited.rsvp;
        g.side = edited.side;
        g.dietary = edited.dietary;
        g.contact = edited.contact;
        g.child = edited.child;
        g.arrived = edited.arrived;
    }
    if (edited.rsvp == Reply::Kind::no)
        unseat(e, edited.id);
    // The lock is copied only if the guest still has a table after unseat, so a guest who declines
    // stays unlocked.
    Guest& g = e.guests[at];
    if (g.tableID)
        g.locked = edited.locked;

    QSet<QUuid> known;
    known.reserve(e.guests.size());
    for (const Guest& each : std::as_const(e.guests))
        known.insert(each.id);
    mergePairs(e.apart, pairs.apart, edited.id, known);
    mergePairs(e.together, pairs.together, edited.id, known);
    mergePairs(e.nextTo, pairs.nextTo, edited.id, known);
    mergePairs(e.ratherApart, pairs.ratherApart, edited.id, known);
}

void toggleArrived(Event& e, const QUuid& guestId)
{
    for (Guest& g : e.guests) {
        if (g.id == guestId) {
            g.arrived = !g.arrived;
            return;
        }
    }
}

void setReply(Event& e, const QUuid& guestId, const Reply& reply)
{
    for (Guest& g : e.guests) {
        if (g.id != guestId)
            continue;
        g.rsvp = reply;
        if (reply == Reply::Kind::no)
            unseat(e, guestId);
        return;
    }
}

void removeGuest(Event& e, const QUuid& guestId)
{
    e.guests.removeIf([&](const Guest& g) { return g.id == guestId; });
    const auto names = [&](const Apart& p) { return p.a == guestId || p.b == guestId; };
    e.apart.removeIf(names);
    e.together.removeIf(names);
    e.nextTo.removeIf(names);
    e.ratherApart.removeIf(names);
}

namespace {

// Blanks collapsed to single spaces between the words of a folded text.
QString joinWords(const QString& folded)
{
    QString key;
    key.reserve(folded.size());
    bool inWord = false;
    // A space goes in only before a word that follows another word, so leading and trailing blanks
    // vanish: "  Anna   Maria " gives "Anna Maria".
    for (QChar c : folded) {
        if (c.isSpace()) {
            inWord = false;
            continue;
        }
        if (!inWord && !key.isEmpty())
            key.append(QLatin1Char(' '));
        inWord = true;
        key.append(c);
    }
    return key;
}

} // namespace

QString nameKey(const QString& name)
{
    // An ASCII name has no marks and no width variants, and folds by
    // lower-casing; most imported lists are mostly such names.
    if (isPlainAscii(name))
        return joinWords(name.toLower());
    // Width first, so that half-width sound marks become combining marks
    // that the diacritic pass removes; case last, because removing a mark
    // can leave a capital behind (U+0130 becomes "I").
    return joinWords(foldCase(stripDiacritics(foldWidth(name))));
}

AddedGuests addGuests(Event& e, const QList<Guest>& guests)
{
    QSet<QString> known;
    known.reserve(e.guests.size());
    for (const Guest& g : e.guests)
        known.insert(nameKey(g.name));

    // Keys of the event's guests are computed once, so each incoming guest costs one nameKey and
    // one lookup.
    AddedGuests result;
    for (const Guest& g : guests) {
        if (known.contains(nameKey(g.name))) {
            ++result.skipped;
            continue;
        }
        e.guests.append(g);
        ++result.added;
    }
    return result;
}

} // namespace tovelin
