#pragma once

// The toolbar actions that work on the whole plan of the selected event: add
// a table, add a venue item, seat everyone, tidy the tables, undo and redo,
// and export. The same actions are listed in the menu bar's "Plan" menu.

#include "ui/actions/plan_catalogues.h"
#include "ui/actions/venue_catalogue.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPrinter;
class QToolBar;
class QToolButton;
class QWidget;

namespace tovelin {

enum class Symbol;
class BackgroundJob;
class JobProgress;
class PlanActionSheets;
class PlanActionState;
class ImproveSeatingFlow;
class SeatNewcomersFlow;
class Store;

class PlanActions final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kNewTableSeats = 8;
    static constexpr double kTidyWidth = 1000;

    /// Puts the actions in `toolBar`, before `before` (at the end when null),
    /// and the export dialogs, menus and messages on `window`.
    PlanActions(Store& store, QWidget& window, QToolBar& toolBar, QAction* before,
                QObject* parent = nullptr);

    /// Lists the actions in the menu bar's plan menu, in toolbar order
    /// around the menu's own undo and redo commands.
    void addToMenu(QMenu* menu, QAction* undo, QAction* redo);

    /// Puts "Print..." with the print menu's entries in the File menu,
    /// before `before`, and makes Ctrl+P open the print menu.
    void addPrintCommands(QMenu* file, QAction* before);
    QMenu* filePrintMenu() const { return filePrintMenu_; }
    QAction* printShortcut() const { return printShortcut_; }

    PlanActionState& state() const { return *state_; }
    PlanActionSheets& sheets() const { return *sheets_; }

    QAction* addTableAction() const { return addTable_; }
    QAction* addItemAction() const { return addItem_; }
    QAction* seatEveryoneAction() const { return seatEveryone_; }
    QAction* tidyTablesAction() const { return tidyTables_; }
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* exportAction() const { return export_; }
    QAction* printAction() const { return print_; }
    /// The toolbar items in order.
    QList<QAction*> toolbarActions() const;
    /// "Show seat numbers" in the export menu and the print menus: one
    /// entry in each, all showing the one choice. Off at start, so every
    /// printout is as it always was unless asked.
    QList<QAction*> seatNumberToggles() const { return seatNumberToggles_; }
    bool seatNumbersShown() const { return seatNumbers_; }
    void setSeatNumbersShown(bool shown);
    /// What the printouts show: chairs on the seating chart when the View
    /// menu shows seats, and the seat numbers as chosen here.
    Charts::PrintOptions printOptions() const;

    QMenu* venueMenu() const { return venueMenu_; }
    QMenu* exportMenu() const { return exportMenu_; }
    QMenu* printMenu() const { return printMenu_; }

    /// The toolbar's button for one of the actions.
    QToolButton* button(QAction* action) const;

    /// What the menu entries do; no-ops without a selected event.
    void addVenueItem(const VenueKind& kind);
    void seatEveryone();
    void exportDocument(const ExportKind& kind);
    void printDocument(const ExportKind& kind);
    /// Prints the place cards of these guests alone (those of them who are
    /// seated and coming), as the print menu prints everyone's.
    void printPlaceCards(const QSet<QUuid>& guests);

    /// "Improve Seating" and "Seat Newcomers" of the plan menu.
    ImproveSeatingFlow& improveSeating() const { return *improve_; }
    SeatNewcomersFlow& seatNewcomers() const { return *newcomers_; }

    /// The document work under way (an export being built, pages going to
    /// a printer), or null. One at a time: entries do nothing meanwhile.
    BackgroundJob* job() const { return job_; }

    static QString printFailedMessage();
    /// The print system did not answer before the print dialog.
    static QString printServerSilentMessage();
    /// The print system did not take the printed pages in time.
    static QString handOverUnansweredMessage();

Q_SIGNALS:
    /// Document work ended: built, printed, failed or cancelled.
    void jobFinished();

private:
    void runJob(const QString& label, std::function<void(JobProgress&)> work,
                std::function<void(bool cancelled)> finished);
    /// Prints `event` (the selected one, or a part of it) as `kind`.
    void printEvent(const ExportKind& kind, const Event& event);
    void printOn(const ExportKind& kind, const Event& event, const Charts::PrintOptions& options,
                 std::shared_ptr<QPrinter> printer, std::shared_ptr<Charts::Document> laidOut);
    /// A "Show seat numbers" entry at the end of `menu`.
    void addSeatNumberToggle(QMenu* menu);
    QAction* makeAction(const QString& label, Symbol symbol, const char* objectName);
    void place(QAction* action, bool menuButton);
    /// One entry per printable document.
    void addPrintEntries(QMenu* menu);
    void updateEnabled();

    Store& store_;
    QWidget& window_;
    QToolBar& toolBar_;
    QAction* toolBarEnd_;
    PlanActionState* state_;
    PlanActionSheets* sheets_;
    QAction* addTable_;
    QAction* addItem_;
    QAction* seatEveryone_;
    QAction* tidyTables_;
    QAction* undo_;
    QAction* redo_;
    QAction* export_;
    QAction* print_;
    QMenu* venueMenu_;
    QMenu* exportMenu_;
    QMenu* printMenu_;
    QMenu* filePrintMenu_ = nullptr;
    QAction* printShortcut_ = nullptr;
    BackgroundJob* job_ = nullptr;
    ImproveSeatingFlow* improve_;
    SeatNewcomersFlow* newcomers_;
    QList<QAction*> seatNumberToggles_;
    bool seatNumbers_ = false;
};

} // namespace tovelin
