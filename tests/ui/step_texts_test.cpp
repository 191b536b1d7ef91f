// The words for a step of the plan, found from the event before and after
// it: what undo names and what a screen reader hears when it is done.

#include "rules/edits.h"
#include "rules/seating.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/common/announce.h"
#include "ui/common/step_texts.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tovelin::testing {
namespace {

/// Two tables of four, Ada on chair 1 of Table 1, Grace not seated, and a
/// stage.
Event party()
{
    // Built fresh on each call, so every test case edits its own copy.
    Event e;
    e.name = QStringLiteral("Party");
    // The tables stand at x 200 and 400.
    for (int i = 1; i <= 2; ++i) {
        SeatTable t;
        t.name = QStringLiteral("Table %1").arg(i);
        t.seats = 4;
        t.x = 200.0 * i;
        e.tables.append(t);
    }
    for (const char* name : {"Ada Lovelace", "Grace Hopper"}) {
        Guest g;
        g.name = QString::fromUtf8(name);
        e.guests.append(g);
    }
    // The seat() rule picks the chair; the doc comment above states chair 1.
    seat(e, e.guests.at(0).id, e.tables.at(0).id);
    // The stage gives the "move item" case something to move.
    VenueItem stage;
    stage.kind = QStringLiteral("stage");
    stage.label = QStringLiteral("Stage");
    e.items.append(stage);
    return e;
}

// Each case has a test name (spaces become underscores), an edit applied to a copy of party(), and
// the expected undo name and spoken result. An empty result means nothing is said.
struct StepCase
{
    const char* what;
    std::function<void(Event&)> edit;
    const char* name;
    const char* result;
};

class StepTextsTest : public ::testing::TestWithParam<StepCase>
{
};

// Both texts are worked out from the two events alone; no record of the edit is passed in.
TEST_P(StepTextsTest, NameAndResult)
{
    const Event before = party();
    Event after = before;
    GetParam().edit(after);
    EXPECT_EQ(stepName(before, after), QString::fromUtf8(GetParam().name));
    EXPECT_EQ(stepResult(before, after), QString::fromUtf8(GetParam().result));
}

// A guest with only a name and no table.
Guest named(const char* name)
{
    Guest g;
    g.name = QString::fromUtf8(name);
    return g;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepTextsTest,
    ::testing::Values(
        StepCase{"seat", [](Event& e) { seat(e, e.guests[1].id, e.tables[1].id); },
                 "seat Grace Hopper", "Grace Hopper seated at Table 2, seat 1"},
        StepCase{"seatANameWithAPlaceholder",
                 [](Event& e) {
                     // A name is text, never a place for the seat number.
                     e.guests[1].name = QStringLiteral("Grace %1 Hopper");
                     // The result must keep "%1" as typed, and not swap in the seat number.
                     seat(e, e.guests[1].id, e.tables[1].id);
                 },
                 "seat Grace %1 Hopper", "Grace %1 Hopper seated at Table 2, seat 1"},
        StepCase{"unseat", [](Event& e) { unseat(e, e.guests[0].id); }, "unseat Ada Lovelace",
                 "Ada Lovelace no longer seated"},
        StepCase{"reseat",
                 [](Event& e) {
                     // Grace and Ada both end at Table 2. Only the count of guests is named, not
                     // their names.
                     seat(e, e.guests[1].id, e.tables[1].id);
                     unseat(e, e.guests[0].id);
                     seat(e, e.guests[0].id, e.tables[1].id);
                 },
                 "seat 2 guests", "2 guests seated"},
        StepCase{"add table", [](Event& e) { addTable(e, 8); }, "add Table 3", "Table 3 added"},
        // The guests it unseats follow from the table going.
        StepCase{"remove table", [](Event& e) { removeTable(e, e.tables[0].id); }, "remove Table 1",
                 "Table 1 removed"},
        StepCase{"move table", [](Event& e) { e.tables[0].y += 40; }, "move Table 1",
                 "Table 1 moved"},
        StepCase{"rename table", [](Event& e) { e.tables[0].name = QStringLiteral("Head"); },
                 "edit Head", ""},
        StepCase{"add guest", [](Event& e) { e.guests.append(named("Alan Turing")); },
                 "add Alan Turing", "Alan Turing added, not seated"},
        StepCase{"add seated guest",
                 [](Event& e) {
                     Guest g = named("Alan Turing");
                     g.tableID = e.tables[1].id;
                     g.seat = 2;
                     e.guests.append(g);
                 },
                 "add Alan Turing", "Alan Turing added, seated at Table 2"},
        StepCase{"edit guest", [](Event& e) { e.guests[1].meal = QStringLiteral("Fish"); },
                 "edit Grace Hopper", ""},
        StepCase{"move item", [](Event& e) { e.items[0].x += 10; }, "move Stage", "Stage moved"},
        StepCase{"anything else", [](Event& e) { e.venue = QStringLiteral("Barn"); }, "plan change",
                 ""}),
    [](const ::testing::TestParamInfo<StepCase>& info) {
        // Google Test allows only letters, digits and underscores in a parameter name, so spaces
        // are replaced.
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ')
                c = '_';
        }
        return name;
    });

// Holds what was announced. It is shared by the whole program, so the test clears it first.
QStringList heard;

// Fits the listener signature; the widget the text is spoken from is ignored.
void hear(QWidget*, const QString& text)
{
    heard.append(text);
}

TEST(StepAnnouncementTest, UndoAndRedoSayWhichStepTheyTook)
{
    heard.clear();
    // The earlier listener is kept and put back, so later tests hear nothing from this one.
    const AnnouncementListener before = listenToAnnouncements(hear);
    QWidget window;
    // A store with no plans file: edits stay in memory.
    Store store(std::nullopt, std::make_shared<MemorySettingsStore>());
    store.addEvent(QStringLiteral("Party"));
    // The party replaces the contents but keeps the id that addEvent gave, so the current event is
    // the same one.
    store.change([](Event& e) {
        const QUuid id = e.id;
        e = party();
        e.id = id;
    });
    ASSERT_TRUE(store.current());

    // A change announces its result text.
    changeAnnounced(store, &window, [](Event& e) { seat(e, e.guests[1].id, e.tables[1].id); });
    // Undo announces "Undone: " followed by the step's name.
    undoAnnounced(store, &window);
    EXPECT_FALSE(store.current()->guests.at(1).tableID);
    redoAnnounced(store, &window);
    EXPECT_TRUE(store.current()->guests.at(1).tableID);
    redoAnnounced(store, &window); // nothing left to redo: silence
    listenToAnnouncements(before);

    // Exactly three texts: the redo with nothing left to redo adds none.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("Grace Hopper seated at Table 2, seat 1"),
                                  QStringLiteral("Undone: seat Grace Hopper"),
                                  QStringLiteral("Redone: seat Grace Hopper")}));
}

} // namespace
} // namespace tovelin::testing
