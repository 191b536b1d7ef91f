// Plan ▸ Improve Seating through the real window: the search runs off the
// window's thread, its best plan goes in as one undoable step, Stop keeps a
// plan that breaks no rule, and whatever the planner changed meanwhile is
// never overwritten.

#include "actions_fixture.h"

#include "rules/improve_message.h"
#include "rules/score.h"
#include "ui/actions/improve_seating_dialog.h"
#include "ui/actions/improve_seating_flow.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

#include <functional>
#include <utility>

namespace tovelin::testing {
namespace {

/// Long enough that only Stop (or the test's end) ends the search.
constexpr double kForever = 600;

class ImproveSeating : public ActionsTest
{
protected:
    ImproveSeatingFlow& flow() const { return actions().improveSeating(); }

    /// Two tables of five and two households of four, each split half and
    /// half over the tables, partners at different tables, and a pair kept
    /// apart: a plan that is easy to better and a rule the search must keep. With latecomers, more
    /// than the free chairs take, no plan is faultless, so the search runs all its time.
    void makeSplitHouseholds(bool latecomers = false)
    {
        SeatTable one = tableAt(100, 5), two = tableAt(500, 5);
        one.name = QStringLiteral("Table 1");
        two.name = QStringLiteral("Table 2");
        QList<Guest> list;
        for (int i = 0; i < 8; ++i) {
            Guest g;
            g.name = QStringLiteral("%1 %2").arg(i % 2 ? "Smith" : "Jones").arg(i);
            g.group = i % 2 ? QStringLiteral("Smith") : QStringLiteral("Jones");
            g.tableID = i < 4 ? one.id : two.id;
            g.seat = i % 4 + 1;
            list.append(g);
        }
        for (int i = 0; latecomers && i < 3; ++i) {
            Guest late;
            late.name = QStringLiteral("Late Comer %1").arg(i + 1);
            list.append(late);
        }
        makeEvent("Gala", {one, two}, list);
        store().change([](Event& e) {
            // A Jones and a Smith who must never share a table; they do not
            // now, and the better plan keeps them apart.
            e.apart.append(Apart(e.guests.at(0).id, e.guests.at(5).id));
            e.nextTo.append(Apart(e.guests.at(0).id, e.guests.at(4).id));
        });
    }

    /// Waits until the search has ended and its outcome is shown.
    void finishSearch()
    {
        QSignalSpy ended(&flow(), &ImproveSeatingFlow::finished);
        if (flow().running()) {
            ASSERT_TRUE(ended.wait(60000)) << "the search did not end";
        }
        settle();
        ASSERT_FALSE(flow().running());
    }

    QString outcome() const { return flow().dialog() ? flow().dialog()->status()->text() : ""; }

    /// Every rule a plan must keep, whatever the search did.
    static void expectRulesKept(const Event& before, const Event& after)
    {
        QHash<QUuid, qint64> seats;
        for (const SeatTable& t : after.tables)
            seats.insert(t.id, t.seats);
        QSet<std::pair<QUuid, qint64>> taken;
        QHash<QUuid, QUuid> tableOf;
        for (const Guest& g : after.guests) {
            if (!g.tableID)
                continue;
            ASSERT_TRUE(seats.contains(*g.tableID)) << g.name.toStdString();
            tableOf.insert(g.id, *g.tableID);
            if (g.seat) {
                EXPECT_GE(*g.seat, 1) << g.name.toStdString();
                EXPECT_LE(*g.seat, seats.value(*g.tableID)) << g.name.toStdString();
                EXPECT_FALSE(taken.contains({*g.tableID, *g.seat})) << g.name.toStdString();
                taken.insert({*g.tableID, *g.seat});
            }
        }
        for (const Apart& pair : after.apart) {
            if (tableOf.contains(pair.a) && tableOf.contains(pair.b)) {
                EXPECT_NE(tableOf.value(pair.a), tableOf.value(pair.b));
            }
        }
        ASSERT_EQ(after.guests.size(), before.guests.size());
        for (qsizetype i = 0; i < before.guests.size(); ++i) {
            const Guest &was = before.guests.at(i), &is = after.guests.at(i);
            EXPECT_EQ(is.id, was.id);
            EXPECT_EQ(is.name, was.name);
            if (was.locked) {
                EXPECT_EQ(is.tableID, was.tableID) << was.name.toStdString();
                EXPECT_EQ(is.seat, was.seat) << was.name.toStdString();
            }
        }
    }

    static qint64 guestsMoved(const Event& before, const Event& after)
    {
        qint64 moved = 0;
        for (qsizetype i = 0; i < before.guests.size(); ++i) {
            const Guest &was = before.guests.at(i), &is = after.guests.at(i);
            moved += was.tableID != is.tableID || was.seat != is.seat;
        }
        return moved;
    }
};

TEST_F(ImproveSeating, TheMenuListsItAfterSeatEveryoneWithAName)
{
    TovelinApp& app = startScripted();
    auto* plan = app.window().menuBar()->findChild<QMenu*>("planMenu");
    ASSERT_NE(plan, nullptr);
    const QList<QAction*> entries = plan->actions();
    const qsizetype at = entries.indexOf(actions().seatEveryoneAction());
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 2, entries.size());
    EXPECT_EQ(entries.at(at + 1), flow().action());
    EXPECT_EQ(entries.at(at + 1)->text(), "Improve Seating");
    EXPECT_EQ(entries.at(at + 2)->text(), "Seat Newcomers");
}

// The better plan goes in as one step: undo gives back the plan exactly as
// it was, redo the better one; the message counts the guests who moved and
// gives both scores.
TEST_F(ImproveSeating, TheBetterPlanIsOneUndoableStepAndTheMessageSaysWhatChanged)
{
    startScripted();
    flow().setSeconds(0.5, 0.5);
    makeSplitHouseholds();
    const Event before = *store().current();
    const qsizetype depth = store().undoDepth();

    flow().action()->trigger();
    ASSERT_TRUE(flow().running());
    // The search is off the window's thread: the entry waits for it.
    EXPECT_FALSE(flow().action()->isEnabled());
    ASSERT_NE(flow().dialog(), nullptr);
    EXPECT_TRUE(flow().dialog()->isVisible());
    EXPECT_FALSE(flow().dialog()->isModal());
    finishSearch();

    const Event after = *store().current();
    ASSERT_NE(after, before);
    EXPECT_EQ(store().undoDepth(), depth + 1);
    expectRulesKept(before, after);
    const int scoreBefore = scoreSeating(before).value();
    const int scoreAfter = scoreSeating(after).value();
    EXPECT_GT(scoreAfter, scoreBefore);
    EXPECT_EQ(outcome(), improveMessage(guestsMoved(before, after), scoreBefore, scoreAfter));
    EXPECT_TRUE(outcome().startsWith("Moved ")) << outcome().toStdString();
    EXPECT_TRUE(flow().action()->isEnabled());
    EXPECT_TRUE(flow().dialog()->searchLongerButton()->isVisible());
    EXPECT_FALSE(flow().dialog()->stopButton()->isVisible());

    actions().undoAction()->trigger();
    EXPECT_EQ(*store().current(), before);
    actions().redoAction()->trigger();
    EXPECT_EQ(*store().current(), after);
}

// English has no translation file to choose the plural from.
TEST_F(ImproveSeating, TheMessageCountsGuestsInEnglishAsWell)
{
    EXPECT_EQ(improveMessage(12, 71, 94), "Moved 12 guests; score 71 → 94");
    EXPECT_EQ(improveMessage(1, 90, 92), "Moved 1 guest; score 90 → 92");
}

// A plan with nothing to better stays as it is, with no step to undo.
TEST_F(ImproveSeating, NothingBetterLeavesThePlanAndTheHistoryAlone)
{
    startScripted();
    flow().setSeconds(0.3, 0.3);
    SeatTable one = tableAt(100, 4);
    QList<Guest> household = guests(2);
    for (qsizetype i = 0; i < household.size(); ++i) {
        household[i].group = QStringLiteral("Lee");
        household[i].tableID = one.id;
        household[i].seat = i + 1;
    }
    makeEvent("Gala", {one}, household);
    const Event before = *store().current();
    const qsizetype depth = store().undoDepth();

    flow().action()->trigger();
    finishSearch();

    EXPECT_EQ(*store().current(), before);
    EXPECT_EQ(store().undoDepth(), depth);
    EXPECT_EQ(outcome(), ImproveSeatingFlow::noBetterMessage(scoreSeating(before).value()));
}

struct StopCase
{
    const char* name;
    std::function<void(ImproveSeatingDialog&)> stop;
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImproveStop : public ImproveSeating, public ::testing::WithParamInterface<StopCase>
{
};

// Stopping ends a long search at once and keeps the best plan found so far,
// which still keeps every rule; the dialog stays to say what came of it.
TEST_P(ImproveStop, KeepsTheBestPlanFoundSoFar)
{
    startScripted();
    flow().setSeconds(kForever, kForever);
    makeSplitHouseholds(true);
    store().change([](Event& e) { e.guests[1].locked = true; });
    const Event before = *store().current();
    const qsizetype depth = store().undoDepth();

    flow().action()->trigger();
    QTest::qWait(300);
    ASSERT_TRUE(flow().running());
    ImproveSeatingDialog* dialog = flow().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->stopButton()->isVisible());
    EXPECT_FALSE(dialog->closeButton()->isVisible());
    GetParam().stop(*dialog);
    finishSearch();

    const Event after = *store().current();
    expectRulesKept(before, after);
    EXPECT_LE(store().undoDepth(), depth + 1);
    EXPECT_GE(scoreSeating(after).value(), scoreSeating(before).value());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->closeButton()->isVisible());
    EXPECT_FALSE(outcome().isEmpty());
    if (after != before) {
        EXPECT_EQ(outcome(),
                  improveMessage(guestsMoved(before, after), scoreSeating(before).value(),
                                 scoreSeating(after).value()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ImproveStop,
    ::testing::Values(
        StopCase{
            "StopButton",
            [](ImproveSeatingDialog& d) { QTest::mouseClick(d.stopButton(), Qt::LeftButton); }},
        StopCase{"EscapeKey", [](ImproveSeatingDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        StopCase{"ClosingTheDialog", [](ImproveSeatingDialog& d) { d.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct MeanwhileCase
{
    const char* name;
    /// What the planner does while the search runs.
    std::function<void(Store&)> act;
    QString message;
};

void PrintTo(const MeanwhileCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImproveMeanwhile : public ImproveSeating, public ::testing::WithParamInterface<MeanwhileCase>
{
};

// The window stays usable during the search; what the planner changes
// meanwhile stands, and the search's plan, made for the event as it was,
// is not put over it.
TEST_P(ImproveMeanwhile, LeavesThePlannersChangesAsTheyAre)
{
    startScripted();
    flow().setSeconds(kForever, kForever);
    makeSplitHouseholds(true);

    flow().action()->trigger();
    QTest::qWait(100);
    ASSERT_TRUE(flow().running());
    GetParam().act(store());
    const QList<Event> meanwhile = store().events();
    const std::optional<QUuid> selected = store().currentID();
    const qsizetype depth = store().undoDepth();
    flow().stop();
    finishSearch();

    EXPECT_TRUE(sameEvents(store().events(), meanwhile));
    EXPECT_EQ(store().currentID(), selected);
    EXPECT_EQ(store().undoDepth(), depth);
    EXPECT_EQ(outcome(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ImproveMeanwhile,
    ::testing::Values(MeanwhileCase{"GuestUnseated",
                                    [](Store& s) {
                                        s.change([](Event& e) {
                                            e.guests[0].tableID.reset();
                                            e.guests[0].seat.reset();
                                        });
                                    },
                                    ImproveSeatingFlow::editedMeanwhileMessage()},
                      MeanwhileCase{"GuestRenamed",
                                    [](Store& s) {
                                        s.change([](Event& e) { e.guests[5].name = "Renamed"; });
                                    },
                                    ImproveSeatingFlow::editedMeanwhileMessage()},
                      MeanwhileCase{"AnotherEventSelected", [](Store& s) { s.addEvent("Brunch"); },
                                    ImproveSeatingFlow::otherEventMessage()}),
    [](const auto& info) { return std::string(info.param.name); });

// "Search Longer" searches again from the plan as it now is, and Stop ends
// that search as it ends the first.
TEST_F(ImproveSeating, SearchLongerStartsAgainFromThePlanAsItIs)
{
    startScripted();
    flow().setSeconds(0.3, kForever);
    makeSplitHouseholds(true);
    flow().action()->trigger();
    finishSearch();
    const Event first = *store().current();
    ImproveSeatingDialog* dialog = flow().dialog();
    ASSERT_TRUE(dialog->searchLongerButton()->isVisible());

    QTest::mouseClick(dialog->searchLongerButton(), Qt::LeftButton);
    ASSERT_TRUE(flow().running());
    EXPECT_TRUE(dialog->stopButton()->isVisible());
    EXPECT_FALSE(dialog->searchLongerButton()->isVisible());
    QTest::qWait(200);
    QTest::mouseClick(dialog->stopButton(), Qt::LeftButton);
    finishSearch();

    const Event second = *store().current();
    expectRulesKept(first, second);
    EXPECT_GE(scoreSeating(second).value(), scoreSeating(first).value());
    EXPECT_TRUE(dialog->closeButton()->isVisible());
}

// Quitting in the middle of a search ends it: nothing outlives the window,
// and the plans file keeps the plan as it was.
TEST_F(ImproveSeating, QuittingDuringASearchEndsIt)
{
    startScripted();
    flow().setSeconds(kForever, kForever);
    makeSplitHouseholds(true);
    const QList<Event> before = store().events();
    flow().action()->trigger();
    QTest::qWait(100);
    ASSERT_TRUE(flow().running());

    app_.reset();
    settle();

    Store reopened(plansFile(), settings_);
    EXPECT_TRUE(sameEvents(reopened.events(), before));
}

struct EnableCase
{
    const char* name;
    int tables;
    int guests;
    bool enabled;
};

void PrintTo(const EnableCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImproveEnablement : public ImproveSeating, public ::testing::WithParamInterface<EnableCase>
{
};

TEST_P(ImproveEnablement, NeedsGuestsAndTables)
{
    startScripted();
    EXPECT_FALSE(flow().action()->isEnabled());
    QList<SeatTable> tables;
    for (int i = 0; i < GetParam().tables; ++i)
        tables.append(tableAt(100 + 300 * i));
    makeEvent("Gala", tables, guests(GetParam().guests));
    EXPECT_EQ(flow().action()->isEnabled(), GetParam().enabled);
    // A disabled entry's slot does nothing either.
    if (!GetParam().enabled) {
        flow().start(1);
        EXPECT_FALSE(flow().running());
        EXPECT_EQ(flow().dialog(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, ImproveEnablement,
                         ::testing::Values(EnableCase{"Empty", 0, 0, false},
                                           EnableCase{"OnlyTables", 2, 0, false},
                                           EnableCase{"OnlyGuests", 0, 3, false},
                                           EnableCase{"Both", 1, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImproveSeating, EveryControlOfTheDialogHasAnAccessibleName)
{
    startScripted();
    flow().setSeconds(kForever, kForever);
    makeSplitHouseholds(true);
    flow().action()->trigger();
    ImproveSeatingDialog* dialog = flow().dialog();
    ASSERT_NE(dialog, nullptr);
    for (QWidget* w :
         std::initializer_list<QWidget*>{dialog, dialog->bar(), dialog->stopButton(),
                                         dialog->searchLongerButton(), dialog->closeButton()}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
    flow().stop();
    finishSearch();
}

} // namespace
} // namespace tovelin::testing
