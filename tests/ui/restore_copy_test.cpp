// File ▸ Restore a Copy...: the copies newest first with their events and
// guests, a confirmation before anything changes, and one step that undo
// takes back.

#include "shell_fixture.h"

#include "model/plan_file.h"
#include "store/plan_copies.h"
#include "ui/actions/plan_actions.h"
#include "ui/floor/floor_canvas.h"
#include "ui/floor/floor_plan.h"
#include "ui/shell/restore_copy_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace tovelin::testing {
namespace {

// A fixed day for the store's clock: the copy written for one day before it is titled
// "(yesterday)", and the copy kept before a restore carries this date.
const QDate kToday(2026, 12, 17);

// Builds an event whose guests are named after it and counted from 1; for example, ("Wedding", 3)
// gives "Wedding guest 1" to "Wedding guest 3", and 0 guests gives an empty list.
Event eventWith(const QString& name, int guests)
{
    Event e;
    e.name = name;
    for (int i = 0; i < guests; ++i) {
        Guest g;
        g.name = QStringLiteral("%1 guest %2").arg(name).arg(i + 1);
        e.guests.append(g);
    }
    return e;
}

class RestoreCopyTest : public ShellTest
{
protected:
    // The plans file holds only Dinner, while three daily copies lie beside it: one day old with
    // Wedding and Dinner, five days old with a guestless Lunch, and three days old with unreadable
    // text.
    void SetUp() override
    {
        wedding = eventWith(QStringLiteral("Wedding"), 3);
        dinner = eventWith(QStringLiteral("Dinner"), 1);
        writeFile(plansFile(), *PlanFile::encode({dinner}));
        // The copies' folder is made before any daily copy is written into it.
        ASSERT_TRUE(QDir().mkpath(PlanCopies::folderOf(plansFile())));
        // The copies are written in the order -1, -5, -3 days, so the newest-first order the
        // dialog shows cannot come from the order the files were made.
        writeFile(PlanCopies::dailyPath(plansFile(), kToday.addDays(-1)),
                  *PlanFile::encode({wedding, dinner}));
        writeFile(PlanCopies::dailyPath(plansFile(), kToday.addDays(-5)),
                  *PlanFile::encode({eventWith(QStringLiteral("Lunch"), 0)}));
        writeFile(PlanCopies::dailyPath(plansFile(), kToday.addDays(-3)), "{damaged");
        // The clock is set only after start(), since app_ is only usable from then; the dialog's
        // titles and the copy kept before a restore read it later.
        start();
        app_->store().setClock([] { return QDateTime(kToday, QTime(11, 30)); });
    }

    /// Opens the dialog the way the menu does.
    RestoreCopyDialog* openDialog()
    {
        // Each menu check is an EXPECT rather than an ASSERT, so a missing entry returns nullptr
        // and the calling test stops at its own ASSERT.
        QAction* entry = app_->window().findChild<QAction*>(QStringLiteral("restoreCopy"));
        EXPECT_TRUE(entry);
        if (!entry)
            return nullptr;
        const QMenu* file = app_->window().menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu"));
        EXPECT_TRUE(file && file->actions().contains(entry));
        // The '&' mnemonic marker is removed so the check compares the words alone.
        EXPECT_EQ(entry->text().remove(QLatin1Char('&')), QStringLiteral("Restore a Copy..."));
        entry->trigger();
        auto* dialog = app_->window().findChild<RestoreCopyDialog*>();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    /// Lets the event loop run until the dialog has read what it reads.
    static bool waitUntilDone(RestoreCopyDialog* dialog)
    {
        // The dialog deletes itself after a restore; the QPointer becomes null then, and the loop
        // stops without reading a freed object.
        const QPointer<RestoreCopyDialog> watched(dialog);
        QElapsedTimer waited;
        waited.start();
        // Polls every 5 ms for at most 10 seconds; the function returns false only if the dialog
        // still exists and is still busy when that time runs out.
        while (watched && watched->busy() && waited.elapsed() < 10000)
            QTest::qWait(5);
        return !watched || !watched->busy();
    }

    // Clicks the centre of the row's rectangle in the viewport, so the selection goes through the
    // list's own mouse handling and a disabled row stays unpicked.
    static void pick(RestoreCopyDialog& dialog, int row)
    {
        QListWidget* list = dialog.copiesList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // Each row's text is its title and its detail joined by a newline, as the expected lists spell
    // out.
    static QStringList rows(RestoreCopyDialog& dialog)
    {
        QStringList texts;
        for (int i = 0; i < dialog.copiesList()->count(); ++i)
            texts.append(dialog.copiesList()->item(i)->text());
        return texts;
    }

    Event wedding;
    Event dinner;
};

TEST_F(RestoreCopyTest, ListsTheCopiesNewestFirstWithTheirEventsAndGuests)
{
    RestoreCopyDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    // Listed at once; the copies are read off the window's thread, and none
    // can be picked before it is read.
    EXPECT_EQ(rows(*dialog), (QStringList{
                                 QStringLiteral("2026-12-16 (yesterday)\nReading the copy..."),
                                 QStringLiteral("2026-12-14\nReading the copy..."),
                                 QStringLiteral("2026-12-12\nReading the copy..."),
                             }));
    // A row cannot be picked while its copy is still being read.
    EXPECT_FALSE(dialog->copiesList()->item(0)->flags() & Qt::ItemIsEnabled);
    ASSERT_TRUE(waitUntilDone(dialog));
    EXPECT_EQ(rows(*dialog),
              (QStringList{
                  QStringLiteral("2026-12-16 (yesterday)\n2 events, 4 guests: Wedding (3 guests), "
                                 "Dinner (1 guest)"),
                  QStringLiteral("2026-12-14\nThis copy cannot be read."),
                  QStringLiteral("2026-12-12\n1 event, 0 guests: Lunch (0 guests)"),
              }));
    EXPECT_FALSE(dialog->restoreButton()->isEnabled()) << "nothing picked yet";
    // The damaged copy stays disabled after reading, so clicking it leaves the Restore button off.
    EXPECT_FALSE(dialog->copiesList()->item(1)->flags() & Qt::ItemIsEnabled);
    pick(*dialog, 1);
    EXPECT_FALSE(dialog->restoreButton()->isEnabled()) << "a damaged copy cannot be restored";
    pick(*dialog, 2);
    EXPECT_TRUE(dialog->restoreButton()->isEnabled());

    // Every visible widget that can take the focus, and every label, must carry a name for screen
    // readers.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const bool control = w->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(w);
        if (w->isVisibleTo(dialog) && control) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
}

TEST_F(RestoreCopyTest, RestoringAfterConfirmationIsOneStepThatUndoTakesBack)
{
    // The plans loaded at start: Dinner alone.
    const QList<Event> before = app_->store().events();
    RestoreCopyDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntilDone(dialog));
    // Row 0 is yesterday's copy, holding Wedding and Dinner.
    pick(*dialog, 0);

    // Cancel first: nothing changes, the dialog stays.
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog->confirmation());
    EXPECT_TRUE(dialog->confirmation()->text().contains(QStringLiteral("2026-12-16 (yesterday)")));
    dialog->confirmation()->escapeButton()->click();
    settle();
    EXPECT_FALSE(dialog->confirmation());
    EXPECT_TRUE(sameEvents(app_->store().events(), before));
    // A disabled undo shows that cancelling recorded no step.
    EXPECT_FALSE(app_->undoAction()->isEnabled());

    // The focus was in the new guest's name field, whose own undo would
    // take Ctrl+Z after the restore.
    app_->window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app_->window()));
    auto* nameField = app_->window().findChild<QLineEdit*>(QStringLiteral("newGuestName"));
    ASSERT_TRUE(nameField);
    nameField->setFocus();
    // The typed text gives the field an undo history of its own; the check after the restore shows
    // the focus has moved to the floor canvas, so Ctrl+Z reaches the plan's undo instead.
    QTest::keyClicks(nameField, QStringLiteral("Half a name"));

    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog->confirmation());
    // It names the undo button as the toolbar shows it.
    EXPECT_TRUE(dialog->confirmation()->informativeText().contains(
        QStringLiteral("“%1”").arg(app_->planActions().undoAction()->text())))
        << dialog->confirmation()->informativeText().toStdString();
    auto* yes = dialog->confirmation()->findChild<QPushButton*>(QStringLiteral("confirmRestore"));
    ASSERT_TRUE(yes);
    QTest::mouseClick(yes, Qt::LeftButton);
    // The copy is decoded off the window's thread, then restored.
    ASSERT_TRUE(waitUntilDone(dialog));
    settle();
    // A further wait lets the focus settle on the canvas before it is checked.
    QTest::qWait(50);
    auto* floor = qobject_cast<FloorPlan*>(app_->window().floorPlan());
    ASSERT_TRUE(floor);
    EXPECT_EQ(app_->window().focusWidget(), floor->canvas());

    EXPECT_TRUE(sameEvents(app_->store().events(), {wedding, dinner}));
    const auto saved = PlanFile::decode(readFile(plansFile()));
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(sameEvents(*saved.events, {wedding, dinner}));
    EXPECT_FALSE(app_->window().findChild<RestoreCopyDialog*>()) << "the dialog closes";

    // The plans it replaced are kept as a copy, listed first next time.
    const QList<PlanCopy> copies = PlanCopies::list(plansFile(), PlanFiles());
    ASSERT_FALSE(copies.isEmpty());
    EXPECT_EQ(copies.first().date, kToday);
    ASSERT_TRUE(copies.first().events);
    EXPECT_TRUE(sameEvents(*copies.first().events, before));

    ASSERT_TRUE(app_->undoAction()->isEnabled());
    app_->undoAction()->trigger();
    EXPECT_TRUE(sameEvents(app_->store().events(), before));
    // One undo brings back the plans from before and leaves nothing more to undo.
    EXPECT_FALSE(app_->undoAction()->isEnabled()) << "the restore was a single step";
}

// Day copies are titled by date, with "(today)" or "(yesterday)" relative to the given day; copies
// that carry a time also show hours and minutes, without seconds (09:05:59 gives 09:05), and end
// in ", before a restore"; the same date a year earlier gets no "(today)".
TEST(CopyTitles, SayTodayAndYesterdayAndMarkTheCopiesKeptBeforeARestore)
{
    const QDate today(2026, 3, 1);
    struct Case
    {
        QDate date;
        std::optional<QTime> time;
        const char* title;
    };
    const Case cases[] = {
        {today, std::nullopt, "2026-03-01 (today)"},
        {QDate(2026, 2, 28), std::nullopt, "2026-02-28 (yesterday)"},
        {QDate(2026, 2, 27), std::nullopt, "2026-02-27"},
        {today, QTime(9, 5, 59), "2026-03-01 09:05 (today), before a restore"},
        {QDate(2025, 3, 1), QTime(23, 0), "2025-03-01 23:00, before a restore"},
    };
    // Each case builds a copy with no path and no events, so the title depends only on the date
    // and the time.
    for (const Case& c : cases)
        EXPECT_EQ(copyTitle(PlanCopy{QString(), c.date, c.time, std::nullopt}, today),
                  QString::fromUtf8(c.title));
}

} // namespace
} // namespace tovelin::testing
