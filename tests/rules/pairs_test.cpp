#include "rules/pairs.h"

#include "pair_reference.h"

#include <gtest/gtest.h>

#include <random>

namespace tovelin {
namespace {

// Guests x, y, z and w; x and y sit at table t, z at u, w nowhere.
class PairsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        x.tableID = t;
        y.tableID = t;
        z.tableID = u;
        e.guests = {x, y, z, w};
    }

    Guest named(const char* name)
    {
        Guest g;
        g.name = QString::fromUtf8(name);
        return g;
    }

    QUuid t = QUuid::createUuid();
    QUuid u = QUuid::createUuid();
    Guest x = named("x");
    Guest y = named("y");
    Guest z = named("z");
    Guest w = named("w");
    QUuid missing = QUuid::createUuid();
    Event e;
};

TEST(GroupKey, FoldsCaseDiacriticsAndOuterBlanks)
{
    const struct
    {
        const char* group;
        const char* key;
    } cases[] = {
        {"Smith", "smith"},
        {" SMITH \n", "smith"},
        {"Smíth", "smith"},
        {"SMÍTH", "smith"},
        {"Straße", "strasse"},
        {"\xEF\xAC\x81nn", "finn"}, // the "fi" ligature
        {"Zoë", "zoe"},
        // The dotted capital I has no one-letter folding; without its dot it
        // is a plain capital I, which must fold too.
        {"İnce", "ince"},
        {"İNCE", "ince"},
        {"van  Dijk", "van  dijk"},
        {"", ""},
        {" \t\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupKey(QString::fromUtf8(c.group)), QString::fromUtf8(c.key)) << c.group;
    // A decomposed accent folds like the composed one.
    EXPECT_EQ(groupKey(QStringLiteral("Smi\u0301th")), QStringLiteral("smith"));
}

TEST_F(PairsTest, ConflictsLookAtWhoSitsAtTheTable)
{
    e.apart = {Apart{x.id, w.id}};
    EXPECT_TRUE(reference::conflicts(e, w.id, t));
    EXPECT_FALSE(reference::conflicts(e, w.id, u));
    // x's own table is no conflict unless someone there is paired with x.
    EXPECT_FALSE(reference::conflicts(e, x.id, t));
    e.apart.append(Apart{y.id, x.id});
    EXPECT_TRUE(reference::conflicts(e, x.id, t));
    EXPECT_EQ(apartPartners(e, x.id), (QSet<QUuid>{w.id, y.id}));
    EXPECT_EQ(apartPartners(e, w.id), QSet<QUuid>{x.id});
    EXPECT_TRUE(apartPartners(e, z.id).isEmpty());
}

TEST_F(PairsTest, PairNamingOneGuestTwice)
{
    e.apart = {Apart{x.id, x.id}};
    EXPECT_FALSE(reference::conflicts(e, x.id, t));
    EXPECT_TRUE(apartPartners(e, x.id).isEmpty());
    EXPECT_TRUE(reference::hasApartInside(e, {x.id}));
    EXPECT_EQ(clashes(e), (QList<Apart>{Apart{x.id, x.id}}));
    e.guests[0].tableID.reset();
    EXPECT_TRUE(clashes(e).isEmpty());
}

TEST_F(PairsTest, ClashesReportEachTwoGuestsOnceInFirstForm)
{
    const Apart xy{x.id, y.id};
    e.apart = {Apart{x.id, z.id},   xy, Apart{y.id, x.id}, xy, Apart{z.id, w.id},
               Apart{x.id, missing}};
    EXPECT_EQ(clashes(e), QList<Apart>{xy});
    EXPECT_EQ(clashingGuests(e), (QSet<QUuid>{x.id, y.id}));
    EXPECT_EQ(clashingTables(e), QSet<QUuid>{t});
}

TEST_F(PairsTest, ClashAtATableThatNoLongerExistsAndByADeclinedGuest)
{
    // t names no table of the event at all; y has declined.
    e.guests[1].rsvp = Reply::Kind::no;
    e.apart = {Apart{y.id, x.id}};
    EXPECT_EQ(clashes(e).size(), 1);
    EXPECT_EQ(clashingTables(e), QSet<QUuid>{t});
}

TEST_F(PairsTest, FirstGuestWithAnIdIsTheOneLookedUp)
{
    Guest twin = x;
    twin.tableID = u;
    e.guests.append(twin);
    e.apart = {Apart{x.id, z.id}};
    EXPECT_TRUE(clashes(e).isEmpty());
    e.together = {Apart{x.id, y.id}};
    EXPECT_TRUE(splitPairs(e).isEmpty());
}

TEST_F(PairsTest, SplitPairsKeepsRepeatsAndSkipsUnseatedOrMissingMembers)
{
    const Apart xz{x.id, z.id};
    e.together = {xz, Apart{x.id, y.id}, Apart{z.id, w.id}, Apart{missing, x.id}, Apart{z.id, x.id},
                  xz};
    EXPECT_EQ(splitPairs(e), (QList<Apart>{xz, Apart{z.id, x.id}, xz}));
}

TEST_F(PairsTest, SplitGroupsCountsGroupsSeatedAtTwoOrMoreTables)
{
    const QUuid v = QUuid::createUuid();
    auto add = [&](const char* group, std::optional<QUuid> table) {
        Guest g;
        g.group = QString::fromUtf8(group);
        g.tableID = table;
        e.guests.append(g);
    };
    e.guests.clear();
    add("Smith", t);
    add("SMITH ", t);
    add("Smíth", std::nullopt);
    EXPECT_EQ(reference::splitGroups(e), 0);
    add("smith", u);
    add("Smith", v);
    EXPECT_EQ(reference::splitGroups(e), 1);
    add("Jones", t);
    add("", u);
    add("  ", v);
    EXPECT_EQ(reference::splitGroups(e), 1);
    add("jones", u);
    EXPECT_EQ(reference::splitGroups(e), 2);
}

TEST_F(PairsTest, HasApartInsideComparesIdsOnly)
{
    e.apart = {Apart{missing, y.id}};
    EXPECT_TRUE(reference::hasApartInside(e, {y.id, z.id, missing}));
    EXPECT_FALSE(reference::hasApartInside(e, {y.id, z.id}));
    EXPECT_FALSE(reference::hasApartInside(e, {}));
}

TEST_F(PairsTest, NoPairsNoFindings)
{
    EXPECT_TRUE(clashes(e).isEmpty());
    EXPECT_TRUE(clashingGuests(e).isEmpty());
    EXPECT_TRUE(clashingTables(e).isEmpty());
    EXPECT_TRUE(splitPairs(e).isEmpty());
    EXPECT_FALSE(reference::hasApartInside(e, {x.id, y.id, z.id, w.id}));
    EXPECT_FALSE(reference::conflicts(e, w.id, t));
    EXPECT_EQ(pairCounts(e), PairCounts{});
}

// The look-ups ask only the guests the pairs name; on plans full of the
// awkward cases (ids used twice, pairs of one guest, ids of no guest, both
// ways round, repeats, unseated members) they must give what the plain
// passes give, in the same order.
TEST(Pairs, LookUpsAgreeWithThePlainPasses)
{
    std::mt19937 random(20240611);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    for (int round = 0; round < 300; ++round) {
        Event e;
        const int tables = 1 + below(4);
        QList<QUuid> tableIds;
        for (int i = 0; i < tables; ++i)
            tableIds.append(QUuid::createUuid());
        QList<QUuid> ids;
        const int guests = below(12);
        for (int i = 0; i < guests; ++i) {
            Guest g;
            // Now and then a guest takes an id already in use.
            g.id = !ids.isEmpty() && below(6) == 0 ? ids.at(below(int(ids.size())))
                                                   : QUuid::createUuid();
            ids.append(g.id);
            if (below(4) != 0)
                g.tableID = tableIds.at(below(tables));
            e.guests.append(g);
        }
        ids.append(QUuid::createUuid()); // named by pairs, no guest
        auto somePairs = [&] {
            QList<Apart> pairs;
            const int n = below(8);
            for (int i = 0; i < n; ++i)
                pairs.append(Apart{ids.at(below(int(ids.size()))), ids.at(below(int(ids.size())))});
            return pairs;
        };
        e.apart = somePairs();
        e.together = somePairs();

        EXPECT_EQ(clashes(e), reference::clashes(e)) << round;
        EXPECT_EQ(clashingGuests(e), reference::clashingGuests(e)) << round;
        EXPECT_EQ(clashingTables(e), reference::clashingTables(e)) << round;
        EXPECT_EQ(splitPairs(e), reference::splitPairs(e)) << round;
        const PairCounts counts = pairCounts(e);
        EXPECT_EQ(counts.clashes, reference::clashes(e).size()) << round;
        EXPECT_EQ(counts.splitPairs, reference::splitPairs(e).size()) << round;
    }
}

} // namespace
} // namespace tovelin
