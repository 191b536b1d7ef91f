#include "ui/shell/event_file_actions.h"

#include "exchange/export_name.h"
#include "store/event_file.h"
#include "store/export_target.h"
#include "store/store.h"
#include "ui/actions/sheet_presenter.h"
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
    const QString path =
        QFileDialog::getSaveFileName(parent, EventFileActions::tr("Export Event"), proposed,
                                     eventFilter(), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> openDialog(QWidget* parent)
{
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
    box.exec();
}

} // namespace

EventFileActions::EventFileActions(Store& store, QWidget* window, QObject* parent)
    : QObject(parent), store_(store), window_(window), chooseSave_(saveDialog),
      chooseOpen_(openDialog), pick_(EventPicker::pick), confirm_(confirmDialog), tell_(messageBox)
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
    export_->setEnabled(store_.current().has_value());
}

QString EventFileActions::exportFolder() const
{
    return saveFolderAfter(lastFolder_);
}

void EventFileActions::exportEvent()
{
    const std::optional<Event> event = store_.current();
    if (!event)
        return;
    const QString proposed =
        QDir(exportFolder())
            .filePath(ExportName::fileName(event->name, tr("Event"),
                                           QLatin1String(EventFile::kExtension)));
    const std::optional<QString> path = chooseSave_ ? chooseSave_(window_, proposed) : std::nullopt;
    if (!path)
        return;
    // The export must never take the place of the plans, nor of what is
    // kept beside them.
    if (store_.file() && !checkExportTarget(*path, *store_.file()).allowed()) {
        tell_(window_, tr("The file could not be saved."));
        return;
    }
    PlanFiles files;
    if (!EventFile::write(*path, *event, files).ok()) {
        tell_(window_, tr("The file could not be saved."));
        return;
    }
    lastFolder_ = QFileInfo(*path).absolutePath();
}

void EventFileActions::importEvent()
{
    if (const std::optional<QString> path = chooseOpen_ ? chooseOpen_(window_) : std::nullopt)
        add(*path, false);
}

void EventFileActions::importFrom(const QString& path)
{
    add(path, false);
}

void EventFileActions::offerImport(const QString& path)
{
    add(path, true);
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
        if (!picked || *picked < 0 || *picked >= read.events.size())
            return;
        index = *picked;
    } else if (ask && !confirm_(window_, read.events.first(), fileName)) {
        return;
    }
    store_.importEvent(read.events.at(index));
}

} // namespace tovelin
