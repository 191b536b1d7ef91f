#pragma once

// The one owner of all events: loading, saving and recovery, the single
// mutation entry with undo and redo, and the selection.

#include "model/records.h"
#include "store/history.h"
#include "store/plan_files.h"
#include "store/plans_lock.h"
#include "store/settings_store.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace tovelin {

/// Which file is at a path, and which version of it: a write by anyone
/// else gives another.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    static FileStamp of(const QString& path);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

class Store : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype kHistoryLimit = 200;

    /// Loads `file` (absent: nothing is ever read or written). Never writes
    /// the plans file.
    Store(std::optional<QString> file, std::shared_ptr<SettingsStore> defaults,
          std::shared_ptr<PlanFiles> files = std::make_shared<PlanFiles>(),
          QObject* parent = nullptr);
    /// Finishes every save handed to the writer first.
    ~Store() override;

    /// ~/.local/share/Tovelin/Tovelin.json, folder created; nullopt when the
    /// platform has no such folder.
    static std::optional<QString> defaultFile();

    /// The folder defaultFile() lies in, not created; empty when the
    /// platform has none. A relative XDG_DATA_HOME counts as unset.
    static QString defaultFolder();

    /// Where the plans are kept, as the help of both programs tells it.
    static QString plansFolderHelp();

    /// Moves an unreadable file to "{base}.unreadable-{stamp}.json" (or with
    /// -2, -3, ... when taken) in its folder; the new path, or nullopt.
    static std::optional<QString> moveAside(const QString& file, const QDateTime& now,
                                            PlanFiles& files);
    /// Whether `fileName`, in the folder of `file`, is a name `moveAside`
    /// gives the unreadable `file`.
    static bool isMovedAsideName(const QString& file, const QString& fileName);

    const QList<Event>& events() const { return events_; }
    std::optional<QUuid> currentID() const { return currentID_; }
    /// Selects an event (or nothing) and saves the selection.
    void setCurrentID(const std::optional<QUuid>& id);
    /// The selected event, or nullopt.
    std::optional<Event> current() const;

    std::optional<QString> loadProblem() const { return loadProblem_; }
    void setLoadProblem(const std::optional<QString>& problem);
    bool savingBlocked() const { return savingBlocked_; }
    std::optional<QString> file() const { return file_; }

    bool canUndo() const { return !past_.isEmpty(); }
    bool canRedo() const { return !future_.isEmpty(); }
    qsizetype undoDepth() const { return past_.size(); }
    qsizetype redoDepth() const { return future_.size(); }

    /// Applies `edit` to the selected event as one undoable, saved step.
    void change(const std::function<void(Event&)>& edit);
    /// Applies `edit` to the selected event and folds it into the latest
    /// step, which then leads from where that step began to the result: one
    /// save, one notice, nothing more to undo. A run of small moves is one
    /// step this way. With no step yet, it is `change`.
    void amendLatest(const std::function<void(Event&)>& edit);
    void undo();
    void redo();

    void addEvent(const QString& name);
    void deleteEvent(const QUuid& id);
    void rename(const QUuid& id, const QString& name);
    /// Selects the sample wedding, adding it first when there is none.
    void loadDemo();
    /// Adds an event from another plans file as one step and selects it;
    /// ids already in use are renumbered (see `imported`), so nothing in
    /// these plans changes. The id the event has here.
    QUuid importEvent(const Event& event);
    /// Replaces every event with `events` (a copy come back to) as one step
    /// that undo takes back. The plans as they were are kept as a copy first.
    void restoreCopy(QList<Event> events);

    /// What the store takes as the time now, for the copy of the day.
    using Clock = std::function<QDateTime()>;
    /// Tests set the clock; the default is the system's.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    /// The time now by that clock.
    QDateTime now() const { return clock_(); }

    /// Writes every event to the file, atomically. True when the file now
    /// holds them (in the background: when the write was handed to the
    /// writer); false when nothing was written (no file, saving off) or the
    /// write failed, which `saveFailure` then tells.
    bool save();
    /// From now on the plans are encoded and written on a thread of its own,
    /// from the plans as they were at the edit, in the order of the edits,
    /// so that an edit of a large plan does not wait for the disk. What
    /// became of a write reaches `saveFailure` (and `saveFailureChanged`)
    /// through the event loop once it is done, or at `finishWrites`.
    void saveInBackground();
    /// Returns once every save handed to the writer is done, and takes in
    /// what became of them: then `saveFailure` tells about the latest edit.
    /// Saving in the foreground, there is never anything to wait for.
    void finishWrites();
    /// Whether a save was handed to the writer and is not done yet.
    bool writing() const;
    /// Why the latest save failed; absent once a save succeeds again. A
    /// store whose saving is off never tries, so it never fails.
    const std::optional<WriteOutcome>& saveFailure() const { return saveFailure_; }
    /// Whether edits shown on screen have not reached the disk because a
    /// save failed. Saving that is switched off on purpose does not count.
    bool hasUnsavedChanges() const { return saveFailure_.has_value(); }
    /// Writes the selection to the settings key "currentEvent".
    void saveSelection();
    /// Where the user's choices of how things look are kept.
    SettingsStore& settings() const { return *defaults_; }
    /// The copies folder, while a save found it unusable for copies (a link
    /// or a file in its place); absent once a copy is kept again.
    const std::optional<QString>& unusableCopiesFolder() const { return unusableCopies_; }

    /// Writes only while holding `lock`: before each save the lock must
    /// still be ours, or be taken again. After a time without it, a plans
    /// file that someone else changed meanwhile is never overwritten: saving
    /// stops and `saveFailure` says why. With `remakeFolder`, a plans folder
    /// that went away is made again at once (the app's own folder).
    void setLock(std::shared_ptr<PlansLock> lock, bool remakeFolder);
    /// Takes the lock when it can: at start a read-only folder or a full
    /// disk may have kept it from being taken, and its file may go away
    /// while the app runs. Once taken again it takes in what someone else
    /// wrote meanwhile (when nothing here is unsaved) or retries a failed
    /// save. The app calls it every moment, so that the lock is back before
    /// another program comes.
    void holdLock();

Q_SIGNALS:
    /// Any published state changed: events, selection, load problem.
    void changed();
    /// A save failed where the one before had not, failed for another
    /// reason, or succeeded after failing: `saveFailure` changed.
    void saveFailureChanged();
    /// `unusableCopiesFolder` changed.
    void copiesFolderChanged();

private:
    class Notify;
    friend class Notify;

    void record(QList<Event> next);
    /// Makes `next` the plans as one undoable step, without saving.
    void pushStep(QList<Event> next);
    void focusChange(const QList<Event>& old);
    /// Selects the first event when the selected one is gone.
    void keepSelectionValid();
    void load();
    /// Index of the first event with the id, or -1.
    qsizetype indexOf(const QUuid& id) const;
    /// nullopt when the lock allows writing now, else why not.
    std::optional<WriteOutcome> claimFile();
    /// `ensure` on the lock, making the app's own folder again first when
    /// that is what keeps the lock away.
    PlansLock::State takeLock();
    /// Saving stops for good: the file on the disk is someone else's now.
    WriteOutcome stopSaving();
    void takeInFile();
    void setSaveFailure(std::optional<WriteOutcome> failure);
    /// The daily copy, encoding and writing of one save, on whichever thread
    /// saves. Touches only `stamp_` and `copiedOn_` of the store's state.
    WriteOutcome writeFile(const QList<Event>& events, const QDateTime& now);
    void keepDailyCopy(const QDateTime& now);
    /// Applies what the writer reports, oldest first.
    void takeInWrites();

    QList<Event> events_;
    std::optional<QUuid> currentID_;
    std::optional<QString> loadProblem_;
    QList<HistoryStep> past_;
    QList<HistoryStep> future_;
    std::optional<QString> file_;
    std::shared_ptr<SettingsStore> defaults_;
    std::shared_ptr<PlanFiles> files_;
    bool savingBlocked_ = false;
    std::optional<WriteOutcome> saveFailure_;
    std::shared_ptr<PlansLock> lock_;
    bool remakeFolder_ = false;
    bool stopped_ = false;
    /// The plans file as this store last read or wrote it. While the writer
    /// is busy it alone touches this and `copiedOn_`; the window's thread
    /// reads them only after `finishWrites`.
    FileStamp stamp_;
    Clock clock_ = [] { return QDateTime::currentDateTime(); };
    /// The day whose copy is known to be there, so that only the first save
    /// of a day looks for it.
    QDate copiedOn_;
    std::optional<QString> unusableCopies_;
    /// Depth of nested public operations; only the outermost emits changed().
    int notifyDepth_ = 0;
    struct Background;
    /// Set while saving in the background.
    std::unique_ptr<Background> background_;
};

} // namespace tovelin
