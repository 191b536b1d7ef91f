#include "rules/import_event.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace tovelin {
namespace {

// A small event with every kind of reference an import must keep: a seated
// guest, pairs in both lists (one naming a guest who is gone), an item.
Event dinner()
{
    Event e;
    e.name = QStringLiteral("Dinner");
    SeatTable t;
    t.name = QStringLiteral("Table 1");
    SeatTable spare;
    spare.name = QStringLiteral("Table 2");
    e.tables = {t, spare};
    Guest ada;
    ada.name = QStringLiteral("Ada");
    ada.tableID = t.id;
    ada.seat = 1;
    ada.locked = true;
    Guest bo;
    bo.name = QStringLiteral("Bo");
    bo.tableID = t.id;
    bo.seat = 2;
    Guest cy;
    cy.name = QStringLiteral("Cy");
    e.guests = {ada, bo, cy};
    const QUuid gone = newId();
    e.apart = {Apart{ada.id, cy.id}, Apart{gone, bo.id}};
    e.together = {Apart{bo.id, ada.id}};
    VenueItem bar;
    bar.kind = QStringLiteral("bar");
    bar.label = QStringLiteral("Bar");
    e.items = {bar};
    return e;
}

enum class Planted { nothing, eventId, guestId, tableId, itemId, sameEvent, guestIdAsTableId };

struct ClashCase
{
    const char* label;
    Planted planted;
    // Which of the incoming ids must come out renewed.
    bool event, ada, table, item;
};

void PrintTo(const ClashCase& c, std::ostream* os)
{
    *os << c.label;
}

// Plans that already use the chosen id of `incoming` somewhere.
QList<Event> plansUsing(const Event& incoming, Planted planted)
{
    Event mine;
    mine.name = QStringLiteral("Mine");
    Guest g;
    g.name = QStringLiteral("Someone");
    mine.guests = {g};
    SeatTable t;
    mine.tables = {t};
    switch (planted) {
    case Planted::nothing:
        break;
    case Planted::eventId:
        mine.id = incoming.id;
        break;
    case Planted::guestId:
        mine.guests[0].id = incoming.guests[0].id;
        break;
    case Planted::tableId:
        mine.tables[0].id = incoming.tables[0].id;
        mine.guests[0].tableID = mine.tables[0].id;
        break;
    case Planted::itemId: {
        VenueItem v;
        v.id = incoming.items[0].id;
        mine.items = {v};
        break;
    }
    case Planted::sameEvent:
        return {mine, incoming};
    case Planted::guestIdAsTableId:
        // An id is in use whatever record carries it.
        mine.tables[0].id = incoming.guests[0].id;
        break;
    }
    return {mine};
}

class ImportClash : public ::testing::TestWithParam<ClashCase>
{
};

TEST_P(ImportClash, RenewsExactlyTheIdsInUseAndKeepsEveryReference)
{
    const ClashCase& c = GetParam();
    const Event incoming = dinner();
    const QList<Event> plans = plansUsing(incoming, c.planted);
    const QList<Event> plansBefore = plans;

    const Event out = imported(incoming, plans);

    EXPECT_EQ(out.id != incoming.id, c.event);
    EXPECT_EQ(out.guests[0].id != incoming.guests[0].id, c.ada);
    EXPECT_EQ(out.tables[0].id != incoming.tables[0].id, c.table);
    EXPECT_EQ(out.items[0].id != incoming.items[0].id, c.item);
    const bool any = c.event || c.ada || c.table || c.item;
    EXPECT_EQ(out.name, any ? QStringLiteral("Dinner (imported)") : QStringLiteral("Dinner"));

    // No id of the result is one of the plans'.
    QSet<QUuid> used;
    for (const Event& e : plans) {
        used.insert(e.id);
        for (const Guest& g : e.guests)
            used.insert(g.id);
        for (const SeatTable& t : e.tables)
            used.insert(t.id);
        for (const VenueItem& v : e.items)
            used.insert(v.id);
    }
    EXPECT_FALSE(used.contains(out.id));
    for (const Guest& g : out.guests)
        EXPECT_FALSE(used.contains(g.id)) << g.name.toStdString();
    for (const SeatTable& t : out.tables)
        EXPECT_FALSE(used.contains(t.id)) << t.name.toStdString();
    EXPECT_FALSE(used.contains(out.items[0].id));

    // Mapped back to the incoming ids, the event is the incoming one: seats
    // and pairs followed the renewed ids, and nothing else moved.
    QHash<QUuid, QUuid> back;
    back.insert(out.id, incoming.id);
    for (qsizetype i = 0; i < out.guests.size(); ++i)
        back.insert(out.guests[i].id, incoming.guests[i].id);
    for (qsizetype i = 0; i < out.tables.size(); ++i)
        back.insert(out.tables[i].id, incoming.tables[i].id);
    back.insert(out.items[0].id, incoming.items[0].id);
    const auto orig = [&](const QUuid& id) { return back.value(id, id); };
    Event restored = out;
    restored.name = incoming.name;
    restored.id = orig(restored.id);
    for (Guest& g : restored.guests) {
        g.id = orig(g.id);
        if (g.tableID)
            g.tableID = orig(*g.tableID);
    }
    for (SeatTable& t : restored.tables)
        t.id = orig(t.id);
    for (VenueItem& v : restored.items)
        v.id = orig(v.id);
    for (QList<Apart>* pairs : {&restored.apart, &restored.together}) {
        for (Apart& p : *pairs) {
            p.a = orig(p.a);
            p.b = orig(p.b);
        }
    }
    EXPECT_TRUE(restored == incoming);
    // The pair naming a guest who is gone still names nobody of the event.
    EXPECT_EQ(out.apart[1].a, incoming.apart[1].a);
    EXPECT_TRUE(plans == plansBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportClash,
    ::testing::Values(
        ClashCase{"NoIdInUse", Planted::nothing, false, false, false, false},
        ClashCase{"EventIdInUse", Planted::eventId, true, false, false, false},
        ClashCase{"GuestIdInUse", Planted::guestId, false, true, false, false},
        ClashCase{"TableIdInUse", Planted::tableId, false, false, true, false},
        ClashCase{"ItemIdInUse", Planted::itemId, false, false, false, true},
        ClashCase{"IntoThePlansItCameFrom", Planted::sameEvent, true, true, true, true},
        ClashCase{"GuestIdUsedByATable", Planted::guestIdAsTableId, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ImportEvent, IntoThePlansItCameFromEveryIdIsNewAndTheTwoEventsShareNone)
{
    const Event original = dinner();
    const Event copy = imported(original, {original});
    EXPECT_NE(copy.guests[1].id, original.guests[1].id);
    // Bo and Ada sit at the copy's own table and keep their pairs there.
    EXPECT_EQ(copy.guests[0].tableID, copy.tables[0].id);
    EXPECT_EQ(copy.guests[1].tableID, copy.tables[0].id);
    EXPECT_EQ(copy.together[0].a, copy.guests[1].id);
    EXPECT_EQ(copy.together[0].b, copy.guests[0].id);
    EXPECT_EQ(copy.apart[0].b, copy.guests[2].id);
    EXPECT_NE(copy.tables[1].id, original.tables[1].id);
}

// A received file may repeat an id. Each record must come out with its own,
// or deleting one guest deletes both; seats and pairs keep naming the first
// holder of the id.
TEST(ImportEvent, IdsRepeatedInsideTheFileAreRenewedOnTheLaterRecords)
{
    for (const bool clashWithPlans : {false, true}) {
        SCOPED_TRACE(clashWithPlans ? "also in the plans" : "only in the file");
        Event incoming = dinner();
        Guest twin = incoming.guests[0]; // Ada's id, seat and all
        twin.name = QStringLiteral("Ada again");
        incoming.guests.append(twin);
        SeatTable sameTable = incoming.tables[0];
        sameTable.name = QStringLiteral("Table 1 again");
        incoming.tables.append(sameTable);
        incoming.items.append(incoming.items[0]);
        Event other;
        other.name = QStringLiteral("Mine");
        QList<Event> plans{other};
        if (clashWithPlans) {
            plans.append(dinner());
            plans[1].guests[0].id = incoming.guests[0].id;
        }

        const Event out = imported(incoming, plans);

        QSet<QUuid> ids{out.id};
        for (const Guest& g : out.guests)
            ids.insert(g.id);
        for (const SeatTable& t : out.tables)
            ids.insert(t.id);
        for (const VenueItem& v : out.items)
            ids.insert(v.id);
        EXPECT_EQ(ids.size(), 1 + out.guests.size() + out.tables.size() + out.items.size());
        ASSERT_EQ(out.guests.size(), 4);
        ASSERT_EQ(out.tables.size(), 3);
        EXPECT_EQ(out.guests[0].id == incoming.guests[0].id, !clashWithPlans);
        // Ada keeps her seat and her pairs; the repeat is a guest of its own
        // and does not share her seat.
        EXPECT_EQ(out.guests[0].tableID, out.tables[0].id);
        EXPECT_EQ(out.guests[0].seat, 1);
        EXPECT_EQ(out.apart[0].a, out.guests[0].id);
        EXPECT_EQ(out.together[0].b, out.guests[0].id);
        EXPECT_FALSE(out.guests[3].tableID == out.tables[0].id && out.guests[3].seat == 1);
        EXPECT_EQ(out.guests[1].tableID, out.tables[0].id);
        EXPECT_EQ(out.name,
                  clashWithPlans ? QStringLiteral("Dinner (imported)") : QStringLiteral("Dinner"));
    }
}

// The same file imported again and again: every copy can be told apart.
TEST(ImportEvent, EachFurtherCopyOfAnEventIsNumbered)
{
    const Event original = dinner();
    QList<Event> plans{original};
    const QStringList expected{"Dinner (imported)", "Dinner (imported 2)", "Dinner (imported 3)"};
    for (const QString& name : expected) {
        plans.append(imported(original, plans));
        EXPECT_EQ(plans.last().name, name);
    }
    // A number freed by a deleted copy is used again before a new one.
    plans.removeAt(2);
    EXPECT_EQ(imported(original, plans).name, QStringLiteral("Dinner (imported 2)"));
}

TEST(ImportEvent, NamesFromTheFileAreCleanedAndCut)
{
    Event incoming = dinner();
    incoming.name = QString(100'000, u'W') + QChar(0x0007);
    incoming.guests[0].name = QStringLiteral("\u202EAda\u0000\n Lovelace");
    incoming.tables[0].name = QStringLiteral("Table\t1\u001B");
    const Event out = imported(incoming, {incoming});
    EXPECT_EQ(out.name, QString(200, u'W') + QStringLiteral(" (imported)"));
    EXPECT_EQ(out.guests[0].name, QStringLiteral("Ada  Lovelace"));
    EXPECT_EQ(out.tables[0].name, QStringLiteral("Table 1"));
}

} // namespace
} // namespace tovelin
