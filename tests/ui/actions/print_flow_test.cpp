// Printing through the real window, with the print dialog answered by the
// test: the printer is given exactly the pages of the export, on the paper
// and pages chosen; cancelling prints nothing; a failing printer is one
// message. And the export's own road: its progress with Cancel while the
// window keeps answering, and the note after a saved export.

#include "actions_fixture.h"

#include "printouts/charts.h"
#include "printouts/pdf_reader.h"
#include "rules/seat_everyone.h"
#include "store/plans_lock.h"
#include "ui/actions/background_job.h"
#include "ui/actions/export_notice.h"
#include "ui/actions/print_server.h"
#include "ui/common/announce.h"
#include "ui/common/show_seats.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include <sys/stat.h>

namespace tovelin::testing {
namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PrintFlow : public ActionsTest
{
protected:
    /// The printer as a user would leave it in the dialog, writing to a file
    /// here instead of a print queue.
    void printTo(const QString& name, std::function<void(QPrinter&)> choose = {})
    {
        const QString target = path(name);
        sheets_->printWith = [target, choose](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
            if (choose)
                choose(printer);
            return true;
        };
    }

    /// Saves every export as "export.pdf" in the scratch folder.
    void answerWith()
    {
        const QString target = path("export.pdf");
        sheets_->answer = [target](const SaveRequest&) { return target; };
    }

    const ExportKind& printout(const char* document) const
    {
        for (const ExportKind& k : exportCatalogue()) {
            if (k.document == QLatin1String(document))
                return k;
        }
        ADD_FAILURE() << "no printout " << document;
        return exportCatalogue().first();
    }

    QAction* printEntry(const ExportKind& kind) const
    {
        return entry(actions().printMenu(), kind.printEntry);
    }

    /// Every page's text and size: what a reader sees of a document.
    static void expectSamePages(const PdfFile& printed, const PdfFile& exported,
                                const QList<int>& exportedPages)
    {
        ASSERT_EQ(printed.pageCount(), exportedPages.size());
        for (int n = 1; n <= printed.pageCount(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(printed.pageText(n).simplified(),
                      exported.pageText(exportedPages.at(n - 1)).simplified());
        }
        const QSizeF a = printed.pageSize(), b = exported.pageSize();
        EXPECT_NEAR(a.width(), b.width(), 0.5);
        EXPECT_NEAR(a.height(), b.height(), 0.5);
    }

    static QList<int> pagesFrom(int first, int last)
    {
        QList<int> pages;
        for (int n = first; n <= last; ++n)
            pages.append(n);
        return pages;
    }
};

class EveryPrintout : public PrintFlow, public ::testing::WithParamInterface<int>
{
};

// The printer gets the pages the export writes, page for page, at the same
// size: one drawing on two devices.
TEST_P(EveryPrintout, PrintsThePagesOfItsExport)
{
    startScripted();
    store().loadDemo();
    store().change([](Event& e) { seatEveryone(e); });
    const Event e = *store().current();
    const ExportKind kind = printCatalogue().at(GetParam());
    printTo("printed.pdf");

    run(printEntry(kind));

    ASSERT_EQ(sheets_->printTitles, QStringList({"Print “" + kind.document + "”"}));
    EXPECT_TRUE(sheets_->messages.isEmpty());
    const PdfFile exported(kind.build(e, Charts::page(), {seatsShown(store()), false}));
    const PdfFile printed(readFile(path("printed.pdf")));
    EXPECT_EQ(sheets_->printPageCounts, std::vector<int>{exported.pageCount()});
    expectSamePages(printed, exported, pagesFrom(1, exported.pageCount()));
}

INSTANTIATE_TEST_SUITE_P(Entries, EveryPrintout, ::testing::Range(0, 7));

struct PaperCase
{
    const char* name;
    std::function<void(QPrinter&)> choose;
    /// The paper the document must be laid out for.
    QRectF paper;
    /// Pages of that layout that must come out, from 1.
    int first = 1;
    int last = 0; // 0: to the end
};

void PrintTo(const PaperCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintedPaper : public PrintFlow, public ::testing::WithParamInterface<PaperCase>
{
};

// Paper, orientation and pages come from the dialog; cards are laid out for
// the paper they come out on, never scaled.
TEST_P(PrintedPaper, FollowsTheDialog)
{
    const PaperCase& c = GetParam();
    startScripted();
    store().loadDemo();
    store().change([](Event& e) { seatEveryone(e); });
    const Event e = *store().current();
    const ExportKind& cards = printout("Place cards");
    printTo("printed.pdf", c.choose);

    run(printEntry(cards));

    const PdfFile exported(cards.build(e, c.paper, {}));
    const PdfFile printed(readFile(path("printed.pdf")));
    ASSERT_GT(exported.pageCount(), 3);
    expectSamePages(printed, exported, pagesFrom(c.first, c.last ? c.last : exported.pageCount()));
    EXPECT_EQ(printed.pageSize(), c.paper.size());
    // The first card's name sits where the layout puts it, in points.
    const auto words = printed.words(1);
    const auto expected = exported.words(c.first);
    ASSERT_FALSE(words.isEmpty());
    ASSERT_EQ(words.size(), expected.size());
    EXPECT_NEAR(words.first().box.left(), expected.first().box.left(), 0.5);
    EXPECT_NEAR(words.first().box.top(), expected.first().box.top(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedPaper,
    ::testing::Values(
        PaperCase{"DefaultPaper", [](QPrinter&) {}, Charts::a4()},
        PaperCase{"Letter", [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::Letter)); },
                  Charts::letter()},
        PaperCase{"Landscape", [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); },
                  QRectF(0, 0, 842, 595)},
        PaperCase{"PagesTwoToThree", [](QPrinter& p) { p.setFromTo(2, 3); }, Charts::a4(), 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintFlow, CancellingPrintsNothingAndSaysNothing)
{
    startScripted();
    store().loadDemo();
    const QByteArray plans = readFile(plansFile());
    sheets_->printWith = nullptr;
    run(printEntry(printout("Seating chart")));
    ASSERT_EQ(sheets_->printTitles.size(), 1);
    EXPECT_TRUE(sheets_->messages.isEmpty());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"Tovelin.json"}));
    EXPECT_EQ(readFile(plansFile()), plans);
}

TEST_F(PrintFlow, APrinterThatFailsIsOneMessageAndThePlanIsUntouched)
{
    startScripted();
    store().loadDemo();
    const QByteArray plans = readFile(plansFile());
    const qsizetype steps = store().canUndo();
    printTo("no such folder/printed.pdf");
    run(printEntry(printout("List by table")));
    EXPECT_EQ(sheets_->messages, QStringList({"The document could not be printed."}));
    EXPECT_EQ(readFile(plansFile()), plans);
    EXPECT_EQ(store().canUndo(), steps);
}

// Printing to a file is an export: it never takes the place of the plans
// or of the lock beside them, however the name is spelled.
TEST_F(PrintFlow, PrintingToAFileLeavesThePlansAndTheirLockAlone)
{
    startScripted();
    store().loadDemo();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
    const QString lock = PlansLock::lockPath(plansFile());
    for (const QString& name :
         {QStringLiteral("Tovelin.json"), QStringLiteral("sub/../Tovelin.json"),
          QFileInfo(lock).fileName()}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray plans = readFile(plansFile());
        const bool lockThere = QFileInfo::exists(lock);
        const QByteArray held = readFile(lock);
        // The message of the round before is read and closed.
        if (sheets_->dismiss)
            std::exchange(sheets_->dismiss, nullptr)();
        sheets_->messages.clear();
        printTo(name);
        run(printEntry(printout("Replies")));
        EXPECT_EQ(sheets_->messages, QStringList({"The document could not be printed."}));
        EXPECT_EQ(readFile(plansFile()), plans);
        EXPECT_EQ(QFileInfo::exists(lock), lockThere);
        EXPECT_EQ(readFile(lock), held);
    }
}

// On a machine with no print server at all the real print dialog still
// prints: it opens on "Print to File (PDF)" with the name the export would
// take, and Print writes the document there and tells where.
TEST_F(PrintFlow, WithoutAnyPrinterTheDialogPrintsToAPdfFile)
{
    // No print server answers on a socket that is not there.
    qputenv("CUPS_SERVER", QFile::encodeName(path("no-cups.sock")));
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty()) << "a print server answered";
    TovelinApp& app = start();
    store().loadDemo();
    DialogPresenter* dialogs = actions().sheets().dialogs();
    ASSERT_NE(dialogs, nullptr);
    printEntry(printout("List by table"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogs->printDialog() && dialogs->printDialog()->isVisible(), 20000);
    QPrintDialog* dialog = dialogs->printDialog();

    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    EXPECT_EQ(printers->currentText(), QStringLiteral("Print to File (PDF)"));
    auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(fileName, nullptr);
    EXPECT_TRUE(fileName->text().endsWith(QStringLiteral("/Sample wedding - List by table.pdf")))
        << fileName->text().toStdString();
    const QString target = path(QStringLiteral("printed.pdf"));
    fileName->setText(target);
    dialog->accept();
    finishJob();

    EXPECT_TRUE(sheets_->messages.isEmpty());
    ASSERT_EQ(dialogs->messageBox(), nullptr) << dialogs->messageBox()->text().toStdString();
    const PdfFile printed(readFile(target));
    EXPECT_GE(printed.pageCount(), 1);
    EXPECT_TRUE(printed.pageText(1).contains(QStringLiteral("Sample wedding: tables")));
    ASSERT_NE(dialogs->notice(), nullptr);
    EXPECT_EQ(dialogs->notice()->path(), target);
    (void)app;
}

// A print server that stopped answering: it holds its questions as long
// as the test says. The window never waits for it.
class SilentPrintServer : public PrintFlow
{
protected:
    void SetUp() override
    {
        PrintFlow::SetUp();
        release_ = std::make_shared<std::atomic<bool>>(false);
        PrintServer::setPrintersForTests([release = release_] {
            while (!release->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return QStringList{QStringLiteral("office")};
        });
        BackgroundJob::setProgressDelayForTests(0);
    }

    void TearDown() override
    {
        *release_ = true;
        PrintServer::setPrintersForTests({});
        PrintServer::setWaitsForTests(8000, 30000);
        BackgroundJob::setProgressDelayForTests(BackgroundJob::kProgressDelayMs);
        PrintFlow::TearDown();
    }

    /// Counts the window's event loop turning while `busy` holds.
    int ticksWhile(const std::function<bool()>& busy, int limitMs = 20000)
    {
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(10);
        QElapsedTimer waited;
        waited.start();
        while (busy() && waited.elapsed() < limitMs)
            QTest::qWait(5);
        return ticks;
    }

    std::shared_ptr<std::atomic<bool>> release_;
};

TEST_F(SilentPrintServer, BeforeTheDialogItIsToldAndNothingWaitsForIt)
{
    startScripted();
    store().loadDemo();
    const QByteArray plans = readFile(plansFile());
    PrintServer::setWaitsForTests(400, 400);
    printTo("printed.pdf");
    printEntry(printout("List by table"))->trigger();
    EXPECT_GT(ticksWhile([&] { return actions().job() != nullptr; }), 10);
    finishJob();
    EXPECT_TRUE(sheets_->printTitles.isEmpty()) << "no dialog asks a silent server";
    EXPECT_EQ(sheets_->messages, QStringList{PlanActions::printServerSilentMessage()});
    EXPECT_FALSE(QFileInfo::exists(path("printed.pdf")));
    EXPECT_EQ(readFile(plansFile()), plans);

    // Cancel ends the wait at once, long before the server would count as
    // silent, and says nothing.
    sheets_->messages.clear();
    PrintServer::setWaitsForTests(60000, 60000);
    printEntry(printout("List by table"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(actions().job() && actions().job()->progressDialog(), 5000);
    QElapsedTimer cancelled;
    cancelled.start();
    auto* button = actions().job()->progressDialog()->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    finishJob();
    EXPECT_LT(cancelled.elapsed(), 10000);
    EXPECT_TRUE(sheets_->printTitles.isEmpty());
    EXPECT_TRUE(sheets_->messages.isEmpty());
}

// The printed pages go to a print system that does not take them (here a
// pipe nobody reads, named as the file to print to): the work gives up
// after a while, or at once on Cancel, which stays offered, and says so.
TEST_F(SilentPrintServer, HandingOverThePagesNeverHoldsTheWindowOrItsCancel)
{
    startScripted();
    store().loadDemo();
    *release_ = true; // the server answered before the dialog
    const QByteArray plans = readFile(plansFile());
    const QString pipe = path("nobody reads this");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    printTo(QFileInfo(pipe).fileName());
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "given up");
        // The message of the round before is read and closed.
        if (sheets_->dismiss)
            std::exchange(sheets_->dismiss, nullptr)();
        sheets_->messages.clear();
        PrintServer::setWaitsForTests(8000, cancel ? 60000 : 400);
        printEntry(printout("Replies"))->trigger();
        if (cancel) {
            // The printing's own progress, after the preparing's.
            QTRY_VERIFY_WITH_TIMEOUT(actions().job() && actions().job()->progressDialog() &&
                                         actions().job()->progressDialog()->labelText().startsWith(
                                             QStringLiteral("Printing")),
                                     5000);
            QProgressDialog* progress = actions().job()->progressDialog();
            auto* button = progress->findChild<QPushButton*>();
            ASSERT_NE(button, nullptr);
            // Past the layout: the pages are counted and on their way.
            QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled() && progress->maximum() > 0, 5000);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        const int ticks = ticksWhile([&] { return actions().job() != nullptr; });
        if (!cancel) {
            EXPECT_GT(ticks, 10) << "the window went on while the work waited";
        }
        finishJob();
        EXPECT_EQ(sheets_->messages, QStringList{PlanActions::handOverUnansweredMessage()});
        EXPECT_EQ(readFile(plansFile()), plans);
    }
    // The threads that wait on the pipe stay stuck there, as they would on
    // a stopped server, and hold nothing of the window's.
}

TEST_F(PrintFlow, FileMenuAndCtrlPOpenTheSameEntries)
{
    TovelinApp& app = startScripted();
    store().loadDemo();
    printTo("printed.pdf");
    run(entry(actions().filePrintMenu(), "Replies and who to chase"));
    EXPECT_EQ(sheets_->printTitles, QStringList({"Print “Replies”"}));
    EXPECT_EQ(actions().printShortcut()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_TRUE(app.window().actions().contains(actions().printShortcut()));
}

// ---- The export's road ------------------------------------------------------

std::atomic<bool> layoutMayFinish{false};
std::atomic<int> layoutsStarted{0};

// Place cards that wait until the test lets them finish.
Charts::Document heldPlaceCards(const Event& e, const QRectF& paper,
                                const Charts::PrintOptions& options)
{
    ++layoutsStarted;
    while (!layoutMayFinish.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Charts::placeCardsDocument(e, paper, options);
}

class ExportWork : public PrintFlow
{
protected:
    void SetUp() override
    {
        PrintFlow::SetUp();
        layoutMayFinish = false;
        layoutsStarted = 0;
        held_ = printout("Place cards");
        held_.layout = heldPlaceCards;
    }

    void TearDown() override
    {
        layoutMayFinish = true;
        PrintFlow::TearDown();
    }

    ExportKind held_;
};

// While the pages are made the window keeps running its event loop; after
// half a second a progress dialog with Cancel shows, and Cancel writes
// nothing and asks nothing.
TEST_F(ExportWork, ShowsProgressAfterHalfASecondAndCancelWritesNothing)
{
    startScripted();
    store().loadDemo();
    answerWith();
    actions().exportDocument(held_);
    ASSERT_NE(actions().job(), nullptr);

    // The timer cannot fire early: no dialog before half a second.
    QTest::qWait(200);
    EXPECT_EQ(actions().job()->progressDialog(), nullptr);
    EXPECT_EQ(layoutsStarted.load(), 1);
    // Another entry meanwhile starts nothing more.
    actions().exportDocument(held_);
    actions().printDocument(held_);
    EXPECT_TRUE(sheets_->printTitles.isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(actions().job()->progressDialog() != nullptr, 5000);
    QProgressDialog* progress = actions().job()->progressDialog();
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->accessibleName(), "Cancel");
    EXPECT_FALSE(progress->accessibleName().isEmpty());
    QTest::mouseClick(cancel, Qt::LeftButton);
    layoutMayFinish = true;
    finishJob();

    EXPECT_EQ(layoutsStarted.load(), 1);
    EXPECT_TRUE(sheets_->requests.empty());
    EXPECT_TRUE(sheets_->messages.isEmpty());
    EXPECT_FALSE(actions().state().exporting());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"Tovelin.json"}));
}

// Held or not, what is saved is the document the builder makes.
TEST_F(ExportWork, ALongExportSavesTheSameDocument)
{
    startScripted();
    store().loadDemo();
    const Event e = *store().current();
    answerWith();
    actions().exportDocument(held_);
    QTest::qWait(50);
    layoutMayFinish = true;
    finishJob();
    ASSERT_EQ(sheets_->requests.size(), 1u);
    const PdfFile saved(readFile(path("export.pdf")));
    const PdfFile built(Charts::placeCards(e, Charts::page()));
    expectSamePages(saved, built, pagesFrom(1, built.pageCount()));
    EXPECT_EQ(sheets_->saved, QStringList({path("export.pdf")}));
}

TEST_F(ExportWork, AFailedSaveOffersNothingToOpen)
{
    startScripted();
    store().loadDemo();
    sheets_->answer = [this](const SaveRequest&) { return path("missing/chart.pdf"); };
    run(entry(actions().exportMenu(), "Seating chart (PDF)"));
    EXPECT_EQ(sheets_->messages, QStringList({"The file could not be saved."}));
    EXPECT_TRUE(sheets_->saved.isEmpty());
}

// The note after a saved export: its buttons open the file and its folder
// with the desktop's programs, and it goes away by itself.
TEST_F(ExportWork, NoteOpensTheFileOrItsFolderAndGoesAway)
{
    TovelinApp& app = start();
    auto* notice = new ExportNotice(&app.window());
    QList<QUrl> opened;
    notice->setOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const QString file = path("Gala - Place cards.pdf");

    for (int button = 0; button < 2; ++button) {
        notice->showFor(file);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_TRUE(notice->label()->text().contains("Gala - Place cards.pdf"));
        EXPECT_EQ(notice->openButton()->accessibleName(), "Open");
        EXPECT_EQ(notice->folderButton()->accessibleName(), "Show in Folder");
        EXPECT_FALSE(notice->accessibleName().isEmpty());
        QTest::mouseClick(button == 0 ? notice->openButton() : notice->folderButton(),
                          Qt::LeftButton);
        EXPECT_FALSE(notice->isVisible());
    }
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(file), QUrl::fromLocalFile(dir_.path())}));

    notice->setShownTime(100);
    notice->showFor(file);
    EXPECT_TRUE(notice->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 5000);
    EXPECT_EQ(opened.size(), 2);
}

QStringList* toldNotes = nullptr;

void hearNote(QWidget*, const QString& text)
{
    if (toldNotes)
        toldNotes->append(text);
}

// The note takes no focus, so a screen reader hears it as an announcement:
// once, and only once the window is in front again (a reader drops what
// comes while the closing save dialog still holds it).
TEST_F(ExportWork, NoteIsToldOnceTheWindowIsInFront)
{
    TovelinApp& app = start();
    auto* notice = new ExportNotice(&app.window());
    QStringList told;
    toldNotes = &told;
    const AnnouncementListener before = listenToAnnouncements(hearNote);

    QApplication::setActiveWindow(&app.window());
    notice->showFor(path("Gala - Place cards.pdf"));
    QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 5000);
    QTest::qWait(800);
    EXPECT_EQ(told, QStringList{"Saved “Gala - Place cards.pdf”. Open, or Show in Folder."});

    told.clear();
    QWidget dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    notice->showFor(path("Gala - Chart.pdf"));
    QTest::qWait(1000);
    EXPECT_TRUE(told.isEmpty()) << told.join(", ").toStdString();
    QApplication::setActiveWindow(&app.window());
    QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 5000);
    EXPECT_EQ(told, QStringList{"Saved “Gala - Chart.pdf”. Open, or Show in Folder."});

    listenToAnnouncements(before);
    toldNotes = nullptr;
}

} // namespace
} // namespace tovelin::testing
