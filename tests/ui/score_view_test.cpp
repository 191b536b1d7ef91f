// The seating score view as the window offers it: from the Plan menu and
// the figures bar, its lines and faults, a click that selects a fault's
// guests in the guest list, the groups setting, and following the plan.

#include "ui/shell_fixture.h"

#include "ui/actions/score_view.h"
#include "ui/guests/guest_list_model.h"
#include "ui/guests/guest_list_view.h"
#include "ui/guests/guest_panel.h"
#include "ui/shell/summary_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>

// Google Test prints a value through a matching PrintTo overload. This one shows each QString in a
// failure message as quoted text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tovelin::testing {
namespace {

// Each test starts the real shell and builds one event. On it, every fault line of the score view
// has a known count, so the tests can compare exact rows.
class ScoreViewTest : public ShellTest
{
protected:
    // Ann and Cy, to be kept apart, share Table 1; Ann's household has Bob
    // at Table 2; Dee has no table.
    void SetUp() override
    {
        // start() shows the window and returns only after its first-show work, so the event below
        // is added to a settled shell.
        start();
        Store& store = app_->store();
        store.addEvent(QStringLiteral("Party"));
        // The tables and guests go in as one change, so the plan has the whole setup as a single
        // step.
        store.change([&](Event& e) {
            SeatTable one;
            one.name = QStringLiteral("Table 1");
            SeatTable two;
            two.name = QStringLiteral("Table 2");
            e.tables = {one, two};
            // Only a guest given a table gets a seat; Dee keeps neither. Each name is mapped to
            // the id its Guest carries, so later checks can turn selected ids back into names.
            const auto add = [&](const char* name, const char* group, const SeatTable* t,
                                 qint64 seat) {
                Guest g;
                g.name = QString::fromLatin1(name);
                g.group = QString::fromLatin1(group);
                if (t) {
                    g.tableID = t->id;
                    g.seat = seat;
                }
                e.guests.append(g);
                ids_.insert(g.name, g.id);
            };
            // Ann and Bob share the group Smith but sit at different tables, which gives the one
            // split household. Ann and Cy share Table 1, and Cy has no group.
            add("Ann", "Smith", &one, 1);
            add("Bob", "Smith", &two, 1);
            add("Cy", "", &one, 2);
            add("Dee", "", nullptr, 0);
            // With Ann and Cy both at Table 1, this pair makes the one keep-apart clash.
            e.apart = {Apart(ids_["Ann"], ids_["Cy"])};
        });
    }

    // The view is created by the app. A missing one is reported as a failure before it is
    // dereferenced.
    ScoreView& view()
    {
        ScoreView* v = app_->scoreView();
        EXPECT_NE(v, nullptr);
        return *v;
    }

    // Finds a top-level row by the text in its first column. It returns null, and records a
    // failure, when no row has that title.
    QTreeWidgetItem* line(const QString& title)
    {
        QTreeWidget* lines = view().lines();
        for (int i = 0; i < lines->topLevelItemCount(); ++i) {
            if (lines->topLevelItem(i)->text(0) == title)
                return lines->topLevelItem(i);
        }
        ADD_FAILURE() << "no line " << title.toStdString();
        return nullptr;
    }

    // Turns the guest list's selection back into names through ids_. A set is used, so a row
    // selected in several columns counts once. An id not in ids_ gives an empty name.
    QSet<QString> selectedInList()
    {
        auto* panel = qobject_cast<GuestPanel*>(app_->window().guestPanel());
        QSet<QString> names;
        for (const QModelIndex& i : panel->list()->selectionModel()->selectedIndexes()) {
            const QUuid id = i.data(GuestListModel::GuestIdRole).toUuid();
            names.insert(ids_.key(id));
        }
        return names;
    }

    // Guest name to guest id, filled in SetUp.
    QHash<QString, QUuid> ids_;
};

TEST_F(ScoreViewTest, OpensFromThePlanMenuAndListsEveryLineWithCountWeightAndPoints)
{
    app_->scoreAction()->trigger();
    // Lets the show and any deferred work run before visibility is checked.
    settle();
    ASSERT_TRUE(view().isVisible());
    EXPECT_FALSE(view().isModal());
    EXPECT_EQ(view().totalLabel()->text(), "Score 36 of 100 (penalty 158)");

    QTreeWidget* lines = view().lines();
    // The seven fault kinds are all listed, including those with a count of zero.
    ASSERT_EQ(lines->topLevelItemCount(), 7);
    QStringList rows;
    for (int i = 0; i < lines->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = lines->topLevelItem(i);
        QStringList children;
        for (int c = 0; c < top->childCount(); ++c)
            children << top->child(c)->text(0);
        // Each row becomes its four columns joined by "|", followed by its child faults when there
        // are any.
        rows << QStringList{top->text(0), top->text(1), top->text(2), top->text(3)}.join('|') +
                    (children.isEmpty() ? QString() : ": " + children.join("; "));
    }
    // Points are count times weight, for example 2 × 10 = 20 for the strangers. The nonzero ones
    // add up to 100 + 30 + 20 + 8 = 158, the penalty in the total label.
    EXPECT_EQ(rows,
              QStringList({"Keep-apart pairs at one table|1|100|100: Ann and Cy at Table 1",
                           "\"Must\" pairs at different tables|0|40|0",
                           "Partners not side by side|0|20|0", "Guests not seated|1|30|30: Dee",
                           "Guests who know nobody at their table|2|10|20: Ann at Table 1; "
                           "Cy at Table 1",
                           "Households split over tables|1|8|8: Smith: Ann (Table 1), Bob "
                           "(Table 2)",
                           "Unmet wishes|0|5|0"}));
    // Every control can be found by name.
    const QList<QWidget*> controls{view().lines(), view().groupsSwitch(), view().closeButton(),
                                   view().totalLabel()};
    // Every listed control must carry an accessible name; a failure names the widget by its object
    // name.
    for (QWidget* w : controls)
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
}

TEST_F(ScoreViewTest, AClickOnAFaultOrALineSelectsItsGuestsInTheList)
{
    // The list hides two of the three guests: the search gives way.
    auto* panel = qobject_cast<GuestPanel*>(app_->window().guestPanel());
    // Typing into the search field filters the list before the score view opens.
    QTest::keyClicks(panel->searchField(), "Dee");

    app_->window().summaryBar()->scoreButton()->click();
    settle();
    QTreeWidgetItem* households = line("Households split over tables");
    ASSERT_NE(households, nullptr);
    QTreeWidget* lines = view().lines();
    // The household line is expanded so that its child row has an on-screen rectangle to click.
    lines->expandItem(households);
    const QRect at = lines->visualItemRect(households->child(0));
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, at.center());
    // Clicking the household fault selects both Smiths, Bob included, although the search had
    // filtered the list.
    EXPECT_EQ(selectedInList(), (QSet<QString>{"Ann", "Bob"}));
    // The search is cleared, so the selected guests are visible in the list.
    EXPECT_TRUE(panel->searchField()->text().isEmpty());

    const QRect strangers = lines->visualItemRect(line("Guests who know nobody at their table"));
    // Clicking a top-level line selects the guests of all of its faults, here Ann and Cy.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, strangers.center());
    EXPECT_EQ(selectedInList(), (QSet<QString>{"Ann", "Cy"}));
}

TEST_F(ScoreViewTest, FollowsThePlanAndTheGroupsSetting)
{
    // Opens the view directly; the later checks rely on it following each change to the store.
    app_->showScore();
    settle();
    Store& store = app_->store();
    // Cy leaves Ann's table: no clash any more, and Cy is now unseated.
    store.change([&](Event& e) {
        for (Guest& g : e.guests) {
            if (g.id == ids_["Cy"]) {
                g.tableID.reset();
                g.seat.reset();
            }
        }
    });
    EXPECT_EQ(line("Keep-apart pairs at one table")->text(1), "0");
    // Cy has joined Dee among the unseated, so the count goes from 1 to 2.
    EXPECT_EQ(line("Guests not seated")->text(1), "2");

    // With groupsTogether unset, the switch shows as on.
    ASSERT_TRUE(view().groupsSwitch()->isChecked());
    EXPECT_EQ(line("Households split over tables")->text(1), "1");
    // Clicking the switch writes false into the event, as a step that undo can take back.
    QTest::mouseClick(view().groupsSwitch(), Qt::LeftButton);
    EXPECT_EQ(store.current()->groupsTogether, std::optional<bool>(false));
    EXPECT_EQ(line("Households split over tables")->text(1), "0");
    store.undo();
    // Undo returns the setting to unset, not to true. The switch and the household line follow
    // that.
    EXPECT_FALSE(store.current()->groupsTogether.has_value());
    EXPECT_TRUE(view().groupsSwitch()->isChecked());
    EXPECT_EQ(line("Households split over tables")->text(1), "1");
}

} // namespace
} // namespace tovelin::testing
