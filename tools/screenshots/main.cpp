// Makes the pictures of the documentation from the real widgets, drawn
// offscreen on a scratch plans file: the whole window, the guest panel (also
// in check-in mode, with a row menu open, and its editor), the floor plan
// (with every table shape, a clash, a reserved and a full table, a long guest
// list, venue items and the banner, also zoomed out), the table editor, the
// toolbar and its menus, the message after Seat everyone, the save dialog of
// an export, the window with no event yet and the banner shown while saving
// is off.
//
//   tovelin-screenshots [--dark] [--lang LANGUAGE] FOLDER
//
// --dark draws everything in a dark palette, to see that it stays readable.

#include "rules/pairs.h"
#include "rules/seat_everyone.h"
#include "rules/seating.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_actions.h"
#include "ui/actions/plan_catalogues.h"
#include "ui/actions/sheet_presenter.h"
#include "ui/floor/floor_layout.h"
#include "ui/floor/floor_plan.h"
#include "ui/floor/table_editor.h"
#include "ui/guests/guest_editor.h"
#include "ui/guests/guest_list_model.h"
#include "ui/guests/guest_list_view.h"
#include "ui/guests/guest_panel.h"
#include "ui/shell/events_list.h"
#include "ui/shell/load_problem_alert.h"
#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"
#include "ui/shell/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tovelin {
namespace {

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 32));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(10, 132, 255));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::Light, QColor(45, 45, 48));
    return p;
}

void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/// Lets events run until `done` holds, for work finished off the window's
/// thread; false if it never does.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    settle();
    return true;
}

/// The window with the windows open over it (dialogs, menus) drawn where
/// they stand on screen.
QImage withOpenWindows(QWidget& window, const QList<QWidget*>& over)
{
    QImage image = window.grab().toImage();
    QPainter p(&image);
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    for (QWidget* w : over)
        p.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - origin, w->grab());
    return image;
}

/// What "-demo" asks of the window, and "-demo -seat" when `seated`.
inline StartOptions sampleWedding(bool seated = false)
{
    StartOptions options;
    options.demo = true;
    options.seat = seated;
    return options;
}

/// The app on a scratch plans file, its window shown and its start-up
/// switches applied. `prepare` may first put something in the plans
/// folder.
class Session
{
public:
    explicit Session(const StartOptions& options,
                     const std::function<void(const QDir&)>& prepare = {})
    {
        require(dir_.isValid(), "a scratch folder");
        if (prepare)
            prepare(QDir(dir_.path()));
        app_ = std::make_unique<TovelinApp>(
            std::make_unique<Store>(dir_.filePath(QStringLiteral("Tovelin.json")),
                                    std::make_shared<MemorySettingsStore>()),
            options);
        QSignalSpy shown(&app_->window(), &RootWindow::firstShown);
        app_->window().resize(1280, 800);
        app_->window().show();
        if (shown.isEmpty())
            require(shown.wait(5000), "the window shown");
        settle();
    }
    ~Session()
    {
        app_.reset();
        settle();
    }

    TovelinApp& app() { return *app_; }
    RootWindow& window() { return app_->window(); }
    Store& store() { return app_->store(); }
    GuestPanel& panel() { return *qobject_cast<GuestPanel*>(window().guestPanel()); }
    FloorPlan& plan() { return *qobject_cast<FloorPlan*>(window().floorPlan()); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<TovelinApp> app_;
};

class Pictures
{
public:
    explicit Pictures(QString folder) : folder_(std::move(folder)) {}

    void save(const QImage& image, const char* name)
    {
        const QString file = folder_ + QLatin1Char('/') + QLatin1String(name);
        require(image.save(file), name);
        std::printf("%s\n", qPrintable(file));
    }

    // The sample wedding seated, then a plan in progress: some replies in,
    // a few guests not yet seated, one declined guest still at a table,
    // dietary needs, children and a keep-apart clash.
    static void planInProgress(Store& store)
    {
        store.change([](Event& e) {
            QList<Guest>& g = e.guests;
            for (qsizetype i = 0; i < g.size(); ++i)
                g[i].rsvp = i % 7 == 3   ? Reply::Kind::maybe
                            : i % 5 == 4 ? Reply::Kind::none
                                         : Reply::Kind::yes;
            for (const int i : {1, 9, 15, 22, 30})
                unseat(e, g[i].id);
            g[9].rsvp = Reply::Kind::no;
            g[12].rsvp = Reply::Kind::no;
            g[2].dietary = QStringLiteral("Nut allergy");
            g[21].dietary = QStringLiteral("Gluten-free");
            g[15].child = true;
            g[24].child = true;
            for (qsizetype i = 41; i < g.size(); ++i) {
                if (g[i].tableID && g[i].tableID == g[i - 1].tableID && !g[i].locked) {
                    e.apart.append(Apart{g[i - 1].id, g[i].id});
                    break;
                }
            }
        });
        settle();
    }

    void window()
    {
        Session s(sampleWedding(true));
        save(s.window().grab().toImage(), "sample-wedding.png");
    }

    void guestPanel()
    {
        Session s(sampleWedding(true));
        planInProgress(s.store());
        GuestPanel& panel = s.panel();
        save(panel.grab().toImage(), "guest-panel.png");

        panel.checkInSwitch()->setChecked(true);
        QList<QUuid> arrived;
        for (const int row : {1, 3, 7, 8, 10, 13}) {
            if (const auto g = panel.model()->guestAt(panel.model()->index(row, 0)))
                arrived << g->id;
        }
        s.store().change([&](Event& e) {
            for (Guest& g : e.guests) {
                if (arrived.contains(g.id))
                    g.arrived = true;
            }
        });
        settle();
        save(panel.grab().toImage(), "guest-panel-checkin.png");
    }

    void guestMenu()
    {
        Session s(sampleWedding(true));
        planInProgress(s.store());
        GuestPanel& panel = s.panel();
        // The menu of a seated guest in a clash, with "Seat at" open.
        const QUuid chosen = s.store().current()->apart.last().b;
        GuestListModel& model = *panel.model();
        const QModelIndex row =
            model.index(model.rowOf(chosen, GuestListModel::Section::seated), 0);
        require(row.isValid(), "the guest's row");
        panel.list()->scrollTo(row, QAbstractItemView::PositionAtCenter);
        panel.list()->setCurrentIndex(row);
        settle();

        const QRect rowRect = panel.list()->visualRect(row);
        // Below the row, so its clash marker and table stay in view.
        const QPoint at =
            panel.list()->viewport()->mapToGlobal(rowRect.bottomLeft() + QPoint(40, 2));
        std::unique_ptr<QMenu> menu(panel.contextMenuFor(chosen, &s.window()));
        menu->popup(at);
        QMenu* seatAt = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->menu() && a->menu()->objectName() == QLatin1String("seatAtMenu"))
                seatAt = a->menu();
        }
        require(seatAt, "the Seat at menu");
        menu->setActiveAction(seatAt->menuAction());
        const QRect item = menu->actionGeometry(seatAt->menuAction());
        seatAt->popup(menu->mapToGlobal(QPoint(menu->width() - 4, item.top() - 4)));
        settle();

        // The panel with the two menus drawn where they stand on screen.
        const QPoint origin = panel.mapToGlobal(QPoint(0, 0));
        QRect area(origin, panel.size());
        area |= menu->geometry();
        area |= seatAt->geometry();
        QImage image(area.size(), QImage::Format_ARGB32);
        image.fill(s.window().palette().color(QPalette::Window));
        {
            QPainter p(&image);
            p.drawPixmap(origin - area.topLeft(), panel.grab());
            p.drawPixmap(menu->geometry().topLeft() - area.topLeft(), menu->grab());
            p.drawPixmap(seatAt->geometry().topLeft() - area.topLeft(), seatAt->grab());
        }
        save(image, "guest-menu.png");
        seatAt->close();
        menu->close();
    }

    void guestEditor()
    {
        Session s(sampleWedding(true));
        planInProgress(s.store());
        const QUuid chosen = s.store().current()->apart.last().a;
        s.store().change([&](Event& e) {
            // A second partner at another table, and someone to sit with.
            e.apart.append(Apart{chosen, e.guests[5].id});
            e.together.append(Apart{e.guests[e.guests[40].id == chosen ? 41 : 40].id, chosen});
        });
        s.panel().openEditor(chosen);
        GuestEditor* editor = s.panel().editor();
        require(editor, "the guest editor");
        settle();
        save(editor->grab().toImage(), "guest-editor.png");
        editor->reject();
    }

    void floorPlan()
    {
        Session s(sampleWedding());
        s.window().resize(1600, 1000);
        Store& store = s.store();
        store.change([](Event& e) {
            const char* shapes[] = {"round", "long", "square", "oval"};
            for (qsizetype i = 0; i < e.tables.size(); ++i)
                floorplan::chooseShape(e.tables[i], QString::fromLatin1(shapes[i % 4]));
            e.tables[2].seats = 14;
            VenueItem dance;
            dance.kind = QStringLiteral("dance");
            dance.label = QStringLiteral("Dance floor");
            dance.x = 680;
            dance.y = 590;
            dance.w = 300;
            dance.h = 170;
            VenueItem bar;
            bar.kind = QStringLiteral("bar");
            bar.label = QStringLiteral("Bar");
            bar.x = 965;
            bar.y = 360;
            bar.w = 90;
            bar.h = 200;
            e.items = {dance, bar};
        });
        store.change([](Event& e) { seatEveryone(e); });
        // A long guest list: Table 10's guests join Table 3.
        store.change([](Event& e) {
            const QUuid from = e.tables.at(9).id;
            const QUuid to = e.tables.at(2).id;
            for (const Guest& g : QList<Guest>(e.guests)) {
                if (g.tableID == from)
                    seat(e, g.id, to);
            }
        });
        // A keep-apart pair who ended up at one table.
        store.change([](Event& e) {
            const QList<Guest> there = guestsAt(e, e.tables.at(4).id);
            if (there.size() >= 2)
                e.apart.append(Apart{there.at(0).id, there.at(1).id});
        });
        require(!clashingTables(*store.current()).isEmpty(), "a clash");

        FloorPlan& plan = s.plan();
        // A full table made smaller: the banner tells what happened.
        const Event e = *store.current();
        const SeatTable& full = e.tables.at(7);
        plan.openEditor(full.id);
        require(plan.tableEditor(), "the table editor");
        plan.tableEditor()->seatsField()->setValue(int(full.seats) - 2);
        plan.tableEditor()->save();
        settle();
        require(!plan.note().isEmpty(), "the banner");

        save(s.window().grab().toImage(), "floor-plan.png");
        plan.setZoom(0.6);
        settle();
        save(s.window().grab().toImage(), "floor-plan-zoomed-out.png");
        plan.setZoom(1);

        plan.openEditor(e.tables.at(0).id);
        TableEditor* editor = plan.tableEditor();
        require(editor, "the table editor");
        editor->resize(editor->sizeHint().expandedTo(QSize(420, 520)));
        settle();
        save(editor->grab().toImage(), "table-editor.png");
    }

    void toolbar()
    {
        Session s(sampleWedding(true));
        save(s.window().grab().toImage(), "toolbar.png");
    }

    // The top of the window twice, once with "Add to floor plan" open and
    // once with "Export", one above the other.
    void toolbarMenus()
    {
        Session s(sampleWedding(true));
        PlanActions& actions = s.app().planActions();
        QList<QImage> strips;
        for (const auto& [action, menu] :
             {std::pair{actions.addItemAction(), actions.venueMenu()},
              std::pair{actions.exportAction(), actions.exportMenu()}}) {
            QToolButton* button = actions.button(action);
            require(button && button->isVisible(), "a toolbar button");
            button->setDown(true);
            menu->popup(button->mapToGlobal(QPoint(0, button->height())));
            settle();
            const QImage whole = withOpenWindows(s.window(), {menu});
            const int bottom = menu->mapToGlobal(QPoint(0, menu->height())).y() -
                               s.window().mapToGlobal(QPoint(0, 0)).y();
            strips << whole.copy(0, 0, whole.width(), std::min(bottom + 16, whole.height()));
            menu->close();
            button->setDown(false);
            settle();
        }
        const int gap = 4;
        QImage image(strips.at(0).width(), strips.at(0).height() + gap + strips.at(1).height(),
                     QImage::Format_RGB32);
        image.fill(s.window().palette().color(QPalette::Mid));
        {
            QPainter p(&image);
            p.drawImage(0, 0, strips.at(0));
            p.drawImage(0, strips.at(0).height() + gap, strips.at(1));
        }
        save(image, "toolbar-menus.png");
    }

    void seatEveryoneMessage()
    {
        Session s(sampleWedding());
        PlanActions& actions = s.app().planActions();
        actions.seatEveryoneAction()->trigger();
        DialogPresenter* dialogs = actions.sheets().dialogs();
        require(dialogs && waitFor([dialogs] {
                    return dialogs->messageBox() && dialogs->messageBox()->isVisible();
                }),
                "the message after Seat everyone");
        QMessageBox* box = dialogs->messageBox();
        save(withOpenWindows(s.window(), {box}), "seat-everyone-message.png");
        box->accept();
        settle();
    }

    // The save dialog opens on the documents folder, here a scratch one
    // holding an earlier export.
    void saveDialog()
    {
        QTemporaryDir home;
        require(home.isValid(), "a scratch home");
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        const QDir documents(home.filePath(QStringLiteral("Documents")));
        require(QDir().mkpath(documents.path()), "a documents folder");
        {
            Session s(sampleWedding(true));
            const ExportKind& earlier = exportCatalogue().at(1);
            QFile f(documents.filePath(proposedFileName(earlier, s.store().current()->name)));
            require(f.open(QIODevice::WriteOnly) &&
                        f.write(buildExport(earlier, *s.store().current())) > 0,
                    "an earlier export");
            f.close();

            PlanActions& actions = s.app().planActions();
            actions.exportDocument(exportCatalogue().at(0));
            DialogPresenter* dialogs = actions.sheets().dialogs();
            require(dialogs && waitFor([dialogs] {
                        return dialogs->saveDialog() && dialogs->saveDialog()->isVisible();
                    }),
                    "the save dialog");
            QFileDialog* dialog = dialogs->saveDialog();
            save(withOpenWindows(s.window(), {dialog}), "save-dialog.png");
            dialog->reject();
            settle();
        }
    }

    void emptyState()
    {
        Session s({});
        save(s.window().grab().toImage(), "empty-state.png");
    }

    // A folder where the plans file should be: it cannot be read, so
    // nothing is saved in this run. The message is dismissed and the sample
    // opened; the banner stays.
    void blockedBanner()
    {
        Session s({}, [](const QDir& plans) {
            require(plans.mkdir(QStringLiteral("Tovelin.json")), "a folder in place of the file");
        });
        if (QMessageBox* box = s.window().loadProblemAlert()->messageBox())
            box->accept();
        settle();
        s.window().eventsList()->sampleButton()->click();
        settle();
        require(s.window().loadProblemAlert()->banner()->isVisible(), "the banner");
        save(s.window().grab().toImage(), "blocked-banner.png");
    }

private:
    QString folder_;
};

} // namespace
} // namespace tovelin

int main(int argc, char** argv)
{
    // One screen of 1600 × 1000, larger than the offscreen default of
    // 800 × 800, which the window's minimum size would otherwise follow.
    QTemporaryDir screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.isValid()) {
        const QString config = screens.filePath(QStringLiteral("screens.json"));
        QFile f(config);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1600,)"
                    R"( "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            f.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
        }
    }
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    const bool dark = args.removeAll(QStringLiteral("--dark")) > 0;
    QString language;
    if (const qsizetype at = args.indexOf(QStringLiteral("--lang"));
        at >= 0 && at + 1 < args.size()) {
        language = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "Usage: tovelin-screenshots [--dark] [--lang LANGUAGE] FOLDER\n");
        return 2;
    }
    // The pictures of a translated window show it as a user of that language
    // meets it: our texts and Qt's own.
    const tovelin::Translations translations(language.isEmpty() ? QStringList{}
                                                                : QStringList{language});
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (dark)
        QApplication::setPalette(tovelin::darkPalette());
    QDir().mkpath(args.first());
    try {
        tovelin::Pictures pictures(args.first());
        pictures.window();
        pictures.guestPanel();
        pictures.guestMenu();
        pictures.guestEditor();
        pictures.floorPlan();
        pictures.toolbar();
        pictures.toolbarMenus();
        pictures.seatEveryoneMessage();
        pictures.saveDialog();
        pictures.emptyState();
        pictures.blockedBanner();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tovelin-screenshots: could not make %s\n", failure.what());
        return 1;
    }
    return 0;
}
