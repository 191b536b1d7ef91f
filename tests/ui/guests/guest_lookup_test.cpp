// Looking a guest up to change it copies the shared guest list only when
// there is a guest to change: a plan's list is shared with the plans before
// the edit and with the undo steps, and a copy of a large one is the most
// expensive thing an edit can do.

#include "ui/guests/guest_lookup.h"

#include <gtest/gtest.h>

namespace tovelin::testing {
namespace {

Event withGuests(int n)
{
    Event e;
    for (int i = 0; i < n; ++i) {
        Guest g;
        g.name = QStringLiteral("Guest %1").arg(i);
        e.guests.append(g);
    }
    return e;
}

TEST(GuestLookup, SearchingDoesNotCopyTheSharedListAndFindingGivesTheEditedCopysGuest)
{
    const Event before = withGuests(50);
    Event edited = before;

    // No such guest: nothing to change, nothing copied.
    EXPECT_EQ(findGuest(edited, QUuid::createUuid()), nullptr);
    EXPECT_EQ(edited.guests.constData(), before.guests.constData());

    Guest* found = findGuest(edited, before.guests.at(30).id);
    ASSERT_NE(found, nullptr);
    found->arrived = true;
    EXPECT_TRUE(edited.guests.at(30).arrived);
    EXPECT_FALSE(before.guests.at(30).arrived) << "the plans before the edit stay as they were";
}

} // namespace
} // namespace tovelin::testing
