// Chairs on the floor plan of a large room: 300 tables of 10, 3,000 chairs,
// with seats shown (argument 1) and, for comparison, hidden (0). What one
// step of a guest dragged over the tables costs (the table and chair under
// the pointer found, the highlight repainted), what one guest dropped on a
// chair costs (the seat rule, the store's change, the canvas rebuild and the
// repaint of the table), the canvas rebuilt from scratch, and the whole
// window's start-up on 10,000 guests, from reading the plans file to the
// first painted window.

#include "bench_app.h"
#include "bench_support.h"
#include "bench_venue.h"
#include "rules/edits.h"
#include "rules/seat_everyone.h"
#include "rules/seating.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/common/show_seats.h"
#include "ui/floor/floor_canvas.h"
#include "ui/floor/floor_plan.h"
#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QElapsedTimer>
#include <QMimeData>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tovelin {
namespace {

constexpr int kTables = 300;
constexpr int kSeats = 10;
// Each table has two chairs left empty, so there is room to drop on.
constexpr int kSeated = 8;

struct Room
{
    std::unique_ptr<Store> store;
    std::unique_ptr<FloorPlan> plan;

    explicit Room(bool seats)
    {
        store = std::make_unique<Store>(std::nullopt, std::make_shared<MemorySettingsStore>());
        setSeatsShown(*store, seats);
        store->addEvent(QStringLiteral("Gala"));
        store->change([](Event& e) {
            e.tables.clear();
            e.guests.clear();
            const char* shapes[] = {"round", "long", "square", "oval"};
            for (int t = 0; t < kTables; ++t) {
                SeatTable table;
                table.name = QStringLiteral("Table %1").arg(t + 1);
                table.seats = kSeats;
                table.shape = QString::fromLatin1(shapes[t % 4]);
                e.tables.append(table);
            }
            arrangeTables(e, 4400);
            for (int i = 0; i < kTables * kSeated + kTables; ++i) {
                Guest g;
                g.name = QStringLiteral("Guest Number %1 Longname").arg(i + 1);
                if (i < kTables * kSeated) {
                    g.tableID = e.tables.at(i / kSeated).id;
                    g.seat = i % kSeated + 1;
                }
                e.guests.append(g);
            }
        });
        plan = std::make_unique<FloorPlan>(*store);
        plan->resize(1200, 800);
        plan->show();
        QCoreApplication::processEvents();
    }

    FloorCanvas* canvas() const { return plan->canvas(); }
};

// One pointer move of a guest being dragged round the first table, along
// the ring of its chairs in small steps, so that the pointer comes onto a
// chair and off it again, as the event loop delivers it.
void BM_GuestDragStep(benchmark::State& state)
{
    Room room(state.range(0) == 1);
    FloorCanvas* canvas = room.canvas();
    const SeatTable t = room.store->current()->tables.at(0);
    QMimeData data;
    data.setText(idText(room.store->current()->guests.last().id));
    const QPointF centre(t.x, t.y);
    // The ring the chairs stand on (with seats hidden, the same path over
    // the table's drawing).
    const QPointF first = Room(true).canvas()->chairRect(0, 1).center();
    const double radius = std::hypot(first.x() - centre.x(), first.y() - centre.y());
    // Qt passes moves on only to a widget that took the drag on entry.
    QDragEnterEvent enter(canvas->toWidget(centre).toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &enter);
    int step = 0;
    int onChair = 0;
    for (auto _ : state) {
        const double angle = (step++ % 90) * 4 * 3.14159265358979 / 180;
        const QPointF p = centre + radius * QPointF(std::sin(angle), -std::cos(angle));
        QDragMoveEvent move(canvas->toWidget(p).toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
        QCoreApplication::processEvents();
        onChair += canvas->targetChair() > 0;
    }
    state.counters["chairs"] = kTables * kSeats;
    // The share of steps that ended on a chair (0 with seats hidden).
    state.counters["onChair"] = double(onChair) / double(std::max(step, 1));
}
BENCHMARK(BM_GuestDragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One guest dropped on an empty chair of a table on screen (taken off it
// again between rounds, untimed).
void BM_SeatOneGuestOnAChair(benchmark::State& state)
{
    Room room(state.range(0) == 1);
    FloorCanvas* canvas = room.canvas();
    const Event e = room.store->current().value();
    const QUuid guest = e.guests.last().id;
    // The chair of seat 9 (empty) of the first table; with seats hidden,
    // the table's middle.
    const QPointF chair = canvas->seatsShown() ? canvas->chairRect(0, kSeats - 1).center()
                                               : QPointF(e.tables.at(0).x, e.tables.at(0).y);
    for (auto _ : state) {
        canvas->dropGuestsAt({guest}, chair);
        QCoreApplication::processEvents();
        state.PauseTiming();
        room.store->change([&](Event& ev) { unseat(ev, guest); });
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["chairs"] = kTables * kSeats;
}
BENCHMARK(BM_SeatOneGuestOnAChair)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

// The canvas built afresh for the whole room and one screenful painted,
// as when the window opens on the event.
void BM_FirstShow(benchmark::State& state)
{
    Room room(state.range(0) == 1);
    for (auto _ : state) {
        FloorPlan plan(*room.store);
        plan.resize(1200, 800);
        plan.show();
        QCoreApplication::processEvents();
        plan.canvas()->repaint();
    }
    state.counters["chairs"] = kTables * kSeats;
}
BENCHMARK(BM_FirstShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The window opened on 10,000 guests at 1,250 tables, half of them seated:
// chairs shown (1) against names inside the tables as before (0).
void BM_StartUp(benchmark::State& state)
{
    constexpr int kGuests = 10000;
    QTemporaryDir dir;
    auto settings = std::make_shared<MemorySettingsStore>();
    Event e = bench::venue(kGuests, kGuests / 8);
    seatEveryone(e);
    for (qsizetype i = 6; i < e.guests.size(); i += 2)
        unseat(e, e.guests.at(i).id);
    const QString file = bench::writePlans(dir, settings, e);
    settings->setText(QStringLiteral("showSeats"),
                      state.range(0) == 1 ? QStringLiteral("true") : QStringLiteral("false"));
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto app =
            std::make_unique<TovelinApp>(std::make_unique<Store>(file, settings), StartOptions());
        app->window().show();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        app->window().repaint();
        const double took = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(took);
        ms.push_back(took * 1000);
        state.PauseTiming();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}
BENCHMARK(BM_StartUp)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runWindowBenchmarks(argc, argv);
}
