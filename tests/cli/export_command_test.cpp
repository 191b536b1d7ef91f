#include "cli/cli_fixture.h"
#include "printouts/pdf_reader.h"

#include "rules/seat_everyone.h"
#include "store/demo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tovelin {
namespace {

using testing::CliRun;
using testing::PdfFile;

class ExportCommand : public testing::CliFixture
{
protected:
    Event wedding;

    void SetUp() override
    {
        CliFixture::SetUp();
        wedding = Demo::event();
        seatEveryone(wedding);
        Event empty;
        empty.name = QStringLiteral("Empty one");
        write({wedding, empty});
    }

    // The paper a printout gets by default follows the locale, so every run
    // names one.
    CliRun exportAs(const QStringList& args, const QString& locale = QStringLiteral("C.UTF-8"))
    {
        return run(QStringList{QStringLiteral("export")} + args, locale);
    }

    QString out(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(ExportCommand, WritesEveryDocumentOfTheSampleWedding)
{
    const QByteArray plansBefore = bytes();
    struct Case
    {
        const char* kind;
        QStringList texts;
    };
    const Case cases[] = {
        {"seating-chart", {"Sample wedding", "guests seated", "Top table"}},
        {"list-by-table", {"Sample wedding: tables", "Top table (6 of 8)"}},
        {"guests-a-z", {"Sample wedding: find your table"}},
        {"place-cards", {"Fold each card along the middle line"}},
        {"table-cards", {"Sample wedding", "Top table"}},
        {"catering", {"Sample wedding: catering", "Meals (74 guests, 0 children)", "Chicken: 30"}},
        {"replies", {"Sample wedding: replies", "No reply yet (74)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString file = out(c.kind) + QStringLiteral(".pdf");
        const CliRun r = exportAs({QStringLiteral("Sample wedding"), QString::fromLatin1(c.kind),
                                   file, QStringLiteral("--paper"), QStringLiteral("a4")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        PdfFile pdf(bytes(file));
        EXPECT_EQ(pdf.qpdfProblems(), QString());
        EXPECT_GE(pdf.pageCount(), 1);
        EXPECT_EQ(pdf.pageSize(), QSizeF(595, 842));
        const QString text = pdf.pageText(1).simplified();
        for (const QString& expected : c.texts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // Exporting reads the plans file and leaves it exactly as it was.
    EXPECT_EQ(bytes(), plansBefore);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 8);
}

TEST_F(ExportCommand, WritesTheSpreadsheetAsUtf8)
{
    const QString file = out("plan.csv");
    const CliRun r = exportAs({QStringLiteral("Sample wedding"), QStringLiteral("csv"), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray content = bytes(file);
    EXPECT_TRUE(content.startsWith("\xEF\xBB\xBF"
                                   "Name,Group,Meal,Note,Table,Seat,RSVP,Side,Dietary,Child,"
                                   "Contact,Arrived\r\n"));
    EXPECT_EQ(content.count("\r\n"), 75);
}

TEST_F(ExportCommand, IntoAFolderUsesTheNameTheAppProposes)
{
    Event odd;
    odd.name = QStringLiteral("Ann/Bo: 10.");
    write({wedding, odd});
    const QString folder = out("exports");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct
    {
        const char* event;
        const char* kind;
        const char* file;
    } cases[] = {
        {"Sample wedding", "seating-chart", "Sample wedding - Seating chart.pdf"},
        {"Sample wedding", "guests-a-z", "Sample wedding - Guests A to Z.pdf"},
        {"Sample wedding", "csv", "Sample wedding plan.csv"},
        {"Ann/Bo: 10.", "catering", "Ann-Bo- 10. - Catering.pdf"},
        {"Ann/Bo: 10.", "csv", "Ann-Bo- 10. plan.csv"},
        {"Ann/Bo: 10.", "event", "Ann-Bo- 10.tovelin"},
    };
    for (const auto& c : cases) {
        const CliRun r =
            exportAs({QString::fromUtf8(c.event), QString::fromLatin1(c.kind), folder});
        ASSERT_EQ(r.exitCode, 0) << c.kind << ": " << r.err.toStdString();
        const QString file = QDir(folder).filePath(QString::fromUtf8(c.file));
        EXPECT_TRUE(QFileInfo(file).isFile())
            << c.file << " missing; wrote: " << r.out.toStdString();
        EXPECT_GT(QFileInfo(file).size(), 0) << c.file;
    }
}

TEST_F(ExportCommand, FindsTheEventByIdAndWritesToStandardOutput)
{
    const CliRun r = exportAs(
        {idText(wedding.id).toLower(), QStringLiteral("table-cards"), QStringLiteral("-")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.outBytes.startsWith("%PDF-"));
    PdfFile pdf(r.outBytes);
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    EXPECT_EQ(pdf.pageCount(), 10);
}

// The app repairs every event when it loads the file, so a document printed
// here must show the plan as the app shows it, not the file's raw records.
TEST_F(ExportCommand, PrintsThePlanAsTheAppRepairsIt)
{
    Event e;
    e.name = QStringLiteral("Crowded");
    SeatTable t;
    t.name = QStringLiteral("Small");
    t.seats = 2;
    e.tables.append(t);
    for (const char* name : {"Ada", "Ben", "Cy"}) {
        Guest g;
        g.name = QString::fromLatin1(name);
        g.tableID = t.id;
        g.seat = e.guests.size() + 1;
        e.guests.append(g);
    }
    Guest lost;
    lost.name = QStringLiteral("Dee");
    lost.tableID = QUuid::createUuid();
    lost.seat = 1;
    e.guests.append(lost);
    write({e});

    const CliRun list =
        exportAs({QStringLiteral("Crowded"), QStringLiteral("list-by-table"), QStringLiteral("-")});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(PdfFile(list.outBytes).allText().simplified(),
              QStringLiteral("Crowded: tables Small (2 of 2) 1. Ada 2. Ben Not seated (2) Cy Dee"));

    const CliRun cards =
        exportAs({QStringLiteral("Crowded"), QStringLiteral("place-cards"), QStringLiteral("-")});
    ASSERT_EQ(cards.exitCode, 0) << cards.err.toStdString();
    const QString text = PdfFile(cards.outBytes).allText().simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Ada")));
    EXPECT_FALSE(text.contains(QStringLiteral("Cy"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Dee"))) << text.toStdString();
    // Printing reads the file and repairs only the copy it prints.
    EXPECT_EQ(onDisk().first().guests.at(2).tableID, t.id);
}

TEST_F(ExportCommand, EmptyEvent)
{
    struct Case
    {
        const char* kind;
        const char* text;
    };
    for (const Case& c :
         {Case{"replies", "Empty one: replies No guests yet"}, Case{"table-cards", "No tables yet"},
          Case{"seating-chart", "Empty one 0 of 0 guests seated"},
          Case{"place-cards", "Fold each card along the middle line"}}) {
        const QString file = out(c.kind);
        ASSERT_EQ(
            exportAs({QStringLiteral("Empty one"), QString::fromLatin1(c.kind), file}).exitCode, 0);
        PdfFile pdf(bytes(file));
        EXPECT_EQ(pdf.pageCount(), 1);
        EXPECT_EQ(pdf.allText().simplified(), QString::fromUtf8(c.text));
    }
}

// Chairs and seat numbers are asked for, as the window's choices; without
// them every document is as it always was.
TEST_F(ExportCommand, SeatsAndSeatNumbersWhenAsked)
{
    const auto exported = [&](const char* kind, const QStringList& options) {
        const QString file = out("doc.pdf");
        const CliRun r =
            exportAs(QStringList{QStringLiteral("Sample wedding"), QString::fromLatin1(kind), file,
                                 QStringLiteral("--paper=a4")} +
                     options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return PdfFile(bytes(file)).allText();
    };
    const QString plainChart = exported("seating-chart", {});
    const QString chairs = exported("seating-chart", {"--seats"});
    EXPECT_NE(chairs, plainChart);
    EXPECT_TRUE(chairs.contains(QStringLiteral("Top table")));
    EXPECT_EQ(exported("seating-chart", {"--seats", "--no-seats"}), plainChart);
    // Seat numbers are no part of the chart.
    EXPECT_EQ(exported("seating-chart", {"--seat-numbers"}), plainChart);

    EXPECT_FALSE(exported("list-by-table", {}).contains(QStringLiteral("Seat 1:")));
    EXPECT_TRUE(exported("list-by-table", {"--seat-numbers"}).contains(QStringLiteral("Seat 1:")));
    EXPECT_FALSE(exported("guests-a-z", {}).contains(QStringLiteral("· seat")));
    EXPECT_TRUE(exported("guests-a-z", {"--seat-numbers"}).contains(QStringLiteral("· seat")));
    EXPECT_TRUE(exported("place-cards", {"--seat-numbers"}).contains(QStringLiteral("· seat")));
    EXPECT_FALSE(exported("place-cards", {"--seat-numbers", "--no-seat-numbers"})
                     .contains(QStringLiteral("· seat")));
}

TEST_F(ExportCommand, PaperFollowsTheOptionOrTheUsersRegion)
{
    struct Case
    {
        QStringList options;
        const char* locale;
        QSizeF size;
    };
    const Case cases[] = {
        {{"--paper", "letter"}, "de_DE.UTF-8", QSizeF(612, 792)},
        {{"--paper=A4"}, "en_US.UTF-8", QSizeF(595, 842)},
        {{}, "en_US.UTF-8", QSizeF(612, 792)},
        {{}, "es_MX.UTF-8", QSizeF(612, 792)},
        {{}, "en_GB.UTF-8", QSizeF(595, 842)},
        {{}, "de_DE.UTF-8", QSizeF(595, 842)},
        {{}, "C.UTF-8", QSizeF(595, 842)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString file = out("chart.pdf");
        const CliRun r = exportAs(
            QStringList{QStringLiteral("Sample wedding"), QStringLiteral("seating-chart"), file} +
                c.options,
            QString::fromLatin1(c.locale));
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(PdfFile(bytes(file)).pageSize(), c.size);
    }
}

// The language chosen for messages names no region: a German user who reads
// English still prints on A4, and a locale without a region prints on A4.
TEST_F(ExportCommand, PaperIgnoresTheMessageLanguage)
{
    const QByteArray saved = qgetenv("LANGUAGE");
    const bool wasSet = qEnvironmentVariableIsSet("LANGUAGE");
    qputenv("LANGUAGE", "en");
    for (const char* locale : {"de_DE.UTF-8", "en"}) {
        SCOPED_TRACE(locale);
        const QString file = out("chart.pdf");
        const CliRun r =
            exportAs({QStringLiteral("Sample wedding"), QStringLiteral("seating-chart"), file},
                     QString::fromLatin1(locale));
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(PdfFile(bytes(file)).pageSize(), QSizeF(595, 842));
    }
    if (wasSet)
        qputenv("LANGUAGE", saved);
    else
        qunsetenv("LANGUAGE");
}

TEST_F(ExportCommand, RefusesWrongArgumentsWithoutWriting)
{
    const QByteArray plansBefore = bytes();
    struct Case
    {
        QStringList args;
        int exitCode;
        const char* message;
    };
    const QString target = out("never.pdf");
    const Case cases[] = {
        {{"No such event", "replies", target}, 1, "No event is called No such event"},
        {{"sample wedding", "replies", target}, 1, "No event is called"},
        {{"Sample wedding", "poster", target}, 2, "Unknown kind: poster"},
        {{"Sample wedding", "replies", target, "--paper", "a3"}, 2, "Unknown paper: a3"},
        {{"Sample wedding", "replies", target, "--paper"}, 2, "--paper needs"},
        {{"Sample wedding", "replies"}, 2, "Usage: export EVENT KIND OUT"},
        {{"Sample wedding", "replies", path}, 1, "Refusing to write over the plans file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = exportAs(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(bytes(), plansBefore);
}

TEST_F(ExportCommand, AnUnreadablePlansFileIsLeftAlone)
{
    put(QByteArray("[{\"name\": 12}"));
    const QString target = out("x.pdf");
    const CliRun r =
        exportAs({QStringLiteral("Sample wedding"), QStringLiteral("replies"), target});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(bytes(), QByteArray("[{\"name\": 12}"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Tovelin.json"});
}

// An export into a pipe feeds whatever reads it, and the pipe stays a pipe:
// replacing it with a regular file would leave the reader waiting forever.
TEST_F(ExportCommand, IntoAPipeWritesThroughItAndKeepsIt)
{
    const QString fifo = out("feed");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opened before the export and read without blocking, so that a fault
    // (a file put in the pipe's place) fails the test, not hangs it.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    QByteArray received;
    std::thread reader([&] {
        char buffer[4096];
        for (int idle = 0; idle < 3000; ++idle) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                received.append(buffer, n);
                idle = 0;
            } else if (n == 0 && !received.isEmpty()) {
                break; // the writer has finished
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        ::close(fd);
    });
    const CliRun r = exportAs({QStringLiteral("Sample wedding"), QStringLiteral("csv"), fifo});
    reader.join();
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(received.startsWith("\xEF\xBB\xBFName,Group,Meal,Note,Table"))
        << received.left(80).toStdString();
    EXPECT_EQ(received.count("\r\n"), 75);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QDir(dir.path()).entryList({"feed*"}, QDir::AllEntries | QDir::System | QDir::Hidden),
              (QStringList{"feed"}));
}

// As root an export onto a device replaced the device with a regular file.
// A device node of our own (the null device's numbers) stands in for
// /dev/null, so a fault cannot harm the machine. Where no node may be made,
// /dev/null itself, which such a user cannot replace either.
TEST_F(ExportCommand, OntoADeviceWritesToItAndKeepsIt)
{
    QString target = out("null");
    if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        target = QStringLiteral("/dev/null");
    const CliRun r =
        exportAs({QStringLiteral("Sample wedding"), QStringLiteral("list-by-table"), target});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(st.st_rdev, makedev(1, 3));
    EXPECT_TRUE(QDir(dir.path())
                    .entryList({"null?*"}, QDir::AllEntries | QDir::System | QDir::Hidden)
                    .isEmpty());
}

// In a shared folder another user planted a pipe (or another non-file)
// under the name the export proposes, to read every guest's contact. Into
// the folder, the export refuses it and feeds nothing; named directly, the
// pipe stays the user's choice (above).
TEST_F(ExportCommand, IntoAFolderRefusesAnythingButAFileUnderTheProposedName)
{
    const QString folder = out("shared");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString proposed = QDir(folder).filePath("Sample wedding plan.csv");
    const struct
    {
        const char* label;
        std::function<bool()> plant;
    } cases[] = {
        {"pipe", [&] { return ::mkfifo(QFile::encodeName(proposed).constData(), 0666) == 0; }},
        {"folder", [&] { return QDir().mkdir(proposed); }},
        {"link", [&] { return QFile::link(out("elsewhere.csv"), proposed); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(c.plant());
        // Read without blocking: a writer that feeds the pipe fails the
        // test instead of hanging it.
        const int fd = ::open(QFile::encodeName(proposed).constData(), O_RDONLY | O_NONBLOCK);
        const CliRun r =
            exportAs({QStringLiteral("Sample wedding"), QStringLiteral("csv"), folder});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(proposed)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Refusing to write into")) << r.err.toStdString();
        if (fd >= 0) {
            char buffer[64];
            EXPECT_LE(::read(fd, buffer, sizeof buffer), 0);
            ::close(fd);
        }
        EXPECT_FALSE(QFileInfo::exists(out("elsewhere.csv")));
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                         QDir::NoDotAndDotDot),
                  (QStringList{"Sample wedding plan.csv"}));
        ASSERT_TRUE(QFileInfo(proposed).isDir() ? QDir(proposed).removeRecursively()
                                                : QFile::remove(proposed));
    }
    // A file of an earlier export under that name is simply replaced.
    {
        QFile earlier(proposed);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const CliRun r = exportAs({QStringLiteral("Sample wedding"), QStringLiteral("csv"), folder});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(bytes(proposed).startsWith("\xEF\xBB\xBFName"));
}

struct PlantedLink
{
    const char* name;
    const char* kind;
    /// Where the link leads, in the victim's folder; empty: to a device.
    const char* target;
};

void PrintTo(const PlantedLink& c, std::ostream* os)
{
    *os << c.name;
}

class PlantedLinkExport : public ExportCommand, public ::testing::WithParamInterface<PlantedLink>
{
};

// In a shared folder another user planted the name the export takes as a
// link into the victim's files. The export replaces the link itself, in the
// shared folder, and leaves what it led to exactly as it was.
TEST_P(PlantedLinkExport, ReplacesTheLinkAndNeverWritesThroughIt)
{
    const PlantedLink& c = GetParam();
    QTemporaryDir victim;
    ASSERT_TRUE(QDir(victim.path()).mkdir("autostart"));
    const QString bashrc = victim.filePath(".bashrc");
    {
        QFile f(bashrc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the victim's settings");
    }
    QString leadsTo = victim.filePath(QString::fromUtf8(c.target));
    if (!*c.target) {
        // A device node of our own with the null device's numbers, or,
        // where no node may be made, the null device itself.
        leadsTo = victim.filePath("disk");
        if (::mknod(QFile::encodeName(leadsTo).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            leadsTo = QStringLiteral("/dev/null");
    }
    const QString link = out(c.name);
    ASSERT_TRUE(QFile::link(leadsTo, link));

    const CliRun r =
        exportAs({QStringLiteral("Sample wedding"), QString::fromLatin1(c.kind), link});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(link).isFile());
    QFile exported(link);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        exported.read(8).startsWith(QLatin1String(c.kind) == "csv" ? "\xEF\xBB\xBFName" : "%PDF-"));
    QFile settings(bashrc);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), QByteArray("the victim's settings"));
    EXPECT_TRUE(QDir(victim.filePath("autostart"))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    if (!*c.target) {
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(leadsTo).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
}

INSTANTIATE_TEST_SUITE_P(Links, PlantedLinkExport,
                         ::testing::Values(PlantedLink{"E plan.csv", "csv", ".bashrc"},
                                           PlantedLink{"E - Seating chart.pdf", "seating-chart",
                                                       "autostart/evil.desktop"},
                                           PlantedLink{"E - Replies.pdf", "replies", ""}),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.kind))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The streams' own names stay usable: they are links, but to the stream.
TEST_F(ExportCommand, ToDevStdoutWritesToTheStream)
{
    const CliRun r = exportAs(
        {QStringLiteral("Sample wedding"), QStringLiteral("csv"), QStringLiteral("/dev/stdout")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.outBytes.contains("\xEF\xBB\xBFName,Group"));
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/stdout")).isSymLink());
}

TEST_F(ExportCommand, ToStandardOutputFeedsAPipeline)
{
    const CliRun r =
        exportAs({QStringLiteral("Sample wedding"), QStringLiteral("csv"), QStringLiteral("-")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Only the document: no report line mixed into it.
    EXPECT_TRUE(r.outBytes.startsWith("\xEF\xBB\xBFName,Group"));
    EXPECT_TRUE(r.outBytes.endsWith("\r\n"));
    EXPECT_FALSE(r.outBytes.contains("Wrote"));
    EXPECT_FALSE(QFileInfo::exists(out("-")));
}

// Names within the 200-character rule can still be longer than the 255
// bytes a Linux file name may take; the proposed name is shortened to fit.
TEST_F(ExportCommand, IntoAFolderWithAVeryLongEventName)
{
    struct Case
    {
        const char* label;
        QString name;
    };
    const Case cases[] = {
        {"accented", QString(150, QChar(0x00E9))},
        {"emoji", QStringLiteral("\U0001F389").repeated(80)},
    };
    const QString folder = out("exports");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Case& c : cases) {
        Event e;
        e.name = c.name;
        write({e});
        for (const char* kind : {"csv", "guests-a-z"}) {
            const CliRun r = exportAs({c.name, QString::fromLatin1(kind), folder});
            ASSERT_EQ(r.exitCode, 0) << c.label << " " << kind << ": " << r.err.toStdString();
        }
    }
    const QStringList written = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 4) << written.join(' ').toStdString();
    for (const QString& name : written) {
        EXPECT_LE(QFile::encodeName(name).size(), 255);
        EXPECT_GT(QFile::encodeName(name).size(), 240);
        EXPECT_TRUE(name.endsWith(QStringLiteral(".csv")) || name.endsWith(QStringLiteral(".pdf")));
    }
}

} // namespace
} // namespace tovelin
