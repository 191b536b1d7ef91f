// The window while saves fail: the banner that says why, and the question
// when quitting would lose the changes.

#include "shell_fixture.h"

#include "model/plan_file.h"
#include "store/plan_copies.h"
#include "store/plans_lock.h"
#include "ui/shell/copies_folder_banner.h"
#include "ui/shell/events_list.h"
#include "ui/shell/load_problem_alert.h"
#include "ui/shell/quit_question.h"
#include "ui/shell/save_problem_banner.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <functional>

namespace tovelin::testing {
namespace {

// A disk that fills up and empties again on command.
class FillingDisk final : public PlanFiles
{
public:
    bool full = false;

protected:
    qint64 writeSome(int fd, const char* data, qint64 size) override
    {
        if (full) {
            errno = ENOSPC;
            return -1;
        }
        return PlanFiles::writeSome(fd, data, size);
    }
};

const QString kFullDisk = QStringLiteral("Your latest changes could not be saved: no space left on "
                                         "the disk. Tovelin tries again with every change.");

class SaveProblemTest : public ShellTest
{
protected:
    TovelinApp& startOnDisk()
    {
        TovelinApp& app = start({}, disk);
        app.store().addEvent(QStringLiteral("Dinner"));
        saved = readFile(plansFile());
        EXPECT_FALSE(saved.isEmpty());
        return app;
    }

    /// Answers the next quit question with the button of that name, after
    /// checking what it says; `then` runs once the button was pressed.
    void answer(const char* button, std::function<void()> then = {})
    {
        QTimer::singleShot(0, [this, button, then] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no question was asked";
                return;
            }
            ++asked;
            questions.append(box->text());
            QStringList labels;
            for (QAbstractButton* b : box->buttons())
                labels.append(b->text());
            buttons = labels;
            auto* b = box->findChild<QAbstractButton*>(QString::fromLatin1(button));
            if (!b) {
                ADD_FAILURE() << "no button " << button;
                box->reject();
                return;
            }
            if (then)
                then();
            QTest::mouseClick(b, Qt::LeftButton);
        });
    }

    std::shared_ptr<FillingDisk> disk = std::make_shared<FillingDisk>();
    QByteArray saved;
    int asked = 0;
    QStringList questions;
    QStringList buttons;
};

TEST_F(SaveProblemTest, TheBannerSaysWhyWhileSavesFailAndGoesWithTheNextGoodOne)
{
    TovelinApp& app = startOnDisk();
    SaveProblemBanner* banner = app.window().saveProblemBanner();
    EXPECT_FALSE(banner->isVisible());

    disk->full = true;
    app.store().change([](Event& e) { e.venue = QStringLiteral("Orangery"); });
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), kFullDisk);
    EXPECT_EQ(banner->accessibleName(), kFullDisk);
    EXPECT_TRUE(banner->findChildren<QWidget*>().isEmpty());
    // The edit shows; the file is as it was.
    EXPECT_EQ(app.store().current()->venue, QStringLiteral("Orangery"));
    EXPECT_EQ(readFile(plansFile()), saved);

    // Across the top of the window, above the sidebar, in the warning look.
    EXPECT_EQ(banner->width(), app.window().centralWidget()->width());
    EXPECT_GE(app.window().eventsList()->mapTo(&app.window(), QPoint(0, 0)).y(),
              banner->mapTo(&app.window(), QPoint(0, banner->height())).y());
    const QImage image = banner->grab().toImage();
    EXPECT_EQ(image.pixelColor(banner->width() / 2, 2).rgb(), QColor(255, 242, 209).rgb());
    EXPECT_EQ(image.pixelColor(banner->width() / 2, banner->height() - 1).rgb(),
              QColor(255, 149, 0).rgb());
    if (qEnvironmentVariableIsSet("TOVELIN_SCREENSHOTS"))
        app.window().grab().save(qEnvironmentVariable("TOVELIN_SCREENSHOTS") +
                                 QStringLiteral("/save-problem.png"));

    disk->full = false;
    app.store().change([](Event& e) { e.venue = QStringLiteral("Barn"); });
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(readFile(plansFile()).contains("Barn"));
}

// A file where the copies folder goes keeps every daily copy away while the
// plans still save: the window says so in a banner of its own, which goes
// once a copy is kept again.
TEST_F(SaveProblemTest, ACopiesFolderThatCannotBeUsedIsShownUntilACopyIsKept)
{
    writeFile(plansFile(), *PlanFile::encode({Event{}}));
    const QString copies = PlanCopies::folderOf(plansFile());
    writeFile(copies, "not a folder");
    TovelinApp& app = start();
    CopiesFolderBanner* banner = app.window().copiesFolderBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());

    app.store().change([](Event& e) { e.venue = QStringLiteral("Orangery"); });
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), CopiesFolderBanner::message(copies));
    EXPECT_TRUE(banner->text().contains(copies));
    EXPECT_FALSE(app.window().saveProblemBanner()->isVisible()) << "the plans were saved";
    EXPECT_TRUE(readFile(plansFile()).contains("Orangery"));

    ASSERT_TRUE(QFile::remove(copies));
    app.store().change([](Event& e) { e.venue = QStringLiteral("Barn"); });
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(PlanCopies::list(plansFile(), PlanFiles()).isEmpty());
}

TEST_F(SaveProblemTest, TheBannerNamesTheFolderThatWentAway)
{
    TovelinApp& app = start();
    app.store().addEvent(QStringLiteral("Dinner"));
    ASSERT_TRUE(QDir(dir_.path()).removeRecursively());
    app.store().change([](Event& e) { e.venue = QStringLiteral("Orangery"); });
    EXPECT_EQ(app.window().saveProblemBanner()->text(),
              QStringLiteral("Your latest changes could not be saved: the folder %1 no longer "
                             "exists. Tovelin tries again with every change.")
                  .arg(dir_.path()));
    // The next try makes the folder again.
    app.store().change([](Event& e) { e.venue = QStringLiteral("Barn"); });
    EXPECT_FALSE(app.window().saveProblemBanner()->isVisible());
    EXPECT_TRUE(readFile(plansFile()).contains("Barn"));
}

TEST_F(SaveProblemTest, QuittingWithEverythingSavedAsksNothing)
{
    TovelinApp& app = startOnDisk();
    EXPECT_TRUE(app.window().close());
    EXPECT_EQ(asked, 0);
}

TEST_F(SaveProblemTest, CancelKeepsTheWindowOpen)
{
    TovelinApp& app = startOnDisk();
    disk->full = true;
    app.store().change([](Event& e) { e.venue = QStringLiteral("Orangery"); });

    answer("cancelQuit");
    EXPECT_FALSE(app.window().close());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(app.window().isVisible());
    // In the order the platform's dialog style lays them out.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Quit without saving", "Try again"}));
    EXPECT_EQ(questions.value(0),
              QStringLiteral("Your latest changes could not be saved: no space left on the disk."));
    EXPECT_TRUE(app.store().hasUnsavedChanges());
}

TEST_F(SaveProblemTest, TryAgainSavesAndQuitsOnceTheDiskHasRoom)
{
    TovelinApp& app = startOnDisk();
    disk->full = true;
    app.store().change([](Event& e) { e.venue = QStringLiteral("Orangery"); });

    // The user makes room, then tries again.
    answer("tryAgain", [this] { disk->full = false; });
    EXPECT_TRUE(app.window().close());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(app.store().hasUnsavedChanges());
    EXPECT_TRUE(readFile(plansFile()).contains("Orangery"));
}

TEST_F(SaveProblemTest, TryAgainThatFailsAsksAgainUntilTheUserDecides)
{
    TovelinApp& app = startOnDisk();
    disk->full = true;
    app.store().change([](Event& e) { e.venue = QStringLiteral("Orangery"); });

    answer("tryAgain", [this] { answer("quitWithoutSaving"); });
    EXPECT_TRUE(app.window().close());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(readFile(plansFile()), saved);
}

// Saving on the writer's thread, as the app does: quitting right after an
// edit waits for its write, so a failure that is not known yet is still
// asked about, and "Try again" saves before the window goes.
TEST_F(SaveProblemTest, QuittingWaitsForTheWriteOfTheLastEdit)
{
    TovelinApp& app = startOnDisk();
    app.store().saveInBackground();
    disk->full = true;
    app.store().change([](Event& e) { e.venue = QStringLiteral("Orangery"); });

    answer("tryAgain", [this] { disk->full = false; });
    EXPECT_TRUE(app.window().close());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(questions.value(0),
              QStringLiteral("Your latest changes could not be saved: no space left on the disk."));
    EXPECT_FALSE(app.store().hasUnsavedChanges());
    EXPECT_TRUE(readFile(plansFile()).contains("Orangery"));
}

// Another program wrote while the window did not hold the lock: the banner
// says that nothing more is saved, rather than that it tries again.
TEST_F(SaveProblemTest, ThePlansChangedByAnotherProgramStopSavingAndTheBannerSaysSo)
{
    TovelinApp& app = startOnDisk();
    auto lock = std::make_shared<PlansLock>(plansFile());
    ASSERT_TRUE(lock->tryLock());
    app.store().setLock(lock, false);
    ASSERT_TRUE(QFile::remove(PlansLock::lockPath(plansFile())));
    writeFile(plansFile(), "[]");

    app.store().change([](Event& e) { e.venue = QStringLiteral("Orangery"); });
    EXPECT_EQ(app.window().saveProblemBanner()->text(),
              QStringLiteral("Your latest changes could not be saved: another program changed the "
                             "plans file while Tovelin could not save. Tovelin leaves the file as "
                             "it is and saves nothing more; open Tovelin again to see what is in "
                             "it."));
    EXPECT_EQ(readFile(plansFile()), QByteArray("[]"));
    answer("quitWithoutSaving");
    EXPECT_TRUE(app.window().close());
    EXPECT_EQ(questions.value(0),
              QStringLiteral("Your latest changes could not be saved: another program changed the "
                             "plans file while Tovelin could not save."));
}

// Saving switched off at start is not a failure: the load-problem banner
// already says so, and quitting asks nothing.
TEST_F(SaveProblemTest, ABlockedStoreShowsOnlyItsOwnBannerAndQuitsWithoutAsking)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Tovelin.json")));
    TovelinApp& app = start();
    if (auto* box = app.window().loadProblemAlert()->messageBox())
        box->accept();
    settle();
    app.store().addEvent(QStringLiteral("Dinner"));
    EXPECT_TRUE(app.window().loadProblemAlert()->banner()->isVisible());
    EXPECT_FALSE(app.window().saveProblemBanner()->isVisible());
    EXPECT_TRUE(app.window().close());
    EXPECT_EQ(asked, 0);
}

} // namespace
} // namespace tovelin::testing
