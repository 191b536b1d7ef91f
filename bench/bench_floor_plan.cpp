// The floor plan of a gala: 300 tables, 3,000 seated guests. What one
// change costs the canvas (rebuild and repaint of what changed), one that
// touches every table, what a drag step costs, and a repaint of the whole
// canvas and of one screenful.

#include "bench_support.h"
#include "rules/edits.h"
#include "rules/seating.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/floor/floor_canvas.h"
#include "ui/floor/floor_plan.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace tovelin {
namespace {

constexpr int kTables = 300;
constexpr int kSeated = 10;
constexpr int kUnseated = 300;

Event gala()
{
    Event e;
    e.name = QStringLiteral("Gala");
    for (int t = 0; t < kTables; ++t) {
        SeatTable table;
        table.name = QStringLiteral("Table %1").arg(t + 1);
        table.seats = 12;
        const char* shapes[] = {"round", "long", "square", "oval"};
        table.shape = QString::fromLatin1(shapes[t % 4]);
        e.tables.append(table);
    }
    arrangeTables(e, 4400);
    for (int i = 0; i < kTables * kSeated + kUnseated; ++i) {
        Guest g;
        g.name = QStringLiteral("Guest Number %1 Longname").arg(i + 1);
        g.group = QStringLiteral("Household %1").arg(i / 4);
        if (i < kTables * kSeated) {
            g.tableID = e.tables.at(i / kSeated).id;
            g.seat = i % kSeated + 1;
        }
        e.guests.append(g);
    }
    for (int i = 0; i < 40; ++i) {
        // Some keep-apart pairs, a few of them clashing.
        Apart a;
        a.a = e.guests.at(i * 70).id;
        a.b = e.guests.at(i * 70 + (i % 3 == 0 ? 1 : 500)).id;
        e.apart.append(a);
    }
    VenueItem floor;
    floor.label = QStringLiteral("Dance floor");
    floor.x = 2000;
    floor.y = 200;
    floor.w = 400;
    floor.h = 200;
    e.items.append(floor);
    return e;
}

struct Room
{
    std::unique_ptr<Store> store;
    std::unique_ptr<FloorPlan> plan;

    Room()
    {
        // No file: the figures are the canvas's, not the disk's.
        store = std::make_unique<Store>(std::nullopt, std::make_shared<MemorySettingsStore>());
        store->addEvent(QStringLiteral("Gala"));
        const Event g = gala();
        store->change([&](Event& e) {
            e.tables = g.tables;
            e.guests = g.guests;
            e.apart = g.apart;
            e.items = g.items;
        });
        plan = std::make_unique<FloorPlan>(*store);
        plan->resize(1200, 800);
        plan->show();
        QCoreApplication::processEvents();
    }
};

// One guest seated by a drop: the change, the canvas rebuild and the
// repaint of the table that changed, as the event loop does it.
void BM_SeatOneGuest(benchmark::State& state)
{
    Room room;
    const Event e = room.store->current().value();
    const QUuid guest = e.guests.at(kTables * kSeated).id;
    const QUuid table = e.tables.at(0).id; // on screen
    bool seated = false;
    for (auto _ : state) {
        room.store->change([&](Event& ev) {
            if (seated)
                unseat(ev, guest);
            else
                seat(ev, guest, table);
        });
        seated = !seated;
        QCoreApplication::processEvents();
    }
    state.counters["tables"] = kTables;
    state.counters["guests"] = double(e.guests.size());
}
BENCHMARK(BM_SeatOneGuest)->Unit(benchmark::kMillisecond)->MinTime(2);

// One change that touches every table (one guest leaves each table, then
// comes back, as "Seat everyone" or its undo do to a whole room): the
// rebuild and the repaint of what is on screen.
void BM_EveryTableChanges(benchmark::State& state)
{
    Room room;
    const Event e = room.store->current().value();
    QList<QUuid> leaving;
    for (int t = 0; t < kTables; ++t)
        leaving.append(e.guests.at(t * kSeated + kSeated - 1).id);
    bool out = false;
    for (auto _ : state) {
        room.store->change([&](Event& ev) {
            for (qsizetype t = 0; t < leaving.size(); ++t) {
                if (out)
                    seat(ev, leaving.at(t), ev.tables.at(t).id);
                else
                    unseat(ev, leaving.at(t));
            }
        });
        out = !out;
        QCoreApplication::processEvents();
    }
    state.counters["tables"] = kTables;
}
BENCHMARK(BM_EveryTableChanges)->Unit(benchmark::kMillisecond);

// The canvas alone rebuilding from an event in which nothing it shows changed
// (a change elsewhere, say to a guest's meal).
void BM_CanvasRefresh(benchmark::State& state)
{
    Room room;
    for (auto _ : state)
        room.plan->canvas()->refresh();
}
BENCHMARK(BM_CanvasRefresh)->Unit(benchmark::kMillisecond);

// One pointer move while a table is dragged: only the table repaints.
void BM_DragStep(benchmark::State& state)
{
    Room room;
    FloorCanvas* canvas = room.plan->canvas();
    const SeatTable t = room.store->current()->tables.at(1);
    const QPointF start = canvas->toWidget({t.x, t.y});
    auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent ev(type, p, canvas->mapToGlobal(p), b, bs, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &ev);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const double d = 10 + (step++ % 50);
        send(QEvent::MouseMove, start + QPointF(d, d / 2), Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    canvas->cancelDrag();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

// Everything drawn: the whole canvas at 100 %, and one screenful.
void BM_FullRepaint(benchmark::State& state)
{
    Room room;
    FloorCanvas* canvas = room.plan->canvas();
    const bool whole = state.range(0) == 1;
    const QSize size = whole ? canvas->size() : room.plan->viewport()->size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        canvas->render(&image, QPoint(), QRegion(QRect(QPoint(), size)));
    }
    state.counters["pixels"] = double(size.width()) * size.height();
}
BENCHMARK(BM_FullRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runWindowBenchmarks(argc, argv);
}
