// Where an export may write: never over the plans file, its lock, a save's
// temporary file, unreadable plans moved aside or a kept copy, however the
// path is spelled; anything else beside them is the user's to write.

#include "store/export_target.h"

#include "store/plans_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tovelin {
namespace {

using Refusal = ExportVerdict::Refusal;

struct TargetCase
{
    const char* name;
    /// The target, relative to the scratch folder.
    const char* target;
    Refusal refusal;
};

// The plans live in "plans/"; "elsewhere/" holds links into it. Every name
// below exists, so that a check through links has something to follow.
class ExportTarget : public ::testing::TestWithParam<TargetCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* folder : {"plans", "plans/Copies", "plans/sub", "elsewhere"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(folder)));
        for (const char* file :
             {"plans/Tovelin.json", "plans/Tovelin.json.lock",
              "plans/.Tovelin.json.tovelin-save-Ab12Cd", "plans/.tovelin-save-Zz9Yy8",
              "plans/Tovelin.unreadable-2026-12-01-101500.json",
              "plans/Copies/Tovelin-2026-12-01.json", "plans/Copies/Tovelin-2026-12-01-101500.json",
              "plans/Tovelin.json.backup", "plans/Seating chart.pdf",
              "plans/Tovelin-2026-12-01.json", "plans/Copies/notes.txt"})
            put(at(file));
        link("plans/Tovelin.json", "elsewhere/plans.csv");
        link("plans/Tovelin.json.lock", "elsewhere/lock.csv");
        link("plans/.Tovelin.json.tovelin-save-Ab12Cd", "elsewhere/save.csv");
        link("plans/Tovelin.unreadable-2026-12-01-101500.json", "elsewhere/aside.csv");
        link("plans/Copies/Tovelin-2026-12-01.json", "elsewhere/copy.csv");
        link("plans/Seating chart.pdf", "elsewhere/chart.pdf");
        link("plans", "elsewhere/folder");
        ASSERT_EQ(::link(QFile::encodeName(at("plans/Tovelin.json")).constData(),
                         QFile::encodeName(at("elsewhere/hard.csv")).constData()),
                  0);
    }

    QString at(const char* relative) const { return dir.filePath(QString::fromUtf8(relative)); }

    static void put(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    }

    void link(const char* target, const char* name)
    {
        ASSERT_TRUE(QFile::link(at(target), at(name))) << name;
    }

    QTemporaryDir dir;
};

TEST_P(ExportTarget, IsJudgedAgainstThePlans)
{
    const TargetCase& c = GetParam();
    const QString plans = at("plans/Tovelin.json");
    const ExportVerdict verdict = checkExportTarget(at(c.target), plans);
    EXPECT_EQ(verdict.refusal, c.refusal);
    EXPECT_EQ(verdict.allowed(), c.refusal == Refusal::none);
    EXPECT_EQ(verdict.reason.isEmpty(), c.refusal == Refusal::none) << verdict.reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ExportTarget,
    ::testing::Values(
        TargetCase{"PlansFile", "plans/Tovelin.json", Refusal::plansFile},
        TargetCase{"Lock", "plans/Tovelin.json.lock", Refusal::plansLock},
        TargetCase{"SaveTemporary", "plans/.Tovelin.json.tovelin-save-Ab12Cd",
                   Refusal::saveTemporary},
        TargetCase{"ShortSaveTemporary", "plans/.tovelin-save-Zz9Yy8", Refusal::saveTemporary},
        TargetCase{"MovedAside", "plans/Tovelin.unreadable-2026-12-01-101500.json",
                   Refusal::movedAside},
        TargetCase{"DailyCopy", "plans/Copies/Tovelin-2026-12-01.json", Refusal::planCopy},
        TargetCase{"CopyBeforeRestore", "plans/Copies/Tovelin-2026-12-01-101500.json",
                   Refusal::planCopy},
        // Other spellings: "dir/../", a linked folder, a link, a hard link.
        TargetCase{"PlansThroughDotDot", "plans/sub/../Tovelin.json", Refusal::plansFile},
        TargetCase{"LockThroughDotDot", "plans/sub/../Tovelin.json.lock", Refusal::plansLock},
        TargetCase{"LockThroughLinkedFolder", "elsewhere/folder/Tovelin.json.lock",
                   Refusal::plansLock},
        TargetCase{"PlansThroughLink", "elsewhere/plans.csv", Refusal::plansFile},
        TargetCase{"LockThroughLink", "elsewhere/lock.csv", Refusal::plansLock},
        TargetCase{"SaveTemporaryThroughLink", "elsewhere/save.csv", Refusal::saveTemporary},
        TargetCase{"MovedAsideThroughLink", "elsewhere/aside.csv", Refusal::movedAside},
        TargetCase{"CopyThroughLink", "elsewhere/copy.csv", Refusal::planCopy},
        TargetCase{"PlansThroughHardLink", "elsewhere/hard.csv", Refusal::plansFile},
        // The user's own files beside the plans, and new names.
        TargetCase{"UsersBackup", "plans/Tovelin.json.backup", Refusal::none},
        TargetCase{"ChartBeside", "plans/Seating chart.pdf", Refusal::none},
        TargetCase{"ChartThroughLink", "elsewhere/chart.pdf", Refusal::none},
        TargetCase{"CopyNameOutsideCopies", "plans/Tovelin-2026-12-01.json", Refusal::none},
        TargetCase{"OtherFileInCopies", "plans/Copies/notes.txt", Refusal::none},
        TargetCase{"NewFileBeside", "plans/Guests.csv", Refusal::none},
        TargetCase{"NewFileElsewhere", "elsewhere/Guests.csv", Refusal::none}),
    [](const auto& info) { return std::string(info.param.name); });

// Plans kept through a link: the lock and a save's temporary files are
// beside the real file, unreadable plans are moved aside beside the link.
TEST(ExportTargetThroughLinkedPlans, EachIsFoundWhereItIsKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("synced")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("home")));
    const QString real = root.filePath(QStringLiteral("synced/Real.json"));
    const QString plans = root.filePath(QStringLiteral("home/Tovelin.json"));
    QFile(real).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(real, plans));
    ASSERT_EQ(PlansLock::lockPath(plans), real + QStringLiteral(".lock"));

    const struct
    {
        QString target;
        Refusal refusal;
    } cases[] = {
        {plans, Refusal::plansFile},
        {real, Refusal::plansFile},
        {real + QStringLiteral(".lock"), Refusal::plansLock},
        {root.filePath(QStringLiteral("synced/.Real.json.tovelin-save-Ab12Cd")),
         Refusal::saveTemporary},
        {root.filePath(QStringLiteral("home/Tovelin.unreadable-2026-12-01-101500.json")),
         Refusal::movedAside},
        // Not a lock: nothing is kept under the link's own name.
        {plans + QStringLiteral(".lock"), Refusal::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        EXPECT_EQ(checkExportTarget(c.target, plans).refusal, c.refusal);
    }
}

// The companion tells the user what the path is, in words.
TEST(ExportTargetReason, NamesThePlansFileAsGiven)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plans = QDir(dir.path()).filePath(QStringLiteral("Tovelin.json"));
    EXPECT_EQ(checkExportTarget(plans, plans).reason, QStringLiteral("the plans file ") + plans);
    EXPECT_EQ(checkExportTarget(plans + QStringLiteral(".lock"), plans).reason,
              QStringLiteral("the plans file's lock ") + plans + QStringLiteral(".lock"));
    EXPECT_TRUE(checkExportTarget(plans, QString()).allowed());
    EXPECT_TRUE(checkExportTarget(QString(), plans).allowed());
}

} // namespace
} // namespace tovelin
