// tovelin-cli export ... event and import-event, each run as its own process
// on plans in a temporary folder.

#include "cli/cli_fixture.h"

#include "model/records.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovelin {
namespace {

using testing::CliRun;

// The fixture gives Wedding a table with Ada seated at seat 1, Bo unseated, and an Apart pair
// joining the two by guest id. Dinner is empty.
class ImportEventCommand : public testing::CliFixture
{
protected:
    void SetUp() override
    {
        CliFixture::SetUp();
        wedding.name = QStringLiteral("Wedding");
        SeatTable top;
        top.name = QStringLiteral("Top table");
        Guest ada;
        ada.name = QStringLiteral("Ada");
        ada.tableID = top.id;
        ada.seat = 1;
        Guest bo;
        bo.name = QStringLiteral("Bo");
        wedding.tables = {top};
        wedding.guests = {ada, bo};
        // The Apart pair refers to guest ids, so an import that gives guests new ids must also
        // rewrite this pair.
        wedding.apart = {Apart{ada.id, bo.id}};
        other.name = QStringLiteral("Dinner");
        write({wedding, other});
    }

    Event wedding;
    Event other;
    // dir belongs to the base fixture, so it is built before this member. The name matches the
    // file that an export into the folder is expected to create.
    QString eventFile = dir.filePath(QStringLiteral("Wedding.tovelin"));
};

TEST_F(ImportEventCommand, AnExportedEventArrivesInOtherPlansWithItsOwnIds)
{
    const CliRun exported = run({"export", "Wedding", "event", eventFile});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();

    // Changing path sends the following write, run and onDisk calls to Other.json, while first
    // keeps the original plans to return to.
    const QString first = path;
    path = dir.filePath(QStringLiteral("Other.json"));
    Event theirs;
    theirs.name = QStringLiteral("Theirs");
    write({theirs});
    const CliRun r = run({"import-event", eventFile});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<Event> events = onDisk();
    ASSERT_EQ(events.size(), 2);
    // Plans without this id take the event unchanged, ids included, after the events they already
    // hold.
    EXPECT_TRUE(events[0] == theirs);
    EXPECT_TRUE(events[1] == wedding);
    EXPECT_EQ(r.out, QStringLiteral("Wedding\t%1\n").arg(idText(wedding.id)));

    // Back into the plans it came from: a second event, the first untouched.
    path = first;
    const QByteArray before = bytes();
    // In plans that already hold this id, the event arrives as a copy with a new id and "
    // (imported)" added to its name. Its table, seat and Apart references follow the new guest and
    // table ids.
    const CliRun again = run({"import-event", eventFile});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    const QList<Event> now = onDisk();
    ASSERT_EQ(now.size(), 3);
    EXPECT_TRUE(now[0] == wedding);
    EXPECT_TRUE(now[1] == other);
    const Event& copy = now[2];
    EXPECT_EQ(copy.name, QStringLiteral("Wedding (imported)"));
    EXPECT_NE(copy.id, wedding.id);
    EXPECT_EQ(again.out, QStringLiteral("Wedding (imported)\t%1\n").arg(idText(copy.id)));
    EXPECT_EQ(copy.guests[0].tableID, copy.tables[0].id);
    EXPECT_EQ(copy.apart[0].a, copy.guests[0].id);
    EXPECT_EQ(copy.apart[0].b, copy.guests[1].id);
    EXPECT_NE(before, bytes());
}

TEST_F(ImportEventCommand, ExportIntoAFolderTakesTheEventsName)
{
    // Given a folder, the export names the file after the event.
    const CliRun r = run({"export", "Wedding", "event", dir.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(eventFile));
}

TEST_F(ImportEventCommand, FromAPlansFileWithSeveralEventsTheOneNamedIsImported)
{
    const QString source = dir.filePath(QStringLiteral("Both.json"));
    // The source is a copy of the two-event plans, and the target plans start empty.
    put(source, bytes());
    path = dir.filePath(QStringLiteral("Other.json"));
    write({});

    // With several events and none named, the command exits 2, lists each event as name, tab and
    // id, and imports nothing.
    const CliRun unnamed = run({"import-event", source});
    EXPECT_EQ(unnamed.exitCode, 2);
    EXPECT_TRUE(unnamed.err.contains(QStringLiteral("holds 2 events")))
        << unnamed.err.toStdString();
    EXPECT_TRUE(unnamed.err.contains(QStringLiteral("Dinner\t") + idText(other.id)));
    EXPECT_TRUE(onDisk().isEmpty());

    const CliRun named = run({"import-event", source, "Dinner"});
    ASSERT_EQ(named.exitCode, 0) << named.err.toStdString();
    ASSERT_EQ(onDisk().size(), 1);
    EXPECT_TRUE(onDisk()[0] == other);
}

// label names the test case, content is written to the source file, and message holds %1 for the
// source path.
struct Unusable
{
    const char* label;
    const char* content; // null: a sparse file larger than a plans file may be
    const char* message;
};

void PrintTo(const Unusable& c, std::ostream* os)
{
    *os << c.label;
}

class UnusableImport : public ImportEventCommand, public ::testing::WithParamInterface<Unusable>
{
};

TEST_P(UnusableImport, SaysWhyAndLeavesThePlansAlone)
{
    const Unusable& c = GetParam();
    const QString source = dir.filePath(QStringLiteral("x.tovelin"));
    if (c.content) {
        put(source, QByteArray(c.content));
    } else {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A sparse file of 1 GiB plus 1 byte, which takes no disk space.
        ASSERT_TRUE(f.resize((qint64(1) << 30) + 1));
    }
    const QByteArray before = bytes();
    const CliRun r = run({"import-event", source});
    EXPECT_EQ(r.exitCode, 1);
    // %1 is filled with the source path before the comparison.
    EXPECT_EQ(r.err, QString::fromUtf8(c.message).arg(source) + QStringLiteral("\n"));
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(bytes(), before);
}

// Empty and truncated JSON share one message, and "[]" parses but holds no event.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableImport,
    ::testing::Values(Unusable{"Empty", "", "The file %1 is not a Tovelin event or plans file."},
                      Unusable{"Damaged", "[{\"name\":\"Wed",
                               "The file %1 is not a Tovelin event or plans file."},
                      Unusable{"NoEvent", "[]", "The file %1 holds no event."},
                      Unusable{"Huge", nullptr,
                               "The file %1 is too large to be a Tovelin event or plans file."}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace tovelin
