#include "ui/actions/plan_actions.h"

#include "rules/edits.h"
#include "rules/seat_everyone.h"
#include "rules/seat_everyone_message.h"
#include "store/export_target.h"
#include "store/store.h"
#include "ui/actions/background_job.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_action_state.h"
#include "ui/actions/print_server.h"
#include "ui/common/show_seats.h"
#include "ui/common/step_texts.h"
#include "ui/icons/symbols.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace tovelin {

PlanActions::PlanActions(Store& store, QWidget& window, QToolBar& toolBar, QAction* before,
                         QObject* parent)
    : QObject(parent), store_(store), window_(window), toolBar_(toolBar), toolBarEnd_(before)
{
    setObjectName(QStringLiteral("planActions"));
    state_ = new PlanActionState(this);
    sheets_ = new PlanActionSheets(*state_, &window_, store_.file().value_or(QString()));

    addTable_ = makeAction(tr("Add table"), Symbol::plusCircle, "addTableAction");
    connect(addTable_, &QAction::triggered, this, [this] {
        changeAnnounced(store_, &window_, [](Event& e) { addTable(e, kNewTableSeats); });
    });

    addItem_ = makeAction(tr("Add to floor plan"), Symbol::squareOnCircle, "addItemAction");
    venueMenu_ = new QMenu(addItem_->text(), &window_);
    venueMenu_->setObjectName(QStringLiteral("venueMenu"));
    for (const VenueKind& kind : venueCatalogue()) {
        QAction* entry = venueMenu_->addAction(kind.label);
        entry->setObjectName(QStringLiteral("venue-") + kind.item.kind);
        connect(entry, &QAction::triggered, this, [this, kind] { addVenueItem(kind); });
    }
    addItem_->setMenu(venueMenu_);

    seatEveryone_ = makeAction(tr("Seat everyone"), Symbol::magicWand, "seatEveryoneAction");
    // Ctrl+Alt, as the plan's undo and redo commands; Ctrl+Shift+S is
    // "Save As" in most desktop programs.
    seatEveryone_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    connect(seatEveryone_, &QAction::triggered, this, &PlanActions::seatEveryone);

    tidyTables_ = makeAction(tr("Tidy tables"), Symbol::grid3x3, "tidyTablesAction");
    connect(tidyTables_, &QAction::triggered, this,
            [this] { store_.change([](Event& e) { arrangeTables(e, kTidyWidth); }); });

    undo_ = makeAction(tr("Undo plan change"), Symbol::uturnBackward, "undoAction");
    connect(undo_, &QAction::triggered, this, [this] { undoAnnounced(store_, &window_); });
    redo_ = makeAction(tr("Redo plan change"), Symbol::uturnForward, "redoAction");
    connect(redo_, &QAction::triggered, this, [this] { redoAnnounced(store_, &window_); });

    export_ = makeAction(tr("Export"), Symbol::boxArrowUp, "exportAction");
    exportMenu_ = new QMenu(export_->text(), &window_);
    exportMenu_->setObjectName(QStringLiteral("exportMenu"));
    for (const ExportKind& kind : exportCatalogue()) {
        QAction* entry = exportMenu_->addAction(kind.entry);
        connect(entry, &QAction::triggered, this, [this, kind] { exportDocument(kind); });
    }
    addSeatNumberToggle(exportMenu_);
    export_->setMenu(exportMenu_);

    print_ = makeAction(tr("Print"), Symbol::printer, "printAction");
    printMenu_ = new QMenu(print_->text(), &window_);
    printMenu_->setObjectName(QStringLiteral("printMenu"));
    addPrintEntries(printMenu_);
    print_->setMenu(printMenu_);

    for (QAction* a : toolbarActions())
        place(a, a->menu() != nullptr);

    connect(&store_, &Store::changed, this, &PlanActions::updateEnabled);
    updateEnabled();
}

QAction* PlanActions::makeAction(const QString& label, Symbol symbol, const char* objectName)
{
    auto* action = new QAction(toolbarIcon(symbol), label, this);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

void PlanActions::place(QAction* action, bool menuButton)
{
    toolBar_.insertAction(toolBarEnd_, action);
    QToolButton* b = button(action);
    if (!b)
        return;
    b->setAccessibleName(action->text());
    // Toolbar buttons take no focus by default; these do, so that the whole
    // toolbar, its two menus included, can be used from the keyboard (the
    // space bar or Return, as every button of the window).
    b->setFocusPolicy(Qt::TabFocus);
    if (menuButton)
        b->setPopupMode(QToolButton::InstantPopup);
}

void PlanActions::addPrintEntries(QMenu* menu)
{
    for (const ExportKind& kind : printCatalogue()) {
        QAction* entry = menu->addAction(kind.printEntry);
        connect(entry, &QAction::triggered, this, [this, kind] { printDocument(kind); });
    }
    addSeatNumberToggle(menu);
}

void PlanActions::addSeatNumberToggle(QMenu* menu)
{
    menu->addSeparator();
    // An entry of each menu's own, as the print entries: one action in two
    // menus is one element for assistive technologies.
    QAction* toggle = menu->addAction(tr("Show seat numbers"));
    toggle->setObjectName(QStringLiteral("showSeatNumbers"));
    toggle->setCheckable(true);
    toggle->setChecked(seatNumbers_);
    toggle->setToolTip(tr("Place cards, the list by table and guests A to Z say each "
                          "guest's seat"));
    connect(toggle, &QAction::toggled, this, &PlanActions::setSeatNumbersShown);
    seatNumberToggles_.append(toggle);
}

void PlanActions::setSeatNumbersShown(bool shown)
{
    seatNumbers_ = shown;
    for (QAction* toggle : seatNumberToggles_) {
        if (toggle->isChecked() != shown)
            toggle->setChecked(shown);
    }
}

Charts::PrintOptions PlanActions::printOptions() const
{
    return Charts::PrintOptions{seatsShown(store_), seatNumbers_};
}

QList<QAction*> PlanActions::toolbarActions() const
{
    return {addTable_, addItem_, seatEveryone_, tidyTables_, undo_, redo_, export_, print_};
}

QToolButton* PlanActions::button(QAction* action) const
{
    return qobject_cast<QToolButton*>(toolBar_.widgetForAction(action));
}

void PlanActions::addToMenu(QMenu* menu, QAction* undo, QAction* redo)
{
    // The menu's own undo and redo commands stand where the toolbar has its
    // undo and redo buttons.
    QAction* first = undo ? undo : (menu->actions().isEmpty() ? nullptr : menu->actions().first());
    menu->insertActions(first, {addTable_, addItem_, seatEveryone_, tidyTables_});
    menu->insertSeparator(first);
    QAction* afterRedo = nullptr;
    if (redo) {
        const QList<QAction*> all = menu->actions();
        const qsizetype at = all.indexOf(redo);
        if (at >= 0 && at + 1 < all.size())
            afterRedo = all.at(at + 1);
    }
    menu->insertSeparator(afterRedo);
    menu->insertAction(afterRedo, export_);
    menu->insertAction(afterRedo, print_);
}

void PlanActions::addPrintCommands(QMenu* file, QAction* before)
{
    filePrintMenu_ = new QMenu(tr("&Print..."), file);
    filePrintMenu_->setObjectName(QStringLiteral("filePrintMenu"));
    // Entries of their own: an action listed in two menus is one element
    // for assistive technologies, which then find it in the wrong menu.
    addPrintEntries(filePrintMenu_);
    file->insertMenu(before, filePrintMenu_);
    file->insertSeparator(before);

    printShortcut_ = new QAction(tr("Print..."), &window_);
    printShortcut_->setObjectName(QStringLiteral("printShortcut"));
    printShortcut_->setShortcut(QKeySequence::Print);
    window_.addAction(printShortcut_);
    connect(printShortcut_, &QAction::triggered, this, [this] {
        // The menu drops from the toolbar's button, where the mouse would
        // have opened it; with the toolbar hidden, from the window's corner.
        QToolButton* b = button(print_);
        if (b && b->isVisible())
            b->showMenu();
        else
            printMenu_->popup(window_.mapToGlobal(QPoint(0, 0)));
    });
    updateEnabled();
}

void PlanActions::updateEnabled()
{
    const bool hasEvent = store_.currentID().has_value() && store_.current().has_value();
    for (QAction* a : {addTable_, addItem_, seatEveryone_, tidyTables_, export_, print_})
        a->setEnabled(hasEvent);
    if (filePrintMenu_)
        filePrintMenu_->menuAction()->setEnabled(hasEvent);
    if (printShortcut_)
        printShortcut_->setEnabled(hasEvent);
    undo_->setEnabled(store_.canUndo());
    redo_->setEnabled(store_.canRedo());
}

void PlanActions::addVenueItem(const VenueKind& kind)
{
    store_.change([&kind](Event& e) { tovelin::addVenueItem(e, kind.item, kind.label); });
}

void PlanActions::seatEveryone()
{
    if (!store_.current())
        return;
    qint64 left = 0;
    store_.change([&left](Event& e) { left = tovelin::seatEveryone(e); });
    state_->setMessage(seatEveryoneMessage(left));
}

QString PlanActions::printFailedMessage()
{
    return tr("The document could not be printed.");
}

QString PlanActions::printServerSilentMessage()
{
    return tr("The print system does not answer, so nothing was printed. Your plans are as they "
              "were; you can export the document as a PDF file instead.");
}

QString PlanActions::handOverUnansweredMessage()
{
    return tr("The print system did not take the document: it does not answer. It may still "
              "print it once it answers again. Your plans are as they were.");
}

void PlanActions::runJob(const QString& label, std::function<void(JobProgress&)> work,
                         std::function<void(bool)> finished)
{
    job_ = new BackgroundJob(
        &window_, label, std::move(work),
        [this, finished = std::move(finished)](bool cancelled) {
            BackgroundJob* ended = job_;
            job_ = nullptr;
            if (ended)
                ended->deleteLater();
            finished(cancelled);
            Q_EMIT jobFinished();
        },
        this);
}

void PlanActions::exportDocument(const ExportKind& kind)
{
    // One save dialog at a time, and one document in the making.
    if (state_->exporting() || job_)
        return;
    const auto e = store_.current();
    if (!e)
        return;
    const QString baseName = exportBaseName(kind, e->name);
    const Charts::PrintOptions options = printOptions();
    const auto offer = [this, kind, baseName](const QByteArray& bytes) {
        state_->setFile(DataFile{bytes});
        state_->setType(kind.type);
        state_->setFileName(baseName);
        state_->setExporting(true);
    };
    const QRectF paper = Charts::page();
    if (!kind.layout || !Charts::canRender(paper)) {
        offer(buildExport(kind, *e, options));
        return;
    }
    // The pages are laid out and painted on a copy of the event, off the
    // window's thread; the window keeps answering, and the plan may even
    // change meanwhile without touching the copy.
    auto bytes = std::make_shared<QByteArray>();
    runJob(
        tr("Preparing “%1”…").arg(kind.document),
        [event = *e, paper, layout = kind.layout, options, bytes](JobProgress& progress) {
            const Charts::Document document = layout(event, paper, options);
            if (progress.cancelled())
                return;
            *bytes = Charts::render(document, [&progress](qsizetype n, qsizetype total) {
                return progress.report(n, total);
            });
        },
        [offer, bytes](bool cancelled) {
            if (!cancelled)
                offer(*bytes);
        });
}

namespace {

QPageSize namedPaper(const QRectF& paper)
{
    return paper == Charts::letter() ? QPageSize(QPageSize::Letter) : QPageSize(QPageSize::A4);
}

/// The paper the printer was set to, in points, with its origin at the
/// top-left corner: what the pages are laid out for.
QRectF printerPaper(const QPrinter& printer)
{
    const QRectF full = printer.pageLayout().fullRect(QPageLayout::Point);
    return QRectF(0, 0, full.width(), full.height());
}

/// A document on its way to the print system, shared between the thread
/// that paints and hands it over and the work that waits for it.
struct HandOver
{
    enum Result { running, printed, failed };
    std::atomic<int> result{running};
    std::atomic<qsizetype> pagesDone{0};
    enum Phase { beginning, painting, handing };
    std::atomic<int> phase{beginning};
    /// Given up on: the print system did not answer, or the user stopped
    /// waiting.
    std::atomic<bool> unanswered{false};
};

/// The pages (from 0) the printer asks for, in order; all when it names none.
QList<qsizetype> chosenPages(const QPrinter& printer, const Charts::Document& document)
{
    const QList<qsizetype> all = Charts::everyPage(document);
    const QPageRanges ranges = printer.pageRanges();
    if (ranges.isEmpty())
        return all;
    QList<qsizetype> chosen;
    for (qsizetype i : all) {
        if (ranges.contains(int(i + 1)))
            chosen.append(i);
    }
    return chosen;
}

} // namespace

void PlanActions::printDocument(const ExportKind& kind)
{
    if (state_->exporting() || job_ || !kind.layout)
        return;
    const auto e = store_.current();
    if (!e)
        return;
    const Event event = *e;
    const Charts::PrintOptions options = printOptions();
    const QRectF proposed = Charts::page();
    if (!Charts::canRender(proposed)) {
        state_->setMessage(printFailedMessage());
        return;
    }
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // The pages are painted from the paper's corner: the marks know the
    // margins they need, and cards must come out at their real size.
    printer->setFullPage(true);
    printer->setPageLayout(
        QPageLayout(namedPaper(proposed), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer->setDocName(exportBaseName(kind, event.name));
    printer->setCreator(QStringLiteral("Tovelin"));

    // The dialog offers the pages of the document on the proposed paper.
    auto laidOut = std::make_shared<Charts::Document>();
    auto noPrinter = std::make_shared<bool>(false);
    auto silent = std::make_shared<bool>(false);
    runJob(
        tr("Preparing “%1”…").arg(kind.document),
        [event, proposed, layout = kind.layout, options, laidOut, noPrinter,
         silent](JobProgress& progress) {
            // Asked first, so that the server has the time of the layout to
            // answer. Never on the window's thread: a print server that does
            // not answer holds up only this work, and Cancel ends the wait.
            const auto question = PrintServer::askPrinters();
            *laidOut = layout(event, proposed, options);
            if (!question->wait(PrintServer::answerMs(), [&] { return progress.cancelled(); })) {
                *silent = !progress.cancelled();
                return;
            }
            *noPrinter = question->answer()->isEmpty();
        },
        [this, kind, event, options, printer, laidOut, noPrinter, silent](bool cancelled) {
            if (*silent) {
                state_->setMessage(printServerSilentMessage());
                return;
            }
            if (cancelled)
                return;
            // Without a printer the dialog opens on printing to a PDF file,
            // named and placed as the export would be, so that Print has
            // somewhere to go.
            if (*noPrinter) {
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(
                    QDir(sheets_->exportFolder())
                        .filePath(exportBaseName(kind, event.name) + QStringLiteral(".pdf")));
            }
            QPointer<PlanActions> self(this);
            const QString title = tr("Print “%1”").arg(kind.document);
            sheets_->presenter().askPrinter(
                &window_, *printer, title, int(std::max<qsizetype>(laidOut->pages.size(), 1)),
                [self, kind, event, options, printer, laidOut](bool accepted) {
                    if (self && accepted)
                        self->printOn(kind, event, options, printer, laidOut);
                });
        });
}

void PlanActions::printOn(const ExportKind& kind, const Event& event,
                          const Charts::PrintOptions& options, std::shared_ptr<QPrinter> printer,
                          std::shared_ptr<Charts::Document> laidOut)
{
    if (job_)
        return;
    const QRectF paper = printerPaper(*printer);
    if (!Charts::canRender(paper)) {
        state_->setMessage(printFailedMessage());
        return;
    }
    // Printing to a file is an export like any other.
    const QString outputFile = printer->outputFileName();
    if (!outputFile.isEmpty() && store_.file() &&
        !checkExportTarget(outputFile, *store_.file()).allowed()) {
        state_->setMessage(printFailedMessage());
        return;
    }
    auto handOver = std::make_shared<HandOver>();
    runJob(
        tr("Printing “%1”…").arg(kind.document),
        [event, paper, layout = kind.layout, options, printer, laidOut,
         handOver](JobProgress& progress) {
            // The paper the export uses, as the print system names it, is
            // that paper: its sizes in points are rounded differently.
            // Another paper, or a turned one, gets its own layout.
            const bool samePaper = std::abs(laidOut->paper.width() - paper.width()) < 1 &&
                                   std::abs(laidOut->paper.height() - paper.height()) < 1;
            const Charts::Document document = samePaper ? *laidOut : layout(event, paper, options);
            const QList<qsizetype> pages = chosenPages(*printer, document);
            if (pages.isEmpty()) {
                handOver->result = HandOver::printed;
                return;
            }
            if (!progress.report(0, pages.size()))
                return;
            // Painted and handed over on a thread of its own: handing over
            // waits for the print server, and a silent one would hold this
            // work, and its Cancel, for minutes.
            std::thread([document, pages, printer, handOver] {
                QPainter painter;
                // Beginning may wait on the print system too (or on a pipe
                // nobody reads, named as the file to print to).
                const bool begun = painter.begin(printer.get());
                handOver->phase = HandOver::painting;
                if (!begun) {
                    handOver->result = HandOver::failed;
                    return;
                }
                painter.setRenderHint(QPainter::Antialiasing);
                const bool painted = Charts::paintPages(document, painter, *printer, pages,
                                                        [&handOver](qsizetype n, qsizetype) {
                                                            handOver->pagesDone = n;
                                                            return true;
                                                        });
                handOver->phase = HandOver::handing;
                const bool ended = painter.end();
                handOver->result = painted && ended && printer->printerState() != QPrinter::Error
                                       ? HandOver::printed
                                       : HandOver::failed;
            }).detach();
            // Painting goes at its own pace; beginning and handing over only
            // wait, and Cancel stops the waiting.
            QElapsedTimer waiting;
            int phase = -1;
            while (handOver->result == HandOver::running) {
                progress.report(handOver->pagesDone, pages.size());
                if (handOver->phase != phase) {
                    phase = handOver->phase;
                    waiting.start();
                    if (phase == HandOver::painting)
                        progress.commit();
                    else
                        progress.reopen();
                }
                if (phase != HandOver::painting &&
                    (progress.cancelled() || waiting.elapsed() > PrintServer::handOverMs())) {
                    handOver->unanswered = true;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        },
        [this, handOver, outputFile](bool) {
            if (handOver->unanswered) {
                state_->setMessage(handOverUnansweredMessage());
            } else if (handOver->result == HandOver::failed) {
                state_->setMessage(printFailedMessage());
            } else if (handOver->result == HandOver::printed && !outputFile.isEmpty()) {
                sheets_->exportSaved(outputFile);
            }
        });
}

} // namespace tovelin
