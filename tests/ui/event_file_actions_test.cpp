// File ▸ "Export Event..." and "Import Event...", the picker for a plans
// file with several events, and a .tovelin file named on the command line,
// through the real window on a scratch plans file.

#include "shell_fixture.h"

#include "model/plan_file.h"
#include "store/demo.h"
#include "store/plans_lock.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_actions.h"
#include "ui/actions/sheet_presenter.h"
#include "ui/shell/event_file_actions.h"
#include "ui/shell/event_picker.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tovelin::testing {
namespace {

// Fixture over ShellTest that writes plans files through PlanFile::encode and drives the app's
// EventFileActions, with quietly collecting messages instead of showing them.
class EventFiles : public ShellTest
{
protected:
    // ASSERT_TRUE here returns only from this helper, so a failed encode stops the write, but the
    // calling test carries on.
    void writePlans(const QList<Event>& events, const QString& file)
    {
        const auto bytes = PlanFile::encode(events);
        ASSERT_TRUE(bytes);
        writeFile(file, *bytes);
    }

    // Matches the menu title with its mnemonic ampersand; returns null when the bar has no such
    // menu.
    QMenu* fileMenu(TovelinApp& app)
    {
        for (QAction* a : app.window().menuBar()->actions()) {
            if (a->menu() && a->text() == QLatin1String("&File"))
                return a->menu();
        }
        return nullptr;
    }

    // Shared so the lambda installed by quietly holds its own copy of the pointer and appends to
    // the same list the test reads.
    std::shared_ptr<QStringList> told = std::make_shared<QStringList>();

    void quietly(EventFileActions& actions)
    {
        // Messages that would be shown to the user are appended to told instead, so no modal box
        // blocks the test.
        actions.setTell([told = told](QWidget*, const QString& text) { told->append(text); });
    }
};

TEST_F(EventFiles, TheFileMenuListsBothEntriesAndExportWaitsForAnEvent)
{
    TovelinApp& app = start();
    QMenu* file = fileMenu(app);
    ASSERT_NE(file, nullptr);
    QStringList texts;
    for (QAction* a : file->actions())
        texts.append(a->text());
    // Only the first two entries are checked; the menu may hold more after them.
    EXPECT_EQ(texts.mid(0, 2), (QStringList{"Export Event...", "Import Event..."}));
    // Export stays disabled while the store has no event and becomes enabled as soon as one is
    // added; Import needs no event.
    EXPECT_FALSE(app.eventFiles().exportAction()->isEnabled());
    EXPECT_TRUE(app.eventFiles().importAction()->isEnabled());
    app.store().addEvent(QStringLiteral("Dinner"));
    EXPECT_TRUE(app.eventFiles().exportAction()->isEnabled());
}

TEST_F(EventFiles, AnExportedEventComesBackThroughImportAsOneUndoableStep)
{
    writePlans({Demo::event()}, plansFile());
    TovelinApp& app = start();
    EventFileActions& actions = app.eventFiles();
    quietly(actions);
    const Event original = app.store().events().first();

    QString proposed;
    const QString out = path(QStringLiteral("Shared.tovelin"));
    // The chooser records the name it was offered and answers with out whatever that name was.
    actions.setSaveChooser([&](QWidget*, const QString& p) {
        proposed = p;
        return std::optional<QString>(out);
    });
    actions.exportAction()->trigger();
    // The offered name comes from the current event's name plus the .tovelin suffix.
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/Sample wedding.tovelin")))
        << proposed.toStdString();
    const auto decoded = PlanFile::decode(readFile(out));
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded.events->size(), 1);
    EXPECT_TRUE(decoded.events->first() == original);
    // Writing the export file records no undo step.
    EXPECT_EQ(app.store().undoDepth(), 0);

    actions.setOpenChooser([&](QWidget*) { return std::optional<QString>(out); });
    actions.importAction()->trigger();
    ASSERT_EQ(app.store().events().size(), 2);
    // The original stays first and the import is added after it as the current event, named with "
    // (imported)" appended, in a single undo step.
    EXPECT_TRUE(app.store().events().first() == original);
    EXPECT_EQ(app.store().current()->name, QStringLiteral("Sample wedding (imported)"));
    EXPECT_EQ(app.store().undoDepth(), 1);
    EXPECT_TRUE(told->isEmpty()) << told->join(QLatin1Char('|')).toStdString();

    // Undoing that one step removes the copy and makes the original current again.
    app.store().undo();
    EXPECT_EQ(app.store().events().size(), 1);
    EXPECT_EQ(app.store().currentID(), original.id);
}

// An exported event never takes the place of the plans or of what is kept
// beside them: the lock, a save's temporary file, plans moved aside.
TEST_F(EventFiles, AnExportOverThePlansOrWhatIsKeptBesideThemIsRefused)
{
    writePlans({Demo::event()}, plansFile());
    TovelinApp& app = start();
    EventFileActions& actions = app.eventFiles();
    quietly(actions);
    // A file named like plans moved aside, holding damaged JSON that must survive untouched.
    const QString aside = path(QStringLiteral("Tovelin.unreadable-2026-12-01-101500.json"));
    writeFile(aside, "{\"events\": [ damaged");
    // A file named like a save's temporary file beside the plans.
    const QString temporary = path(QStringLiteral(".Tovelin.json.tovelin-save-Ab12Cd"));
    writeFile(temporary, "half a plan");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("sub")));
    const QString lock = PlansLock::lockPath(plansFile());
    for (const QString& target :
         {plansFile(), path(QStringLiteral("sub/../Tovelin.json")), lock, aside, temporary}) {
        SCOPED_TRACE(target.toStdString());
        // Each round records the plans, and the target's existence and content, before exporting.
        // It then checks that one message was told and that none of these changed.
        const QByteArray plans = readFile(plansFile());
        const bool there = QFileInfo::exists(target);
        const QByteArray before = readFile(target);
        told->clear();
        // std::optional(target) deduces std::optional<QString> from the captured path.
        actions.setSaveChooser([&](QWidget*, const QString&) { return std::optional(target); });
        actions.exportAction()->trigger();
        EXPECT_EQ(*told, QStringList{"The file could not be saved."});
        EXPECT_EQ(readFile(plansFile()), plans);
        EXPECT_EQ(QFileInfo::exists(target), there);
        EXPECT_EQ(readFile(target), before);
    }
}

TEST_F(EventFiles, AnUnusableFileIsToldAndNothingChanges)
{
    TovelinApp& app = start();
    EventFileActions& actions = app.eventFiles();
    quietly(actions);
    const QString damaged = path(QStringLiteral("Damaged.tovelin"));
    // Truncated JSON, so decoding fails.
    writeFile(damaged, "[{\"name\":");
    actions.setOpenChooser([&](QWidget*) { return std::optional<QString>(damaged); });
    actions.importAction()->trigger();
    // The message names the file by its file name alone, not by its full path.
    EXPECT_EQ(*told, QStringList{"The file Damaged.tovelin is not a Tovelin event or plans file."});
    EXPECT_TRUE(app.store().events().isEmpty());
    // A failed import adds nothing and records no undo step.
    EXPECT_FALSE(app.store().canUndo());
}

TEST_F(EventFiles, FromAPlansFileWithSeveralEventsOnlyThePickedOneIsAdded)
{
    Event a;
    a.name = QStringLiteral("Lunch");
    Event b = Demo::event();
    const QString source = path(QStringLiteral("Theirs.json"));
    writePlans({a, b}, source);
    TovelinApp& app = start();
    EventFileActions& actions = app.eventFiles();
    quietly(actions);

    // Empty stands for a cancelled picker; set to 1 before the second import.
    std::optional<qsizetype> answer;
    QStringList offered;
    // The picker is handed the events in file order and the source's file name, and answers with
    // an index or nothing.
    actions.setPicker([&](QWidget*, const QList<Event>& events, const QString& fileName) {
        offered.append(fileName);
        for (const Event& e : events)
            offered.append(e.name);
        return answer;
    });
    // With no answer, the cancelled pick adds nothing.
    actions.importFrom(source);
    EXPECT_EQ(offered, (QStringList{"Theirs.json", "Lunch", "Sample wedding"}));
    EXPECT_TRUE(app.store().events().isEmpty());

    // Index 1 selects b, the second event in the file; the event added compares equal to it.
    answer = 1;
    actions.importFrom(source);
    ASSERT_EQ(app.store().events().size(), 1);
    EXPECT_TRUE(app.store().events().first() == b);
}

TEST_F(EventFiles, ThePickerListsTheEventsWithGuestCountsAndGivesTheRowChosen)
{
    Event a;
    a.name = QStringLiteral("Lunch");
    Guest g;
    a.guests = {g};
    Event b = Demo::event();
    // Names and file names keep a "%1" of their own.
    b.name = QStringLiteral("Sample %1 wedding");
    // Both the names and the file name contain "%1", so a substitution applied to either would
    // show in the row texts.
    EventPicker picker({a, b}, QStringLiteral("Theirs %1.json"));
    ASSERT_EQ(picker.list()->count(), 2);
    // Each row is the name followed by the guest count, singular for one: a has one guest and the
    // demo event has 74.
    EXPECT_EQ(picker.list()->item(0)->text(), QStringLiteral("Lunch (1 guest)"));
    EXPECT_EQ(picker.list()->item(1)->text(), QStringLiteral("Sample %1 wedding (74 guests)"));
    EXPECT_FALSE(picker.list()->accessibleName().isEmpty());
    EXPECT_EQ(picker.importButton()->accessibleName(), QStringLiteral("Import"));

    picker.show();
    // Row 1 is made current and Import clicked: the dialog is accepted and chosen gives back that
    // row.
    picker.list()->setCurrentRow(1);
    QTest::mouseClick(picker.importButton(), Qt::LeftButton);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.chosen(), 1);
}

TEST_F(EventFiles, AFileNamedOnTheCommandLineIsOfferedAndImportedWhenAccepted)
{
    Event shared;
    shared.name = QStringLiteral("Venue copy");
    const QString source = path(QStringLiteral("Venue copy.tovelin"));
    writePlans({shared}, source);

    // The question comes once the window is up; answered when it shows.
    QString question;
    // Polls every 20 ms for the active modal widget. It answers only a message box with this
    // object name, so any other modal window is left alone.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String("importEventQuestion"))
            return;
        // Stopped before clicking, so a later tick cannot answer a second time.
        answer.stop();
        question = box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QLatin1String("Import"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    answer.start(20);
    StartOptions options;
    options.eventFiles = {source};
    TovelinApp& app = start(options);
    // Waits up to 100 rounds of 20 ms, two seconds in all, for the accepted import to add the
    // event.
    for (int i = 0; i < 100 && app.store().events().isEmpty(); ++i)
        QTest::qWait(20);
    answer.stop();
    EXPECT_EQ(question,
              QStringLiteral("Add the event “Venue copy” from Venue copy.tovelin to your plans?"));
    ASSERT_EQ(app.store().events().size(), 1);
    EXPECT_TRUE(app.store().events().first() == shared);
}

TEST_F(EventFiles, AnOfferDeclinedChangesNothing)
{
    Event shared;
    shared.name = QStringLiteral("Venue copy");
    const QString source = path(QStringLiteral("Venue copy.tovelin"));
    writePlans({shared}, source);
    TovelinApp& app = start();
    // A confirmation that always declines stands in for the question box.
    app.eventFiles().setConfirm([](QWidget*, const Event&, const QString&) { return false; });
    app.eventFiles().offerImport(source);
    EXPECT_TRUE(app.store().events().isEmpty());
    EXPECT_FALSE(app.store().canUndo());
}

// Export Event behaves as the window's other exports: a bare name gets the
// suffix Import Event looks for, the dialog opens where the last export of
// any kind went, and the "Saved" note follows.
TEST_F(EventFiles, ExportEventAddsTheSuffixSharesTheFolderAndShowsTheNote)
{
    writePlans({Demo::event()}, plansFile());
    TovelinApp& app = start();
    EventFileActions& actions = app.eventFiles();
    quietly(actions);
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("first")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("second")));

    // A printout saved into "first" decides where Export Event opens.
    app.planActions().sheets().exportSaved(path(QStringLiteral("first/Chart.pdf")));
    QString proposed;
    actions.setSaveChooser([&](QWidget*, const QString& p) {
        proposed = p;
        return std::optional<QString>(path(QStringLiteral("second/for the venue")));
    });
    actions.exportAction()->trigger();
    // The offered name lies in "first", the folder of the last export.
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(path("first")).absoluteFilePath());
    const QString written = path(QStringLiteral("second/for the venue.tovelin"));
    EXPECT_TRUE(QFileInfo(written).isFile());
    // The bare name gets ".tovelin" appended, and no file is left under the name without it.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("second/for the venue"))));
    EXPECT_TRUE(told->isEmpty()) << told->join(QLatin1Char('|')).toStdString();

    // The note tells of the file, and the next export of any kind opens
    // where this one went.
    DialogPresenter* dialogs = app.planActions().sheets().dialogs();
    ASSERT_NE(dialogs, nullptr);
    ASSERT_NE(dialogs->notice(), nullptr);
    EXPECT_EQ(dialogs->notice()->path(), written);
    EXPECT_TRUE(dialogs->notice()->isVisible());
    // After the event export, both the sheets and the event file actions report "second" as the
    // export folder.
    EXPECT_EQ(QDir(app.planActions().sheets().exportFolder()), QDir(path("second")));
    EXPECT_EQ(QDir(actions.exportFolder()), QDir(path("second")));
    // A name that has the suffix keeps it once.
    actions.setSaveChooser(
        [&](QWidget*, const QString&) { return std::optional<QString>(path("second/x.TOVELIN")); });
    actions.exportAction()->trigger();
    EXPECT_TRUE(QFileInfo(path("second/x.TOVELIN")).isFile());
}

// Many files handed over at once (a second start with a folder's worth)
// make one question that names every file, the ones that cannot be read and
// those that could not be handed over; accepted, all are imported.
TEST_F(EventFiles, FilesHandedOverTogetherAreAskedAboutInOneQuestion)
{
    TovelinApp& app = start();
    EventFileActions& actions = app.eventFiles();
    quietly(actions);
    QStringList files;
    // Thirty readable files, each holding one event named "Dinner 1" to "Dinner 30".
    for (int i = 1; i <= 30; ++i) {
        Event e;
        e.name = QStringLiteral("Dinner %1").arg(i);
        files.append(path(QStringLiteral("dinner %1.tovelin").arg(i)));
        writePlans({e}, files.last());
    }
    const QString damaged = path(QStringLiteral("Damaged.tovelin"));
    writeFile(damaged, "{\"events\": [");
    // The damaged file is slipped in at index 5 among the readable ones.
    files.insert(5, damaged);

    int asked = 0;
    QStringList shownLines, shownNotes;
    bool accept = false;
    // Counts the questions and keeps what each showed; whether it accepts follows accept.
    actions.setConfirmMany([&](QWidget*, const QStringList& lines, const QStringList& notes) {
        ++asked;
        shownLines = lines;
        shownNotes = notes;
        return accept;
    });
    // The one-file question must not be used when several files are offered; any call fails the
    // test.
    actions.setConfirm([](QWidget*, const Event&, const QString&) {
        ADD_FAILURE() << "asked once per file";
        return false;
    });

    // The second argument is the number of files that could not be handed over. Here 4 gives the
    // note "4 more files could not be handed over...".
    actions.offerImports(files, 4);
    EXPECT_EQ(asked, 1);
    // One line per readable file, 30 in all. The damaged file appears only among the notes, before
    // the handover note.
    ASSERT_EQ(shownLines.size(), 30);
    EXPECT_EQ(shownLines.first(), QStringLiteral("“Dinner 1” from dinner 1.tovelin"));
    EXPECT_EQ(shownNotes, (QStringList{
                              "The file Damaged.tovelin is not a Tovelin event or plans file.",
                              "4 more files could not be handed over: open them from the File "
                              "menu.",
                          }));
    // Declined, so nothing is imported.
    EXPECT_TRUE(app.store().events().isEmpty());

    accept = true;
    // Accepted with nothing left over. All 30 events are imported in the order given, so the last
    // event is "Dinner 30" and nothing is told.
    actions.offerImports(files, 0);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(app.store().events().size(), 30);
    EXPECT_EQ(app.store().events().last().name, QStringLiteral("Dinner 30"));
    EXPECT_TRUE(told->isEmpty()) << told->join(QLatin1Char('|')).toStdString();

    // Nothing that can be imported: told, not asked.
    actions.offerImports({damaged}, 2);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(told->size(), 1);
    EXPECT_TRUE(told->first().contains("2 more files")) << told->first().toStdString();
}

} // namespace
} // namespace tovelin::testing
