#pragma once

// tovelin-cli run as its own process on a plans file in a temporary folder.

#include "model/plan_file.h"
#include "model/records.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tovelin::testing {

struct CliRun
{
    int exitCode = -1; // -1 also when the program crashed or hung
    QString out;
    QString err;
    QByteArray outBytes; // standard output as written, for documents sent there
};

class CliFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    /// Runs tovelin-cli with `--file path` before `args`. An empty `locale`
    /// leaves the test's own locale to the program.
    CliRun run(const QStringList& args, const QString& locale = QString())
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Should --file ever be ignored, the user's own files stay out of reach.
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!locale.isEmpty()) {
            env.insert(QStringLiteral("LC_ALL"), locale);
            env.insert(QStringLiteral("LANG"), locale);
        }
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TOVELIN_CLI),
                      QStringList{QStringLiteral("--file"), path} + args);
        // Generous: an export paints whole documents, and a loaded machine is slow.
        const bool finished = process.waitForFinished(120000);
        EXPECT_TRUE(finished) << "tovelin-cli did not finish";
        if (!finished) {
            process.kill();
            process.waitForFinished();
            return CliRun{};
        }
        CliRun r;
        r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.outBytes = process.readAllStandardOutput();
        r.out = QString::fromUtf8(r.outBytes);
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    void put(const QByteArray& content) { put(path, content); }

    static void put(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        ASSERT_EQ(f.write(content), content.size());
    }

    void write(const QList<Event>& events)
    {
        const auto encoded = PlanFile::encode(events);
        ASSERT_TRUE(encoded);
        put(*encoded);
    }

    QByteArray bytes() const { return bytes(path); }

    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QList<Event> onDisk() const
    {
        const auto decoded = PlanFile::decode(bytes());
        EXPECT_TRUE(decoded.ok()) << decoded.error.toStdString();
        return decoded.events.value_or(QList<Event>{});
    }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Tovelin.json"));
};

} // namespace tovelin::testing
