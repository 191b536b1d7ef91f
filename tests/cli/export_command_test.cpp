#include "printouts/pdf_reader.h"

#include "model/plan_file.h"
#include "rules/seat_everyone.h"
#include "store/demo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovelin {
namespace {

using testing::PdfFile;

struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportCommand : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString plans = dir.filePath(QStringLiteral("Tovelin.json"));
    Event wedding;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        wedding = Demo::event();
        seatEveryone(wedding);
        Event empty;
        empty.name = QStringLiteral("Empty one");
        const auto bytes = PlanFile::encode({wedding, empty});
        ASSERT_TRUE(bytes);
        QFile file(plans);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*bytes);
    }

    CliRun run(const QStringList& args, const QString& locale = QStringLiteral("C.UTF-8"))
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("LANG"), locale);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TOVELIN_CLI),
                      QStringList{QStringLiteral("--file"), plans, QStringLiteral("export")} +
                          args);
        if (!process.waitForFinished(120000))
            return {};
        return CliRun{process.exitCode(), process.readAllStandardOutput(),
                      QString::fromUtf8(process.readAllStandardError())};
    }

    QString out(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(ExportCommand, WritesEveryDocumentOfTheSampleWedding)
{
    const QByteArray plansBefore = readAll(plans);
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
        const QString path = out(c.kind) + QStringLiteral(".pdf");
        const CliRun r = run({QStringLiteral("Sample wedding"), QString::fromLatin1(c.kind), path,
                              QStringLiteral("--paper"), QStringLiteral("a4")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        PdfFile pdf(readAll(path));
        EXPECT_EQ(pdf.qpdfProblems(), QString());
        EXPECT_GE(pdf.pageCount(), 1);
        EXPECT_EQ(pdf.pageSize(), QSizeF(595, 842));
        const QString text = pdf.pageText(1).simplified();
        for (const QString& expected : c.texts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // Exporting reads the plans file and leaves it exactly as it was.
    EXPECT_EQ(readAll(plans), plansBefore);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 8);
}

TEST_F(ExportCommand, WritesTheSpreadsheetAsUtf8)
{
    const QString path = out("plan.csv");
    const CliRun r = run({QStringLiteral("Sample wedding"), QStringLiteral("csv"), path});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "Name,Group,Meal,Note,Table,Seat,RSVP,Side,Dietary,Child,"
                                 "Contact,Arrived\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 75);
}

TEST_F(ExportCommand, FindsTheEventByIdAndWritesToStandardOutput)
{
    const CliRun r =
        run({idText(wedding.id).toLower(), QStringLiteral("table-cards"), QStringLiteral("-")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("%PDF-"));
    PdfFile pdf(r.out);
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    EXPECT_EQ(pdf.pageCount(), 10);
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
        const QString path = out(c.kind);
        ASSERT_EQ(run({QStringLiteral("Empty one"), QString::fromLatin1(c.kind), path}).exitCode,
                  0);
        PdfFile pdf(readAll(path));
        EXPECT_EQ(pdf.pageCount(), 1);
        EXPECT_EQ(pdf.allText().simplified(), QString::fromUtf8(c.text));
    }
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
        const QString path = out("chart.pdf");
        const CliRun r = run(
            QStringList{QStringLiteral("Sample wedding"), QStringLiteral("seating-chart"), path} +
                c.options,
            QString::fromLatin1(c.locale));
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(PdfFile(readAll(path)).pageSize(), c.size);
    }
}

TEST_F(ExportCommand, RefusesWrongArgumentsWithoutWriting)
{
    const QByteArray plansBefore = readAll(plans);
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
        {{"Sample wedding", "replies", plans}, 1, "Refusing to write over the plans file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(readAll(plans), plansBefore);
}

TEST_F(ExportCommand, AnUnreadablePlansFileIsLeftAlone)
{
    QFile file(plans);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[{\"name\": 12}");
    file.close();
    const QString target = out("x.pdf");
    const CliRun r = run({QStringLiteral("Sample wedding"), QStringLiteral("replies"), target});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(readAll(plans), QByteArray("[{\"name\": 12}"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Tovelin.json"});
}

} // namespace
} // namespace tovelin
