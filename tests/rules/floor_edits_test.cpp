// Floor plan edits: drag limits, venue item edits, new venue items and the
// tables a new event starts with.

#include "rules/floor_edits.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <QSizeF>

#include <algorithm>
#include <string>
#include <utility>

namespace tovelin {
namespace {

// Builds a table at the given position with only its name set; the remaining fields keep their
// defaults.
SeatTable tableAt(double x, double y)
{
    SeatTable t;
    t.name = QStringLiteral("Table");
    t.x = x;
    t.y = y;
    return t;
}

// Builds a stage item whose x and y are its centre, as the edit tests below show by expecting the
// centre to stay put while the size changes.
VenueItem itemAt(double x, double y, double w, double h)
{
    VenueItem v;
    v.kind = QStringLiteral("stage");
    v.label = QStringLiteral("Stage");
    v.x = x;
    v.y = y;
    v.w = w;
    v.h = h;
    return v;
}

// One drag applied to both a table and an item, with the positions each must end at. The cases
// show the limits: a table stops at 100 on either axis, and an item at half its size, so the 160 ×
// 100 item stops at x 80 and y 50. Right and down have no limit.
struct MoveCase
{
    const char* what;
    double dx;
    double dy;
    QPointF table; // from (300, 300)
    QPointF item;  // a 160 × 100 item from (300, 300)
};

class Moves : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(Moves, StopAtTheLeftAndTopEdges)
{
    // The same delta goes to both records, so one case checks both limits side by side.
    const MoveCase& c = GetParam();
    Event e;
    e.tables = {tableAt(300, 300)};
    e.items = {itemAt(300, 300, 160, 100)};
    moveTable(e, e.tables.first(), c.dx, c.dy);
    moveItem(e, e.items.first(), c.dx, c.dy);
    EXPECT_EQ(QPointF(e.tables.first().x, e.tables.first().y), c.table) << c.what;
    EXPECT_EQ(QPointF(e.items.first().x, e.items.first().y), c.item) << c.what;
}

// In the last case one axis is inside a limit and one is outside it. The table's x of 300 − 190 =
// 110 stays, and its y of 300 − 240 = 60 is raised to 100. The item's 110 and 60 are both above
// its limits of 80 and 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, Moves,
    ::testing::Values(MoveCase{"far left", -1000, 0, {100, 300}, {80, 300}},
                      MoveCase{"far up", 0, -1000, {300, 100}, {300, 50}},
                      MoveCase{
                          "right and down without limit", 5000, 7000, {5300, 7300}, {5300, 7300}},
                      MoveCase{"just short of the edge", -190, -240, {110, 100}, {110, 60}}));

TEST(Moves, OfSomethingGoneChangeNothing)
{
    // The moved records are built here rather than taken from the event, so they match none of its
    // own, and both moves must leave the event equal to its copy.
    Event e;
    e.tables = {tableAt(300, 300)};
    e.items = {itemAt(300, 300, 160, 100)};
    const Event before = e;
    moveTable(e, tableAt(300, 300), 50, 50);
    moveItem(e, itemAt(300, 300, 100, 100), 50, 50);
    EXPECT_EQ(e, before);
}

TEST(Moves, ItemKeepsTheStartSizeForItsLimit)
{
    // The item was turned (by an undo, say) while it was dragged: the
    // limit uses the size it had when the drag started.
    Event e;
    e.items = {itemAt(300, 300, 100, 40)};
    const VenueItem start = e.items.first();
    std::swap(e.items.first().w, e.items.first().h);
    moveItem(e, start, -1000, -1000);
    // With the start size 100 × 40 the limits are 50 and 20; the current 40 × 100 size would have
    // given 20 and 50 instead.
    EXPECT_EQ(e.items.first().x, 50);
    EXPECT_EQ(e.items.first().y, 20);
}

// Each case starts an item centred at (400, 300) with the given size and applies one edit.
struct ItemEditCase
{
    const char* what;
    QSizeF before;
    int edit; // 0 bigger, 1 smaller, 2 turn
    QSizeF after;
};

class ItemEdits : public ::testing::TestWithParam<ItemEditCase>
{
};

TEST_P(ItemEdits, KeepTheCentreAndTheLimits)
{
    const ItemEditCase& c = GetParam();
    Event e;
    e.items = {itemAt(400, 300, c.before.width(), c.before.height())};
    const QUuid id = e.items.first().id;
    if (c.edit == 0)
        scaleItem(e, id, kBigger);
    else if (c.edit == 1)
        scaleItem(e, id, kSmaller);
    else
        turnItem(e, id);
    const VenueItem& v = e.items.first();
    EXPECT_DOUBLE_EQ(v.w, c.after.width()) << c.what;
    EXPECT_DOUBLE_EQ(v.h, c.after.height()) << c.what;
    // Every edit resizes about the centre, so the stored position must not move.
    EXPECT_EQ(QPointF(v.x, v.y), QPointF(400, 300)) << c.what;
}

// The plain case shows kBigger as a factor of 1.2 (200 × 100 becomes 240 × 120). Limits apply per
// side: 700 × 1.2 = 840 is cut to 800 while the height still grows to 120, and a height of 32
// shrunk below 30 is raised to 30. Turning swaps the sides without applying either limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemEdits,
    ::testing::Values(ItemEditCase{"bigger caps at 800", {700, 100}, 0, {800, 120}},
                      ItemEditCase{"smaller raises to 30", {100, 32}, 1, {100 * kSmaller, 30}},
                      ItemEditCase{"bigger then", {200, 100}, 0, {240, 120}},
                      ItemEditCase{"turn without limits", {220, 180}, 2, {180, 220}},
                      ItemEditCase{"turn keeps even out-of-range sizes", {900, 10}, 2, {10, 900}}));

// kSmaller must undo kBigger: 220 × 180 grows and then shrinks back to the same sides, checked to
// within double rounding.
TEST(ItemEdits, BiggerThenSmallerGivesTheSizeBack)
{
    Event e;
    e.items = {itemAt(400, 300, 220, 180)};
    scaleItem(e, e.items.first().id, kBigger);
    scaleItem(e, e.items.first().id, kSmaller);
    EXPECT_DOUBLE_EQ(e.items.first().w, 220);
    EXPECT_DOUBLE_EQ(e.items.first().h, 180);
}

// An id held by no item makes scale, turn and remove do nothing. Removing by a real id then drops
// just that item and leaves the other in place.
TEST(ItemEdits, OnAGoneItemChangeNothingAndRemoveTakesOnlyIt)
{
    Event e;
    e.items = {itemAt(400, 300, 220, 180), itemAt(600, 300, 100, 100)};
    const Event before = e;
    const QUuid gone = QUuid::createUuid();
    scaleItem(e, gone, kBigger);
    turnItem(e, gone);
    removeItem(e, gone);
    EXPECT_EQ(e, before);
    removeItem(e, before.items.first().id);
    ASSERT_EQ(e.items.size(), 1);
    EXPECT_EQ(e.items.first().id, before.items.at(1).id);
}

// The tables to lay out first, a venue kind by name, and where that kind's item must land and how
// big it must be.
struct VenueCase
{
    const char* name;
    QList<double> tableYs;
    const char* kind;
    double x;
    double y;
    double w;
    double h;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const VenueCase& c, std::ostream* os)
{
    *os << c.name;
}

class VenuePlacement : public ::testing::TestWithParam<VenueCase>
{
};

TEST_P(VenuePlacement, PutsTheItemLeftAlignedBelowTheLowestTable)
{
    const VenueCase& c = GetParam();
    Event e;
    for (double y : c.tableYs)
        e.tables.append(tableAt(300, y));
    const Event before = e;
    // The kind is looked up by its name in the list of venue kinds, and the case's w and h must
    // match the size the add gives that kind's item.
    const auto kind =
        std::find_if(venueItemKinds().cbegin(), venueItemKinds().cend(),
                     [&](const VenueItemKind& k) { return k.kind == QLatin1String(c.kind); });
    ASSERT_NE(kind, venueItemKinds().cend());

    addVenueItem(e, *kind, QStringLiteral("Label"));

    ASSERT_EQ(e.items.size(), 1);
    const VenueItem& v = e.items.first();
    EXPECT_EQ(v.kind, QLatin1String(c.kind));
    EXPECT_EQ(v.label, QStringLiteral("Label"));
    EXPECT_DOUBLE_EQ(v.x, c.x);
    EXPECT_DOUBLE_EQ(v.y, c.y);
    EXPECT_DOUBLE_EQ(v.w, c.w);
    EXPECT_DOUBLE_EQ(v.h, c.h);
    EXPECT_FALSE(v.id.isNull());
    // Given the event before the add and the item's width, the position helper must agree with
    // where the add put the item.
    EXPECT_EQ(newVenueItemPosition(before, c.w), QPointF(c.x, c.y));
    EXPECT_EQ(e.tables, before.tables);
}

// In every case the left edge is at 150: x is 150 plus half the width, so the 220-wide dance item
// lands at 260. The y is 230 below the lowest table (500 gives 730), and no tables counts as a
// table at 0. Tables high up still give 150, not −200 + 230 = 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, VenuePlacement,
    ::testing::Values(VenueCase{"NoTables", {}, "dance", 260, 230, 220, 180},
                      VenueCase{"OneTableAt500", {500}, "stage", 280, 730, 260, 110},
                      VenueCase{"Aisle", {100}, "aisle", 185, 330, 70, 260},
                      VenueCase{"LowestOfSeveral", {100, 640.5, 300}, "cake", 190, 870.5, 80, 80},
                      VenueCase{"TablesHighUp", {-400, -200}, "bar", 240, 150, 180, 70},
                      VenueCase{"TableAtTheTop", {0}, "entrance", 220, 230, 140, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// Five new tables are appended after the existing one, numbered from 1 and placed without regard
// to it. Columns step by 220 from x 130, so the fifth table wraps to a second row 230 lower, at y
// 360.
TEST(StartingTables, FiveRoundTablesOfEightInFourColumns)
{
    Event e;
    const SeatTable kept = tableAt(700, 900);
    e.tables = {kept};
    addStartingTables(e);
    const QList<QPointF> places{{130, 130}, {350, 130}, {570, 130}, {790, 130}, {130, 360}};
    ASSERT_EQ(e.tables.size(), 6);
    EXPECT_EQ(e.tables.first(), kept);
    for (int i = 0; i < 5; ++i) {
        const SeatTable& t = e.tables.at(i + 1);
        EXPECT_EQ(t.name, QStringLiteral("Table %1").arg(i + 1));
        EXPECT_EQ(t.seats, 8);
        EXPECT_TRUE(t.round);
        EXPECT_FALSE(t.reserved);
        EXPECT_FALSE(t.shape);
        EXPECT_FALSE(t.id.isNull());
        EXPECT_EQ(QPointF(t.x, t.y), places.at(i)) << i;
    }
    EXPECT_TRUE(e.guests.isEmpty());
    EXPECT_TRUE(e.items.isEmpty());
}

} // namespace
} // namespace tovelin
