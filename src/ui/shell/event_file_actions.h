#pragma once

// File ▸ "Export Event..." and "Import Event...": one event as a .tovelin
// file, and such a file (or any plans file) added to these plans as a new
// event in one undoable step. The dialogs sit behind small functions so
// that tests answer them without any dialog.

#include "model/records.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace tovelin {

class PlanActionSheets;
class Store;

class EventFileActions final : public QObject
{
    Q_OBJECT

public:
    /// Where to save, given the proposed path; nothing when cancelled.
    using SaveChooser = std::function<std::optional<QString>(QWidget*, const QString&)>;
    /// Which file to import; nothing when cancelled.
    using OpenChooser = std::function<std::optional<QString>(QWidget*)>;
    /// Which of several events (their index); nothing when cancelled.
    using Picker =
        std::function<std::optional<qsizetype>(QWidget*, const QList<Event>&, const QString&)>;
    /// Whether to import the one event of a file opened from outside.
    using Confirm = std::function<bool(QWidget*, const Event&, const QString&)>;
    using Tell = std::function<void(QWidget*, const QString&)>;
    /// Whether to import from several files handed over at once: one line
    /// per file that can be imported, and notes on those that cannot.
    using ConfirmMany = std::function<bool(QWidget*, const QStringList&, const QStringList&)>;

    EventFileActions(Store& store, QWidget* window, QObject* parent = nullptr);

    QAction* exportAction() const { return export_; }
    QAction* importAction() const { return import_; }

    void setSaveChooser(SaveChooser f) { chooseSave_ = std::move(f); }
    void setOpenChooser(OpenChooser f) { chooseOpen_ = std::move(f); }
    void setPicker(Picker f) { pick_ = std::move(f); }
    void setConfirm(Confirm f) { confirm_ = std::move(f); }
    void setConfirmMany(ConfirmMany f) { confirmMany_ = std::move(f); }
    void setTell(Tell f) { tell_ = std::move(f); }
    /// Shares the other exports' folder memory and their "Saved" note, so
    /// that every export of the window opens where the last one went.
    void setExportSheets(PlanActionSheets* sheets) { sheets_ = sheets; }

    /// Writes the selected event to a file the user chooses.
    void exportEvent();
    /// Asks for a file and imports from it.
    void importEvent();
    /// Imports from `path`: the one event, or the one picked from several.
    void importFrom(const QString& path);
    /// A file handed to the app from outside (the file manager, the command
    /// line): asks first, then imports as `importFrom` does.
    void offerImport(const QString& path);
    /// Files handed over together (several on the command line, a second
    /// start): one question lists every one, with the files that cannot be
    /// read and the `notOffered` more that could not be handed over, then
    /// imports them all when accepted (a plans file of several events asks
    /// which one). A single file is `offerImport`.
    void offerImports(const QStringList& paths, qsizetype notOffered = 0);

    /// Where the save dialog opens: the folder of the last export of this
    /// run, whichever document it was, at first the documents folder (home
    /// without one).
    QString exportFolder() const;

private:
    void updateEnabled();
    void add(const QString& path, bool ask);

    Store& store_;
    QWidget* window_;
    QAction* export_;
    QAction* import_;
    SaveChooser chooseSave_;
    OpenChooser chooseOpen_;
    Picker pick_;
    Confirm confirm_;
    ConfirmMany confirmMany_;
    Tell tell_;
    QString lastFolder_;
    PlanActionSheets* sheets_ = nullptr;
};

} // namespace tovelin
