// The history keeps steps as differences; these tests hold it against plain
// full copies of every list, which is what undo and redo must give back.

#include "model/plan_file.h"
#include "store/history.h"
#include "store/settings_store.h"
#include "store/store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tovelin {
namespace {

/// Exact comparison: the file bytes differ for any difference in any code
/// unit, even between canonically equivalent texts.
QByteArray exact(const QList<Event>& events)
{
    const auto bytes = PlanFile::encode(events);
    EXPECT_TRUE(bytes);
    return bytes.value_or(QByteArray());
}

class RandomEdits
{
public:
    explicit RandomEdits(unsigned seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    /// Ids from the same sequence, so that a replayed edit is the same edit.
    QUuid id()
    {
        std::uniform_int_distribution<uint> word;
        return QUuid(word(random_), ushort(word(random_)), ushort(word(random_)), 0x40, 0x80,
                     uchar(word(random_)), 1, 2, 3, 4, uchar(below(256)));
    }

    Guest guest()
    {
        Guest g;
        g.id = id();
        g.name = QStringLiteral("Guest %1").arg(below(1000));
        g.group = below(2) ? QStringLiteral("Family") : QString();
        g.meal = QStringLiteral("Fish");
        return g;
    }

    Event event()
    {
        Event e;
        e.name = QStringLiteral("Event %1").arg(below(100));
        const int guests = below(30);
        for (int i = 0; i < guests; ++i)
            e.guests.append(guest());
        for (int i = 0; i < 3; ++i) {
            SeatTable t;
            t.name = QStringLiteral("Table %1").arg(i + 1);
            e.tables.append(t);
        }
        return e;
    }

    /// One random edit of one event, of the kinds the screens make.
    void edit(Event& e)
    {
        switch (below(9)) {
        case 0:
            e.guests.append(guest());
            break;
        case 1:
            if (!e.guests.isEmpty())
                e.guests.removeAt(below(e.guests.size()));
            break;
        case 2:
            if (!e.guests.isEmpty()) {
                Guest& g = e.guests[below(e.guests.size())];
                g.tableID =
                    e.tables.isEmpty() ? std::nullopt : std::optional<QUuid>(e.tables.first().id);
                g.seat = below(8) + 1;
            }
            break;
        case 3:
            e.guests.insert(below(e.guests.size() + 1), guest());
            break;
        case 4: {
            // Same text in the other normal form, plus a real change
            // elsewhere so that the step is recorded.
            if (e.guests.size() >= 2) {
                Guest& g = e.guests[0];
                g.name = g.name.contains(QChar(0x00e9)) ? QStringLiteral("Rene\u0301")
                                                        : QStringLiteral("Ren\u00e9");
                e.guests[e.guests.size() - 1].note += QLatin1Char('!');
            }
            break;
        }
        case 5: {
            SeatTable t;
            t.id = id();
            e.tables.append(t);
            break;
        }
        case 6:
            if (!e.tables.isEmpty())
                e.tables[below(e.tables.size())].x += 10;
            break;
        case 7:
            if (e.guests.size() >= 2)
                e.apart.append(Apart{e.guests.first().id, e.guests.last().id});
            break;
        default:
            e.venue = QStringLiteral("Venue %1").arg(below(5));
            break;
        }
    }

private:
    std::mt19937 random_;
};

TEST(HistoryStep, RestoresTheOlderListExactly)
{
    RandomEdits random(7);
    for (int round = 0; round < 300; ++round) {
        QList<Event> older;
        const int count = random.below(6);
        for (int i = 0; i < count; ++i)
            older.append(random.event());
        if (count > 1 && random.below(4) == 0)
            older.append(older.at(random.below(count))); // a duplicate id

        QList<Event> newer = older;
        const int edits = random.below(4) + 1;
        for (int k = 0; k < edits; ++k) {
            switch (random.below(5)) {
            case 0:
                newer.append(random.event());
                break;
            case 1:
                if (!newer.isEmpty())
                    newer.removeAt(random.below(newer.size()));
                break;
            default:
                if (!newer.isEmpty())
                    random.edit(newer[random.below(newer.size())]);
                break;
            }
        }
        const QByteArray before = exact(older);
        const QList<Event> restored = HistoryStep::between(older, newer).restore(newer);
        ASSERT_EQ(exact(restored), before) << "round " << round;
    }
}

// Zero and minus zero are equal as values but are written differently ("0"
// and "-0"), so a step must give back the one that was there: in a list it
// changed, and in an event it did not touch beyond the date.
TEST(HistoryStep, GivesBackTheSignOfZero)
{
    Event moved;
    moved.name = QStringLiteral("Moved");
    SeatTable table;
    table.x = -0.0;
    table.y = -0.0;
    moved.tables.append(table);
    VenueItem stage;
    stage.x = -0.0;
    moved.items.append(stage);
    Event dated;
    dated.name = QStringLiteral("Dated");
    dated.date = -0.0;
    Event last;
    last.name = QStringLiteral("Last");

    const QList<Event> older{moved, last, dated};
    QList<Event> newer = older;
    newer[0].tables[0].x = 0.0;
    newer[0].tables[0].y = 0.0;
    newer[0].tables.append(SeatTable{});
    newer[0].items[0].x = 0.0;
    newer[0].items.append(VenueItem{});
    newer[1].venue = QStringLiteral("Hall");
    newer[2].date = 0.0;

    const QList<Event> restored = HistoryStep::between(older, newer).restore(newer);
    EXPECT_EQ(exact(restored), exact(older));
    ASSERT_EQ(restored.size(), 3);
    EXPECT_TRUE(std::signbit(restored[0].tables.at(0).x));
    EXPECT_TRUE(std::signbit(restored[0].tables.at(0).y));
    EXPECT_TRUE(std::signbit(restored[0].items.at(0).x));
    EXPECT_TRUE(std::signbit(*restored[2].date));
}

TEST(HistoryStep, KeepsOnlyTheChangedGuestOfALargeEvent)
{
    Event e;
    for (int i = 0; i < 5000; ++i) {
        Guest g;
        g.name = QStringLiteral("Guest %1").arg(i);
        e.guests.append(g);
    }
    QList<Event> older{e};
    QList<Event> newer = older;
    newer[0].guests[2500].locked = true;

    const HistoryStep step = HistoryStep::between(older, newer);
    // Dropping both full lists leaves the step as the only holder of the
    // old guest: the restored list must still have it.
    older = {};
    const QList<Event> restored = step.restore(newer);
    ASSERT_EQ(restored.first().guests.size(), 5000);
    EXPECT_FALSE(restored.first().guests.at(2500).locked);
    EXPECT_TRUE(restored.first().guests.at(2499) == newer.first().guests.at(2499));
}

// The store against a reference that keeps whole copies of every list.
TEST(StoreHistory, UndoAndRedoMatchFullCopies)
{
    Store store(std::nullopt, std::make_shared<MemorySettingsStore>());
    QList<QList<Event>> past;
    QList<QList<Event>> future;
    QList<Event> live;
    auto record = [&](const QList<Event>& next) {
        if (sameEvents(next, live))
            return;
        past.append(live);
        if (past.size() > Store::kHistoryLimit)
            past.removeFirst();
        future.clear();
        live = next;
    };

    RandomEdits random(11);
    for (int step = 0; step < 1500; ++step) {
        const int op = random.below(10);
        if (op == 0 || store.events().isEmpty()) {
            store.addEvent(QStringLiteral("E%1").arg(step));
            record(store.events());
        } else if (op == 1 && store.events().size() > 1) {
            const QUuid id = store.events().at(random.below(store.events().size())).id;
            QList<Event> next;
            for (const Event& e : std::as_const(live)) {
                if (e.id != id)
                    next.append(e);
            }
            store.deleteEvent(id);
            record(next);
        } else if (op == 2) {
            store.setCurrentID(store.events().at(random.below(store.events().size())).id);
        } else if (op == 3 && !past.isEmpty()) {
            store.undo();
            future.append(live);
            live = past.takeLast();
        } else if (op == 4 && !future.isEmpty()) {
            store.redo();
            past.append(live);
            live = future.takeLast();
        } else if (store.current()) {
            qsizetype at = 0;
            while (live.at(at).id != *store.currentID())
                ++at;
            RandomEdits replay = random; // the same edit for both
            store.change([&](Event& e) { random.edit(e); });
            QList<Event> next = live;
            replay.edit(next[at]);
            record(next);
        }
        ASSERT_EQ(exact(store.events()), exact(live)) << "step " << step;
        ASSERT_EQ(store.undoDepth(), past.size());
        ASSERT_EQ(store.redoDepth(), future.size());
    }
}

} // namespace
} // namespace tovelin
