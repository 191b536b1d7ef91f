#pragma once

// The guest list beside the floor plan: adding guests, importing a CSV guest
// list, searching and filtering, check-in at the door, and each guest's
// reply, arrival, table and seat, lock and deletion from a context menu.
// Clicking a guest opens the guest editor; dragging guests carries their ids
// to the floor plan, and seated guests dropped on the list leave their
// tables. Every edit is one store change.

#include "exchange/guest_csv_file.h"
#include "model/records.h"
#include "ui/guests/guest_editor.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;

namespace tovelin {

class GuestListModel;
class GuestListView;
class Store;

class GuestPanel final : public QWidget
{
    Q_OBJECT

public:
    /// The import's limits, shared with the companion's.
    static constexpr qint64 kImportByteLimit = GuestCSV::kImportByteLimit;
    static constexpr qsizetype kImportGuestLimit = GuestCSV::kImportGuestLimit;

    /// Asks the user for one guest-list file; nullopt when cancelled.
    using FileChooser = std::function<std::optional<QString>(QWidget* parent)>;

    explicit GuestPanel(Store& store, QWidget* parent = nullptr);
    ~GuestPanel() override;

    QWidget* controls() const { return controls_; }
    QLineEdit* newNameField() const { return newName_; }
    QPushButton* addButton() const { return add_; }
    QLineEdit* searchField() const { return search_; }
    QPushButton* importButton() const { return import_; }
    QComboBox* filterPicker() const { return filter_; }
    QCheckBox* checkInSwitch() const { return checkIn_; }
    QLabel* checkInLine() const { return checkInLine_; }
    QLabel* noteLine() const { return noteLine_; }
    QLabel* hintLine() const { return hint_; }
    GuestListView* list() const { return list_; }
    GuestListModel* model() const { return model_; }

    QString note() const { return note_; }
    /// The file dialog of the import is showing.
    bool importing() const { return importing_; }
    /// A chosen file is being read in the background.
    bool importBusy() const { return importThread_ != nullptr; }

    /// Replaces the file dialog of "Import (CSV)" (tests choose files here).
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    /// The context menu of the guest; the caller owns it.
    QMenu* contextMenuFor(const QUuid& guestId, QWidget* parent);
    /// The context menu while it is open, otherwise null.
    QMenu* openMenu() const { return openMenu_; }

    /// Opens the guest editor on the guest (nothing when one is open).
    void openEditor(const QUuid& guestId);
    /// The guest editor while it is open, otherwise null.
    GuestEditor* editor() const { return editor_; }

    /// Reads the file in the background, then adds its guests in one change
    /// and shows the result in the note line.
    void importFile(const QString& path);

    /// Redraws from the store's current event (done on every store change).
    void refresh();

Q_SIGNALS:
    /// An import has finished and the note line says how it went.
    void importFinished();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct ImportResult
    {
        using Outcome = GuestCSV::FileImport::Outcome;
        Outcome outcome = Outcome::unreadable;
        QList<Guest> guests;
        QList<AskedPlace> places;
        qsizetype found = 0;
    };
    static ImportResult readGuestFile(const QString& path);

    void refreshList();
    void applyLook();
    void addGuest();
    void chooseImportFile();
    void finishImport(const ImportResult& result);
    void setNote(const QString& note);
    void rowActivated(const QUuid& guestId);
    void showMenu(const QUuid& guestId, const QPoint& globalPos);
    /// One submenu of seats per table, or the searchable list of tables
    /// when there are many.
    void fillSeatAt(QMenu* seatAt, const Event& e, const Guest& guest);
    /// Takes the dropped guests off their tables (one change) and says who
    /// stayed in the note line.
    void unseatDropped(const QList<QUuid>& guestIds);
    void toggleArrived(const QUuid& guestId);
    void toggleLocked(const QUuid& guestId);
    void setReply(const QUuid& guestId, Reply reply);

    Store& store_;
    QWidget* controls_;
    QLineEdit* newName_;
    QPushButton* add_;
    QLineEdit* search_;
    QPushButton* import_;
    QLabel* showLabel_;
    QComboBox* filter_;
    QCheckBox* checkIn_;
    QLabel* checkInLine_;
    QLabel* noteLine_;
    GuestListView* list_;
    GuestListModel* model_;
    QLabel* hint_;

    QString note_;
    bool importing_ = false;
    QThread* importThread_ = nullptr;
    std::optional<QUuid> importEvent_;
    FileChooser chooseFile_;
    QPointer<GuestEditor> editor_;
    QPointer<QMenu> openMenu_;
};

} // namespace tovelin
