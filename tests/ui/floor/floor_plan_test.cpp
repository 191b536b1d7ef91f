// The floor plan canvas through real input: guest drops, dragging tables
// and items, abandoned drags, the item menu, zoom, the banner, the editor
// opened by a click, and what accessibility tools see.

#include "floor_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "rules/edits.h"
#include "rules/floor_edits.h"
#include "ui/floor/floor_accessible.h"
#include "ui/floor/floor_layout.h"
#include "ui/floor/message_banner.h"
#include "ui/floor/table_editor.h"
#include "ui/guests/guest_list_view.h"
#include "ui/guests/guest_panel.h"
#include "ui/shell/summary_bar.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace tovelin::testing {
namespace {

// Table 0 has four seats (its accessible name reads "0 of 4"), so with guests 0 to 2 already
// seated only one seat is free. Of the two guests dropped together, guest 3 takes that seat and
// guest 4 stays unseated, and the whole drop is one undo step.
TEST_F(FloorTest, DropOfTwoGuestsOnTheLastFreeSeatSeatsOneInOneStep)
{
    store().change([&](Event& e) {
        for (int i = 0; i < 3; ++i)
            seat(e, e.guests.at(i).id, e.tables.at(0).id);
    });
    // Read after the seating change, so only the drop is measured against it.
    const qsizetype depth = store().undoDepth();
    // Several guests travel as one text payload, one ID per line.
    const QString text = idText(guestId(3)) + QLatin1Char('\n') + idText(guestId(4));

    EXPECT_TRUE(dropText(text, at({200, 200})));

    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_EQ(event().guests.at(3).tableID, tableId(0));
    EXPECT_EQ(event().guests.at(3).seat, 4);
    // No seat remains for the second ID, so it is left out instead of overfilling the table.
    EXPECT_FALSE(event().guests.at(4).tableID);
    // The same seat is expected in savedEvent(), so the drop does not wait for a later save.
    EXPECT_EQ(savedEvent().guests.at(3).tableID, tableId(0));
    EXPECT_FALSE(canvas()->target()) << "the highlight goes with the drop";

    // One undo takes back the single step the drop recorded, which clears guest 3's table.
    store().undo();
    EXPECT_FALSE(event().guests.at(3).tableID);
}

// Table 1 is filled first, so guests 0 to 3 are seated. Each case below fails at a different check
// and must leave the event, the undo stack, the note and the banner as they were.
TEST_F(FloorTest, DropsThatSeatNobodyChangeAndShowNothing)
{
    store().change([&](Event& e) {
        for (int i = 0; i < 4; ++i)
            seat(e, e.guests.at(i).id, e.tables.at(1).id);
    });
    const Event before = event();
    const qsizetype depth = store().undoDepth();
    // Each case pairs a label for failure messages with the dropped text and a plan point. (200,
    // 200) is the centre of table 0, which still has free seats, so only the text makes the first
    // two cases fail; (650, 600) is empty floor.
    const struct
    {
        const char* what;
        QString text;
        QPointF where;
    } cases[] = {
        {"not a UUID", QStringLiteral("Emil"), {200, 200}},
        {"nobody's UUID", idText(QUuid::createUuid()), {200, 200}},
        {"no table under it", idText(guestId(4)), {650, 600}},
    };
    // The same `before` and `depth` serve every case, so a case that changed something would also
    // fail every later case.
    for (const auto& c : cases) {
        EXPECT_FALSE(dropText(c.text, at(c.where))) << c.what;
        EXPECT_EQ(event(), before) << c.what;
        EXPECT_EQ(store().undoDepth(), depth) << c.what;
        EXPECT_TRUE(plan()->note().isEmpty()) << c.what;
        EXPECT_FALSE(plan()->banner()->isVisible()) << c.what;
    }
}

// A guest row dragged in by hand: it enters the canvas over empty floor,
// crosses it in small steps, and ends on a table. Qt delivers the moves and
// the drop only to a widget that took the drag on entry.
TEST_F(FloorTest, GuestDraggedInOverEmptyFloorIsSeatedAtTheTableItEndsOn)
{
    // The same walk is repeated for tables 0, 1 and 2, each time with the guest of the same index.
    for (int table = 0; table < 3; ++table) {
        SCOPED_TRACE(table);
        QMimeData data;
        data.setText(idText(guestId(table)));
        // Builds and sends one drag event of the given type at a plan point, then reports whether
        // the canvas accepted it. Every event offers both copy and move and carries the same mime
        // data.
        const auto send = [&](QEvent::Type type, QPointF plan) {
            const QPoint p = at(plan).toPoint();
            if (type == QEvent::DragEnter) {
                QDragEnterEvent e(p, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
                QCoreApplication::sendEvent(canvas(), &e);
                return e.isAccepted();
            }
            if (type == QEvent::DragMove) {
                QDragMoveEvent e(p, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                                 Qt::NoModifier);
                QCoreApplication::sendEvent(canvas(), &e);
                return e.isAccepted();
            }
            QDropEvent e(p, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(canvas(), &e);
            return e.isAccepted();
        };
        // A plan point on empty floor near the left edge, so the drag enters where no table is.
        const QPointF entry(2, 620);
        const QPointF tableCentre = QPointF(event().tables.at(table).x, event().tables.at(table).y);

        EXPECT_TRUE(send(QEvent::DragEnter, entry)) << "text is taken on over empty floor";
        EXPECT_FALSE(canvas()->target());
        // Ten equal steps go from the entry point to the table centre, and step 10 lands on the
        // centre itself. A move should be accepted, and the highlight shown, exactly when tableAt
        // finds a table under the point. That way the test does not depend on where the path first
        // meets the table.
        for (int step = 1; step <= 10; ++step) {
            const QPointF p = entry + (tableCentre - entry) * (step / 10.0);
            const bool overTable = canvas()->tableAt(p) >= 0;
            EXPECT_EQ(send(QEvent::DragMove, p), overTable) << step;
            EXPECT_EQ(bool(canvas()->target()), overTable) << step;
        }
        EXPECT_EQ(canvas()->target(), tableId(table));
        // Wandering off the table takes the ring away; back on, it returns.
        EXPECT_FALSE(send(QEvent::DragMove, tableCentre + QPointF(0, 150)));
        EXPECT_FALSE(canvas()->target());
        EXPECT_TRUE(send(QEvent::DragMove, tableCentre + QPointF(30, 20)));
        EXPECT_EQ(canvas()->target(), tableId(table));

        // Read just before the drop, so only the drop's own step is counted.
        const qsizetype depth = store().undoDepth();
        EXPECT_TRUE(send(QEvent::Drop, tableCentre + QPointF(30, 20)));
        EXPECT_EQ(event().guests.at(table).tableID, tableId(table));
        EXPECT_EQ(store().undoDepth(), depth + 1);
        EXPECT_FALSE(canvas()->target());
    }
}

// (500, 200) is the centre of table 1, and (650, 600) is empty floor.
TEST_F(FloorTest, HoveringGuestMarksTheTableUnderIt)
{
    QMimeData data;
    data.setText(idText(guestId(0)));
    QDragEnterEvent enter(at({500, 200}).toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(canvas(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(canvas()->target(), tableId(1));

    QDragMoveEvent away(at({650, 600}).toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(canvas(), &away);
    EXPECT_FALSE(canvas()->target());

    // The enter event is sent again to bring the highlight back, so the leave event has a
    // highlight to clear.
    QCoreApplication::sendEvent(canvas(), &enter);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(canvas(), &leave);
    EXPECT_FALSE(canvas()->target());
}

// Table 1 is centred at (500, 200) and is 190 points wide at zoom 1.
TEST_F(FloorTest, TableDragIsOneStepAndStopsAtTheEdge)
{
    const qsizetype depth = store().undoDepth();
    press(at({500, 200}));
    moveTo(at({502, 201}));
    EXPECT_FALSE(canvas()->moving()) << "under 4 points is no drag";
    // From (500, 200) to (400, 300) the offset is (-100, 100). Until release the offset lives only
    // in the canvas, and the table is drawn 1.04 times its size.
    moveTo(at({400, 300}));
    ASSERT_EQ(canvas()->moving(), tableId(1));
    EXPECT_EQ(canvas()->offset(), QPointF(-100, 100));
    EXPECT_NEAR(canvas()->tableRect(1).width(), 190 * 1.04, 1e-9) << "lifted while dragged";
    EXPECT_EQ(event().tables.at(1).x, 500) << "nothing stored during the drag";
    EXPECT_EQ(store().undoDepth(), depth);
    // This move goes past the left edge. The release then comes 400 plan points to its right, at
    // plan (200, 350), so the stored place follows the release point and not the last move: 500 -
    // 300 = 200 across and 200 + 150 = 350 down.
    moveTo(at({-200, 350}));
    release(at({-200, 350}) + QPointF(400, 0) * canvas()->zoom());
    // Released over the canvas: stored once, at the final point.
    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_EQ(event().tables.at(1).x, 500 - 300);
    EXPECT_EQ(event().tables.at(1).y, 350);
    EXPECT_FALSE(canvas()->moving());
    EXPECT_EQ(canvas()->tableRect(1).width(), 190) << "normal size after the drag";
    EXPECT_EQ(savedEvent().tables.at(1).x, 200);

    // Moving from (200, 350) to (50, 20) would put the centre at (50, 20). Both coordinates are
    // held at 100, and the move is a second undo step.
    drag(at({200, 350}), at({50, 20}));
    EXPECT_EQ(event().tables.at(1).x, 100);
    EXPECT_EQ(event().tables.at(1).y, 100);
    EXPECT_EQ(store().undoDepth(), depth + 2);
    EXPECT_FALSE(plan()->tableEditor()) << "a drag is no click";
}

// Two drags are broken off, a table's by Escape and a venue item's by lost focus. Neither may
// change the event or add an undo step.
TEST_F(FloorTest, AbandonedDragsLeaveNoTrace)
{
    const Event before = event();
    const qsizetype depth = store().undoDepth();

    // (800, 200) is the centre of table 2. The venue item sits at (400, 500).
    press(at({800, 200}));
    moveTo(at({850, 300}));
    ASSERT_TRUE(canvas()->moving());
    // Escape ends the drag while the button is still down, so the later release must be neither a
    // drop nor a click.
    QTest::keyClick(canvas(), Qt::Key_Escape);
    EXPECT_FALSE(canvas()->moving());
    release(at({850, 300}));
    EXPECT_FALSE(plan()->tableEditor()) << "the release after Escape is no click";

    // Focus taken away in the middle of a drag (another window, say).
    canvas()->setFocus();
    // The canvas was focused just above, so the clearFocus below really takes focus away in the
    // middle of the item drag.
    press(at({400, 500}));
    moveTo(at({300, 450}));
    ASSERT_TRUE(canvas()->movingItem());
    canvas()->clearFocus();
    EXPECT_FALSE(canvas()->movingItem());
    release(at({300, 450}));

    // Comparing whole events covers the table position and the item position alike.
    EXPECT_EQ(event(), before);
    EXPECT_EQ(store().undoDepth(), depth);
}

// Let go anywhere, the drag is stored like any other: clamped at the left
// and top, one step.
TEST_F(FloorTest, DragReleasedOutsideTheCanvasIsStoredClamped)
{
    // At zoom 1.5 the plan is taller than its view, so the vertical scroll bar shows and can serve
    // as a release target.
    plan()->setZoom(1.5);
    ASSERT_TRUE(plan()->verticalScrollBar()->isVisible());
    // Maps the centre of any widget in the window into canvas coordinates by way of window
    // coordinates, so release points can lie over other widgets.
    const auto centreOf = [&](QWidget* w) {
        return QPointF(
            canvas()->mapFrom(&app_->window(), w->mapTo(&app_->window(), w->rect().center())));
    };
    // A point 40 pixels left of and below the window, covered by none of its widgets.
    const QPointF outsideWindow =
        canvas()->mapFrom(&app_->window(), QPoint(-40, app_->window().height() + 40));
    const struct
    {
        const char* where;
        QPointF release;
    } cases[] = {
        {"over the guest list", centreOf(app_->window().guestPanel())},
        {"over the figures bar", centreOf(app_->window().summaryBar())},
        {"over the scroll bar", centreOf(plan()->verticalScrollBar())},
        {"outside the window", outsideWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Guards the premise that each release point falls outside the visible part of the canvas.
        ASSERT_FALSE(canvas()->visibleRegion().contains(c.release.toPoint()));
        const SeatTable start = event().tables.at(1);
        const qsizetype depth = store().undoDepth();
        const QPointF from = at({start.x, start.y});
        drag(from, c.release);
        // Dividing the screen distance by the zoom gives plan points; at zoom 1.5 a 300-pixel move
        // is 200 plan points. Only a lower bound of 100 is expected on each axis.
        const QPointF moved = (c.release - from) / canvas()->zoom();
        EXPECT_EQ(store().undoDepth(), depth + 1);
        EXPECT_DOUBLE_EQ(event().tables.at(1).x, std::max(start.x + moved.x(), 100.0));
        EXPECT_DOUBLE_EQ(event().tables.at(1).y, std::max(start.y + moved.y(), 100.0));
        EXPECT_FALSE(canvas()->moving());
        // Undoing after each case puts table 1 back, so every case starts from the same position.
        // The guard keeps a case that recorded nothing from undoing an earlier change.
        if (store().undoDepth() > depth)
            store().undo();
    }
    // The same for a venue item, kept half its width from the edge.
    const qsizetype depth = store().undoDepth();
    // The venue item's centre is at (400, 500). Released over the guest list, it stops half its
    // width from the left edge, which puts the centre at 100.
    drag(at({400, 500}), cases[0].release);
    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_EQ(event().items.at(0).x, 100);
}

// A press becomes a drag by the hand's travel on screen; the move is then
// counted in plan points.
TEST_F(FloorTest, DragStartsAfterThePlatformsDistanceOnScreenAtAnyZoom)
{
    // The platform's drag distance is read at run time. A value of 1 or less would leave no travel
    // below the threshold to test.
    const int distance = QApplication::startDragDistance();
    ASSERT_GT(distance, 1);
    // travel is counted in screen pixels. If the distance were 10 pixels, then at zoom 0.2 a
    // 10-pixel travel drags the table 50 plan points. A 9-pixel travel is no drag, even though it
    // is 45 plan points. At zoom 3 the same pixels are a third as many plan points and still drag.
    const struct
    {
        double zoom;
        int travel; // screen pixels, to the right
        bool drags;
    } cases[] = {
        {0.2, 1, false},          {0.2, distance - 1, false}, {0.2, distance, true},
        {1, distance - 1, false}, {3, distance, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "zoom " << c.zoom << ", " << c.travel << " px");
        plan()->setZoom(c.zoom);
        ASSERT_DOUBLE_EQ(canvas()->zoom(), c.zoom);
        const SeatTable start = event().tables.at(2);
        const qsizetype depth = store().undoDepth();
        const QPointF from = at({start.x, start.y});
        press(from);
        moveTo(from + QPointF(c.travel, 0));
        EXPECT_EQ(bool(canvas()->moving()), c.drags);
        release(from + QPointF(c.travel, 0));
        if (c.drags) {
            EXPECT_EQ(store().undoDepth(), depth + 1);
            // The stored move is the travel converted back to plan points: for example 10 / 0.2 =
            // 50.
            EXPECT_DOUBLE_EQ(event().tables.at(2).x, start.x + c.travel / c.zoom);
            EXPECT_FALSE(plan()->tableEditor());
            // Undo returns table 2 to its start before the next zoom is tried.
            store().undo();
        } else {
            EXPECT_EQ(store().undoDepth(), depth) << "a click records nothing";
            // The editor is rejected and settle() runs, so the next case starts with no editor
            // open.
            ASSERT_TRUE(plan()->tableEditor()) << "a click opens the editor";
            plan()->tableEditor()->reject();
            settle();
        }
    }
}

// (400, 500) is the venue item's centre. Moving it to x 50 stops at 100, half its width from the
// edge, while y 600 is kept.
TEST_F(FloorTest, ItemDragIsOneStepAndStaysInside)
{
    const qsizetype depth = store().undoDepth();
    drag(at({400, 500}), at({50, 600}));
    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_EQ(event().items.at(0).x, 100) << "half the width from the edge";
    EXPECT_EQ(event().items.at(0).y, 600);
    EXPECT_FALSE(canvas()->movingItem());
    EXPECT_EQ(canvas()->itemOffset(), QPointF());
}

// Two steps are added on top of the fixture: a table from addTable(e, 6), at index 3, and a bar
// item at (800, 550). Each of them is undone while it is being dragged.
TEST_F(FloorTest, SomethingUndoneAwayDuringADragIsNotMoved)
{
    store().change([&](Event& e) { addTable(e, 6); });
    store().change([](Event& e) {
        VenueItem v;
        v.label = QStringLiteral("Bar");
        v.x = 800;
        v.y = 550;
        e.items.append(v);
    });
    const QUuid added = event().tables.at(3).id;
    const QPointF where(event().tables.at(3).x, event().tables.at(3).y);

    // Pressing on the bar starts an item drag. Undoing the last step then removes the bar while
    // the press is still held.
    press(at({800, 550}));
    moveTo(at({700, 560}));
    ASSERT_TRUE(canvas()->movingItem());
    store().undo();
    const Event afterItemUndo = event();
    release(at({700, 560}));
    EXPECT_EQ(event(), afterItemUndo);

    // This drag starts after the bar is gone, so the next undo removes the added table, now the
    // newest step.
    press(at(where));
    moveTo(at(where + QPointF(60, 40)));
    ASSERT_EQ(canvas()->moving(), added);
    store().undo();
    const Event afterTableUndo = event();
    const qsizetype depth = store().undoDepth();
    // Releasing a drag of a table that no longer exists records nothing.
    release(at(where + QPointF(60, 40)));
    EXPECT_EQ(event(), afterTableUndo);
    EXPECT_EQ(store().undoDepth(), depth);
    EXPECT_FALSE(canvas()->moving());
}

// itemMenu is built with no parent, so the unique_ptr owns and deletes it. Separators are skipped
// so that texts and actions line up by index with the four commands.
TEST_F(FloorTest, ItemMenuOffersItsChoicesInOrderEachOneStep)
{
    const QUuid id = event().items.at(0).id;
    std::unique_ptr<QMenu> menu(canvas()->itemMenu(id, nullptr));
    QStringList texts;
    QList<QAction*> actions;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator()) {
            texts << a->text();
            actions << a;
        }
    }
    ASSERT_EQ(texts, (QStringList{"Bigger", "Smaller", "Turn", "Remove"}));
    // "Remove" is destructive: with an icon theme that has a delete icon it
    // wears it, as the other menus' destructive commands do.
    {
        // Builds a one-directory icon theme in a temporary folder: an index file that names the
        // 16x16 actions directory, and a red edit-delete icon inside it.
        QTemporaryDir themes;
        QDir(themes.path()).mkpath(QStringLiteral("t/16x16/actions"));
        QFile index(themes.filePath(QStringLiteral("t/index.theme")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=t\nDirectories=16x16/actions\n"
                    "[16x16/actions]\nSize=16\n");
        index.close();
        QPixmap sign(16, 16);
        sign.fill(Qt::red);
        ASSERT_TRUE(sign.save(themes.filePath(QStringLiteral("t/16x16/actions/edit-delete.png"))));
        // The application's theme paths and theme name are global, so they are saved here and put
        // back after the check.
        const QStringList paths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("t"));
        // Built after the theme is switched, so the theme can supply the icon for Remove.
        std::unique_ptr<QMenu> themed(canvas()->itemMenu(id, nullptr));
        const QList<QAction*> all = themed->actions();
        EXPECT_EQ(all.last()->text(), "Remove");
        EXPECT_FALSE(all.last()->icon().isNull());
        // The other commands carry no icon, so only the destructive one is marked.
        for (QAction* a : all.first(3))
            EXPECT_TRUE(a->icon().isNull()) << a->text().toStdString();
        // The menu is deleted before the theme settings are restored and before the temporary
        // directory goes away at the end of this block.
        themed.reset();
        QIcon::setThemeName(theme);
        QIcon::setThemeSearchPaths(paths);
    }

    // In numbers: Bigger makes the width 240. Turn swaps the sides to 144 by 240. Smaller then
    // brings the height from 240 to 200. Three commands give three undo steps.
    const qsizetype depth = store().undoDepth();
    actions.at(0)->trigger();
    EXPECT_DOUBLE_EQ(event().items.at(0).w, 240);
    actions.at(2)->trigger();
    EXPECT_DOUBLE_EQ(event().items.at(0).w, 144);
    EXPECT_DOUBLE_EQ(event().items.at(0).h, 240);
    actions.at(1)->trigger();
    EXPECT_DOUBLE_EQ(event().items.at(0).h, 200);
    EXPECT_EQ(store().undoDepth(), depth + 3);
    // Remove deletes the only venue item, so the list is empty.
    actions.at(3)->trigger();
    EXPECT_TRUE(event().items.isEmpty());

    // The item is gone: its old menu changes nothing.
    const qsizetype now = store().undoDepth();
    // The old menu still holds its actions. Triggering one for the removed item must not record a
    // step.
    actions.at(0)->trigger();
    EXPECT_EQ(store().undoDepth(), now);
}

// The item is shrunk to the minimum both ways and then drawn, so any label text running outside
// its rectangle shows up as changed pixels.
TEST_F(FloorTest, ItemLabelStaysInsideAnItemShrunkToTheSmallest)
{
    store().change([](Event& e) {
        e.items[0].w = kItemMinimum;
        e.items[0].h = kItemMinimum;
    });
    settle();
    // widgetRect turns the item's plan rectangle into canvas pixels. A 60-pixel margin around it
    // is what gets searched.
    const QRect item = canvas()->widgetRect(floorplan::itemRect(event().items.at(0)));
    const QRect around = item.adjusted(-60, -60, 60, 60);
    // The image is the canvas's size and starts transparent. Rendering the margin region with its
    // own top-left as the offset draws that part at its own coordinates, so image pixels and
    // canvas pixels line up.
    QImage image(canvas()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    canvas()->render(&image, around.topLeft(), QRegion(around), QWidget::DrawChildren);

    // widgetRect already leaves room for the antialiased outline; beyond
    // it only the canvas's own background may show.
    const QRgb background = image.pixel(around.topLeft());
    int outside = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (!item.contains(x, y) && image.pixel(x, y) != background)
                ++outside;
        }
    }
    EXPECT_EQ(outside, 0) << "the label \"Dance floor\" runs past its 30 x 30 item";
}

// None of the zoom changes below may touch the event; only the view and the scale of gestures
// change.
TEST_F(FloorTest, ZoomChangesTheViewNotThePlanAndGesturesKeepPlanPoints)
{
    const Event before = event();
    // Fit must leave the canvas no larger than the view in either direction.
    plan()->zoomFitAction()->trigger();
    EXPECT_LE(canvas()->width(), plan()->width());
    EXPECT_LE(canvas()->height(), plan()->height());
    plan()->setZoom(0.5);
    EXPECT_DOUBLE_EQ(canvas()->zoom(), 0.5);
    // At zoom 0.5 the canvas is 480 by 360, so at zoom 1 it is 960 by 720.
    EXPECT_EQ(canvas()->size(), QSize(480, 360));
    // One zoom-in step takes 0.5 to 0.625, a factor of 1.25, and one zoom-out step reverses it
    // exactly.
    plan()->zoomInAction()->trigger();
    EXPECT_DOUBLE_EQ(canvas()->zoom(), 0.625);
    plan()->zoomOutAction()->trigger();
    EXPECT_DOUBLE_EQ(canvas()->zoom(), 0.5);
    EXPECT_EQ(event(), before);

    // At half size 50 screen points drag a table 100 plan points.
    drag(at({500, 200}), at({500, 200}) + QPointF(50, 50));
    // Table 1 moves from (500, 200) to (600, 300), since 50 / 0.5 = 100 plan points each way.
    // Dropping a guest at the new centre checks that hit testing uses the moved position.
    EXPECT_EQ(event().tables.at(1).x, 600);
    EXPECT_EQ(event().tables.at(1).y, 300);
    EXPECT_TRUE(dropText(idText(guestId(0)), at({600, 300})));
    EXPECT_EQ(event().guests.at(0).tableID, tableId(1));

    // Ctrl with one wheel notch upward (an angle delta of 120) zooms in one step, from 0.5 to
    // 0.625.
    QWheelEvent wheel(at({200, 200}), canvas()->mapToGlobal(at({200, 200})), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas(), &wheel);
    EXPECT_DOUBLE_EQ(canvas()->zoom(), 0.625);

    // A request above the maximum is held at kZoomMaximum.
    plan()->setZoom(100);
    EXPECT_DOUBLE_EQ(canvas()->zoom(), floorplan::kZoomMaximum);
}

// 297 tables are added to the three in the fixture and arranged over 4400 points, a room too large
// to fit at kZoomMinimum.
TEST_F(FloorTest, FitShowsARoomOfThreeHundredTablesAndZoomOutStopsThere)
{
    store().change([](Event& e) {
        for (int i = 0; i < 297; ++i)
            addTable(e, 8);
        arrangeTables(e, 4400);
    });
    ASSERT_EQ(event().tables.size(), 300);
    plan()->zoomFitAction()->trigger();
    // The fitting zoom lies below kZoomMinimum, so the fit itself becomes the lower limit. Zoom
    // out and setZoom(0.001) both stop there, while zoom in still works.
    EXPECT_LT(canvas()->zoom(), floorplan::kZoomMinimum);
    EXPECT_LE(canvas()->width(), plan()->width());
    EXPECT_LE(canvas()->height(), plan()->height());
    const double fit = canvas()->zoom();

    plan()->zoomOutAction()->trigger();
    EXPECT_DOUBLE_EQ(canvas()->zoom(), fit) << "zooming out stops where the room fits";
    plan()->zoomInAction()->trigger();
    EXPECT_GT(canvas()->zoom(), fit);
    plan()->setZoom(0.001);
    EXPECT_DOUBLE_EQ(canvas()->zoom(), fit);
}

// The View menu is found by object name. Its commands are listed as text plus shortcut, leaving
// out separators and the sidebar toggle.
TEST_F(FloorTest, ZoomCommandsSitInTheViewMenuAndTheirKeysWorkOutsideTextFields)
{
    auto* view = app_->window().menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"));
    ASSERT_TRUE(view);
    QStringList shown;
    for (QAction* a : view->actions()) {
        if (!a->isSeparator() && a != app_->window().sidebarAction())
            shown << a->text() + QLatin1Char(' ') + a->shortcut().toString();
    }
    // Show Seats has no shortcut, so its entry ends with the space added above.
    EXPECT_EQ(shown, (QStringList{"Zoom In Ctrl++", "Zoom Out Ctrl+-", "Fit Floor Plan Ctrl+0",
                                  "Show Seats "}));

    // The main window is made active so that its shortcuts receive the key presses.
    QApplication::setActiveWindow(&app_->window());
    auto* guests = qobject_cast<GuestPanel*>(app_->window().guestPanel());
    ASSERT_TRUE(guests);
    // With focus in the canvas or the guest list, Ctrl++, Ctrl+- and Ctrl+0 zoom. In the two text
    // fields the keys stay with the field and the zoom does not change.
    const struct
    {
        const char* where;
        QWidget* focus;
        bool zooms;
    } cases[] = {
        {"floor plan", canvas(), true},
        {"guest list", guests->list(), true},
        {"search field", guests->searchField(), false},
        {"add field", guests->newNameField(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        plan()->setZoom(1);
        c.focus->setFocus();
        ASSERT_TRUE(c.focus->hasFocus());
        QTest::keyClick(c.focus, Qt::Key_Plus, Qt::ControlModifier);
        // Starting from 1, Ctrl++ gives kZoomStep. Two Ctrl+- presses then give 1 / kZoomStep.
        // From 2, Ctrl+0 gives the fitting zoom.
        EXPECT_DOUBLE_EQ(canvas()->zoom(), c.zooms ? floorplan::kZoomStep : 1);
        QTest::keyClick(c.focus, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(c.focus, Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(canvas()->zoom(), c.zooms ? 1 / floorplan::kZoomStep : 1);
        plan()->setZoom(2);
        QTest::keyClick(c.focus, Qt::Key_0, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(canvas()->zoom(), c.zooms ? plan()->fittingZoom() : 2);
    }
}

// A press and release one point apart stay under the drag distance. On table 2 at (800, 200) this
// is a click, and it opens the modal editor.
TEST_F(FloorTest, ClickOpensTheEditorWhoseSaveRenames)
{
    press(at({800, 200}));
    release(at({801, 201}));
    TableEditor* editor = plan()->tableEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->isModal());
    EXPECT_EQ(editor->working().id, tableId(2));
    // Selecting all and then typing replaces the old name. Return saves and closes the editor.
    editor->nameField()->setFocus();
    editor->nameField()->selectAll();
    QTest::keyClicks(editor->nameField(), QStringLiteral("Top table"));
    QTest::keyClick(editor->nameField(), Qt::Key_Return);
    settle();
    // settle() lets the editor go away before the check.
    EXPECT_FALSE(plan()->tableEditor());
    EXPECT_EQ(event().tables.at(2).name, QStringLiteral("Top table"));
    EXPECT_EQ(savedEvent().tables.at(2).name, QStringLiteral("Top table"));
}

// All four seats of table 0 are filled. Cutting the seats to 3 in the editor moves one guest out,
// which sets the MovedOut{1, 0} message as the plan's note.
TEST_F(FloorTest, BannerShowsTheEditorsMessageOverTheViewUntilOk)
{
    store().change([&](Event& e) {
        for (int i = 0; i < 4; ++i)
            seat(e, e.guests.at(i).id, e.tables.at(0).id);
    });
    plan()->openEditor(tableId(0));
    TableEditor* editor = plan()->tableEditor();
    ASSERT_TRUE(editor);
    editor->seatsField()->setValue(3);
    editor->save();
    settle();

    const QString message = MovedOut{1, 0}.message(QStringLiteral("Table 1"));
    EXPECT_EQ(plan()->note(), message);
    MessageBanner* banner = plan()->banner();
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->textLabel()->text(), message);
    // The banner's rectangle in the floor plan's own coordinates, so it can be compared with the
    // viewport's geometry.
    const auto placed = [&] { return QRect(banner->mapTo(plan(), QPoint(0, 0)), banner->size()); };
    const QRect area = plan()->viewport()->geometry();
    // The banner is placed 8 pixels below the viewport's top and centred across it, within one
    // pixel for rounding.
    EXPECT_EQ(placed().top(), area.top() + 8);
    EXPECT_NEAR(placed().center().x(), area.center().x(), 1);

    // It does not scroll with the canvas.
    plan()->setZoom(2);
    // Scrolling both ways at zoom 2 must leave the banner where it was relative to the viewport.
    plan()->verticalScrollBar()->setValue(300);
    plan()->horizontalScrollBar()->setValue(200);
    EXPECT_EQ(placed().top(), area.top() + 8);
    EXPECT_NEAR(placed().center().x(), plan()->viewport()->geometry().center().x(), 1);
    EXPECT_TRUE(banner->isVisible());

    // Clicking OK hides the banner and clears the note it shows.
    QTest::mouseClick(banner->okButton(), Qt::LeftButton);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(plan()->note().isEmpty());
}

// What a screen reader is told about one object.
struct Announcement
{
    QAccessible::Event type;
    QObject* object;
};
// A function-local static, so recordAnnouncement can append to it while being passed as a plain
// function without captures. Tests clear it before they listen.
std::vector<Announcement>& announcements()
{
    static std::vector<Announcement> all;
    return all;
}
// Keeps only the type and the object; the event itself is not stored.
void recordAnnouncement(QAccessibleEvent* event)
{
    announcements().push_back({event->type(), event->object()});
}

/// The interface of `object` found by walking down from `root`, or null.
QAccessibleInterface* findInTree(QAccessibleInterface* root, QObject* object)
{
    // A null child ends that branch. The search is depth first and returns the first match.
    if (!root)
        return nullptr;
    if (root->object() == object)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = findInTree(root->child(i), object))
            return found;
    }
    return nullptr;
}

// The recording listener is installed only around setNote, and the previous listener is put back
// right after, so only the banner's own announcements are recorded.
TEST_F(FloorTest, BannerIsAnAlertThatScreenReadersReachAndHearWithANamedOk)
{
    announcements().clear();
    // listenToFloorAnnouncements returns the listener it replaces, which is kept in `before` so it
    // can be restored.
    const AccessibleListener before = listenToFloorAnnouncements(recordAnnouncement);
    const QString message = MovedOut{2, 0}.message(QStringLiteral("Table 1"));
    plan()->setNote(message);
    listenToFloorAnnouncements(before);

    MessageBanner* banner = plan()->banner();
    ASSERT_TRUE(banner->isVisible());
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&app_->window());
    // Searching from the window's root checks that the banner can be reached through the tree, not
    // only queried directly.
    QAccessibleInterface* alert = findInTree(root, banner);
    ASSERT_TRUE(alert) << "the banner is in the window's accessibility tree";
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), message);
    EXPECT_FALSE(alert->state().invisible);

    QAccessibleInterface* ok = findInTree(root, banner->okButton());
    ASSERT_TRUE(ok) << "\"OK\" is in the tree";
    EXPECT_EQ(ok->role(), QAccessible::Button);
    EXPECT_EQ(ok->text(QAccessible::Name), QStringLiteral("OK"));
    // The button's description repeats the message, so a user who tabs to OK hears what it
    // dismisses.
    EXPECT_EQ(ok->text(QAccessible::Description), message)
        << "landing on OK with Tab reads what it dismisses";
    EXPECT_EQ(ok->parent()->object(), banner);

    // True when any recorded announcement has this type and names the banner.
    const auto told = [&](QAccessible::Event type) {
        return std::any_of(
            announcements().begin(), announcements().end(),
            [&](const Announcement& a) { return a.type == type && a.object == banner; });
    };
    EXPECT_TRUE(told(QAccessible::Alert)) << "the banner is announced when it appears";

    // A second message replacing the first is announced too.
    announcements().clear();
    // The same listen, change and restore pattern, this time for a second note that replaces the
    // first.
    listenToFloorAnnouncements(recordAnnouncement);
    plan()->setNote(QStringLiteral("Another message"));
    listenToFloorAnnouncements(before);
    EXPECT_TRUE(told(QAccessible::Alert));
    EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Another message"));

    // Tab from the last table or item reaches "OK".
    canvas()->setFocus(Qt::TabFocusReason);
    // The window is made active so the Tab presses below move focus between widgets.
    QApplication::setActiveWindow(&app_->window());
    // Starting at element 0, elementCount - 1 Tabs reach the last element. One more Tab leaves the
    // canvas for OK.
    for (int i = 1; i < canvas()->elementCount(); ++i)
        QTest::keyClick(canvas(), Qt::Key_Tab);
    ASSERT_EQ(canvas()->focusedElement(), canvas()->elementCount() - 1);
    QTest::keyClick(canvas(), Qt::Key_Tab);
    EXPECT_TRUE(banner->okButton()->hasFocus());
    // Space activates the focused OK button.
    QTest::keyClick(banner->okButton(), Qt::Key_Space);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(canvas()->hasFocus()) << "dismissing returns to the plan";
}

// The canvas should expose four children: tables 1 to 3 and the Dance floor item. Guest 0 is
// seated at table 3, so its name reads "1 of 4".
TEST_F(FloorTest, AccessibilityToolsSeeEachTableAndItem)
{
    QAccessible::setActive(true);
    store().change([&](Event& e) { seat(e, e.guests.at(0).id, e.tables.at(2).id); });
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(canvas());
    ASSERT_TRUE(iface);
    ASSERT_EQ(iface->childCount(), 4);
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), QStringLiteral("Table 1, 0 of 4"));
    EXPECT_EQ(iface->child(2)->text(QAccessible::Name), QStringLiteral("Table 3, 1 of 4"));
    EXPECT_EQ(iface->child(3)->text(QAccessible::Name), QStringLiteral("Dance floor"));
    // Table 2 in the list (index 1) is centred at (500, 200) and is 190 wide, so its rectangle
    // starts at (405, 105) in canvas coordinates. It is reported in global coordinates.
    EXPECT_EQ(iface->child(1)->rect(),
              QRect(canvas()->mapToGlobal(QPoint(405, 105)), QSize(190, 190)));
    EXPECT_EQ(iface->child(1)->parent(), iface);
    EXPECT_EQ(iface->indexOfChild(iface->child(3)), 3);
    const QPoint centre = iface->child(3)->rect().center();
    // Hit testing at the item's centre returns the same interface object as child(3).
    EXPECT_EQ(iface->childAt(centre.x(), centre.y()), iface->child(3));

    // Pressing a table through the tool opens its editor.
    QAccessibleActionInterface* actions = iface->child(0)->actionInterface();
    ASSERT_TRUE(actions);
    // Pressing child 0 through its action opens the editor for table 0, just as a click would.
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(plan()->tableEditor());
    EXPECT_EQ(plan()->tableEditor()->working().id, tableId(0));
    plan()->tableEditor()->reject();
    settle();

    // The same object while its table lives; invalid once it is gone.
    QAccessibleInterface* third = iface->child(2);
    // After table 1 is removed, the interface held for the third table sits at index 1 and is the
    // same pointer. The count drops to 3.
    store().change([&](Event& e) { removeTable(e, e.tables.at(1).id); });
    EXPECT_EQ(iface->child(1), third);
    EXPECT_EQ(iface->childCount(), 3);
    // A floor plan made while a screen reader runs shows the same children.
    FloorPlan fresh(store());
    // A second FloorPlan on the same store, made while accessibility is active, reports the Canvas
    // role and the same three children.
    QAccessibleInterface* again = QAccessible::queryAccessibleInterface(fresh.canvas());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->role(), QAccessible::Canvas);
    EXPECT_EQ(again->childCount(), 3);
    // Accessibility is switched off again so that later tests start without it.
    QAccessible::setActive(false);
}

// Taking focus by Tab starts on element 0. Return on a focused table opens its editor.
TEST_F(FloorTest, KeyboardWalksTablesThenItemsOpensAndShowsMenus)
{
    canvas()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(canvas()->hasFocus());
    EXPECT_EQ(canvas()->focusedElement(), 0);
    QTest::keyClick(canvas(), Qt::Key_Tab);
    EXPECT_EQ(canvas()->focusedElement(), 1);
    QTest::keyClick(canvas(), Qt::Key_Return);
    ASSERT_TRUE(plan()->tableEditor());
    EXPECT_EQ(plan()->tableEditor()->working().id, tableId(1));
    plan()->tableEditor()->reject();
    settle();

    // After the editor closes, the window is made active again and the canvas refocused. The
    // focused element is kept, so two Tabs go from 1 to 3.
    QApplication::setActiveWindow(&app_->window());
    canvas()->setFocus();
    ASSERT_TRUE(canvas()->hasFocus());
    QTest::keyClick(canvas(), Qt::Key_Tab);
    QTest::keyClick(canvas(), Qt::Key_Tab);
    EXPECT_EQ(canvas()->focusedElement(), 3);
    // Walking far enough brings the element into sight.
    plan()->setZoom(3);
    // At zoom 3, scrolled fully left, the third table can lie outside the view. Backtab must
    // scroll it in.
    plan()->horizontalScrollBar()->setValue(0);
    QTest::keyClick(canvas(), Qt::Key_Backtab);
    EXPECT_EQ(canvas()->focusedElement(), 2);
    // The visible part in canvas coordinates: scrolling moves the canvas, so minus its position is
    // where the viewport starts.
    const QRect shown(-canvas()->pos(), plan()->viewport()->size());
    EXPECT_TRUE(shown.intersects(canvas()->widgetRect(canvas()->elementRect(2))));
    QTest::keyClick(canvas(), Qt::Key_Tab);
    plan()->setZoom(1);
    // Element 3 is the venue item, so the Menu key opens its menu, which is named after the item's
    // label.
    QTest::keyClick(canvas(), Qt::Key_Menu);
    auto* menu = canvas()->findChild<QMenu*>(QStringLiteral("venueItemMenu"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Dance floor"));
    menu->close();
    settle();
}

// Both Menu and Shift+F10 must open exactly one menu for the focused venue item, and none for a
// table.
TEST_F(FloorTest, MenuKeyAndShiftF10OpenTheFocusedItemsMenuOnce)
{
    QApplication::setActiveWindow(&app_->window());
    // Counts the canvas's visible venueItemMenu children. A closed menu could still be a child, so
    // visibility is what counts.
    const auto openMenus = [&] {
        int n = 0;
        for (QMenu* m : canvas()->findChildren<QMenu*>(QStringLiteral("venueItemMenu")))
            n += m->isVisible() ? 1 : 0;
        return n;
    };
    const struct
    {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } cases[] = {
        {"Menu", Qt::Key_Menu, Qt::NoModifier},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        canvas()->setFocus();
        canvas()->setFocusedElement(0);
        QTest::keyClick(canvas(), c.key, c.mods);
        EXPECT_EQ(openMenus(), 0) << "a table has no menu";

        canvas()->setFocusedElement(3);
        QTest::keyClick(canvas(), c.key, c.mods);
        ASSERT_EQ(openMenus(), 1);
        // Some platforms follow the Menu key with a context-menu event.
        QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        // A keyboard context-menu event sent while the menu is open must not open a second one.
        QCoreApplication::sendEvent(canvas(), &again);
        EXPECT_EQ(openMenus(), 1) << "one menu, not two";
        auto* menu = canvas()->findChild<QMenu*>(QStringLiteral("venueItemMenu"));
        EXPECT_EQ(menu->accessibleName(), QStringLiteral("Dance floor"));
        menu->close();
        settle();
    }
}

// A press folds the run into its step instead of taking the step back and
// recording it again, so every view refreshes and the file is written once
// per press, for a table and for a venue item alike.
TEST_F(FloorTest, EachArrowPressChangesThePlansOnce)
{
    // With the names inside the tables, Left and Right move tables too.
    plan()->showSeatsAction()->setChecked(false);
    // The window is made active and the canvas focused so the arrow keys reach the canvas.
    QApplication::setActiveWindow(&app_->window());
    canvas()->setFocus();
    // Element 0 is table 1 and element 3 is the venue item.
    for (const int element : {0, 3}) {
        SCOPED_TRACE(element);
        canvas()->setFocusedElement(element);
        // A fresh spy for each element, so each run of four presses is counted on its own.
        QSignalSpy changes(&store(), &Store::changed);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(canvas(), Qt::Key_Right);
        // Four presses give four change signals, even though each run is kept as one undo step.
        EXPECT_EQ(changes.size(), 4);
        // Tab moves focus on, so the next element begins a new run.
        QTest::keyClick(canvas(), Qt::Key_Tab);
    }
    // Table 0 starts at x 200; four presses of 10 points each give 240.
    EXPECT_EQ(event().tables.at(0).x, 240);
    EXPECT_EQ(savedEvent().items.at(0).x, event().items.at(0).x);
}

// Plain arrows move 10 points and Shift arrows move 1. Right three times takes x from 200 to 230.
// Shift+Down twice and Up once take y to 200 + 1 + 1 - 10 = 192.
TEST_F(FloorTest, ArrowKeysMoveTheFocusedElementOneStepPerRun)
{
    plan()->showSeatsAction()->setChecked(false);
    QApplication::setActiveWindow(&app_->window());
    canvas()->setFocus();
    canvas()->setFocusedElement(0);
    const qsizetype depth = store().undoDepth();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(canvas(), Qt::Key_Right);
    // A lone Shift press between the arrows checks that a modifier key does not end the run.
    QTest::keyClick(canvas(), Qt::Key_Shift);
    QTest::keyClick(canvas(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(canvas(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(canvas(), Qt::Key_Up);
    EXPECT_EQ(event().tables.at(0).x, 230);
    EXPECT_EQ(event().tables.at(0).y, 192);
    EXPECT_EQ(savedEvent().tables.at(0).x, 230);
    EXPECT_EQ(store().undoDepth(), depth + 1) << "a run of presses is one step";
    EXPECT_EQ(canvas()->focusedElement(), 0);

    // Clamped like a drag; back from the edge at once.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(canvas(), Qt::Key_Left);
    // From 230, twenty Left presses would pass 100, so x stops there. One Right press then brings
    // it straight to 110, with nothing to work back from the edge.
    EXPECT_EQ(event().tables.at(0).x, 100);
    QTest::keyClick(canvas(), Qt::Key_Right);
    EXPECT_EQ(event().tables.at(0).x, 110);
    EXPECT_EQ(store().undoDepth(), depth + 1);
    // One undo takes the whole run back to (200, 200).
    store().undo();
    EXPECT_EQ(event().tables.at(0).x, 200);
    EXPECT_EQ(event().tables.at(0).y, 200);

    // After the undo a press is a new step, which leaves the rest alone.
    QTest::keyClick(canvas(), Qt::Key_Down);
    // A press after the undo starts a new run. The undone step is gone, so the depth is again one
    // above the start.
    EXPECT_EQ(event().tables.at(0).y, 210);
    EXPECT_EQ(store().undoDepth(), depth + 1);
    // Another object is another run; so is a press after some other key.
    QTest::keyClick(canvas(), Qt::Key_Tab);
    // Focus moves to element 1, the table at (500, 200). Two Up presses take it from 200 to 180 as
    // a new step.
    QTest::keyClick(canvas(), Qt::Key_Up);
    QTest::keyClick(canvas(), Qt::Key_Up);
    EXPECT_EQ(event().tables.at(1).y, 180);
    EXPECT_EQ(store().undoDepth(), depth + 2);
    // The A key ends the run, so the next Up press, from 180 to 170, is a further step.
    QTest::keyClick(canvas(), Qt::Key_A);
    QTest::keyClick(canvas(), Qt::Key_Up);
    EXPECT_EQ(store().undoDepth(), depth + 3);
    // A change made elsewhere in between ends the run, and stays.
    store().change([](Event& e) { e.guests[0].name = QStringLiteral("Ann"); });
    // The rename adds one step, and the next Up press, from 170 to 160, adds another. The rename
    // survives, giving depth + 5.
    QTest::keyClick(canvas(), Qt::Key_Up);
    EXPECT_EQ(event().tables.at(1).y, 160);
    EXPECT_EQ(event().guests.at(0).name, QStringLiteral("Ann"));
    EXPECT_EQ(store().undoDepth(), depth + 5);

    // A venue item stops half its size from the edge; against the edge a
    // press records nothing.
    canvas()->setFocusedElement(3);
    // Forty Left presses from the item's x of 400 reach 100 after 30, half its width from the
    // edge. The whole run is one step.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(canvas(), Qt::Key_Left);
    EXPECT_EQ(event().items.at(0).x, 100);
    EXPECT_EQ(store().undoDepth(), depth + 6);
    // After the undo the item is back at its start. A store change then puts it at 100, so a press
    // at the edge can be tried on a fresh run.
    store().undo();
    canvas()->setFocusedElement(3);
    store().change([](Event& e) { e.items[0].x = 100; });
    const qsizetype atEdge = store().undoDepth();
    // Left at the edge moves nothing, so no step is recorded.
    QTest::keyClick(canvas(), Qt::Key_Left);
    EXPECT_EQ(store().undoDepth(), atEdge);
}

// At zoom 3, scrolled to the middle, each element reached by Tab must lie entirely inside the
// viewport.
TEST_F(FloorTest, TabbingIntoThePlanShowsTheFocusedTableWhole)
{
    QApplication::setActiveWindow(&app_->window());
    plan()->setZoom(3);
    plan()->horizontalScrollBar()->setValue(plan()->horizontalScrollBar()->maximum() / 2);
    plan()->verticalScrollBar()->setValue(plan()->verticalScrollBar()->maximum() / 2);
    // The viewport's rectangle in canvas coordinates must contain the element's whole widget
    // rectangle.
    const auto wholeInSight = [&](int element) {
        const QRect seen(canvas()->mapFrom(plan()->viewport(), QPoint(0, 0)),
                         plan()->viewport()->size());
        return seen.contains(canvas()->widgetRect(canvas()->elementRect(element)));
    };

    // Tab from the guest list, the stop before the canvas.
    QWidget* list = qobject_cast<GuestPanel*>(app_->window().guestPanel())->list();
    // Tab from the guest list lands on the canvas, at element 0.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Tab);
    ASSERT_TRUE(canvas()->hasFocus());
    ASSERT_EQ(canvas()->focusedElement(), 0);
    // Events queued by the focus change are processed before the view is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(wholeInSight(0));
    for (int i = 1; i < canvas()->elementCount(); ++i) {
        QTest::keyClick(canvas(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(wholeInSight(i)) << i;
    }
    // Moved by the keys, it stays in sight.
    canvas()->setFocusedElement(2);
    // Thirty Down presses move element 2 by 300 plan points, and the view must follow it.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(canvas(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_TRUE(wholeInSight(2));

    // Coming back by Tab to an element focused before shows it again.
    plan()->horizontalScrollBar()->setValue(0);
    plan()->verticalScrollBar()->setValue(0);
    // After scrolling back to the origin, coming in again by Tab returns to the element focused
    // before and scrolls to it.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Tab);
    ASSERT_TRUE(canvas()->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_TRUE(wholeInSight(canvas()->focusedElement()));

    // The view takes no focus of its own, yet the paging keys the canvas
    // leaves still scroll it.
    EXPECT_FALSE(plan()->focusPolicy() & Qt::TabFocus);
    const int before = plan()->verticalScrollBar()->value();
    QTest::keyClick(canvas(), Qt::Key_PageDown);
    EXPECT_GT(plan()->verticalScrollBar()->value(), before);
}

} // namespace
} // namespace tovelin::testing

namespace tovelin::testing {
namespace {

// Records where the canvas is repainted.
class PaintSpy final : public QObject
{
public:
    // The union of every region painted while the filter is installed.
    QRegion painted;

protected:
    // Returns false so every paint still reaches the canvas; the filter only watches.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The first move starts the drag, and its repaint is flushed before the spy is installed. Only the
// painting for the second move is recorded.
TEST_F(FloorTest, DraggingRepaintsOnlyWhatMoves)
{
    QCoreApplication::processEvents();
    PaintSpy spy;
    press(at({500, 200}));
    moveTo(at({510, 210}));
    QCoreApplication::processEvents();
    canvas()->installEventFilter(&spy);
    moveTo(at({530, 240}));
    QCoreApplication::processEvents();
    canvas()->removeEventFilter(&spy);

    ASSERT_FALSE(spy.painted.isEmpty()) << "the moved table is repainted";
    // The table's frame at the old and the new centre, each grown by 5 points. Every painted pixel
    // must lie in one of them, and table 2 at (800, 200) must not be touched.
    const QRect before =
        canvas()->widgetRect(floorplan::tableFrame({510, 210}).adjusted(-5, -5, 5, 5));
    const QRect after =
        canvas()->widgetRect(floorplan::tableFrame({530, 240}).adjusted(-5, -5, 5, 5));
    EXPECT_TRUE((spy.painted - (QRegion(before) + after)).isEmpty());
    EXPECT_FALSE(spy.painted.intersects(canvas()->widgetRect(floorplan::tableFrame({800, 200}))));
    release(at({530, 240}));
}

// However a drag ends, the drawing is repainted where it was carried and
// where it stands afterwards; otherwise it is missing until something else
// repaints it.
TEST_F(FloorTest, EndOfADragRepaintsBothPlaces)
{
    // Table 1's centre before the drag, and the point it is carried to.
    const QPointF home(500, 200);
    const QPointF carried(640, 330);
    // Each case ends the drag in its own way and gives where the table should stand afterwards:
    // back home after Escape or lost focus, and at the carried point after a release there.
    const struct
    {
        const char* how;
        std::function<void()> end;
        QPointF stands;
    } cases[] = {
        {"Escape", [&] { QTest::keyClick(canvas(), Qt::Key_Escape); }, home},
        {"focus lost", [&] { canvas()->clearFocus(); }, home},
        {"released there", [&] { release(at(carried)); }, carried},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        canvas()->setFocus();
        QCoreApplication::processEvents();
        press(at(home));
        // The first move crosses the drag distance; the second carries the table to its target.
        moveTo(at(home + QPointF(20, 20)));
        moveTo(at(carried));
        ASSERT_TRUE(canvas()->moving());
        // Painting from the drag itself is flushed before the spy starts recording.
        QCoreApplication::processEvents();
        PaintSpy spy;
        canvas()->installEventFilter(&spy);
        c.end();
        QCoreApplication::processEvents();
        canvas()->removeEventFilter(&spy);
        // After Escape or lost focus this release must change nothing. In the release case it is a
        // second release.
        release(at(carried));

        EXPECT_FALSE(canvas()->moving());
        EXPECT_EQ(QPointF(event().tables.at(1).x, event().tables.at(1).y), c.stands);
        const QRegion seen = canvas()->visibleRegion();
        // The lifted drawing at the carried point: a 190-point square scaled by kLiftedScale
        // around its centre.
        const QRect lifted =
            canvas()->widgetRect(QRectF(carried - QPointF(95, 95) * floorplan::kLiftedScale,
                                        QSizeF(190, 190) * floorplan::kLiftedScale));
        // Only the visible part of each place has to have been repainted.
        for (const QRect& place : {canvas()->widgetRect(floorplan::tableFrame(c.stands)), lifted}) {
            EXPECT_TRUE((seen.intersected(place) - spy.painted).isEmpty())
                << "not repainted: " << place.x() << "," << place.y();
        }
        // Puts table 1 back home for the next case. In the first two cases it is already there.
        store().change([&](Event& e) {
            e.tables[1].x = home.x();
            e.tables[1].y = home.y();
        });
    }
}

TEST_F(FloorTest, SeatingOneGuestRepaintsOnlyTheirTable)
{
    // The floor plan on its own: in the window, other views that change
    // their layout may repaint more.
    FloorPlan alone(store());
    // The standalone plan gets a fixed size and is shown, so it paints before the spy is
    // installed.
    alone.resize(1000, 800);
    alone.show();
    QCoreApplication::processEvents();
    PaintSpy spy;
    alone.canvas()->installEventFilter(&spy);
    store().change([&](Event& e) { seat(e, e.guests.at(0).id, e.tables.at(1).id); });
    QCoreApplication::processEvents();
    alone.canvas()->removeEventFilter(&spy);

    ASSERT_FALSE(spy.painted.isEmpty());
    const QRect table =
        alone.canvas()->widgetRect(floorplan::tableFrame({500, 200}).adjusted(-5, -5, 5, 5));
    // Everything painted must lie within table 1's frame at (500, 200), grown by 5 points.
    EXPECT_TRUE((spy.painted - QRegion(table)).isEmpty());
}

// An item added below the visible area must be scrolled into view, but a new event must not scroll
// the view.
TEST_F(FloorTest, AnElementAddedOutOfSightIsScrolledIntoView)
{
    FloorPlan alone(store());
    alone.resize(600, 400);
    alone.show();
    QCoreApplication::processEvents();
    const auto seen = [&] {
        return QRect(alone.canvas()->mapFrom(alone.viewport(), QPoint(0, 0)),
                     alone.viewport()->size());
    };
    ASSERT_EQ(alone.verticalScrollBar()->value(), 0);

    // The bar at y 1400 lies well below a view 400 pixels high.
    VenueItem bar;
    bar.id = QUuid::createUuid();
    bar.kind = QStringLiteral("bar");
    bar.label = QStringLiteral("Bar");
    bar.x = 240;
    bar.y = 1400;
    bar.w = 180;
    bar.h = 70;
    store().change([&](Event& e) { e.items.append(bar); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen().contains(alone.canvas()->widgetRect(floorplan::itemRect(bar))));

    // Switching to another event is no addition: the view stays where it is.
    alone.verticalScrollBar()->setValue(0);
    // addEvent, followed by moving every table 1400 points down, adds no table or item, so the
    // view is expected to stay at the top.
    store().addEvent(QStringLiteral("Other"));
    store().change([](Event& e) {
        for (SeatTable& t : e.tables)
            t.y += 1400;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(alone.verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace tovelin::testing
