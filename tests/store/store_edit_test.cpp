/*
 * Checks that each edit to the Store (add, change, rename, delete) becomes one undoable step that
 * is saved straight away, and that the selection follows those steps. Each test opens a fresh
 * store over the fixture's path, builds events through addEvents, then compares the live list, the
 * write count, the saved file and the stored selection. The selection is kept in the fixture's
 * settings under kSelectionKey, and the history is checked through undoDepth and redoDepth.
 */
#include "store_fixture.h"

#include "model/records.h"

#include <QPointF>
#include <QSignalSpy>

namespace tovelin::testing {
namespace {

// Settings key where the selection is expected to live; it has no text whenever nothing is
// selected.
const QString kSelectionKey = QStringLiteral("currentEvent");

// The store is opened in SetUp, so every test starts from whatever file the fixture provides, with
// an empty history.
class StoreEditTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        store = open();
    }

    /// Adds events named as given and returns their ids.
    QList<QUuid> addEvents(const QStringList& names)
    {
        QList<QUuid> ids;
        for (const QString& name : names) {
            // Each add selects the new event and counts as one step, so addEvents({"A", "B"})
            // leaves undoDepth at 2 and B selected.
            store->addEvent(name);
            ids.append(*store->currentID());
        }
        return ids;
    }

    // Indexes the live list, which keeps events in the order they were added.
    const Event& eventAt(qsizetype i) const { return store->events().at(i); }

    /// Saving happened after the last step: the file holds the live list.
    void expectSaved() const { EXPECT_TRUE(sameEvents(onDisk(), store->events())); }

    std::unique_ptr<Store> store;
};

// Two adds plus this change give undoDepth 3; the change costs exactly one write and one changed
// signal, and only the selected event is touched.
TEST_F(StoreEditTest, ChangeEditsTheSelectedEventAsOneSavedStep)
{
    const auto ids = addEvents({"A", "B"});
    store->setCurrentID(ids[0]);
    const int writes = files->writes;
    QSignalSpy spy(store.get(), &Store::changed);

    store->change([](Event& e) { e.venue = QStringLiteral("Orangery"); });
    EXPECT_EQ(eventAt(0).venue, QStringLiteral("Orangery"));
    EXPECT_TRUE(eventAt(1).venue.isEmpty());
    EXPECT_EQ(store->undoDepth(), 3);
    EXPECT_EQ(files->writes, writes + 1);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(store->currentID(), ids[0]);
    expectSaved();
}

// Here undoDepth 1 is the add alone; with no selection, or a selection naming no event, the lambda
// never runs and no step or write follows.
TEST_F(StoreEditTest, ChangeWithoutSelectionDoesNothing)
{
    addEvents({"A"});
    store->setCurrentID(std::nullopt);
    EXPECT_FALSE(settings->text(kSelectionKey));
    const int writes = files->writes;
    bool called = false;
    store->change([&](Event& e) {
        called = true;
        e.venue = QStringLiteral("x");
    });
    EXPECT_FALSE(called);
    EXPECT_EQ(store->undoDepth(), 1);
    EXPECT_EQ(files->writes, writes);

    // A selection that names no event is the same as none.
    store->setCurrentID(QUuid::createUuid());
    store->change([](Event& e) { e.venue = QStringLiteral("x"); });
    EXPECT_EQ(store->undoDepth(), 1);
    EXPECT_FALSE(store->current());
}

// After the undo the venue is empty again, so each of these edits leaves the event equal to what
// it was; because none becomes a step, the pending redo survives.
TEST_F(StoreEditTest, AnUnchangedEditMakesNoStepNoSaveAndKeepsRedo)
{
    addEvents({"A"});
    store->change([](Event& e) { e.venue = QStringLiteral("Hall"); });
    store->undo();
    ASSERT_TRUE(store->canRedo());
    const int writes = files->writes;
    const QByteArray bytes = fileBytes();
    QSignalSpy spy(store.get(), &Store::changed);

    store->change([](Event& e) { e.venue = QString(); });
    store->change([](Event& e) { e.name = QStringLiteral("A"); });
    // Canonically equivalent text is the same text.
    store->change([](Event& e) { e.venue = QStringLiteral(""); });

    EXPECT_TRUE(store->canRedo());
    EXPECT_EQ(store->undoDepth(), 1);
    EXPECT_EQ(files->writes, writes);
    EXPECT_EQ(fileBytes(), bytes);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(StoreEditTest, CanonicallyEquivalentNamesMakeNoStep)
{
    // U+00E9 and "e" plus U+0301 are canonically equal, so the store compares names in a
    // normalized form and the depth stays at the single add.
    addEvents({QStringLiteral("Caf\u00e9")});
    store->change([](Event& e) { e.name = QStringLiteral("Cafe\u0301"); });
    EXPECT_EQ(store->undoDepth(), 1);
}

// One add plus 200 changes makes 201 steps; at the cap of 200 the add is dropped, so undoing
// everything still leaves the event, with its venue empty.
TEST_F(StoreEditTest, HistoryKeepsTheLatestTwoHundredSteps)
{
    // Saves go to files->written here, and the last one is decoded later to check it against the
    // live list.
    files->toMemory = true;
    addEvents({"A"});
    for (int i = 1; i <= 200; ++i)
        store->change([i](Event& e) { e.venue = QString::number(i); });
    EXPECT_EQ(store->undoDepth(), 200);

    int undone = 0;
    while (store->canUndo()) {
        store->undo();
        ++undone;
    }
    EXPECT_EQ(undone, 200);
    // The oldest step (adding the event) fell off; its result stays.
    ASSERT_EQ(store->events().size(), 1);
    EXPECT_TRUE(eventAt(0).venue.isEmpty());
    EXPECT_EQ(store->redoDepth(), 200);
    EXPECT_TRUE(sameEvents(*PlanFile::decode(files->written).events, store->events()));
    const int writes = files->writes;
    // With the history empty, undo changes nothing and writes nothing.
    store->undo();
    EXPECT_EQ(store->events().size(), 1);
    EXPECT_EQ(files->writes, writes);

    store->redo();
    EXPECT_EQ(eventAt(0).venue, QStringLiteral("1"));
    // Redo moves steps across, so the two depths still sum to 200.
    EXPECT_EQ(store->undoDepth() + store->redoDepth(), 200);
}

// Undo and redo select the event their step changed (ids[0]), overriding the selection made in
// between, and store that choice in settings.
TEST_F(StoreEditTest, UndoAndRedoSaveAndSelectTheEventTheStepChanged)
{
    const auto ids = addEvents({"A", "B", "C"});
    store->setCurrentID(ids[0]);
    store->change([](Event& e) { e.venue = QStringLiteral("Barn"); });
    store->setCurrentID(ids[1]);
    EXPECT_EQ(settings->text(kSelectionKey), idText(ids[1]));

    store->undo();
    EXPECT_EQ(store->currentID(), ids[0]);
    EXPECT_EQ(settings->text(kSelectionKey), idText(ids[0]));
    EXPECT_TRUE(eventAt(0).venue.isEmpty());
    expectSaved();

    store->setCurrentID(ids[2]);
    store->redo();
    EXPECT_EQ(store->currentID(), ids[0]);
    EXPECT_EQ(eventAt(0).venue, QStringLiteral("Barn"));
    expectSaved();
}

// Deleting the selected middle event selects the first; undo puts it back at index 1 and selects
// it again.
TEST_F(StoreEditTest, DeletingTheSelectedEventSelectsTheFirstAndUndoBringsItBack)
{
    const auto ids = addEvents({"A", "B", "C"});
    store->setCurrentID(ids[1]);
    store->deleteEvent(ids[1]);
    EXPECT_EQ(store->events().size(), 2);
    EXPECT_EQ(store->currentID(), ids[0]);
    expectSaved();

    store->undo();
    ASSERT_EQ(store->events().size(), 3);
    EXPECT_EQ(eventAt(1).id, ids[1]);
    EXPECT_EQ(store->currentID(), ids[1]);
    expectSaved();
}

// B stays selected after A is deleted; deleting an unknown id adds no step.
TEST_F(StoreEditTest, DeletingAnotherEventKeepsTheSelection)
{
    const auto ids = addEvents({"A", "B"});
    store->deleteEvent(ids[0]);
    EXPECT_EQ(store->currentID(), ids[1]);

    const int steps = store->undoDepth();
    store->deleteEvent(QUuid::createUuid());
    EXPECT_EQ(store->undoDepth(), steps);
}

TEST_F(StoreEditTest, DeletingTheLastEventLeavesNothingSelected)
{
    const auto ids = addEvents({"Only"});
    store->deleteEvent(ids[0]);
    EXPECT_FALSE(store->currentID());
    EXPECT_FALSE(settings->text(kSelectionKey));
    EXPECT_TRUE(onDisk().isEmpty());
}

TEST_F(StoreEditTest, UndoingAnAddKeepsASurvivingSelectionOrFallsBackToTheFirst)
{
    const auto ids = addEvents({"A", "B", "C"});
    // C is selected; undoing its addition removes it, so A becomes selected.
    store->undo();
    EXPECT_EQ(store->events().size(), 2);
    EXPECT_EQ(store->currentID(), ids[0]);

    // Redo adds C back, and the event that appeared is selected.
    store->redo();
    EXPECT_EQ(store->currentID(), ids[2]);

    store->setCurrentID(ids[1]);
    store->undo();
    EXPECT_EQ(store->currentID(), ids[1]);
}

// Undoing the only add empties the list, clears the stored selection and saves an empty list.
TEST_F(StoreEditTest, UndoingEverythingLeavesNothingSelected)
{
    addEvents({"A"});
    store->undo();
    EXPECT_TRUE(store->events().isEmpty());
    EXPECT_FALSE(store->currentID());
    EXPECT_FALSE(settings->text(kSelectionKey));
    EXPECT_TRUE(onDisk().isEmpty());
}

// Two undos leave two redo steps; the new step discards both, so the later redo is a no-op and the
// venue stays "3".
TEST_F(StoreEditTest, ANewStepAfterUndoEmptiesRedo)
{
    addEvents({"A"});
    store->change([](Event& e) { e.venue = QStringLiteral("1"); });
    store->change([](Event& e) { e.venue = QStringLiteral("2"); });
    store->undo();
    store->undo();
    EXPECT_EQ(store->redoDepth(), 2);
    store->change([](Event& e) { e.venue = QStringLiteral("3"); });
    EXPECT_FALSE(store->canRedo());
    store->redo();
    EXPECT_EQ(eventAt(0).venue, QStringLiteral("3"));
}

// The first undo restoring "Ann" shows that the stored step was not changed when guests[0] was
// renamed later.
TEST_F(StoreEditTest, SnapshotsAreNotTouchedByLaterEdits)
{
    addEvents({"A"});
    store->change([](Event& e) {
        Guest g;
        g.name = QStringLiteral("Ann");
        e.guests.append(g);
    });
    store->change([](Event& e) { e.guests[0].name = QStringLiteral("Anna"); });
    store->undo();
    EXPECT_EQ(eventAt(0).guests.at(0).name, QStringLiteral("Ann"));
    store->undo();
    EXPECT_TRUE(eventAt(0).guests.isEmpty());
    store->redo();
    store->redo();
    EXPECT_EQ(eventAt(0).guests.at(0).name, QStringLiteral("Anna"));
}

// A blank name becomes "New event"; the tables are spaced 220 apart, starting at x 130, four to a
// row (130, 350, 570, 790), and the fifth starts a second row at y 360.
TEST_F(StoreEditTest, AddEventMakesFiveTablesInFourColumns)
{
    QSignalSpy spy(store.get(), &Store::changed);
    store->addEvent(QStringLiteral("  "));
    EXPECT_EQ(spy.count(), 1);
    ASSERT_EQ(store->events().size(), 1);
    const Event& e = eventAt(0);
    EXPECT_EQ(e.name, QStringLiteral("New event"));
    EXPECT_EQ(store->currentID(), e.id);
    EXPECT_EQ(settings->text(kSelectionKey), idText(e.id));
    const QList<QPointF> places{{130, 130}, {350, 130}, {570, 130}, {790, 130}, {130, 360}};
    ASSERT_EQ(e.tables.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const SeatTable& t = e.tables.at(i);
        EXPECT_EQ(t.name, QStringLiteral("Table %1").arg(i + 1));
        EXPECT_EQ(t.seats, 8);
        EXPECT_TRUE(t.round);
        EXPECT_FALSE(t.reserved);
        EXPECT_FALSE(t.shape);
        EXPECT_EQ(QPointF(t.x, t.y), places.at(i)) << i;
    }
    EXPECT_TRUE(e.guests.isEmpty());
    expectSaved();
}

// Spaces, tabs and newlines are trimmed, the event is appended at the end, and undo removes only
// that add.
TEST_F(StoreEditTest, AddEventTrimsTheNameAndAppends)
{
    const auto ids = addEvents({"First", " \t Garden party\n"});
    EXPECT_EQ(eventAt(1).name, QStringLiteral("Garden party"));
    EXPECT_EQ(eventAt(1).id, ids[1]);
    store->undo();
    EXPECT_EQ(store->events().size(), 1);
}

// Renaming does not move the selection; blank names, a name that trims to the current one and an
// unknown id all leave the depth and the write count unchanged.
TEST_F(StoreEditTest, RenameTrimsAndRefusesBlankNames)
{
    const auto ids = addEvents({"A", "B"});
    store->rename(ids[0], QStringLiteral("  Summer gala \n"));
    EXPECT_EQ(eventAt(0).name, QStringLiteral("Summer gala"));
    EXPECT_EQ(store->currentID(), ids[1]);
    expectSaved();

    const int steps = store->undoDepth();
    const int writes = files->writes;
    for (const QString& name : {QString(), QStringLiteral("   "), QStringLiteral("\n\t ")}) {
        store->rename(ids[0], name);
        EXPECT_EQ(eventAt(0).name, QStringLiteral("Summer gala"));
    }
    store->rename(ids[0], QStringLiteral("Summer gala "));
    store->rename(QUuid::createUuid(), QStringLiteral("Nobody"));
    EXPECT_EQ(store->undoDepth(), steps);
    EXPECT_EQ(files->writes, writes);
}

// Each selection change is stored and emits changed, but undoDepth stays at the two adds.
TEST_F(StoreEditTest, SettingTheSelectionSavesItAndNotifies)
{
    const auto ids = addEvents({"A", "B"});
    QSignalSpy spy(store.get(), &Store::changed);
    store->setCurrentID(ids[0]);
    EXPECT_EQ(settings->text(kSelectionKey), idText(ids[0]));
    EXPECT_EQ(spy.count(), 1);
    store->setCurrentID(std::nullopt);
    EXPECT_FALSE(settings->text(kSelectionKey));
    EXPECT_EQ(spy.count(), 2);
    // Selecting is no step.
    EXPECT_EQ(store->undoDepth(), 2);
}

// After the restart the selection comes back from settings and the venue from the file, while the
// history starts empty.
TEST_F(StoreEditTest, EditsSurviveARestart)
{
    const auto ids = addEvents({"A", "B"});
    store->change([](Event& e) { e.venue = QStringLiteral("Lakeside"); });
    store.reset();
    auto again = open();
    ASSERT_EQ(again->events().size(), 2);
    EXPECT_EQ(again->currentID(), ids[1]);
    EXPECT_EQ(again->current()->venue, QStringLiteral("Lakeside"));
    EXPECT_FALSE(again->canUndo());
}

} // namespace
} // namespace tovelin::testing
