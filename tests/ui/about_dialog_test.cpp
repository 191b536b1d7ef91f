// "About Tovelin": what it tells, the way to the plans folder, and that a
// screen reader can name every part of it.

#include "shell_fixture.h"

#include "ui/shell/about_dialog.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace tovelin::testing {
namespace {

// Opens the dialog from the Help action as a user would, lets events settle, and finds it by
// object name; it gives null if no dialog appeared.
class AboutTest : public ShellTest
{
protected:
    AboutDialog* openAbout(TovelinApp& app)
    {
        app.aboutAction()->trigger();
        settle();
        return app.window().findChild<AboutDialog*>("aboutDialog");
    }
};

TEST_F(AboutTest, HelpMenuShowsVersionLicencePlansFileAndAddress)
{
    TovelinApp& app = start();
    EXPECT_EQ(app.aboutAction()->menuRole(), QAction::AboutRole);
    AboutDialog* about = openAbout(app);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Tovelin");
    EXPECT_EQ(about->versionLabel()->text(), TOVELIN_VERSION);
    EXPECT_TRUE(about->licenceLabel()->text().contains("GPL-3.0-or-later"));
    EXPECT_EQ(about->plansLabel()->text(), QDir::toNativeSeparators(plansFile()));
    EXPECT_EQ(about->supportLabel()->text(), TOVELIN_SUPPORT_ADDRESS);
    // The copyright the package ships in its copyright file.
    const QLabel* copyright = about->findChild<QLabel*>("aboutCopyright");
    ASSERT_NE(copyright, nullptr);
    QFile shipped(TOVELIN_TEST_DATA "/../../data/copyright");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QString holder;
    for (const QByteArray& line : shipped.readAll().split('\n')) {
        if (line.startsWith("Copyright: ") && holder.isEmpty())
            holder = QString::fromUtf8(line.mid(11)).trimmed();
    }
    ASSERT_FALSE(holder.isEmpty());
    EXPECT_EQ(copyright->text(), "Copyright © " + holder);
    // The path and the address can be copied.
    EXPECT_TRUE(about->plansLabel()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(about->supportLabel()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

    QTest::mouseClick(about->closeButton(), Qt::LeftButton);
    settle();
    // After Close the dialog is no longer found among the window's children.
    EXPECT_EQ(app.window().findChild<AboutDialog*>("aboutDialog"), nullptr);
}

TEST_F(AboutTest, OpenFolderHandsThePlansFolderToTheFileManager)
{
    TovelinApp& app = start();
    AboutDialog* about = openAbout(app);
    ASSERT_NE(about, nullptr);
    QList<QUrl> opened;
    // The opener records each URL and reports success, so no real file manager is started.
    about->setFolderOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    ASSERT_TRUE(about->openFolderButton()->isEnabled());
    QTest::mouseClick(about->openFolderButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    // The folder, not the file (which a file manager would hand to a text editor).
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QFileInfo(plansFile()).absolutePath()));
    // A successful open shows no fallback message.
    EXPECT_EQ(app.window().findChild<QMessageBox*>("noFileManager"), nullptr);
}

TEST_F(AboutTest, WithoutAFileManagerTheFolderIsNamed)
{
    // Here the opener reports failure, so the dialog must name the folder, in native separators,
    // in a message box.
    AboutDialog about(plansFile());
    about.setFolderOpener([](const QUrl&) { return false; });
    about.show();
    QTest::mouseClick(about.openFolderButton(), Qt::LeftButton);
    settle();
    auto* box = about.findChild<QMessageBox*>("noFileManager");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(
        box->text().contains(QDir::toNativeSeparators(QFileInfo(plansFile()).absolutePath())))
        << box->text().toStdString();
}

TEST_F(AboutTest, WithoutAPlansFileThereIsNoFolderToOpen)
{
    // With no plans file the button is disabled, a click never reaches the opener, and the label
    // still shows some text.
    AboutDialog about(std::nullopt);
    int calls = 0;
    about.setFolderOpener([&](const QUrl&) {
        ++calls;
        return true;
    });
    about.show();
    EXPECT_FALSE(about.openFolderButton()->isEnabled());
    QTest::mouseClick(about.openFolderButton(), Qt::LeftButton);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(about.plansLabel()->text().isEmpty());
}

TEST_F(AboutTest, EveryPartHasAnAccessibleName)
{
    AboutDialog about(plansFile());
    about.show();
    const auto widgets = about.findChildren<QWidget*>();
    int checked = 0;
    // Only buttons and labels are checked; the lower bound on the count makes sure the loop
    // actually visited them.
    for (QWidget* w : widgets) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        ++checked;
    }
    // Title, summary, four values with their four row names, and two buttons.
    EXPECT_GE(checked, 12);
    // Values are read with the name of their row, not just as bare text.
    EXPECT_EQ(about.plansLabel()->accessibleName(), "Plans file");
    EXPECT_EQ(about.openFolderButton()->accessibleName(), "Open the folder of the plans file");
}

} // namespace
} // namespace tovelin::testing
