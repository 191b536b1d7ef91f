#include "rules/pairs.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(conflicts(e, w.id, t));
    EXPECT_FALSE(conflicts(e, w.id, u));
    // x's own table is no conflict unless someone there is paired with x.
    EXPECT_FALSE(conflicts(e, x.id, t));
    e.apart.append(Apart{y.id, x.id});
    EXPECT_TRUE(conflicts(e, x.id, t));
}

TEST_F(PairsTest, PairNamingOneGuestTwice)
{
    e.apart = {Apart{x.id, x.id}};
    EXPECT_FALSE(conflicts(e, x.id, t));
    EXPECT_TRUE(hasApartInside(e, {x.id}));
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
    EXPECT_EQ(splitGroups(e), 0);
    add("smith", u);
    add("Smith", v);
    EXPECT_EQ(splitGroups(e), 1);
    add("Jones", t);
    add("", u);
    add("  ", v);
    EXPECT_EQ(splitGroups(e), 1);
    add("jones", u);
    EXPECT_EQ(splitGroups(e), 2);
}

TEST_F(PairsTest, HasApartInsideComparesIdsOnly)
{
    e.apart = {Apart{missing, y.id}};
    EXPECT_TRUE(hasApartInside(e, {y.id, z.id, missing}));
    EXPECT_FALSE(hasApartInside(e, {y.id, z.id}));
    EXPECT_FALSE(hasApartInside(e, {}));
}

TEST_F(PairsTest, NoPairsNoFindings)
{
    EXPECT_TRUE(clashes(e).isEmpty());
    EXPECT_TRUE(clashingGuests(e).isEmpty());
    EXPECT_TRUE(clashingTables(e).isEmpty());
    EXPECT_TRUE(splitPairs(e).isEmpty());
    EXPECT_FALSE(hasApartInside(e, {x.id, y.id, z.id, w.id}));
    EXPECT_FALSE(conflicts(e, w.id, t));
}

} // namespace
} // namespace tovelin
