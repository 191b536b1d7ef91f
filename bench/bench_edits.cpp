// Adding an imported guest list to an event: every name of the list and of
// the event is reduced to its name key once.

#include "rules/edits.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

namespace tovelin {
namespace {

const QStringList kFirst{"Anna",    "Björn", "Chloé", "Dmitri",   "Émile",  "Fatima", "Grete",
                         "Hiroshi", "Inès",  "José",  "Kateřina", "Łukasz", "Maëlle", "Nuño"};
const QStringList kLast{"Berg",   "Smith",  "Øster",  "Dvořák",  "Nguyễn", "Straße", "O'Neil",
                        "Müller", "Kovács", "Ibáñez", "Jönsson", "Lee",    "Yılmaz", "Castro"};

/// `count` distinct names like those of a mixed European list, about half of
/// them with accented letters; `shout` writes them in capitals.
QList<Guest> guestList(int count, int offset, bool shout)
{
    QList<Guest> guests;
    guests.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int n = i + offset;
        Guest g;
        g.name = kFirst.at(n % kFirst.size()) + u' ' + kLast.at((n / 14) % kLast.size()) + u' ' +
                 QString::number(n);
        if (shout)
            g.name = g.name.toUpper();
        guests.append(g);
    }
    return guests;
}

/// 10,000 guests on the list; an import of 10,000 names of which half are
/// already there in capitals.
void BM_AddGuests(benchmark::State& state)
{
    const int count = int(state.range(0));
    Event base;
    base.guests = guestList(count, 0, false);
    const QList<Guest> incoming = guestList(count, count / 2, true);
    for (auto _ : state) {
        Event e = base;
        const AddedGuests r = addGuests(e, incoming);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * 2 * count);
}
BENCHMARK(BM_AddGuests)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// Plain ASCII names only, the common case of an English-speaking list.
void BM_AddGuestsAscii(benchmark::State& state)
{
    const int count = int(state.range(0));
    Event base;
    QList<Guest> incoming;
    for (int i = 0; i < count; ++i) {
        Guest g;
        g.name =
            QStringLiteral("Guest %1 Family %2").arg(QString::number(i), QString::number(i / 4));
        base.guests.append(g);
        g.name = QStringLiteral("GUEST %1 FAMILY %2")
                     .arg(QString::number(i + count / 2), QString::number(i / 4));
        incoming.append(g);
    }
    for (auto _ : state) {
        Event e = base;
        const AddedGuests r = addGuests(e, incoming);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * 2 * count);
}
BENCHMARK(BM_AddGuestsAscii)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    return tovelin::bench::runBenchmarks(argc, argv);
}
