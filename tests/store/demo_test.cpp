/*
 * Tests pin down the sample event that Demo::event builds and how the store adds it. The guest
 * list is checked block by block, and the ten tables are checked as a grid. The six locked seats
 * at the top table, the two pairs kept apart and the fresh ids on each call are checked as well.
 * The last test follows Store::loadDemo through a first load, a repeat that only selects the
 * sample, a rename after which a new sample is added, and an undo.
 */
#include "store_fixture.h"

#include "rules/seating.h"
#include "store/demo.h"

#include <QMap>
#include <QSet>

namespace tovelin::testing {
namespace {

// Takes the last space-separated word, so "Anna Berg" gives "Berg"; a name without a space comes
// back whole.
QString familyName(const QString& name)
{
    return name.section(QLatin1Char(' '), -1);
}

TEST(Demo, HasTheFixedGuestList)
{
    const Event e = Demo::event();
    EXPECT_EQ(e.name, QStringLiteral("Sample wedding"));
    EXPECT_FALSE(e.date);
    EXPECT_TRUE(e.venue.isEmpty());
    EXPECT_TRUE(e.items.isEmpty());
    EXPECT_TRUE(e.together.isEmpty());
    // Fourteen ungrouped guests follow the sixty grouped ones.
    ASSERT_EQ(e.guests.size(), 74);

    QSet<QString> names;
    QMap<QString, int> meals;
    for (const Guest& g : e.guests) {
        names.insert(g.name);
        ++meals[g.meal];
        EXPECT_FALSE(g.name.trimmed().isEmpty());
        EXPECT_TRUE(g.rsvp.text().isEmpty());
        EXPECT_FALSE(g.child);
        EXPECT_TRUE(g.dietary.isEmpty());
        EXPECT_TRUE(g.contact.isEmpty());
        EXPECT_TRUE(g.note.isEmpty());
        EXPECT_TRUE(g.side.isEmpty());
        EXPECT_FALSE(g.arrived);
    }
    EXPECT_EQ(names.size(), 74);
    // The meal totals must match the per-block meals below plus the repeating meals of the
    // ungrouped guests.
    EXPECT_EQ(meals, (QMap<QString, int>{
                         {"Chicken", 30}, {"Fish", 22}, {"Vegetarian", 16}, {"Vegan", 6}}));

    // Group sizes and meals, group by group; then fourteen without group.
    struct Block
    {
        const char* group; // nullptr: a family, named by its members
        int size;
        const char* meal;
    };
    // Blocks cover the first sixty guests in order: 4 + 5 for the two families of the couple,
    // twelve families summing to 33, then 6 + 5 + 4 + 3 for the named groups, giving 60.
    const QList<Block> blocks{
        {"Bride's family", 4, "Fish"},  {"Groom's family", 5, "Chicken"},
        {nullptr, 3, "Vegetarian"},     {nullptr, 2, "Fish"},
        {nullptr, 3, "Chicken"},        {nullptr, 4, "Vegan"},
        {nullptr, 2, "Chicken"},        {nullptr, 3, "Fish"},
        {nullptr, 4, "Vegetarian"},     {nullptr, 2, "Chicken"},
        {nullptr, 3, "Fish"},           {nullptr, 2, "Vegan"},
        {nullptr, 3, "Chicken"},        {nullptr, 2, "Vegetarian"},
        {"Work friends", 6, "Chicken"}, {"University friends", 5, "Fish"},
        {"Neighbours", 4, "Chicken"},   {"Book club", 3, "Vegetarian"},
    };
    int at = 0;
    QSet<QString> families;
    for (const Block& b : blocks) {
        // The group of a block's first guest becomes the expected group for every guest in that
        // block, so for a family block the demo's own value is checked for consistency rather than
        // for its text.
        const QString group = e.guests.at(at).group;
        if (b.group) {
            EXPECT_EQ(group, QString::fromUtf8(b.group));
        } else {
            // No two family blocks may share a family name.
            EXPECT_FALSE(families.contains(group)) << group.toStdString();
            families.insert(group);
        }
        for (int k = 0; k < b.size; ++k, ++at) {
            const Guest& g = e.guests.at(at);
            EXPECT_EQ(g.group, group) << at + 1;
            EXPECT_EQ(g.meal, QString::fromUtf8(b.meal)) << at + 1;
            if (!b.group) {
                // First name, one space, the family name that is the group.
                EXPECT_TRUE(g.name.endsWith(QLatin1Char(' ') + group)) << g.name.toStdString();
                EXPECT_EQ(g.name.count(QLatin1Char(' ')), 1) << g.name.toStdString();
            }
        }
    }
    EXPECT_EQ(at, 60);
    EXPECT_EQ(families.size(), 12);

    // Guest 1 starts the bride's family and guest 5 starts the groom's family.
    const QString bride = familyName(e.guests.at(0).name);
    const QString groom = familyName(e.guests.at(4).name);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(familyName(e.guests.at(i).name), bride);
    for (int i = 4; i < 9; ++i)
        EXPECT_EQ(familyName(e.guests.at(i).name), groom);
    EXPECT_NE(bride, groom);
    // The couple's families are not among the twelve family groups.
    EXPECT_FALSE(families.contains(bride));
    EXPECT_FALSE(families.contains(groom));

    const QStringList repeating{"Chicken", "Fish", "Vegetarian"};
    for (int i = 60; i < 74; ++i) {
        EXPECT_TRUE(e.guests.at(i).group.isEmpty()) << i + 1;
        // The meals cycle from guest 61 on: index 60 gives Chicken, 61 gives Fish, 62 gives
        // Vegetarian and 63 gives Chicken again.
        EXPECT_EQ(e.guests.at(i).meal, repeating.at((i - 60) % 3)) << i + 1;
    }
}

TEST(Demo, HasTenTablesWithAReservedTopTable)
{
    const Event e = Demo::event();
    ASSERT_EQ(e.tables.size(), 10);
    qint64 seats = 0;
    for (int i = 0; i < 10; ++i) {
        const SeatTable& t = e.tables.at(i);
        seats += t.seats;
        EXPECT_EQ(t.seats, 8);
        EXPECT_FALSE(t.shape);
        // The tables form a grid of four columns. For table 10 (i = 9), this gives x = 130 + 220 ×
        // 1 = 350 and y = 130 + 230 × 2 = 590, as checked after the loop.
        EXPECT_EQ(t.x, 130 + 220 * (i % 4)) << i;
        EXPECT_EQ(t.y, 130 + 230 * (i / 4)) << i;
        if (i == 0) {
            EXPECT_EQ(t.name, QStringLiteral("Top table"));
            EXPECT_FALSE(t.round);
            EXPECT_EQ(t.reserved, std::optional<bool>(true));
        } else {
            EXPECT_EQ(t.name, QStringLiteral("Table %1").arg(i + 1));
            EXPECT_TRUE(t.round);
            EXPECT_FALSE(t.reserved);
        }
    }
    // Ten tables of eight give 80 seats for the 74 guests.
    EXPECT_EQ(seats, 80);
    EXPECT_EQ(e.tables.last().x, 350);
    EXPECT_EQ(e.tables.last().y, 590);
}

TEST(Demo, SeatsAndLocksSixAtTheTopTableInOrder)
{
    const Event e = Demo::event();
    const QUuid top = e.tables.first().id;
    const QList<Guest> seated = guestsAt(e, top);
    // Guests 1, 5, 2, 3, 6 and 7, in seats 1 to 6.
    const QList<int> expected{0, 4, 1, 2, 5, 6};
    ASSERT_EQ(seated.size(), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(seated.at(k).id, e.guests.at(expected.at(k)).id) << k;
        EXPECT_EQ(seated.at(k).seat, k + 1);
        EXPECT_TRUE(seated.at(k).locked);
    }
    int unseated = 0;
    for (const Guest& g : e.guests) {
        if (!g.tableID) {
            ++unseated;
            EXPECT_FALSE(g.locked);
            EXPECT_FALSE(g.seat);
        }
    }
    // All guests except the six at the top table are unseated: 74 − 6 = 68.
    EXPECT_EQ(unseated, 68);
    // The fourth of the bride's family and the fourth and fifth of the
    // groom's family wait for a seat.
    for (int i : {3, 7, 8})
        EXPECT_FALSE(e.guests.at(i).tableID) << i + 1;
}

TEST(Demo, KeepsTwoPairsApart)
{
    const Event e = Demo::event();
    // Guests 62 and 61, and guests 65 and 45, are kept apart, each pair in this order.
    const QList<Apart> expected{Apart{e.guests.at(61).id, e.guests.at(60).id},
                                Apart{e.guests.at(64).id, e.guests.at(44).id}};
    EXPECT_EQ(e.apart, expected);
}

TEST(Demo, EveryCallHasNewIds)
{
    const Event a = Demo::event();
    const Event b = Demo::event();
    auto ids = [](const Event& e) {
        QSet<QUuid> set{e.id};
        for (const Guest& g : e.guests)
            set.insert(g.id);
        for (const SeatTable& t : e.tables)
            set.insert(t.id);
        return set;
    };
    const QSet<QUuid> first = ids(a);
    // One event id, 74 guest ids and 10 table ids must all differ within a single call.
    EXPECT_EQ(first.size(), 1 + 74 + 10);
    EXPECT_FALSE(first.intersects(ids(b)));
    ASSERT_EQ(a.guests.size(), b.guests.size());
    for (qsizetype i = 0; i < a.guests.size(); ++i)
        EXPECT_EQ(a.guests.at(i).name, b.guests.at(i).name);
}

TEST_F(StoreTest, LoadDemoAddsTheSampleOnceAndThenOnlySelectsIt)
{
    auto store = open();
    store->addEvent(QStringLiteral("Own party"));
    store->loadDemo();
    ASSERT_EQ(store->events().size(), 2);
    EXPECT_EQ(store->current()->name, QStringLiteral("Sample wedding"));
    // Adding an event and loading the sample are one undo step each.
    EXPECT_EQ(store->undoDepth(), 2);
    EXPECT_EQ(onDisk().size(), 2);
    const QUuid sample = *store->currentID();

    // Selecting the other event first shows that a repeat load switches back to the sample, with
    // no undo step and no write.
    store->setCurrentID(store->events().first().id);
    const int writes = files->writes;
    store->loadDemo();
    EXPECT_EQ(store->events().size(), 2);
    EXPECT_EQ(store->currentID(), sample);
    EXPECT_EQ(store->undoDepth(), 2);
    EXPECT_EQ(files->writes, writes);

    // Once renamed, it no longer counts as the sample.
    store->rename(sample, QStringLiteral("Our wedding"));
    // The sample is recognised by its name, so after the rename a fresh sample is appended and
    // made current.
    store->loadDemo();
    ASSERT_EQ(store->events().size(), 3);
    EXPECT_EQ(store->events().last().name, QStringLiteral("Sample wedding"));
    EXPECT_EQ(store->currentID(), store->events().last().id);

    // Undo takes the sample away again, as one step.
    store->undo();
    EXPECT_EQ(store->events().size(), 2);
}

} // namespace
} // namespace tovelin::testing
