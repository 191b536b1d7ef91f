#pragma once

// The real window with the floor plan on a scratch plans file, one event of
// known tables, guests and a venue item, and real input sent to the canvas.

#include "../shell_fixture.h"

#include "model/plan_file.h"
#include "rules/seating.h"
#include "ui/floor/floor_canvas.h"
#include "ui/floor/floor_plan.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>

namespace tovelin::testing {

class FloorTest : public ShellTest
{
protected:
    void SetUp() override
    {
        start();
        Store& s = store();
        s.addEvent(QStringLiteral("Party"));
        s.change([](Event& e) {
            e.tables.clear();
            e.guests.clear();
            e.items.clear();
            const double xs[] = {200, 500, 800};
            for (int i = 0; i < 3; ++i) {
                SeatTable t;
                t.name = QStringLiteral("Table %1").arg(i + 1);
                t.seats = 4;
                t.x = xs[i];
                t.y = 200;
                e.tables.append(t);
            }
            for (const char* name : {"Anna", "Ben", "Carla", "Dev", "Emil", "Fay"}) {
                Guest g;
                g.name = QString::fromLatin1(name);
                e.guests.append(g);
            }
            VenueItem v;
            v.kind = QStringLiteral("dance");
            v.label = QStringLiteral("Dance floor");
            v.x = 400;
            v.y = 500;
            v.w = 200;
            v.h = 120;
            e.items.append(v);
        });
        plan()->resize(1000, 700);
        settle();
    }

    Store& store() { return app_->store(); }
    Event event() { return store().current().value(); }
    FloorPlan* plan() { return qobject_cast<FloorPlan*>(app_->window().floorPlan()); }
    FloorCanvas* canvas() { return plan()->canvas(); }
    QUuid tableId(int i) { return event().tables.at(i).id; }
    QUuid guestId(int i) { return event().guests.at(i).id; }

    /// The saved file as the app would read it back.
    Event savedEvent()
    {
        QFile f(plansFile());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const PlanFile::Decoded d = PlanFile::decode(f.readAll());
        EXPECT_TRUE(d.ok()) << d.error.toStdString();
        for (const Event& e : d.events.value_or(QList<Event>{})) {
            if (e.id == event().id)
                return e;
        }
        ADD_FAILURE() << "event not saved";
        return {};
    }

    /// A plan point as a canvas (widget) point at the current zoom.
    QPointF at(QPointF plan) { return canvas()->toWidget(plan); }

    void mouse(QEvent::Type type, QPointF widgetPoint, Qt::MouseButton button,
               Qt::MouseButtons buttons)
    {
        QMouseEvent ev(type, widgetPoint, canvas()->mapToGlobal(widgetPoint), button, buttons,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(canvas(), &ev);
    }
    void press(QPointF widgetPoint)
    {
        mouse(QEvent::MouseButtonPress, widgetPoint, Qt::LeftButton, Qt::LeftButton);
    }
    void moveTo(QPointF widgetPoint)
    {
        mouse(QEvent::MouseMove, widgetPoint, Qt::NoButton, Qt::LeftButton);
    }
    void release(QPointF widgetPoint)
    {
        mouse(QEvent::MouseButtonRelease, widgetPoint, Qt::LeftButton, Qt::NoButton);
    }
    /// Press, move in steps, release: a whole drag in widget points.
    void drag(QPointF from, QPointF to)
    {
        press(from);
        for (int i = 1; i <= 4; ++i)
            moveTo(from + (to - from) * (i / 4.0));
        release(to);
    }

    /// Drags text in from elsewhere and drops it at the widget point; true
    /// when the canvas accepted the drop.
    bool dropText(const QString& text, QPointF widgetPoint)
    {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(widgetPoint.toPoint(), Qt::CopyAction | Qt::MoveAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas(), &enter);
        QDragMoveEvent move(widgetPoint.toPoint(), Qt::CopyAction | Qt::MoveAction, &data,
                            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas(), &move);
        QDropEvent drop(widgetPoint, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(canvas(), &drop);
        return drop.isAccepted();
    }
};

} // namespace tovelin::testing
