// tovelin-cli import, run as its own process on plans in a temporary folder.

#include "model/plan_file.h"
#include "model/records.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tovelin {
namespace {

struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

class ImportCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        wedding.name = QStringLiteral("Wedding");
        Guest known;
        known.name = QStringLiteral("Ada Lovelace");
        wedding.guests = {known};
        other.name = QStringLiteral("Dinner");
        write(plans, *PlanFile::encode({wedding, other}));
    }

    CliRun run(const QStringList& args)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TOVELIN_CLI),
                      QStringList{QStringLiteral("--file"), plans, QStringLiteral("import")} +
                          args);
        EXPECT_TRUE(process.waitForFinished(30000));
        CliRun r;
        r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString csv(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("guests.csv"));
        write(path, bytes);
        return path;
    }

    QList<Event> onDisk() const
    {
        const auto decoded = PlanFile::decode(read(plans));
        EXPECT_TRUE(decoded.ok()) << decoded.error.toStdString();
        return decoded.events.value_or(QList<Event>{});
    }

    QTemporaryDir dir;
    QString plans = dir.filePath(QStringLiteral("Tovelin.json"));
    Event wedding;
    Event other;
};

QStringList names(const Event& e)
{
    QStringList out;
    for (const Guest& g : e.guests)
        out.append(g.name);
    return out;
}

TEST_F(ImportCommand, AddsTheNewGuestsToTheNamedEventAndSavesThem)
{
    const QString file = csv("Name;Meal\r\nAda Lovelace;Fish\r\nBo;Beef\r\n\"Chloé, Jr.\";\r\n");
    const CliRun r = run({QStringLiteral("Wedding"), file});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Added 2 guests, skipped 1 already on the list.\n"));

    const QList<Event> events = onDisk();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(names(events[0]), (QStringList{"Ada Lovelace", "Bo", QStringLiteral("Chloé, Jr.")}));
    EXPECT_EQ(events[0].guests[1].meal, QStringLiteral("Beef"));
    EXPECT_EQ(events[1], other);
}

TEST_F(ImportCommand, FindsTheEventByIdAndReadsOtherEncodings)
{
    QByteArray utf16 = "\xFF\xFE";
    for (QChar c : QStringLiteral("Zoë\nBo\n")) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    const CliRun r = run({idText(other.id), csv(utf16)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Added 2 guests.\n"));
    EXPECT_EQ(names(onDisk()[1]), (QStringList{QStringLiteral("Zoë"), "Bo"}));
}

TEST_F(ImportCommand, AFileWithoutNewNamesChangesNothing)
{
    const QByteArray before = read(plans);
    CliRun r = run({QStringLiteral("Wedding"), csv(",,,\n,,\n")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("No names were found in that file.\n"));
    r = run({QStringLiteral("Wedding"), csv("ada lovelace\n")});
    EXPECT_EQ(r.out, QStringLiteral("Added 0 guests, skipped 1 already on the list.\n"));
    EXPECT_EQ(read(plans), before);
}

TEST_F(ImportCommand, AFileThatCannotBeReadLeavesThePlansAlone)
{
    const QByteArray before = read(plans);
    // A UTF-16 file cut in the middle of a character, a missing file, and a
    // folder in place of the file.
    const QStringList files = {csv(QByteArray("\xFF\xFE"
                                              "A\0B",
                                              5)),
                               dir.filePath(QStringLiteral("missing.csv")), dir.path()};
    for (const QString& file : files) {
        const CliRun r = run({QStringLiteral("Wedding"), file});
        EXPECT_EQ(r.exitCode, 1) << file.toStdString();
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("\nThat file could not be read.\n")) ||
                    r.err == QStringLiteral("That file could not be read.\n"))
            << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
    }
    EXPECT_EQ(read(plans), before);
}

TEST_F(ImportCommand, AnUnknownEventOrMissingArgumentsFail)
{
    const QByteArray before = read(plans);
    const QString file = csv("Bo\n");
    CliRun r = run({QStringLiteral("Nobody's party"), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Nobody's party")));
    r = run({QStringLiteral("Wedding")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(read(plans), before);
}

} // namespace
} // namespace tovelin
