// Guest lists in and out: importing a spreadsheet file (decode, parse and
// adding the guests to the event) and exporting the plan.

#include "exchange/guest_csv_export.h"
#include "exchange/guest_csv_file.h"
#include "exchange/guest_csv_import.h"
#include "rules/edits.h"
#include "rules/import_seating.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <random>

namespace {

using namespace tovelin;

const QStringList kFirst = {u"Hélène"_qs, u"Ana"_qs, u"Søren"_qs,    u"João"_qs,
                            u"Chloé"_qs,  u"Tom"_qs, u"Zoë"_qs,      u"Léo"_qs,
                            u"Grace"_qs,  u"Ada"_qs, u"François"_qs, u"Bo"_qs};
const QStringList kLast = {u"Dubois"_qs, u"Núñez"_qs, u"Müller"_qs,   u"Gonçalves"_qs,
                           u"Martin"_qs, u"Baker"_qs, u"Ångström"_qs, u"Lee"_qs};
const QStringList kMeals = {u"Fish"_qs, u"Beef"_qs, u"Vegetarian"_qs, u""_qs};

// A spreadsheet as people keep one: a header, first and last names, a
// household, a meal, a note now and then with a comma or a line break, a
// reply and an e-mail address. Every name is distinct.
QByteArray spreadsheet(int rows, bool utf16)
{
    std::mt19937 rng(42);
    QString text = u"First Name,Last Name,Household,Meal,Notes,RSVP,E-Mail\r\n"_qs;
    for (int i = 0; i < rows; ++i) {
        const QString first = kFirst.at(rng() % kFirst.size());
        const QString last = kLast.at(rng() % kLast.size()) + u'-' + QString::number(i);
        QString note;
        switch (rng() % 10) {
        case 0:
            note = u"\"Late, from the airport\""_qs;
            break;
        case 1:
            note = u"\"Needs a ramp\r\nand a high chair\""_qs;
            break;
        default:
            break;
        }
        text += first + u',' + last + u',' + last + u" household,"_qs + kMeals.at(rng() % 4) +
                u',' + note + u',' + (rng() % 3 ? u"Accepted"_qs : u"regrets"_qs) + u',' +
                first.toLower() + u"@example.org\r\n"_qs;
    }
    if (!utf16)
        return text.toUtf8();
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

void importFile(benchmark::State& state, bool utf16)
{
    const QByteArray file = spreadsheet(int(state.range(0)), utf16);
    Event before;
    for (int i = 0; i < 74; ++i) {
        Guest g;
        g.name = u"Guest "_qs + QString::number(i);
        before.guests.append(g);
    }
    for (auto _ : state) {
        Event e = before;
        const auto text = GuestCSV::decode(file);
        const auto added = addGuests(e, GuestCSV::parse(*text));
        benchmark::DoNotOptimize(added);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

void BM_ImportUtf8(benchmark::State& state)
{
    importFile(state, false);
}

void BM_ImportUtf16(benchmark::State& state)
{
    importFile(state, true);
}

// A plan of `guests` guests at tables of eight, a fifth of them not coming,
// in no particular order.
Event seatedEvent(int guests)
{
    std::mt19937 rng(7);
    Event e;
    for (int t = 0; t < guests / 8; ++t) {
        SeatTable table;
        table.name = u"Table "_qs + QString::number(t + 1);
        e.tables.append(table);
    }
    for (int i = 0; i < guests; ++i) {
        Guest g;
        g.name = kFirst.at(rng() % kFirst.size()) + u' ' + kLast.at(rng() % kLast.size()) + u' ' +
                 QString::number(i);
        g.group = kLast.at(rng() % kLast.size());
        g.meal = kMeals.at(rng() % kMeals.size());
        g.note = rng() % 10 == 0 ? u"Late, \"maybe\"\nfrom the airport"_qs : QString();
        g.rsvp = rng() % 5 == 0 ? Reply::Kind::no : Reply::Kind::yes;
        if (i < e.tables.size() * 8) {
            g.tableID = e.tables.at(i / 8).id;
            g.seat = i % 8 + 1;
        }
        e.guests.append(g);
    }
    // Shuffled so the sort has real work to do.
    std::shuffle(e.guests.begin(), e.guests.end(), rng);
    return e;
}

void BM_Export(benchmark::State& state)
{
    const Event e = seatedEvent(int(state.range(0)));
    for (auto _ : state) {
        const QString text = GuestCSV::exportText(e);
        benchmark::DoNotOptimize(text.constData());
    }
}

// Our own export of a seated plan read back into an empty event: every
// table made again and every guest seated on their seat.
void BM_ImportSeated(benchmark::State& state)
{
    const QByteArray file = GuestCSV::exportText(seatedEvent(int(state.range(0)))).toUtf8();
    for (auto _ : state) {
        Event e;
        const auto text = GuestCSV::decode(file);
        QList<AskedPlace> places;
        const auto guests = GuestCSV::parse(*text, GuestCSV::kImportGuestLimit, &places);
        const ImportedGuests imported = addImportedGuests(e, *guests, places);
        benchmark::DoNotOptimize(imported.seated);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

BENCHMARK(BM_ImportUtf8)->Arg(74)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportSeated)->Arg(74)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportUtf16)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Arg(74)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
