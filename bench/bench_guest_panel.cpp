// The guest panel on a long list: bringing the list up to date after one
// plan change, and after one character typed into the search field. Each
// measures the panel's own work (model rebuild and list layout); the
// store's part of a change is left out of the timing.

#include "bench_support.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/guests/guest_list_model.h"
#include "ui/guests/guest_list_view.h"
#include "ui/guests/guest_panel.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <benchmark/benchmark.h>

#include <memory>

namespace tovelin {
namespace {

const QStringList kFirst = {u"Hélène"_qs, u"Ana"_qs, u"Søren"_qs,    u"João"_qs,
                            u"Chloé"_qs,  u"Tom"_qs, u"Zoë"_qs,      u"Léo"_qs,
                            u"Grace"_qs,  u"Ada"_qs, u"François"_qs, u"Bo"_qs};
const QStringList kLast = {u"Dubois"_qs, u"Núñez"_qs, u"Müller"_qs,   u"Gonçalves"_qs,
                           u"Martin"_qs, u"Baker"_qs, u"Ångström"_qs, u"Lee"_qs};
const QStringList kMeals = {u"Fish"_qs, u"Beef"_qs, u"Vegetarian"_qs, u""_qs};
const QStringList kReplies = {u"yes"_qs, u"yes"_qs, u"maybe"_qs, u""_qs, u"no"_qs};

// A large wedding: households of four, half of the guests seated at tables
// of ten, a tenth not coming, some dietary needs and keep-apart pairs.
Event bigEvent(int guests)
{
    Event e;
    e.name = u"Big"_qs;
    for (int t = 0; t < guests / 20 + 1; ++t) {
        SeatTable table;
        table.name = u"Table "_qs + QString::number(t + 1);
        table.seats = 10;
        e.tables.append(table);
    }
    for (int i = 0; i < guests; ++i) {
        Guest g;
        g.name = kFirst.at(i % kFirst.size()) + u' ' + kLast.at((i / 4) % kLast.size()) + u' ' +
                 QString::number(i);
        g.group = kLast.at((i / 4) % kLast.size()) + u' ' + QString::number(i / 4);
        g.meal = kMeals.at(i % kMeals.size());
        g.rsvp = Reply::fromText(kReplies.at(i % kReplies.size()));
        if (i % 9 == 0)
            g.dietary = u"no nuts"_qs;
        if (i % 2 == 0) {
            g.tableID = e.tables.at(i / 20).id;
            g.seat = (i / 2) % 10 + 1;
        }
        e.guests.append(g);
    }
    for (int i = 0; i + 2 < guests; i += 97)
        e.apart.append(Apart{e.guests.at(i).id, e.guests.at(i + 2).id});
    return e;
}

struct Fixture
{
    std::unique_ptr<Store> store;
    std::unique_ptr<GuestPanel> panel;

    explicit Fixture(int guests)
    {
        store = std::make_unique<Store>(std::nullopt, std::make_shared<MemorySettingsStore>());
        store->addEvent(u"Big"_qs);
        const Event big = bigEvent(guests);
        store->change([&](Event& e) {
            e.guests = big.guests;
            e.tables = big.tables;
            e.apart = big.apart;
        });
        panel = std::make_unique<GuestPanel>(*store);
        panel->resize(340, 900);
        panel->show();
        QCoreApplication::processEvents();
    }

    /// A store change that the panel does not hear of, so that only the
    /// panel's own refresh is timed.
    void quietChange(const std::function<void(Event&)>& edit)
    {
        const QSignalBlocker quiet(store.get());
        store->change(edit);
    }
};

// One change that keeps every row where it is: an arrival at the door.
void BM_RefreshAfterArrival(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.quietChange([&](Event& e) { e.guests[i].arrived = !e.guests[i].arrived; });
        i = (i + 7) % int(state.range(0));
        state.ResumeTiming();
        f.panel->refresh();
    }
}

// One change that moves a guest between sections: seated, then unseated.
void BM_RefreshAfterSeating(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    const QUuid table = f.store->current()->tables.constLast().id;
    int i = 1;
    bool seat = true;
    for (auto _ : state) {
        state.PauseTiming();
        f.quietChange([&](Event& e) {
            Guest& g = e.guests[i];
            if (seat) {
                g.tableID = table;
            } else {
                g.tableID.reset();
                i = (i + 2) % int(state.range(0));
            }
        });
        seat = !seat;
        state.ResumeTiming();
        f.panel->refresh();
    }
}

// One change that renames a seated guest, so the name order has a new name.
void BM_RefreshAfterRename(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    int resets = 0;
    QObject::connect(f.panel->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // From one end of the name order to the other, so the row moves.
        f.quietChange([&](Event& e) {
            e.guests[0].name = (n % 2 ? u"Aaron "_qs : u"Zachary "_qs) + QString::number(n);
        });
        ++n;
        state.ResumeTiming();
        f.panel->refresh();
    }
    state.counters["resets"] = resets;
}

// For comparison, the whole step as the user sees it: the store's change
// (without writing a file) and the panel's refresh that it sets off.
void BM_ArrivalChangeWithPanel(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        f.store->change([&](Event& e) { e.guests[i].arrived = !e.guests[i].arrived; });
        i = (i + 7) % int(state.range(0));
    }
}

// One character typed into the search field: the first one, which still
// matches most guests, and one that narrows a search down.
void typeOne(benchmark::State& state, const QString& before, const QString& typed)
{
    Fixture f(int(state.range(0)));
    QLineEdit* search = f.panel->searchField();
    for (auto _ : state) {
        state.PauseTiming();
        search->setText(before);
        state.ResumeTiming();
        search->insert(typed);
    }
    state.counters["shown"] = f.panel->model()->rowCount();
    // The list is laid out, not only rebuilt: its scrolling range is known.
    state.counters["scroll"] = f.panel->list()->verticalScrollBar()->maximum();
}

void BM_TypeFirstSearchCharacter(benchmark::State& state)
{
    typeOne(state, QString(), u"e"_qs);
}

void BM_TypeNarrowingSearchCharacter(benchmark::State& state)
{
    typeOne(state, u"Ana Dubois 1"_qs, u"2"_qs);
}

BENCHMARK(BM_RefreshAfterArrival)->Arg(74)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAfterSeating)->Arg(74)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAfterRename)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrivalChangeWithPanel)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeFirstSearchCharacter)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeNarrowingSearchCharacter)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runWindowBenchmarks(argc, argv);
}
