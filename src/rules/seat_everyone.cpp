#include "rules/seat_everyone.h"

#include "model/records.h"
#include "rules/pairs.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

// Seat everyone works on a model of the event built once per call: guests,
// guest ids and table ids become small integers, and everything the
// placement asks about (free seats per table, the lowest free seat number,
// who sits where, where a group already sits, which tables have room) is an
// index that each seating keeps current. The placement itself takes the same
// decisions, in the same order, as seating one guest at a time with `seat`
// and scanning every table would; only the finding is quicker.
//
// Guest and table ids need not be unique in a damaged file. The model keeps
// the rule that the first record with an id is the one that is looked up, so
// even such an event gets the same seating as the plain method.

namespace tovelin {

namespace {

constexpr int kNone = -1;

// The number of `key`, giving it `next` when it has none yet; true when it
// was new.
template <typename Key>
std::pair<int, bool> numberOf(QHash<Key, int>& numbers, const Key& key, int next)
{
    const auto it = numbers.constFind(key);
    if (it != numbers.cend())
        return {*it, false};
    numbers.insert(key, next);
    return {next, true};
}

// Everything about the event that stays fixed while guests are placed.
struct Layout
{
    // Per guest (position in the guest list).
    std::vector<int> idOf;
    std::vector<int> groupOf; // group key number, kNone without a group
    std::vector<bool> declined;

    // Per guest id: the guests with it in list order (the first is the one
    // `seat` moves) and the ids it must be kept apart from.
    QHash<QUuid, int> idSlot;
    std::vector<std::vector<int>> guestsWithId;
    std::vector<std::vector<int>> partners;

    // Per table id, also ids that name no table: the seat count of the
    // first table with the id (0 for none), and its open positions.
    QHash<QUuid, int> tableSlot;
    std::vector<QUuid> tableId;
    std::vector<qint64> seats;
    std::vector<std::vector<int>> openPositions;
    // Open positions in table order: the table slot of each.
    std::vector<int> open;

    // The text of each group key number.
    std::vector<QString> groupKeys;
    qint64 numberBound = 1;

    int guestCount() const { return static_cast<int>(idOf.size()); }
    int groupCount() const { return static_cast<int>(groupKeys.size()); }
    int idCount() const { return static_cast<int>(guestsWithId.size()); }
    int tableCount() const { return static_cast<int>(tableId.size()); }

    int addId(const QUuid& id)
    {
        const auto [slot, added] = numberOf(idSlot, id, idCount());
        if (added) {
            guestsWithId.emplace_back();
            partners.emplace_back();
        }
        return slot;
    }

    int addTable(const QUuid& id)
    {
        const auto [slot, added] = numberOf(tableSlot, id, tableCount());
        if (added) {
            tableId.push_back(id);
            seats.push_back(0);
            openPositions.emplace_back();
        }
        return slot;
    }

    int firstGuest(int id) const
    {
        const auto& gs = guestsWithId[id];
        return gs.empty() ? kNone : gs.front();
    }
};

// The guest ids of a unit, in member order, plus what is known of the unit
// before any placement.
struct Unit
{
    std::vector<int> members;
    std::vector<int> ids; // each id once
    bool apartInside = false;
};

Layout makeLayout(const Event& e, const QList<QList<QUuid>>& extraIds)
{
    Layout l;
    const int n = static_cast<int>(e.guests.size());
    l.idOf.resize(n);
    l.groupOf.resize(n);
    l.declined.resize(n);
    l.idSlot.reserve(n);
    l.guestsWithId.reserve(n);
    l.partners.reserve(n);

    QHash<QString, int> groups;
    for (int i = 0; i < n; ++i) {
        const Guest& g = e.guests.at(i);
        const int id = l.addId(g.id);
        l.idOf[i] = id;
        l.guestsWithId[id].push_back(i);
        l.declined[i] = g.rsvp == Reply::Kind::no;
        const QString key = groupKey(g.group);
        if (key.isEmpty()) {
            l.groupOf[i] = kNone;
        } else {
            const auto [group, added] = numberOf(groups, key, l.groupCount());
            if (added)
                l.groupKeys.push_back(key);
            l.groupOf[i] = group;
        }
    }
    for (const auto& unit : extraIds) {
        for (const QUuid& id : unit)
            l.addId(id);
    }

    for (const Apart& p : e.apart) {
        if (p.a == p.b)
            continue;
        const auto a = l.idSlot.constFind(p.a);
        const auto b = l.idSlot.constFind(p.b);
        if (a == l.idSlot.cend() || b == l.idSlot.cend())
            continue;
        l.partners[*a].push_back(*b);
        l.partners[*b].push_back(*a);
    }
    for (auto& list : l.partners) {
        if (list.size() > 1) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
    }

    l.tableSlot.reserve(e.tables.size());
    for (const SeatTable& t : e.tables) {
        const bool first = !l.tableSlot.contains(t.id);
        const int slot = l.addTable(t.id);
        if (first)
            l.seats[slot] = t.seats;
        if (!t.isReserved()) {
            l.openPositions[slot].push_back(static_cast<int>(l.open.size()));
            l.open.push_back(slot);
        }
    }
    for (const Guest& g : e.guests) {
        if (g.tableID)
            l.addTable(*g.tableID);
    }
    // A table holds at most every guest, so no seat number above that many
    // plus one is ever handed out, whatever seat count a table claims.
    l.numberBound = static_cast<qint64>(n) + 1;
    return l;
}

// Marks unit by unit whether some keep-apart pair has both members inside.
// Only ids count, as with `hasApartInside`.
void markApartInside(const Event& e, const Layout& l, std::vector<Unit>& units)
{
    std::vector<std::vector<int>> unitsWithId(l.idCount());
    for (int u = 0; u < static_cast<int>(units.size()); ++u) {
        for (int id : units[u].ids)
            unitsWithId[id].push_back(u);
    }
    for (const Apart& p : e.apart) {
        const auto a = l.idSlot.constFind(p.a);
        const auto b = l.idSlot.constFind(p.b);
        if (a == l.idSlot.cend() || b == l.idSlot.cend())
            continue;
        const auto& withB = unitsWithId[*b];
        for (int u : unitsWithId[*a]) {
            if (std::find(withB.cbegin(), withB.cend(), u) != withB.cend())
                units[u].apartInside = true;
        }
    }
}

Unit makeUnit(std::vector<int> members, std::vector<int>& seen, int& stamp)
{
    Unit unit;
    unit.members = std::move(members);
    ++stamp;
    for (int id : unit.members) {
        if (seen[id] != stamp) {
            seen[id] = stamp;
            unit.ids.push_back(id);
        }
    }
    return unit;
}

// The lowest free seat numbers of one table: how often each number is held
// and a cursor below which every number is held.
class SeatNumbers
{
public:
    SeatNumbers() = default;
    SeatNumbers(qint64 seats, qint64 bound) : limit_(std::min(std::max(seats, qint64{1}), bound)) {}

    void hold(const std::optional<qint64>& n)
    {
        if (!n || *n < 1 || *n > limit_)
            return;
        const auto i = static_cast<size_t>(*n);
        if (i >= held_.size())
            held_.resize(std::max(i + 1, held_.size() * 2), 0);
        ++held_[i];
    }

    void release(const std::optional<qint64>& n)
    {
        if (!n || *n < 1 || *n > limit_)
            return;
        const auto i = static_cast<size_t>(*n);
        if (i < held_.size() && held_[i] > 0 && --held_[i] == 0 && *n < cursor_)
            cursor_ = *n;
    }

    std::optional<qint64> lowestFree()
    {
        while (cursor_ <= limit_ && static_cast<size_t>(cursor_) < held_.size() &&
               held_[cursor_] > 0)
            ++cursor_;
        if (cursor_ > limit_)
            return std::nullopt;
        return cursor_;
    }

private:
    qint64 limit_ = 1;
    qint64 cursor_ = 1;
    std::vector<int> held_;
};

// Open positions ordered by free seats, each bucket in table order, so that
// the snuggest and the roomiest table that fits come out without a scan.
class FreeIndex
{
public:
    void insert(qint64 freeSeats, int position) { buckets_[freeSeats].insert(position); }

    void move(int position, qint64 from, qint64 to)
    {
        if (from == to)
            return;
        const auto it = buckets_.find(from);
        it->second.erase(position);
        if (it->second.empty())
            buckets_.erase(it);
        buckets_[to].insert(position);
    }

    // The earliest position with the fewest free seats of at least `need`.
    template <typename Blocked> int snuggest(qint64 need, const Blocked& blocked) const
    {
        for (auto it = buckets_.lower_bound(need); it != buckets_.end(); ++it) {
            for (int position : it->second) {
                if (!blocked(position))
                    return position;
            }
        }
        return kNone;
    }

    // The earliest position with the most free seats, at least `need`.
    template <typename Blocked> int roomiest(qint64 need, const Blocked& blocked) const
    {
        for (auto it = buckets_.rbegin(); it != buckets_.rend() && it->first >= need; ++it) {
            for (int position : it->second) {
                if (!blocked(position))
                    return position;
            }
        }
        return kNone;
    }

private:
    std::map<qint64, std::set<int>> buckets_;
};

// Counts per table slot for the unit being placed, reset cheaply between
// units through the list of slots touched.
class SlotCounts
{
public:
    explicit SlotCounts(int tables) : count_(tables, 0) {}

    void add(int slot, qint64 by)
    {
        qint64& c = count_[slot];
        if (c == 0 && by != 0)
            touched_.push_back(slot);
        c += by;
    }
    qint64 at(int slot) const { return count_[slot]; }
    const std::vector<int>& touched() const { return touched_; }

    void clear()
    {
        for (int slot : touched_)
            count_[slot] = 0;
        touched_.clear();
    }

private:
    std::vector<qint64> count_;
    std::vector<int> touched_;
};

// One placement run on the model of the event.
class Placement
{
public:
    Placement(const Layout& layout, const std::vector<int>& tables,
              const std::vector<std::optional<qint64>>& seatNumbers)
        : l_(layout), table_(tables), seat_(seatNumbers), occupied_(layout.tableCount(), 0),
          numbers_(layout.tableCount()), groupTables_(layout.groupCount()),
          blockedStamp_(layout.tableCount(), 0), homes_(layout.tableCount()),
          unitAt_(layout.tableCount())
    {
        for (int slot = 0; slot < l_.tableCount(); ++slot) {
            if (!l_.openPositions[slot].empty())
                numbers_[slot] = SeatNumbers(l_.seats[slot], l_.numberBound);
        }
        for (int g = 0; g < l_.guestCount(); ++g) {
            const int slot = table_[g];
            if (slot == kNone)
                continue;
            ++occupied_[slot];
            numbers_[slot].hold(seat_[g]);
            addGroupTable(g, slot, 1);
        }
        for (int position = 0; position < static_cast<int>(l_.open.size()); ++position)
            free_.insert(freeSeats(l_.open[position]), position);
    }

    void place(const std::vector<Unit>& units, Fit fit)
    {
        for (const Unit& unit : units)
            placeUnit(unit, fit);
    }

    const std::vector<int>& tables() const { return table_; }
    const std::vector<std::optional<qint64>>& seatNumbers() const { return seat_; }

    // Guests left without a table who did not decline.
    qint64 unseatedCount() const
    {
        qint64 count = 0;
        for (int g = 0; g < l_.guestCount(); ++g) {
            if (table_[g] == kNone && !l_.declined[g])
                ++count;
        }
        return count;
    }

    // Groups whose seated guests sit at two or more tables.
    qint64 splitGroupCount() const
    {
        std::vector<int> firstTable(l_.groupCount(), kNone);
        std::vector<bool> split(l_.groupCount(), false);
        qint64 count = 0;
        for (int g = 0; g < l_.guestCount(); ++g) {
            const int group = l_.groupOf[g];
            const int slot = table_[g];
            if (group == kNone || slot == kNone)
                continue;
            int& first = firstTable[group];
            if (first == kNone) {
                first = slot;
            } else if (first != slot && !split[group]) {
                split[group] = true;
                ++count;
            }
        }
        return count;
    }

private:
    qint64 freeSeats(int slot) const { return l_.seats[slot] - occupied_[slot]; }

    void addGroupTable(int guest, int slot, int by)
    {
        const int group = l_.groupOf[guest];
        if (group == kNone)
            return;
        auto& list = groupTables_[group];
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->first == slot) {
                it->second += by;
                if (it->second == 0)
                    list.erase(it);
                return;
            }
        }
        list.emplace_back(slot, by);
    }

    void changeOccupancy(int slot, int by)
    {
        const qint64 before = freeSeats(slot);
        occupied_[slot] += by;
        for (int position : l_.openPositions[slot])
            free_.move(position, before, freeSeats(slot));
    }

    // `seat` for a guest id at an open table with room, no seat number asked
    // for: the first guest with the id moves there and gets the lowest free
    // number. Tells whether someone moved, and from which table (kNone when
    // they had none).
    struct Seated
    {
        bool moved = false;
        int from = kNone;
    };
    Seated seatGuest(int id, int slot)
    {
        const auto& same = l_.guestsWithId[id];
        if (same.empty())
            return {};
        const int g = same.front();
        if (table_[g] == slot)
            return {};
        // Tables are only chosen with a free seat for each guest still to
        // come, so the capacity check of `seat` never refuses here.

        const int from = table_[g];
        if (from != kNone) {
            numbers_[from].release(seat_[g]);
            addGroupTable(g, from, -1);
            changeOccupancy(from, -1);
        }
        SeatNumbers& numbers = numbers_[slot];
        table_[g] = slot;
        seat_[g] = numbers.lowestFree();
        numbers.hold(seat_[g]);
        addGroupTable(g, slot, 1);
        changeOccupancy(slot, 1);
        return {true, from};
    }

    // Marks the tables at which someone sits who is to be kept apart from
    // one of the ids (never checked against their own id).
    template <typename Ids> void blockFor(const Ids& ids)
    {
        ++stamp_;
        for (int id : ids) {
            for (int partner : l_.partners[id]) {
                for (int g : l_.guestsWithId[partner]) {
                    const int slot = table_[g];
                    if (slot != kNone)
                        blockedStamp_[slot] = stamp_;
                }
            }
        }
    }
    bool blocked(int slot) const { return blockedStamp_[slot] == stamp_; }

    // Where the unit's group already sits: guests outside the unit who share
    // the group key of its first member, counted per table.
    void buildHomes(const Unit& unit)
    {
        homes_.clear();
        const int first = l_.firstGuest(unit.members.front());
        const int group = first == kNone ? kNone : l_.groupOf[first];
        if (group == kNone)
            return;
        for (const auto& [slot, count] : groupTables_[group])
            homes_.add(slot, count);
        for (int id : unit.ids) {
            for (int g : l_.guestsWithId[id]) {
                const int slot = table_[g];
                if (slot != kNone && l_.groupOf[g] == group)
                    homes_.add(slot, -1);
            }
        }
    }

    int firstOpenPosition(int slot) const
    {
        const auto& positions = l_.openPositions[slot];
        return positions.empty() ? kNone : positions.front();
    }

    // The table for the whole unit, as an open position, or kNone.
    int pickForUnit(qint64 size, Fit fit)
    {
        // A friends' table that fits wins, whatever the preference.
        int best = kNone;
        qint64 bestCount = 0;
        for (int slot : homes_.touched()) {
            const qint64 count = homes_.at(slot);
            const int position = firstOpenPosition(slot);
            if (count <= 0 || position == kNone || freeSeats(slot) < size || blocked(slot))
                continue;
            if (best == kNone || count > bestCount || (count == bestCount && position < best)) {
                best = position;
                bestCount = count;
            }
        }
        if (best != kNone)
            return best;
        const auto isBlocked = [this](int position) { return blocked(l_.open[position]); };
        return fit == Fit::snug ? free_.snuggest(size, isBlocked) : free_.roomiest(size, isBlocked);
    }

    void placeUnit(const Unit& unit, Fit fit)
    {
        if (unit.members.empty())
            return;
        buildHomes(unit);
        if (!unit.apartInside) {
            blockFor(unit.ids);
            const int position = pickForUnit(static_cast<qint64>(unit.members.size()), fit);
            if (position != kNone) {
                const int slot = l_.open[position];
                for (int id : unit.members)
                    seatGuest(id, slot);
                return;
            }
        }
        placeOneByOne(unit);
    }

    void placeOneByOne(const Unit& unit)
    {
        // Guests at each table whose id is one of the unit's.
        unitAt_.clear();
        for (int id : unit.ids) {
            for (int g : l_.guestsWithId[id]) {
                const int slot = table_[g];
                if (slot != kNone)
                    unitAt_.add(slot, 1);
            }
        }
        const auto isBlocked = [this](int position) { return blocked(l_.open[position]); };
        for (int id : unit.members) {
            blockFor(std::initializer_list<int>{id});
            // Tables with a positive score (unit members or group friends)
            // beat every other; among the rest the roomiest wins.
            int best = kNone;
            qint64 bestScore = 0;
            qint64 bestFree = 0;
            auto consider = [&](int slot) {
                const int position = firstOpenPosition(slot);
                if (position == kNone || blocked(slot))
                    return;
                const qint64 room = freeSeats(slot);
                const qint64 score = unitAt_.at(slot) + homes_.at(slot);
                if (room < 1 || score <= 0)
                    return;
                if (best == kNone || score > bestScore ||
                    (score == bestScore &&
                     (room > bestFree || (room == bestFree && position < best)))) {
                    best = position;
                    bestScore = score;
                    bestFree = room;
                }
            };
            for (int slot : unitAt_.touched())
                consider(slot);
            for (int slot : homes_.touched())
                consider(slot);
            if (best == kNone)
                best = free_.roomiest(1, isBlocked);
            if (best == kNone)
                continue;
            const int slot = l_.open[best];
            const Seated seated = seatGuest(id, slot);
            if (seated.moved) {
                if (seated.from != kNone)
                    unitAt_.add(seated.from, -1);
                unitAt_.add(slot, 1);
            }
        }
    }

    const Layout& l_;
    std::vector<int> table_;
    std::vector<std::optional<qint64>> seat_;
    std::vector<qint64> occupied_;
    std::vector<SeatNumbers> numbers_;
    std::vector<std::vector<std::pair<int, qint64>>> groupTables_;
    FreeIndex free_;
    std::vector<quint64> blockedStamp_;
    quint64 stamp_ = 0;
    SlotCounts homes_;
    SlotCounts unitAt_;
};

// The model's starting point: every guest's table slot and seat number.
void currentSeating(const Event& e, const Layout& l, std::vector<int>& tables,
                    std::vector<std::optional<qint64>>& seatNumbers)
{
    tables.assign(l.guestCount(), kNone);
    seatNumbers.assign(l.guestCount(), std::nullopt);
    for (int g = 0; g < l.guestCount(); ++g) {
        const Guest& guest = e.guests.at(g);
        if (guest.tableID)
            tables[g] = l.tableSlot.value(*guest.tableID);
        seatNumbers[g] = guest.seat;
    }
}

// Writes a run's result back, touching only the guests whose seat changed.
void writeBack(Event& e, const Layout& l, const Placement& run)
{
    for (int g = 0; g < l.guestCount(); ++g) {
        const int slot = run.tables()[g];
        const std::optional<QUuid> tableID =
            slot == kNone ? std::nullopt : std::optional{l.tableId[slot]};
        const auto& seatNo = run.seatNumbers()[g];
        const Guest& guest = e.guests.at(g);
        if (guest.tableID != tableID || guest.seat != seatNo) {
            Guest& changed = e.guests[g];
            changed.tableID = tableID;
            changed.seat = seatNo;
        }
    }
}

// Steps that free the seats that may be given again: unlocked guests off
// ordinary tables, and every declined guest off any table, unlocked.
void clearSeats(Event& e)
{
    QSet<QUuid> reserved;
    for (const SeatTable& t : e.tables) {
        if (t.isReserved())
            reserved.insert(t.id);
    }
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        const Guest& g = e.guests.at(i);
        const bool declined = g.rsvp == Reply::Kind::no;
        const bool clear =
            declined || (!g.locked && (!g.tableID || !reserved.contains(*g.tableID)));
        const bool unlock = declined && g.locked;
        if (!(clear && (g.tableID || g.seat)) && !unlock)
            continue;
        Guest& m = e.guests[i];
        if (clear) {
            m.tableID.reset();
            m.seat.reset();
        }
        if (unlock)
            m.locked = false;
    }
}

// Unit keys and the joining of sit-together pairs. A join replaces one key
// by the other on every guest that carries it, so keys behave as classes
// that merge; which of the two texts stays (the smaller in code-point
// order) is never seen, because units only ask whether two keys are equal.
// That makes the joining a union of classes, and one pass already joins
// every pair; the pass limit is kept all the same.
class UnitKeys
{
public:
    UnitKeys(const Event& e, const Layout& l)
    {
        QHash<QString, int> number;
        keyOf_.resize(l.guestCount());
        for (int g = 0; g < l.guestCount(); ++g) {
            const int group = l.groupOf[g];
            const QString key =
                group != kNone ? l.groupKeys[group] : QLatin1Char('#') + idText(e.guests.at(g).id);
            const auto [k, added] = numberOf(number, key, static_cast<int>(parent_.size()));
            if (added)
                parent_.push_back(k);
            keyOf_[g] = k;
        }
    }

    int keyOfGuest(int guest) { return root(keyOf_[guest]); }

    // Passes over the pairs (first guests of both members) until one pass
    // joins nothing, at most `maxPasses`.
    void join(const std::vector<std::pair<int, int>>& pairs, int maxPasses)
    {
        for (int pass = 0; pass < maxPasses; ++pass) {
            bool joined = false;
            for (const auto& [a, b] : pairs) {
                const int ka = keyOfGuest(a);
                const int kb = keyOfGuest(b);
                if (ka != kb) {
                    parent_[std::max(ka, kb)] = std::min(ka, kb);
                    joined = true;
                }
            }
            if (!joined)
                return;
        }
    }

private:
    int root(int key)
    {
        int r = key;
        while (parent_[r] != r)
            r = parent_[r];
        while (parent_[key] != r) {
            const int next = parent_[key];
            parent_[key] = r;
            key = next;
        }
        return r;
    }

    std::vector<int> keyOf_;
    std::vector<int> parent_;
};

constexpr int kJoinPasses = 50;

std::vector<Unit> formUnits(const Event& e, const Layout& l)
{
    UnitKeys keys(e, l);
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(e.together.size());
    for (const Apart& p : e.together) {
        const auto a = l.idSlot.constFind(p.a);
        const auto b = l.idSlot.constFind(p.b);
        if (a == l.idSlot.cend() || b == l.idSlot.cend())
            continue;
        pairs.emplace_back(l.firstGuest(*a), l.firstGuest(*b));
    }
    if (!pairs.empty())
        keys.join(pairs, kJoinPasses);

    std::vector<std::vector<int>> members;
    std::vector<int> unitOfKey(l.guestCount(), kNone);
    for (int g = 0; g < l.guestCount(); ++g) {
        const Guest& guest = e.guests.at(g);
        if (guest.tableID || l.declined[g])
            continue;
        int& unit = unitOfKey[keys.keyOfGuest(g)];
        if (unit == kNone) {
            unit = static_cast<int>(members.size());
            members.emplace_back();
        }
        members[unit].push_back(l.idOf[g]);
    }
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });

    std::vector<Unit> units;
    units.reserve(members.size());
    std::vector<int> seen(l.idCount(), 0);
    int stamp = 0;
    for (auto& list : members)
        units.push_back(makeUnit(std::move(list), seen, stamp));
    markApartInside(e, l, units);
    return units;
}

} // namespace

qint64 seatEveryone(Event& e)
{
    clearSeats(e);
    const Layout layout = makeLayout(e, {});
    const std::vector<Unit> units = formUnits(e, layout);

    std::vector<int> tables;
    std::vector<std::optional<qint64>> seatNumbers;
    currentSeating(e, layout, tables, seatNumbers);

    Placement snug(layout, tables, seatNumbers);
    snug.place(units, Fit::snug);
    Placement roomy(layout, tables, seatNumbers);
    roomy.place(units, Fit::roomy);

    const qint64 snugLeft = snug.unseatedCount();
    const qint64 roomyLeft = roomy.unseatedCount();
    const bool takeRoomy =
        roomyLeft < snugLeft ||
        (roomyLeft == snugLeft && roomy.splitGroupCount() < snug.splitGroupCount());
    writeBack(e, layout, takeRoomy ? roomy : snug);
    return takeRoomy ? roomyLeft : snugLeft;
}

void place(Event& e, const QList<QList<QUuid>>& units, Fit fit)
{
    const Layout layout = makeLayout(e, units);
    std::vector<Unit> model;
    model.reserve(units.size());
    std::vector<int> seen(layout.idCount(), 0);
    int stamp = 0;
    for (const auto& unit : units) {
        std::vector<int> members;
        members.reserve(unit.size());
        for (const QUuid& id : unit)
            members.push_back(layout.idSlot.value(id));
        model.push_back(makeUnit(std::move(members), seen, stamp));
    }
    markApartInside(e, layout, model);

    std::vector<int> tables;
    std::vector<std::optional<qint64>> seatNumbers;
    currentSeating(e, layout, tables, seatNumbers);
    Placement run(layout, tables, seatNumbers);
    run.place(model, fit);
    writeBack(e, layout, run);
}

std::optional<QUuid> pick(const Event& e, const QList<QUuid>& candidates,
                          const QHash<QUuid, qint64>& homes, Fit fit)
{
    std::optional<QUuid> best;
    qint64 bestCount = 0;
    for (const QUuid& id : candidates) {
        const auto it = homes.constFind(id);
        if (it != homes.cend() && (!best || *it > bestCount)) {
            best = id;
            bestCount = *it;
        }
    }
    if (best)
        return best;
    if (candidates.isEmpty())
        return std::nullopt;
    if (candidates.size() == 1)
        return candidates.front();

    // Free seats of the candidates, counted in one pass over the guests.
    QHash<QUuid, qint64> room;
    for (const QUuid& id : candidates)
        room.insert(id, 0);
    QSet<QUuid> counted;
    for (const SeatTable& t : e.tables) {
        if (room.contains(t.id) && !counted.contains(t.id)) {
            counted.insert(t.id);
            room[t.id] = t.seats;
        }
    }
    for (const Guest& g : e.guests) {
        if (g.tableID) {
            const auto it = room.find(*g.tableID);
            if (it != room.end())
                --*it;
        }
    }
    qint64 bestRoom = 0;
    for (const QUuid& id : candidates) {
        const qint64 r = room.value(id);
        if (!best || (fit == Fit::snug ? r < bestRoom : r > bestRoom)) {
            best = id;
            bestRoom = r;
        }
    }
    return best;
}

} // namespace tovelin
