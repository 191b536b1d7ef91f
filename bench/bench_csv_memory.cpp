// Peak memory and speed of a guest-list import on large and hostile files.
//
// Each import runs in a fresh child process (this program started again with
// --import-child FILE), which reports its own peak resident memory
// (ru_maxrss) before and after: the figure is honest, with nothing of the
// parent or of earlier runs in it. The import is the one the window and the
// companion share (GuestCSV::importFile, with its limits): read the file,
// decode it, let the bytes go, count and parse, let the text go, and add the
// guests to an event. Hostile files are among them: millions of short rows
// (refused at the guest limit), files over the byte limit, /dev/zero (no
// size, no end), and the largest file the limit lets in.
//
// Counters: MB (file size; 0 for a device), read_MB (bytes the import
// read), peak_MB (peak memory the import added), peak_per_read_MB (that per
// MB read; the promise is at most 8, and at most 1 GB in all), refused (1 when
// the file was refused), parse_s (seconds to read, decode and parse), guests,
// rows_per_s (rows of the file per second over the whole import) and the
// manual time (the child's whole import, adding to the event included).

#include "bench_support.h"
#include "exchange/guest_csv_file.h"
#include "exchange/guest_csv_import.h"
#include "rules/edits.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include <sys/resource.h>

namespace {

using namespace tovelin;

long maxRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// ---------------------------------------------------------------- the child

int importChild(const char* path)
{
    // The code, the Unicode tables and the allocator's first arenas are the
    // program's, not the file's: one small import first, so that the
    // baseline holds them and the figure is what the file itself costs.
    {
        const QByteArray sample = QByteArrayLiteral(
            "First Name,Last Name,Household,Meal,Notes,RSVP,E-Mail\r\n"
            "H\xC3\xA9l\xC3\xA8ne,Dubois,Dubois household,Fish,\"Late, \"\"maybe\"\"\",Accepted,"
            "h@example.org\r\n");
        Event e;
        addGuests(e, GuestCSV::parse(*GuestCSV::decode(sample)));
    }
    const long baseline = maxRssKiB();
    QElapsedTimer timer;
    timer.start();
    GuestCSV::FileImport file = GuestCSV::importFile(QString::fromLocal8Bit(path));
    const long parsePeak = maxRssKiB();
    const double parseSeconds = timer.nsecsElapsed() / 1e9;
    const bool refused = file.outcome != GuestCSV::FileImport::Outcome::read;
    if (file.outcome == GuestCSV::FileImport::Outcome::unreadable)
        return 3;
    // For profiling the reading alone.
    if (qEnvironmentVariableIsSet("TOVELIN_BENCH_PARSE_ONLY"))
        return 0;

    Event e;
    e.guests.reserve(file.guests.size());
    const AddedGuests added = addGuests(e, file.guests);
    file.guests = {};
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%ld %ld %ld %lld %.6f %.6f %lld %d\n", baseline, parsePeak, maxRssKiB(),
                static_cast<long long>(added.added + added.skipped), parseSeconds, seconds,
                static_cast<long long>(file.bytesRead), refused ? 1 : 0);
    return 0;
}

// ---------------------------------------------------------------- the files

constexpr qint64 kMiB = 1024 * 1024;

using Writer = void (*)(QFile&, qint64 bytes, qint64& rows);

void blankLines(QFile& f, qint64 bytes, qint64& rows)
{
    const QByteArray chunk(kMiB, '\n');
    for (qint64 done = 0; done < bytes; done += chunk.size())
        f.write(chunk);
    rows = bytes;
}

void emptyCells(QFile& f, qint64 bytes, qint64& rows)
{
    // Rows of nothing but separators, and a name now and then.
    QByteArray chunk;
    qint64 chunkRows = 0;
    while (chunk.size() < kMiB) {
        chunk +=
            chunkRows % 1000 == 0 ? "Ann,,,,,,,,,,,,,,,,,,,,,,,\n" : ",,,,,,,,,,,,,,,,,,,,,,,,,,\n";
        ++chunkRows;
    }
    rows = 0;
    for (qint64 done = 0; done < bytes; done += chunk.size()) {
        f.write(chunk);
        rows += chunkRows;
    }
}

void oneHugeField(QFile& f, qint64 bytes, qint64& rows)
{
    const QByteArray chunk(kMiB, 'a');
    for (qint64 done = 0; done < bytes; done += chunk.size())
        f.write(chunk);
    rows = 1;
}

// The same inside quotes with a comma now and then: the field is copied out
// of the text while it is read, the worst case for memory per byte.
void oneHugeQuotedField(QFile& f, qint64 bytes, qint64& rows)
{
    QByteArray chunk(kMiB, 'a');
    for (qint64 i = 0; i < chunk.size(); i += 4096)
        chunk[i] = ',';
    f.write("\"");
    for (qint64 done = 0; done + chunk.size() < bytes; done += chunk.size())
        f.write(chunk);
    f.write("\"\n");
    rows = 1;
}

void oneHugeRow(QFile& f, qint64 bytes, qint64& rows)
{
    // A single line of millions of short fields.
    QByteArray chunk;
    while (chunk.size() < kMiB)
        chunk += "Ann,";
    for (qint64 done = 0; done < bytes; done += chunk.size())
        f.write(chunk);
    rows = 1;
}

// A spreadsheet as people keep one: a header, first and last names, a
// household, a meal, a note now and then with a comma or a line break, a
// reply and an e-mail address. Every name is distinct.
void guestList(QFile& f, qint64 bytes, qint64& rows)
{
    static const char* const first[] = {"Hélène", "Ana", "Søren", "João", "Chloé",    "Tom",
                                        "Zoë",    "Léo", "Grace", "Ada",  "François", "Bo"};
    static const char* const last[] = {"Dubois", "Núñez", "Müller",   "Gonçalves",
                                       "Martin", "Baker", "Ångström", "Lee"};
    static const char* const meals[] = {"Fish", "Beef", "Vegetarian", ""};
    std::mt19937 rng(42);
    QByteArray chunk = "First Name,Last Name,Household,Meal,Notes,RSVP,E-Mail\r\n";
    qint64 written = 0;
    rows = 0;
    for (qint64 i = 0; written + chunk.size() < bytes; ++i) {
        const char* note = "";
        switch (rng() % 10) {
        case 0:
            note = "\"Late, from the airport\"";
            break;
        case 1:
            note = "\"Needs a ramp\r\nand a high chair\"";
            break;
        default:
            break;
        }
        const QByteArray lastName = QByteArray(last[rng() % 8]) + '-' + QByteArray::number(i);
        const char* firstName = first[rng() % 12];
        chunk += QByteArray(firstName) + ',' + lastName + ',' + lastName + " household," +
                 meals[rng() % 4] + ',' + note + ',' + (rng() % 3 ? "Accepted" : "regrets") + ',' +
                 QByteArray(firstName).toLower() + "@example.org\r\n";
        ++rows;
        if (chunk.size() > kMiB) {
            written += f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
}

// The rows of a list someone else made to exhaust memory: a short name on
// each line, millions of them.
void shortRows(QFile& f, qint64 bytes, qint64& rows)
{
    QByteArray chunk;
    qint64 chunkRows = 0;
    while (chunk.size() < kMiB) {
        chunk += "G" + QByteArray::number(chunkRows) + '\n';
        ++chunkRows;
    }
    rows = 0;
    for (qint64 done = 0; done < bytes; done += chunk.size()) {
        f.write(chunk);
        rows += chunkRows;
    }
}

// As large as the byte limit lets in, with the fewest bytes per guest kept
// out of the count: 1,000 guests whose quoted notes hold a comma and a line
// break, so that each note is copied out of the text while it is read.
void longNotes(QFile& f, qint64 bytes, qint64& rows)
{
    rows = 1000;
    const qint64 note = bytes / rows - 32;
    QByteArray text(note, 'n');
    for (qint64 i = 0; i < note; i += 4096)
        text[i] = i % 8192 ? ',' : '\n';
    f.write("Name,Note\n");
    for (qint64 i = 0; i < rows; ++i)
        f.write("Guest " + QByteArray::number(i) + ",\"" + text + "\"\n");
}

struct Shape
{
    QString path;
    qint64 size = 0;
    qint64 rows = 0;
};

Shape shapeFile(const char* name, Writer write, qint64 megabytes)
{
    static QTemporaryDir dir;
    static std::map<std::string, Shape> made;
    const std::string key = std::string(name) + std::to_string(megabytes);
    if (auto it = made.find(key); it != made.end())
        return it->second;
    Shape s;
    s.path = dir.filePath(QString::fromStdString(key) + QStringLiteral(".csv"));
    QFile f(s.path);
    if (!f.open(QIODevice::WriteOnly))
        return s;
    write(f, megabytes * kMiB, s.rows);
    f.close();
    s.size = QFile(s.path).size();
    made[key] = s;
    return s;
}

void importFrom(benchmark::State& state, const Shape& shape)
{
    const double megabytes = double(shape.size) / kMiB;
    double peak = 0;
    double readMegabytes = 0;
    bool refused = false;
    qint64 guests = 0;
    double parseTime = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--import-child"), shape.path});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the import process failed");
            return;
        }
        long baseline = 0, parseKiB = 0, peakKiB = 0;
        long long count = 0, bytesRead = 0;
        int wasRefused = 0;
        double parseSeconds = 0, seconds = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(),
                        "%ld %ld %ld %lld %lf %lf %lld %d", &baseline, &parseKiB, &peakKiB, &count,
                        &parseSeconds, &seconds, &bytesRead, &wasRefused) != 8) {
            state.SkipWithError("the import process said nothing");
            return;
        }
        state.SetIterationTime(seconds);
        peak = double(std::max(peakKiB, parseKiB) - baseline) / 1024;
        readMegabytes = double(bytesRead) / kMiB;
        refused = wasRefused != 0;
        guests = count;
        parseTime = parseSeconds;
    }
    state.counters["MB"] = megabytes;
    state.counters["read_MB"] = readMegabytes;
    state.counters["peak_MB"] = peak;
    state.counters["peak_per_read_MB"] = readMegabytes > 0 ? peak / readMegabytes : 0;
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["guests"] = double(guests);
    state.counters["parse_s"] = parseTime;
    state.counters["rows_per_s"] =
        benchmark::Counter(double(shape.rows), benchmark::Counter::kIsIterationInvariantRate);
}

void importShape(benchmark::State& state, const char* name, Writer write)
{
    const Shape shape = shapeFile(name, write, state.range(0));
    if (shape.size == 0) {
        state.SkipWithError("the test file could not be written");
        return;
    }
    importFrom(state, shape);
}

void BM_ImportBlankLines(benchmark::State& state)
{
    importShape(state, "blank-lines", blankLines);
}

void BM_ImportEmptyCells(benchmark::State& state)
{
    importShape(state, "empty-cells", emptyCells);
}

void BM_ImportOneHugeField(benchmark::State& state)
{
    importShape(state, "huge-field", oneHugeField);
}

void BM_ImportOneHugeQuotedField(benchmark::State& state)
{
    importShape(state, "huge-quoted-field", oneHugeQuotedField);
}

void BM_ImportOneHugeRow(benchmark::State& state)
{
    importShape(state, "huge-row", oneHugeRow);
}

void BM_ImportGuestList(benchmark::State& state)
{
    importShape(state, "guests", guestList);
}

void BM_ImportShortRows(benchmark::State& state)
{
    importShape(state, "short-rows", shortRows);
}

void BM_ImportLongNotes(benchmark::State& state)
{
    importShape(state, "long-notes", longNotes);
}

// A device without size or end: the import must stop at the byte limit.
void BM_ImportDevZero(benchmark::State& state)
{
    Shape zero;
    zero.path = QStringLiteral("/dev/zero");
    importFrom(state, zero);
}

#define IMPORT_BENCHMARK(fn, mb)                                                                   \
    BENCHMARK(fn)->Arg(mb)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)

IMPORT_BENCHMARK(BM_ImportBlankLines, 60);
IMPORT_BENCHMARK(BM_ImportEmptyCells, 60);
IMPORT_BENCHMARK(BM_ImportOneHugeField, 60);
IMPORT_BENCHMARK(BM_ImportOneHugeQuotedField, 60);
IMPORT_BENCHMARK(BM_ImportOneHugeRow, 60);
IMPORT_BENCHMARK(BM_ImportGuestList, 3);
IMPORT_BENCHMARK(BM_ImportShortRows, 20);
IMPORT_BENCHMARK(BM_ImportShortRows, 60);
IMPORT_BENCHMARK(BM_ImportShortRows, 100);
IMPORT_BENCHMARK(BM_ImportLongNotes, 60);
IMPORT_BENCHMARK(BM_ImportDevZero, 0);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--import-child") == 0)
        return importChild(argv[2]);
    return tovelin::bench::runBenchmarks(argc, argv);
}
