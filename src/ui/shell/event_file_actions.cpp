/*
 * Owns the Export Event and Import Event actions and carries out both through replaceable
 * functions for every dialog: chooseSave_, chooseOpen_, pick_, confirm_, confirmMany_ and tell_.
 * Export proposes a name in the export folder, adds the event suffix, checks the target against
 * the plans file and writes the current event, then remembers the folder. Every import reads files
 * through EventFile::read. A file of several events asks which one, and the chosen event goes to
 * the store through importEvent. Export is enabled only while the store has a current event.
 */
#include "ui/shell/event_file_actions.h"

#include "exchange/export_name.h"
#include "store/event_file.h"
#include "store/export_target.h"
#include "store/store.h"
#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/sheet_presenter.h"
#include "ui/common/alert.h"
#include "ui/shell/event_picker.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace tovelin {

namespace {

QString eventFilter()
{
    return EventFileActions::tr("Tovelin event (*.tovelin)");
}

std::optional<QString> saveDialog(QWidget* parent, const QString& proposed)
{
    // Qt's own dialog, as for the other exports: the same everywhere and
    // reachable through accessibility.
    QFileDialog dialog(parent, EventFileActions::tr("Export Event"));
    dialog.setObjectName(QStringLiteral("exportEventDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(eventFilter());
    // A bare name gets the suffix before the dialog asks about replacing.
    dialog.setDefaultSuffix(QLatin1String(EventFile::kExtension));
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    // A cancelled dialog or an empty selection returns nothing, which exportEvent treats as giving
    // up.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// Import Event lists only "*.tovelin": a bare name saved as it is would be
// invisible to it. A name with a suffix of its own keeps it, as the save
// dialog keeps it.
QString withSuffix(const QString& path)
{
    // A bare name such as plan gets a dot and the event extension appended, while plan.json stays
    // as it is.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + QLatin1String(EventFile::kExtension);
}

std::optional<QString> openDialog(QWidget* parent)
{
    // Besides event files, the filter offers plans files (*.json) and all files. An empty path
    // means the dialog was cancelled.
    const QString path = QFileDialog::getOpenFileName(
        parent, EventFileActions::tr("Import Event"), QString(),
        eventFilter() + QStringLiteral(";;") + EventFileActions::tr("Tovelin plans (*.json)") +
            QStringLiteral(";;") + EventFileActions::tr("All files (*)"),
        nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool confirmDialog(QWidget* parent, const Event& event, const QString& fileName)
{
    QMessageBox box(
        QMessageBox::Question, EventFileActions::tr("Import Event"),
        EventFileActions::tr("Add the event “%1” from %2 to your plans?").arg(event.name, fileName),
        QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("importEventQuestion"));
    dressAlert(box);
    QPushButton* add = box.addButton(EventFileActions::tr("Import"), QMessageBox::AcceptRole);
    add->setAccessibleName(add->text());
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // The standard Cancel text may carry an & mnemonic marker. It is stripped so the accessible
    // name is the plain word.
    cancel->setAccessibleName(cancel->text().remove(QLatin1Char('&')));
    box.setDefaultButton(add);
    box.exec();
    // Cancel, Escape or closing the box all leave clickedButton different from add, so each counts
    // as a refusal.
    return box.clickedButton() == add;
}

// Lines shown in the box itself; the rest is in its details.
constexpr qsizetype kLinesShown = 12;

bool confirmManyDialog(QWidget* parent, const QStringList& lines, const QStringList& notes)
{
    QMessageBox box(QMessageBox::Question, EventFileActions::tr("Import Event"),
                    lines.size() == 1
                        ? EventFileActions::tr("Add the event of this file to your plans?")
                        : EventFileActions::tr("Add the events of these %n files to your plans?",
                                               nullptr, int(lines.size())),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("importEventsQuestion"));
    dressAlert(box);
    // With 15 lines, 12 are shown plus "and 3 more", and the details hold all 15. The notes follow
    // the lines in both places.
    QStringList shown = lines.mid(0, kLinesShown);
    if (lines.size() > kLinesShown)
        shown.append(EventFileActions::tr("and %n more", nullptr, int(lines.size() - kLinesShown)));
    box.setInformativeText((shown + notes).join(QLatin1Char('\n')));
    if (lines.size() > kLinesShown)
        box.setDetailedText((lines + notes).join(QLatin1Char('\n')));
    QPushButton* add = box.addButton(EventFileActions::tr("Import"), QMessageBox::AcceptRole);
    add->setAccessibleName(add->text());
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setAccessibleName(cancel->text().remove(QLatin1Char('&')));
    box.setDefaultButton(add);
    box.exec();
    return box.clickedButton() == add;
}

void messageBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tovelin"), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("eventFileMessage"));
    dressAlert(box);
    box.exec();
}

} // namespace

EventFileActions::EventFileActions(Store& store, QWidget* window, QObject* parent)
    : QObject(parent), store_(store), window_(window), chooseSave_(saveDialog),
      chooseOpen_(openDialog), pick_(EventPicker::pick), confirm_(confirmDialog),
      confirmMany_(confirmManyDialog), tell_(messageBox)
{
    export_ = new QAction(tr("Export Event..."), this);
    export_->setObjectName(QStringLiteral("exportEvent"));
    connect(export_, &QAction::triggered, this, &EventFileActions::exportEvent);
    import_ = new QAction(tr("Import Event..."), this);
    import_->setObjectName(QStringLiteral("importEvent"));
    connect(import_, &QAction::triggered, this, &EventFileActions::importEvent);
    connect(&store_, &Store::changed, this, &EventFileActions::updateEnabled);
    updateEnabled();
}

void EventFileActions::updateEnabled()
{
    // Import needs no current event, so only export is toggled on each store change.
    export_->setEnabled(store_.current().has_value());
}

QString EventFileActions::exportFolder() const
{
    // With shared sheets the folder memory is theirs; otherwise saveFolderAfter works from
    // lastFolder_, which stays empty until the first export of this run.
    return sheets_ ? sheets_->exportFolder() : saveFolderAfter(lastFolder_);
}

void EventFileActions::exportEvent()
{
    const std::optional<Event> event = store_.current();
    if (!event)
        return;
    // The proposed path joins the export folder with a name that ExportName builds from the
    // event's name, the translated word "Event" and the event extension.
    const QString proposed =
        QDir(exportFolder())
            .filePath(ExportName::fileName(event->name, tr("Event"),
                                           QLatin1String(EventFile::kExtension)));
    const std::optional<QString> chosen =
        chooseSave_ ? chooseSave_(window_, proposed) : std::nullopt;
    if (!chosen)
        return;
    const std::optional<QString> path = withSuffix(*chosen);
    // The export must never take the place of the plans, nor of what is
    // kept beside them.
    if (store_.file() && !checkExportTarget(*path, *store_.file()).allowed()) {
        tell_(window_, tr("The file could not be saved."));
        return;
    }
    PlanFiles files;
    // Writing and failing to write both end here. A failed write shows the same message as a
    // refused target.
    if (!EventFile::write(*path, *event, files).ok()) {
        tell_(window_, tr("The file could not be saved."));
        return;
    }
    // The folder is remembered in one place only: in the sheets when they are shared, otherwise in
    // lastFolder_, which exportFolder reads next time.
    if (sheets_) {
        sheets_->exportSaved(*path);
    } else {
        lastFolder_ = QFileInfo(*path).absolutePath();
    }
}

void EventFileActions::importEvent()
{
    // An unset chooser or a cancelled dialog imports nothing.
    if (const std::optional<QString> path = chooseOpen_ ? chooseOpen_(window_) : std::nullopt)
        add(*path, false);
}

void EventFileActions::importFrom(const QString& path)
{
    // No confirmation is asked for a single event, while a file of several events still goes
    // through the picker.
    add(path, false);
}

void EventFileActions::offerImport(const QString& path)
{
    // A single event is confirmed before it is imported, and for several events the picker serves
    // as the question.
    add(path, true);
}

void EventFileActions::offerImports(const QStringList& paths, qsizetype notOffered)
{
    // One file with nothing left out takes the single-file path and its simpler question.
    if (paths.size() == 1 && notOffered == 0) {
        offerImport(paths.first());
        return;
    }
    // Every file is read before the question, so that it names what each
    // holds and which cannot be imported at all.
    struct Ready
    {
        QString fileName;
        QList<Event> events;
    };
    QList<Ready> ready;
    QStringList lines;
    QStringList notes;
    for (const QString& path : paths) {
        const QString fileName = QFileInfo(path).fileName();
        // A file that cannot be read becomes a note and stays out of ready, so it is named but
        // never imported.
        EventFile::Read read = EventFile::read(path, PlanFiles());
        if (!read.ok()) {
            notes.append(EventFile::problem(read.outcome, fileName));
            continue;
        }
        // A file of several events is listed as "One of 3 events from x.json", and which one is
        // asked only after the question is accepted.
        lines.append(
            read.events.size() == 1
                ? tr("“%1” from %2").arg(read.events.first().name, fileName)
                : tr("One of %n events from %1", nullptr, int(read.events.size())).arg(fileName));
        ready.append({fileName, std::move(read.events)});
    }
    if (notOffered > 0)
        notes.append(
            notOffered == 1
                ? tr("1 more file could not be handed over: open it from the File menu.")
                : tr("%n more files could not be handed over: open them from the File menu.",
                     nullptr, int(notOffered)));
    // With nothing readable there is nothing to confirm, so only the notes are shown.
    if (ready.isEmpty()) {
        tell_(window_, notes.join(QLatin1Char('\n')));
        return;
    }
    if (!confirmMany_(window_, lines, notes))
        return;
    for (const Ready& file : std::as_const(ready)) {
        qsizetype index = 0;
        if (file.events.size() > 1) {
            // A cancelled or out-of-range pick skips only this file, and the others are still
            // imported.
            const std::optional<qsizetype> picked = pick_(window_, file.events, file.fileName);
            if (!picked || *picked < 0 || *picked >= file.events.size())
                continue;
            index = *picked;
        }
        // Each event is a separate call to the store, made in the order the files were given.
        store_.importEvent(file.events.at(index));
    }
}

void EventFileActions::add(const QString& path, bool ask)
{
    const QString fileName = QFileInfo(path).fileName();
    const EventFile::Read read = EventFile::read(path, PlanFiles());
    if (!read.ok()) {
        tell_(window_, EventFile::problem(read.outcome, fileName));
        return;
    }
    qsizetype index = 0;
    if (read.events.size() > 1) {
        // Picking is itself the question for a file opened from outside.
        const std::optional<qsizetype> picked = pick_(window_, read.events, fileName);
        // The range check means a picker answer outside the list imports nothing.
        if (!picked || *picked < 0 || *picked >= read.events.size())
            return;
        index = *picked;
    } else if (ask && !confirm_(window_, read.events.first(), fileName)) {
        return;
    }
    // index stays 0 for a file of one event.
    store_.importEvent(read.events.at(index));
}

} // namespace tovelin
