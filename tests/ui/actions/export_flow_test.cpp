// Exports through the real window: the proposed names, the folder the save
// dialog opens in, what is written, and what the user is told when saving
// fails or is cancelled.

#include "actions_fixture.h"

#include "exchange/guest_csv_export.h"
#include "printouts/charts.h"
#include "rules/seat_everyone.h"
#include "ui/common/show_seats.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace tovelin::testing {
namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A PDF names the second it was made; two builds of one document differ
// there and nowhere else.
QByteArray withoutCreationTime(const QByteArray& pdf)
{
    static const QRegularExpression stamp(QStringLiteral("/CreationDate \\(D:[0-9]+Z?\\)"));
    return QString::fromLatin1(pdf).remove(stamp).toLatin1();
}

class ExportFlow : public ActionsTest
{
protected:
    /// Saves whatever is asked for under `name` in the scratch folder.
    void answerWith(const QString& name)
    {
        const QString target = path(name);
        sheets_->answer = [target](const SaveRequest&) { return target; };
    }

    const ExportKind& kind(const char* entry) const
    {
        for (const ExportKind& k : exportCatalogue()) {
            if (k.entry == QLatin1String(entry))
                return k;
        }
        ADD_FAILURE() << "no export " << entry;
        return exportCatalogue().first();
    }

    /// The files in the scratch folder, the plans file aside.
    QStringList scratchFiles() const
    {
        QStringList files = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(QStringLiteral("Tovelin.json"));
        return files;
    }
};

struct NameCase
{
    const char* name;
    QString eventName;
    const char* entry;
    QString proposed;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProposedName : public ExportFlow, public ::testing::WithParamInterface<NameCase>
{
};

// Whatever the event is called, the dialog proposes one plain file name in
// its folder, never a path that leads elsewhere.
TEST_P(ProposedName, IsASafeNameInsideTheFolder)
{
    const NameCase& c = GetParam();
    startScripted();
    makeEvent(QStringLiteral("placeholder"), {tableAt(100)}, guests(2));
    store().change([&](Event& e) { e.name = c.eventName; });
    ASSERT_EQ(store().current()->name, c.eventName);

    QAction* item = entry(actions().exportMenu(), QString::fromUtf8(c.entry));
    ASSERT_NE(item, nullptr);
    run(item);

    ASSERT_EQ(sheets_->requests.size(), 1u);
    const SaveRequest& r = sheets_->requests.front();
    EXPECT_EQ(r.fileName, c.proposed);
    EXPECT_LE(r.fileName.toUtf8().size(), 255);
    const QFileInfo proposed(QDir(r.folder).filePath(r.fileName));
    EXPECT_EQ(proposed.absolutePath(), QDir(r.folder).absolutePath());
    EXPECT_EQ(proposed.fileName(), r.fileName);
    EXPECT_EQ(actions().state().fileName() + "." + fileExtension(r.type), r.fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProposedName,
    ::testing::Values(
        NameCase{"ColonAndSlash", "Anna & Ben: 12/06", "Seating chart (PDF)",
                 "Anna & Ben- 12-06 - Seating chart.pdf"},
        NameCase{"OnlyReplacedCharacters", "/:\\?*|\"<>%", "Seating chart (PDF)",
                 "Seating chart.pdf"},
        NameCase{"EmptyNameSpreadsheet", "", "The plan as a spreadsheet (CSV)", "plan.csv"},
        NameCase{"Spreadsheet", "Gala", "The plan as a spreadsheet (CSV)", "Gala plan.csv"},
        NameCase{"EmptyNamePrintout", "", "Replies and who to chase (PDF)", "Replies.pdf"},
        NameCase{"DotDot", "..", "List by table (PDF)", "List by table.pdf"},
        NameCase{"ParentPath", "../../etc/passwd", "Catering: meals and dietary needs (PDF)",
                 "etc-passwd - Catering.pdf"},
        NameCase{"AbsolutePath", "/tmp/x", "Table number cards (PDF)", "tmp-x - Table cards.pdf"},
        NameCase{"DotsInside", "a..b", "Place cards to fold (PDF)", "a..b - Place cards.pdf"},
        NameCase{"ThreeHundredLetters", QString(300, u'x'), "Guests A to Z with table (PDF)",
                 QString(200, u'x') + ".pdf"},
        // 200 two-byte letters would be 404 bytes with the extension; whole
        // letters come off until the name fits.
        NameCase{"ThreeHundredAccentedLetters", QString(300, u'é'),
                 "Guests A to Z with table (PDF)", QString(125, u'é') + ".pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

class EveryExport : public ExportFlow, public ::testing::WithParamInterface<int>
{
};

// Each entry writes exactly the bytes of its document, as the type it says.
TEST_P(EveryExport, WritesItsDocumentUnderTheChosenName)
{
    startScripted();
    store().loadDemo();
    const Event e = *store().current();
    const ExportKind& k = exportCatalogue().at(GetParam());
    answerWith("export." + fileExtension(k.type));

    run(actions().exportMenu()->actions().at(GetParam()));

    ASSERT_EQ(sheets_->requests.size(), 1u);
    EXPECT_EQ(sheets_->requests.front().type, k.type);
    EXPECT_FALSE(actions().state().exporting());
    EXPECT_TRUE(sheets_->messages.isEmpty());
    const QByteArray written = readFile(path("export." + fileExtension(k.type)));
    EXPECT_EQ(withoutCreationTime(written),
              withoutCreationTime(k.build(e, Charts::page(), {seatsShown(store()), false})));
    if (k.type == FileType::pdf) {
        EXPECT_TRUE(written.startsWith("%PDF-"));
    } else {
        EXPECT_EQ(written, GuestCSV::exportText(e).toUtf8());
        EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF"
                                       "Name,Group,"));
    }
    ASSERT_TRUE(actions().state().file().has_value());
    EXPECT_EQ(actions().state().file()->data, written);
}

INSTANTIATE_TEST_SUITE_P(Entries, EveryExport, ::testing::Range(0, 8));

// "Show seat numbers" is one choice shown in the export menu and both print
// menus, off at start; the seating chart draws chairs as the View menu's
// "Show Seats" says.
TEST_F(ExportFlow, SeatNumbersAndChairsFollowTheChoices)
{
    startScripted();
    store().loadDemo();
    store().change([](Event& e) { seatEveryone(e); });
    const Event e = *store().current();
    const QList<QAction*> toggles = actions().seatNumberToggles();
    ASSERT_EQ(toggles.size(), 3);
    for (QMenu* menu : {actions().exportMenu(), actions().printMenu(), actions().filePrintMenu()})
        EXPECT_EQ(entry(menu, "Show seat numbers")->isChecked(), false);

    const auto exported = [&](const char* name) {
        answerWith("out.pdf");
        run(entry(actions().exportMenu(), name));
        return withoutCreationTime(readFile(path("out.pdf")));
    };
    const auto built = [&](const char* name, Charts::PrintOptions options) {
        return withoutCreationTime(kind(name).build(e, Charts::page(), options));
    };

    EXPECT_EQ(exported("Place cards to fold (PDF)"), built("Place cards to fold (PDF)", {}));
    EXPECT_EQ(exported("Seating chart (PDF)"), built("Seating chart (PDF)", {true, false}));

    entry(actions().printMenu(), "Show seat numbers")->trigger();
    for (QAction* toggle : toggles)
        EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(actions().seatNumbersShown());
    for (const char* name :
         {"Place cards to fold (PDF)", "List by table (PDF)", "Guests A to Z with table (PDF)"}) {
        const QByteArray withSeats = exported(name);
        EXPECT_EQ(withSeats, built(name, {true, true})) << name;
        EXPECT_NE(withSeats, built(name, {})) << name;
    }

    setSeatsShown(store(), false);
    EXPECT_EQ(exported("Seating chart (PDF)"), built("Seating chart (PDF)", {}));
    EXPECT_NE(built("Seating chart (PDF)", {}), built("Seating chart (PDF)", {true, false}));

    toggles.first()->trigger();
    for (QAction* toggle : toggles)
        EXPECT_FALSE(toggle->isChecked());
}

TEST_F(ExportFlow, CancellingShowsNothingAndWritesNothing)
{
    startScripted();
    store().loadDemo();
    sheets_->answer = nullptr;
    run(actions().exportMenu()->actions().first());
    ASSERT_EQ(sheets_->requests.size(), 1u);
    EXPECT_FALSE(actions().state().exporting());
    EXPECT_TRUE(sheets_->messages.isEmpty());
    EXPECT_EQ(actions().state().message(), "");
    EXPECT_TRUE(scratchFiles().isEmpty());
}

struct FailureCase
{
    const char* name;
    /// Prepares the scratch folder; returns the path the user chooses.
    std::function<QString(const QString& dir, const QString& plansFile)> choose;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailedSave : public ExportFlow, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(FailedSave, ShowsTheMessageAndLeavesNoFileBehind)
{
    startScripted();
    store().loadDemo();
    const QByteArray plansBefore = readFile(plansFile());
    const QString chosen = GetParam().choose(dir_.path(), plansFile());
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden);
    sheets_->answer = [chosen](const SaveRequest&) { return chosen; };

    run(entry(actions().exportMenu(), "Seating chart (PDF)"));

    EXPECT_FALSE(actions().state().exporting());
    EXPECT_EQ(sheets_->messages, QStringList({"The file could not be saved."}));
    EXPECT_EQ(actions().state().message(), "The file could not be saved.");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    EXPECT_EQ(readFile(plansFile()), plansBefore);
    sheets_->dismiss();
    EXPECT_EQ(actions().state().message(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    ::testing::Values(
        FailureCase{
            "FolderDoesNotExist",
            [](const QString& dir, const QString&) { return dir + "/no such folder/chart.pdf"; }},
        FailureCase{"FolderInPlaceOfTheFile",
                    [](const QString& dir, const QString&) {
                        QDir(dir).mkdir("chart.pdf");
                        return dir + "/chart.pdf";
                    }},
        // An export must never take the place of the saved plans.
        FailureCase{"ThePlansFileItself",
                    [](const QString&, const QString& plans) { return plans; }},
        FailureCase{"ThePlansFileByAnotherPath",
                    [](const QString& dir, const QString&) {
                        QDir(dir).mkdir("sub");
                        return dir + "/sub/../Tovelin.json";
                    }},
        // Nor take the place of the lock that keeps a second
        // copy of the program from writing the plans too.
        FailureCase{"ThePlansLock",
                    [](const QString&, const QString& plans) { return plans + ".lock"; }},
        // Unreadable plans moved aside are the user's to rescue.
        FailureCase{"PlansMovedAside",
                    [](const QString& dir, const QString&) {
                        const QString aside = dir + "/Tovelin.unreadable-2026-12-01-101500.json";
                        writeFile(aside, "{\"events\": [ damaged");
                        return aside;
                    }},
        FailureCase{"EmptyPath", [](const QString&, const QString&) { return QString(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up half way: the file already under the chosen name
// keeps its contents, and no partial copy is left beside it.
TEST_F(ExportFlow, DiskFullHalfWayKeepsTheOldFileWhole)
{
    startScripted();
    store().loadDemo();
    writeFile(path("chart.pdf"), "the chart printed yesterday");
    answerWith("chart.pdf");

    struct rlimit old
    {
    };
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Past the limit a write fails with EFBIG, as on a full disk, instead
    // of the process being stopped by a signal.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    run(entry(actions().exportMenu(), "Seating chart (PDF)"));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_GT(actions().state().file()->data.size(), 2048);
    EXPECT_EQ(sheets_->messages, QStringList({"The file could not be saved."}));
    EXPECT_EQ(readFile(path("chart.pdf")), "the chart printed yesterday");
    EXPECT_EQ(scratchFiles(), QStringList({"chart.pdf"}));
}

// The proposal for a very long event name takes up nearly all of the 255
// bytes a file name may have; saving under it as proposed must still work,
// fresh or over an older copy.
TEST_F(ExportFlow, SavesUnderTheLongestProposedName)
{
    startScripted();
    store().loadDemo();
    store().change([](Event& e) { e.name = QString(300, u'\u00e9'); });
    sheets_->answer = [this](const SaveRequest& r) { return std::optional(path(r.fileName)); };
    QString proposed;
    const QByteArray csv = GuestCSV::exportText(*store().current()).toUtf8();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        run(entry(actions().exportMenu(), "The plan as a spreadsheet (CSV)"));
        proposed = sheets_->requests.back().fileName;
        EXPECT_GT(proposed.toUtf8().size(), 250);
        EXPECT_TRUE(sheets_->messages.isEmpty());
        EXPECT_EQ(readFile(path(proposed)), csv);
    }
    EXPECT_EQ(scratchFiles(), QStringList({proposed}));
}

TEST_F(ExportFlow, OverwritesAnExistingFileWhole)
{
    startScripted();
    store().loadDemo();
    writeFile(path("plan.csv"), QByteArray(100000, 'x'));
    answerWith("plan.csv");
    run(entry(actions().exportMenu(), "The plan as a spreadsheet (CSV)"));
    EXPECT_TRUE(sheets_->messages.isEmpty());
    EXPECT_EQ(readFile(path("plan.csv")), GuestCSV::exportText(*store().current()).toUtf8());
    EXPECT_EQ(scratchFiles(), QStringList({"plan.csv"}));
}

// The dialog opens in the documents folder (the home folder where there is
// none), then wherever the last export of this run was saved.
TEST_F(ExportFlow, DialogOpensInTheFolderLastUsed)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    struct Restore
    {
        QByteArray home, config;
        ~Restore()
        {
            qputenv("HOME", home);
            if (config.isEmpty())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
        }
    } restore{oldHome, oldConfig};

    startScripted();
    store().loadDemo();
    QAction* chart = entry(actions().exportMenu(), "Seating chart (PDF)");

    run(chart);
    EXPECT_EQ(QDir(sheets_->requests.back().folder), QDir(home.path()));

    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    run(chart);
    EXPECT_EQ(QDir(sheets_->requests.back().folder), QDir(home.path() + "/Documents"));

    ASSERT_TRUE(QDir(dir_.path()).mkdir("prints"));
    const QString target = path("prints/chart.pdf");
    sheets_->answer = [target](const SaveRequest&) { return target; };
    run(chart);
    sheets_->answer = nullptr;
    run(chart);
    EXPECT_EQ(QDir(sheets_->requests.back().folder), QDir(path("prints")));

    // A failed save does not move the dialog elsewhere.
    sheets_->answer = [this](const SaveRequest&) { return path("missing/chart.pdf"); };
    run(chart);
    sheets_->dismiss();
    sheets_->answer = nullptr;
    run(chart);
    EXPECT_EQ(QDir(sheets_->requests.back().folder), QDir(path("prints")));
}

// The real save dialog: the desktop's own where there is one, as for the
// import, so Qt's own on this platform without a theme; modal to the window, proposing the name in
// the folder, adding the extension to a name typed without one.
TEST_F(ExportFlow, RealSaveDialogProposesTheNameAndSavesWhatIsTyped)
{
    TovelinApp& app = start();
    store().loadDemo();
    run(entry(actions().exportMenu(), "Guests A to Z with table (PDF)"));

    DialogPresenter* dialogs = actions().sheets().dialogs();
    ASSERT_NE(dialogs, nullptr);
    QFileDialog* dialog = dialogs->saveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(actions().state().exporting());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->parentWidget(), &app.window());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nameField, nullptr);
    EXPECT_EQ(nameField->text(), "Sample wedding - Guests A to Z.pdf");
    EXPECT_EQ(QDir(dialog->directory()), QDir(actions().sheets().exportFolder()));

    dialog->setDirectory(dir_.path());
    nameField->setText("guests");
    QTest::keyClick(nameField, Qt::Key_Return);
    settle();

    EXPECT_EQ(dialogs->saveDialog(), nullptr);
    EXPECT_FALSE(actions().state().exporting());
    EXPECT_EQ(actions().state().message(), "");
    EXPECT_TRUE(readFile(path("guests.pdf")).startsWith("%PDF-"));
}

TEST_F(ExportFlow, RealSaveDialogCancelledShowsNothing)
{
    start();
    store().loadDemo();
    run(entry(actions().exportMenu(), "The plan as a spreadsheet (CSV)"));
    QFileDialog* dialog = actions().sheets().dialogs()->saveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->defaultSuffix(), "csv");
    dialog->reject();
    settle();
    EXPECT_FALSE(actions().state().exporting());
    EXPECT_EQ(actions().state().message(), "");
    EXPECT_EQ(actions().sheets().dialogs()->messageBox(), nullptr);
}

class RealDialogName : public ExportFlow, public ::testing::WithParamInterface<const char*>
{
};

// Accepting the proposal as it stands saves under exactly that name in the
// folder shown, whatever the dialog might read into the text.
TEST_P(RealDialogName, AcceptedAsProposedSavesUnderThatName)
{
    start();
    makeEvent(QStringLiteral("placeholder"), {tableAt(100)}, guests(2));
    const QString eventName = QString::fromUtf8(GetParam());
    store().change([&](Event& e) { e.name = eventName; });
    run(entry(actions().exportMenu(), "Seating chart (PDF)"));

    QFileDialog* dialog = actions().sheets().dialogs()->saveDialog();
    ASSERT_NE(dialog, nullptr);
    auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nameField, nullptr);
    const QString proposed = nameField->text();
    EXPECT_EQ(proposed, proposedFileName(exportCatalogue().first(), eventName));
    dialog->setDirectory(dir_.path());
    nameField->setText(proposed);
    QTest::keyClick(nameField, Qt::Key_Return);
    settle();

    EXPECT_EQ(actions().state().message(), "");
    EXPECT_EQ(scratchFiles(), QStringList({proposed}));
    EXPECT_TRUE(readFile(path(proposed)).startsWith("%PDF-"));
}

INSTANTIATE_TEST_SUITE_P(Names, RealDialogName,
                         ::testing::Values("Anna & Ben: 12/06", "[draft] Gala #1", "~root", "~",
                                           "$HOME", "Zoë’s 30th 🎉", " .hidden"));

// Another user planted the names an export takes as links into the user's
// own files. The export replaces each link in its folder and never writes
// where it leads.
TEST_F(ExportFlow, APlantedLinkIsReplacedAndWhatItLedToIsUntouched)
{
    startScripted();
    store().loadDemo();
    QTemporaryDir victim;
    const QString bashrc = victim.filePath(".bashrc");
    writeFile(bashrc, "the user's settings");
    ASSERT_TRUE(QDir(victim.path()).mkdir("autostart"));
    const QString autostart = victim.filePath("autostart/evil.desktop");
    const std::pair<const char*, QString> links[] = {
        {"The plan as a spreadsheet (CSV)", bashrc},
        {"Seating chart (PDF)", autostart},
    };
    for (const auto& [entryName, leadsTo] : links) {
        SCOPED_TRACE(entryName);
        const QString link = path(QStringLiteral("E %1").arg(QFileInfo(leadsTo).fileName()));
        ASSERT_TRUE(QFile::link(leadsTo, link));
        sheets_->answer = [link](const SaveRequest&) { return link; };
        run(entry(actions().exportMenu(), QString::fromUtf8(entryName)));
        EXPECT_TRUE(sheets_->messages.isEmpty());
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_EQ(readFile(link), actions().state().file()->data);
    }
    EXPECT_EQ(readFile(bashrc), "the user's settings");
    EXPECT_FALSE(QFileInfo::exists(autostart));
}

// The save dialog asks before replacing a link that leads nowhere, as for
// any file under the chosen name, and lists it among the files.
TEST_F(ExportFlow, RealSaveDialogAsksBeforeReplacingADanglingLink)
{
    start();
    store().loadDemo();
    QTemporaryDir victim;
    const QString autostart = victim.filePath("evil.desktop");
    const QString link = path("E plan.csv");
    ASSERT_TRUE(QFile::link(autostart, link));
    run(entry(actions().exportMenu(), "The plan as a spreadsheet (CSV)"));
    QFileDialog* dialog = actions().sheets().dialogs()->saveDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(dir_.path());
    auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nameField, nullptr);

    // Answers the question the dialog puts, once it is up.
    QStringList asked;
    const auto answerWith = [&](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&asked, button] {
            for (int i = 0; i < 200; ++i) {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked.append(box->text());
                    box->button(button)->click();
                    return;
                }
                QTest::qWait(10);
            }
        });
    };

    answerWith(QMessageBox::No);
    nameField->setText("E plan.csv");
    QTest::keyClick(nameField, Qt::Key_Return);
    settle();
    EXPECT_EQ(asked, QStringList({"E plan.csv already exists.\nDo you want to replace it?"}));
    EXPECT_EQ(actions().sheets().dialogs()->saveDialog(), dialog);
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    auto* files = dialog->findChild<QAbstractItemView*>("treeView");
    ASSERT_NE(files, nullptr);
    // The folder is listed in the background.
    const auto listed = [files] {
        const QModelIndex root = files->rootIndex();
        for (int row = 0; row < files->model()->rowCount(root); ++row) {
            if (files->model()->index(row, 0, root).data().toString() == "E plan.csv")
                return true;
        }
        return false;
    };
    for (int i = 0; i < 500 && !listed(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(listed());

    answerWith(QMessageBox::Yes);
    QTest::keyClick(nameField, Qt::Key_Return);
    settle();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(actions().sheets().dialogs()->saveDialog(), nullptr);
    EXPECT_EQ(actions().state().message(), "");
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(link), GuestCSV::exportText(*store().current()).toUtf8());
    EXPECT_FALSE(QFileInfo::exists(autostart));
}

TEST(DataFileRead, GivesTheContentsOfARegularFileOrNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.csv");
    writeFile(file, "Name\r\n");
    EXPECT_EQ(DataFile::read(file).data, "Name\r\n");
    EXPECT_EQ(DataFile::read(dir.filePath("missing.csv")).data, "");
    EXPECT_EQ(DataFile::read(dir.path()).data, "");
    EXPECT_TRUE(DataFile{"%PDF-1.4"}.write(dir.filePath("b.pdf")));
    EXPECT_EQ(DataFile::read(dir.filePath("b.pdf")).data, "%PDF-1.4");
}

} // namespace
} // namespace tovelin::testing
