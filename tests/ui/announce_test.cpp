// Results spoken once: what a screen reader finds when the window announces
// one, and that the object it reads never gets in the way of the keyboard.

#include "ui/common/announce.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace tovelin::testing {
namespace {

// One announcement as the listener received it: the top-level window it was spoken in and the text
// spoken.
struct Heard
{
    QWidget* window;
    QString text;
};

// Points at the running test's list between SetUp and TearDown and is null otherwise, so hear
// drops anything announced outside a test.
QList<Heard>* heard = nullptr;

// A plain function cannot capture the fixture, so the listener reaches the test's list only
// through the global pointer.
void hear(QWidget* window, const QString& text)
{
    if (heard)
        heard->append({window, text});
}

/// The notifications in the window's accessibility tree, with the role of
/// the object that holds each.
struct Found
{
    QString name;
    QAccessible::Role parentRole;
    bool invisible;
};

// Walks the accessibility tree depth first from iface. Each child with the Notification role is
// recorded with its name, its parent's role and whether it is invisible. The walk keeps descending
// below notifications as well, and null children are skipped.
void findNotifications(QAccessibleInterface* iface, QList<Found>& out)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child)
            continue;
        // The role checked is the child's own; the role recorded is the parent's, which is how the
        // status-bar container is seen.
        if (child->role() == QAccessible::Notification)
            out.append(
                {child->text(QAccessible::Name), iface->role(), bool(child->state().invisible)});
        findNotifications(child, out);
    }
}

QList<Found> notificationsOf(QWidget* window)
{
    QList<Found> out;
    // The tree is entered at the window's own interface, so only notifications under that window
    // are found.
    findNotifications(QAccessible::queryAccessibleInterface(window), out);
    return out;
}

class AnnounceTest : public ::testing::Test
{
protected:
    // The pointer is set before the listener is installed, so the first announcement already has a
    // list to land in.
    void SetUp() override
    {
        heard = &heard_;
        previous_ = listenToAnnouncements(hear);
    }
    // The previous listener is put back before the pointer is cleared, mirroring SetUp in reverse.
    void TearDown() override
    {
        listenToAnnouncements(previous_);
        heard = nullptr;
    }

    QList<Heard> heard_;
    // The listener that was in place before this test, restored in TearDown.
    AnnouncementListener previous_ = nullptr;
};

TEST_F(AnnounceTest, EachResultIsAnnouncedOnceAsANotificationInAStatusBar)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Add"), &window);
    window.show();

    // Announced from a child button, yet heard with the top-level window as its window.
    announce(button, QStringLiteral("Table 6 added"));
    ASSERT_EQ(heard_.size(), 1);
    EXPECT_EQ(heard_[0].window, &window);
    EXPECT_EQ(heard_[0].text, QStringLiteral("Table 6 added"));

    announce(button, QStringLiteral("Table 7 added"));
    ASSERT_EQ(heard_.size(), 2);

    // One notification per window, carrying the latest result: the reader
    // asks for its name when it handles the event. Inside a status bar Orca
    // reads the bare text, without "notification".
    const QList<Found> found = notificationsOf(&window);
    // After two announcements there is still a single notification, and its name is the latest
    // text.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].name, QStringLiteral("Table 7 added"));
    EXPECT_EQ(found[0].parentRole, QAccessible::StatusBar);
    EXPECT_TRUE(found[0].invisible);
}

TEST_F(AnnounceTest, NothingToSayOrNoWindowSaysNothing)
{
    QWidget window;
    window.show();
    // An empty text and a null widget each reach neither the listener nor the accessibility tree.
    announce(&window, QString());
    announce(nullptr, QStringLiteral("Table 6 added"));
    EXPECT_TRUE(heard_.isEmpty());
    EXPECT_TRUE(notificationsOf(&window).isEmpty());
}

TEST_F(AnnounceTest, EveryWindowSpeaksThroughItsOwnNotification)
{
    QWidget main;
    // The dialog has main as its parent but is a window of its own, so each gets its own
    // notification.
    QDialog dialog(&main);
    auto* field = new QLineEdit(&dialog);
    main.show();
    dialog.show();

    announce(&main, QStringLiteral("Saved"));
    announce(field, QStringLiteral("Imported 3 guests"));

    ASSERT_EQ(heard_.size(), 2);
    EXPECT_EQ(heard_[0].window, &main);
    // The field sits in the dialog, so its announcement belongs to the dialog, not to main.
    EXPECT_EQ(heard_[1].window, &dialog);
    const QList<Found> inMain = notificationsOf(&main);
    ASSERT_EQ(inMain.size(), 1);
    EXPECT_EQ(inMain[0].name, QStringLiteral("Saved"));
    const QList<Found> inDialog = notificationsOf(&dialog);
    ASSERT_EQ(inDialog.size(), 1);
    EXPECT_EQ(inDialog[0].name, QStringLiteral("Imported 3 guests"));
}

TEST_F(AnnounceTest, TheNotificationTakesNoRoomAndNoTabStop)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    // The size hint is taken after show and before the announcement; the announcement must leave
    // it unchanged.
    const QSize before = window.sizeHint();
    announce(first, QStringLiteral("Ada Lovelace added, not seated"));

    // Every child widget other than the two fields is taken to come from the announcement. The
    // layout is not a QWidget, so it is not among them.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w == first || w == second)
            continue;
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
    }
    EXPECT_EQ(window.sizeHint(), before);
}

} // namespace
} // namespace tovelin::testing
