// The question when the plans are locked by an app that does not answer.

#include "ui/shell/lock_refusal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tovelin {
namespace {

// Builds the box without showing it and reads its texts and buttons.
TEST(LockRefusal, NamesTheLockFileSaysWhatItRisksAndOffersAWayOn)
{
    const QString lockFile = QStringLiteral("/home/ann/.local/share/Tovelin/Tovelin.json.lock");
    const auto box = LockRefusal::box(lockFile);
    EXPECT_EQ(box->text(), QStringLiteral("Tovelin is already open."));
    EXPECT_TRUE(box->informativeText().contains(lockFile));
    EXPECT_TRUE(box->informativeText().contains(QStringLiteral("stops saving")));
    QStringList labels;
    // Every button must have a non-empty accessible name.
    for (QAbstractButton* b : box->buttons()) {
        labels.append(b->text());
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
    // Sorted, so the order the box lays out its buttons does not matter.
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"Open anyway", "Quit"}));
    // Pressing Return does not open anything.
    EXPECT_EQ(box->defaultButton()->objectName(), QStringLiteral("quit"));
}

TEST(LockRefusal, TellsWhichWayTheUserChose)
{
    for (const char* button : {"openAnyway", "quit"}) {
        // Runs once openAnyway's modal loop has started, then clicks the named button in the
        // active modal box.
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->findChild<QAbstractButton*>(QString::fromLatin1(button)),
                              Qt::LeftButton);
        });
        // Blocks until a button is clicked; true only for openAnyway.
        EXPECT_EQ(LockRefusal::openAnyway(QStringLiteral("/tmp/x.lock")),
                  QByteArray(button) == "openAnyway")
            << button;
    }
}

} // namespace
} // namespace tovelin
