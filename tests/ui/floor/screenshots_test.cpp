// Pictures of the floor plan for the documentation, made only when
// TOVELIN_SCREENSHOT_DIR names a folder: the sample wedding seated, with
// every table shape, a clash, a reserved and a full table, a long guest
// list, venue items and the banner; and the table editor.

#include "floor_fixture.h"

#include "rules/pairs.h"
#include "rules/seat_everyone.h"
#include "ui/floor/floor_layout.h"
#include "ui/floor/table_editor.h"

#include <QDir>
#include <QSpinBox>
#include <QSplitter>

namespace tovelin::testing {
namespace {

class Screenshots : public ShellTest
{
};

TEST_F(Screenshots, FloorPlanAndTableEditor)
{
    const QString dir = qEnvironmentVariable("TOVELIN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set TOVELIN_SCREENSHOT_DIR to make the pictures";
    QDir().mkpath(dir);

    TovelinApp& app = start({QStringLiteral("-demo")});
    RootWindow& window = app.window();
    window.resize(1600, 1000);
    Store& store = app.store();
    store.change([](Event& e) {
        const char* shapes[] = {"round", "long", "square", "oval"};
        for (qsizetype i = 0; i < e.tables.size(); ++i)
            floorplan::chooseShape(e.tables[i], QString::fromLatin1(shapes[i % 4]));
        e.tables[2].seats = 14;
        VenueItem dance;
        dance.kind = QStringLiteral("dance");
        dance.label = QStringLiteral("Dance floor");
        dance.x = 680;
        dance.y = 590;
        dance.w = 300;
        dance.h = 170;
        VenueItem bar;
        bar.kind = QStringLiteral("bar");
        bar.label = QStringLiteral("Bar");
        bar.x = 965;
        bar.y = 360;
        bar.w = 90;
        bar.h = 200;
        e.items = {dance, bar};
    });
    store.change([](Event& e) { seatEveryone(e); });
    // A long guest list: Table 10's guests join Table 3.
    store.change([](Event& e) {
        const QUuid from = e.tables.at(9).id;
        const QUuid to = e.tables.at(2).id;
        for (const Guest& g : QList<Guest>(e.guests)) {
            if (g.tableID == from)
                seat(e, g.id, to);
        }
    });
    // A keep-apart pair who ended up at one table.
    store.change([](Event& e) {
        const QUuid table = e.tables.at(4).id;
        QList<QUuid> there;
        for (const Guest& g : e.guests) {
            if (g.tableID == table)
                there.append(g.id);
        }
        if (there.size() >= 2)
            e.apart.append(Apart{there.at(0), there.at(1)});
    });
    ASSERT_FALSE(clashingTables(store.current().value()).isEmpty());

    auto* plan = qobject_cast<FloorPlan*>(window.floorPlan());
    ASSERT_TRUE(plan);
    // A full table made smaller: the banner tells what happened.
    const Event e = store.current().value();
    const SeatTable& full = e.tables.at(7);
    plan->openEditor(full.id);
    ASSERT_TRUE(plan->tableEditor());
    plan->tableEditor()->seatsField()->setValue(int(full.seats) - 2);
    plan->tableEditor()->save();
    settle();
    ASSERT_FALSE(plan->note().isEmpty());

    window.grab().save(dir + QStringLiteral("/floor-plan.png"));
    plan->setZoom(0.6);
    settle();
    window.grab().save(dir + QStringLiteral("/floor-plan-zoomed-out.png"));
    plan->setZoom(1);

    plan->openEditor(e.tables.at(0).id);
    TableEditor* editor = plan->tableEditor();
    ASSERT_TRUE(editor);
    editor->resize(editor->sizeHint().expandedTo(QSize(420, 520)));
    settle();
    editor->grab().save(dir + QStringLiteral("/table-editor.png"));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/floor-plan.png")));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/table-editor.png")));
}

} // namespace
} // namespace tovelin::testing
