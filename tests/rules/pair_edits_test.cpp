// One pair at a time, as the guest row's menu edits them, and the event's
// choice about groups.

#include "rules/pair_edits.h"

#include <gtest/gtest.h>

namespace tovelin {
namespace {

struct Three
{
    Event e;
    QUuid ann, bob, cy;

    Three()
    {
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            Guest g;
            g.name = QString::fromLatin1(name);
            e.guests.append(g);
        }
        ann = e.guests[0].id;
        bob = e.guests[1].id;
        cy = e.guests[2].id;
    }
};

TEST(PairEdits, addAndRemoveWorkOnTheirOwnListInEitherOrder)
{
    for (const PairKind kind : kPairKinds) {
        SCOPED_TRACE(int(kind));
        Three t;
        EXPECT_TRUE(addPair(t.e, kind, t.ann, t.bob, kMustStrength));
        // The same two in the other order, a guest with themselves, and a
        // guest the event does not hold are no new pairs.
        EXPECT_FALSE(addPair(t.e, kind, t.bob, t.ann));
        EXPECT_FALSE(addPair(t.e, kind, t.cy, t.cy));
        EXPECT_FALSE(addPair(t.e, kind, t.cy, QUuid::createUuid()));
        EXPECT_TRUE(addPair(t.e, kind, t.cy, t.ann));
        // Only sit-together pairs carry a strength.
        const QString strength = kind == PairKind::together ? kMustStrength : QString();
        EXPECT_EQ(pairList(t.e, kind),
                  QList<Apart>({Apart(t.ann, t.bob, strength), Apart(t.cy, t.ann)}));
        for (const PairKind other : kPairKinds) {
            if (other != kind) {
                EXPECT_TRUE(pairList(t.e, other).isEmpty());
            }
        }

        // A stored duplicate in the other order goes with the pair.
        pairList(t.e, kind).append(Apart(t.bob, t.ann));
        removePair(t.e, kind, t.bob, t.ann);
        EXPECT_EQ(pairList(t.e, kind), QList<Apart>({Apart(t.cy, t.ann)}));
        EXPECT_TRUE(hasPair(t.e, kind, t.ann, t.cy));
        EXPECT_FALSE(hasPair(t.e, kind, t.ann, t.bob));
    }
}

TEST(PairEdits, strengthChangesOnlyWhatItMeans)
{
    struct Case
    {
        QString stored;
        bool must;
        QString expected;
    };
    const Case cases[] = {
        {QString(), true, kMustStrength},
        {QString(), false, QString()}, // already a wish: the file stays as it was
        {kWouldLikeStrength, false, kWouldLikeStrength},
        {kMustStrength, false, kWouldLikeStrength},
        {kMustStrength, true, kMustStrength},
        {QStringLiteral("someday"), false, QStringLiteral("someday")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + (c.must ? " → must" : " → would like"));
        Three t;
        t.e.together = {Apart(t.ann, t.bob, c.stored), Apart(t.ann, t.cy, c.stored)};
        setPairStrength(t.e, t.bob, t.ann, c.must);
        EXPECT_EQ(t.e.together,
                  QList<Apart>({Apart(t.ann, t.bob, c.expected), Apart(t.ann, t.cy, c.stored)}));
    }
}

TEST(PairEdits, theGroupChoiceIsStoredOnlyOnceMade)
{
    Event e;
    setGroupsTogether(e, true);
    EXPECT_FALSE(e.groupsTogether.has_value());
    setGroupsTogether(e, false);
    EXPECT_EQ(e.groupsTogether, std::optional<bool>(false));
    EXPECT_FALSE(e.keepsGroupsTogether());
    setGroupsTogether(e, true);
    EXPECT_EQ(e.groupsTogether, std::optional<bool>(true));
    EXPECT_TRUE(e.keepsGroupsTogether());
}

} // namespace
} // namespace tovelin
