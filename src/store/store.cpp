#include "store/store.h"

#include "model/plan_file.h"
#include "model/text.h"
#include "rules/floor_edits.h"
#include "rules/import_event.h"
#include "rules/seating.h"
#include "store/demo.h"
#include "store/plan_copies.h"
#include "store/plans_lock.h"
#include "store/private_folder.h"
#include "store/save_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QStandardPaths>

#include <mutex>
#include <utility>

#include <cerrno>
#include <sys/stat.h>

namespace tovelin {

namespace {

const QString kSelectionKey = QStringLiteral("currentEvent");

// Between the plans file's base name and the time it was moved aside.
constexpr char kMovedAsideMarker[] = ".unreadable-";

QString readProblem()
{
    return QCoreApplication::translate(
        "Store", "Your saved plans could not be read just now. They were left as they "
                 "are, and changes will not be saved until the app is opened again.");
}

QString decodeProblemUnmoved()
{
    return QCoreApplication::translate(
        "Store", "Your saved plans could not be opened. They were left as they are, and "
                 "changes will not be saved until the app is opened again.");
}

QString decodeProblemMoved(const QString& keptAs)
{
    return QCoreApplication::translate(
               "Store", "Your saved plans could not be opened; a copy was kept as %1.")
        .arg(keptAs);
}

} // namespace

FileStamp FileStamp::of(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec)};
}

// Screens redraw on every changed() signal, so one public operation emits
// at most one, however many fields it touched on the way.
class Store::Notify
{
public:
    explicit Notify(Store& store)
        : store_(store), events_(store.events_), currentID_(store.currentID_),
          loadProblem_(store.loadProblem_)
    {
        ++store_.notifyDepth_;
    }
    Notify(const Notify&) = delete;
    Notify& operator=(const Notify&) = delete;

    ~Notify()
    {
        if (--store_.notifyDepth_ > 0)
            return;
        // Holding the old list keeps its buffer alive, so a replaced list can
        // never show up again at the same address.
        const bool eventsChanged = events_.constData() != store_.events_.constData() ||
                                   events_.size() != store_.events_.size();
        if (eventsChanged || currentID_ != store_.currentID_ ||
            loadProblem_ != store_.loadProblem_) {
            Q_EMIT store_.changed();
        }
    }

private:
    Store& store_;
    const QList<Event> events_;
    const std::optional<QUuid> currentID_;
    const std::optional<QString> loadProblem_;
};

// What saving in the background needs beside the writer's thread. Edits
// that come faster than the disk do not queue up whole snapshots: the
// writer takes the newest plans when it starts a write, and every write
// puts the whole plans in place, so nothing an edit did is skipped.
struct Store::Background
{
    std::mutex mutex;
    /// The newest plans handed over, not yet taken by the writer, and the
    /// time of their edit (for the copy of the day).
    std::optional<std::pair<QList<Event>, QDateTime>> waiting;
    /// What became of the writes done and not yet taken in, oldest first.
    QList<WriteOutcome> done;
    /// Last member: its destructor runs the writes still handed in while
    /// everything above is alive.
    SaveWriter writer;
};

Store::Store(std::optional<QString> file, std::shared_ptr<SettingsStore> defaults,
             std::shared_ptr<PlanFiles> files, QObject* parent)
    : QObject(parent), file_(std::move(file)), defaults_(std::move(defaults)),
      files_(files ? std::move(files) : std::make_shared<PlanFiles>())
{
    load();

    std::optional<QUuid> selected;
    if (defaults_) {
        if (const auto stored = defaults_->text(kSelectionKey)) {
            if (const auto id = parseId(*stored); id && indexOf(*id) >= 0)
                selected = id;
        }
    }
    if (!selected && !events_.isEmpty())
        selected = events_.first().id;
    currentID_ = selected;
    saveSelection();
}

Store::~Store()
{
    // The writer's jobs use this store's members; every save handed over
    // reaches the disk before they go.
    if (background_)
        background_->writer.finish();
    background_.reset();
}

QString Store::defaultFolder()
{
    // The folder is named after the program alone: the plans file sits in
    // ~/.local/share/Tovelin whatever organisation name the process carries.
    QString dataHome;
    const QString fromEnvironment = qEnvironmentVariable("XDG_DATA_HOME");
    if (!fromEnvironment.isEmpty() && QDir::isRelativePath(fromEnvironment) &&
        !QStandardPaths::isTestModeEnabled()) {
        // A relative path is invalid there and must be ignored; Qt would take
        // it relative to whatever folder the program was started in.
        const QString home = QDir::homePath();
        if (!home.isEmpty())
            dataHome = QDir(home).filePath(QStringLiteral(".local/share"));
    } else {
        dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    if (dataHome.isEmpty())
        return QString();
    return QDir(dataHome).filePath(QStringLiteral("Tovelin"));
}

QString Store::plansFolderHelp()
{
    return QStringLiteral("Your plans are kept in $XDG_DATA_HOME/Tovelin, by default "
                          "~/.local/share/Tovelin.");
}

std::optional<QString> Store::defaultFile()
{
    const QString folder = defaultFolder();
    if (folder.isEmpty())
        return std::nullopt;
    makePrivateFolder(folder);
    return QDir(folder).filePath(QStringLiteral("Tovelin.json"));
}

std::optional<QString> Store::moveAside(const QString& file, const QDateTime& now, PlanFiles& files)
{
    const QString stamp =
        QLocale::c().toString(now.toLocalTime(), QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QFileInfo info(file);
    const QDir folder = info.dir();
    const QString stem = info.completeBaseName() + QLatin1String(kMovedAsideMarker) + stamp;

    // A name can be taken between the look and the rename; the rename never
    // overwrites, so a lost race just moves on to the next number.
    constexpr int kMaxTries = 10000;
    for (int n = 1; n <= kMaxTries; ++n) {
        const QString name =
            n == 1 ? stem + QStringLiteral(".json") : stem + QStringLiteral("-%1.json").arg(n);
        const QString candidate = folder.filePath(name);
        if (files.exists(candidate))
            continue;
        if (files.rename(file, candidate))
            return candidate;
        if (!files.exists(candidate))
            return std::nullopt;
    }
    return std::nullopt;
}

bool Store::isMovedAsideName(const QString& file, const QString& fileName)
{
    return fileName.startsWith(QFileInfo(file).completeBaseName() +
                               QLatin1String(kMovedAsideMarker));
}

void Store::load()
{
    if (!file_)
        return;
    // Taken before reading: a file replaced meanwhile then counts as changed.
    stamp_ = FileStamp::of(*file_);
    if (!files_->exists(*file_))
        return;
    const auto bytes = files_->read(*file_);
    if (!bytes) {
        loadProblem_ = readProblem();
        savingBlocked_ = true;
        return;
    }
    PlanFile::Decoded decoded = PlanFile::decode(*bytes);
    if (decoded.ok()) {
        QList<Event> events = std::move(*decoded.events);
        for (Event& e : events)
            makeConsistent(e);
        events_ = std::move(events);
        return;
    }
    if (const auto moved = moveAside(*file_, QDateTime::currentDateTime(), *files_)) {
        loadProblem_ = decodeProblemMoved(QFileInfo(*moved).fileName());
    } else {
        loadProblem_ = decodeProblemUnmoved();
        savingBlocked_ = true;
    }
}

qsizetype Store::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < events_.size(); ++i) {
        if (events_.at(i).id == id)
            return i;
    }
    return -1;
}

void Store::setCurrentID(const std::optional<QUuid>& id)
{
    Notify notify(*this);
    currentID_ = id;
    saveSelection();
}

std::optional<Event> Store::current() const
{
    if (!currentID_)
        return std::nullopt;
    const qsizetype i = indexOf(*currentID_);
    if (i < 0)
        return std::nullopt;
    return events_.at(i);
}

void Store::setLoadProblem(const std::optional<QString>& problem)
{
    Notify notify(*this);
    loadProblem_ = problem;
}

void Store::change(const std::function<void(Event&)>& edit)
{
    if (!currentID_ || !edit)
        return;
    const qsizetype i = indexOf(*currentID_);
    if (i < 0)
        return;
    Notify notify(*this);
    QList<Event> next = events_;
    edit(next[i]);
    record(std::move(next));
}

void Store::record(QList<Event> next)
{
    if (sameEvents(next, events_))
        return;
    Notify notify(*this);
    pushStep(std::move(next));
    save();
}

void Store::amendLatest(const std::function<void(Event&)>& edit)
{
    if (past_.isEmpty()) {
        change(edit);
        return;
    }
    if (!currentID_ || !edit)
        return;
    const qsizetype i = indexOf(*currentID_);
    if (i < 0)
        return;
    QList<Event> next = events_;
    edit(next[i]);
    if (sameEvents(next, events_))
        return;
    Notify notify(*this);
    const QList<Event> before = past_.takeLast().restore(events_);
    past_.append(HistoryStep::between(before, next));
    future_.clear();
    events_ = std::move(next);
    save();
}

void Store::pushStep(QList<Event> next)
{
    past_.append(HistoryStep::between(events_, next));
    while (past_.size() > kHistoryLimit)
        past_.removeFirst();
    future_.clear();
    events_ = std::move(next);
}

void Store::undo()
{
    if (past_.isEmpty())
        return;
    Notify notify(*this);
    QList<Event> previous = past_.takeLast().restore(events_);
    future_.append(HistoryStep::between(events_, previous));
    const QList<Event> old = std::exchange(events_, std::move(previous));
    focusChange(old);
    save();
}

void Store::redo()
{
    if (future_.isEmpty())
        return;
    Notify notify(*this);
    QList<Event> following = future_.takeLast().restore(events_);
    past_.append(HistoryStep::between(events_, following));
    const QList<Event> old = std::exchange(events_, std::move(following));
    focusChange(old);
    save();
}

void Store::focusChange(const QList<Event>& old)
{
    QHash<QUuid, qsizetype> oldIndex;
    oldIndex.reserve(old.size());
    for (qsizetype i = 0; i < old.size(); ++i) {
        if (!oldIndex.contains(old.at(i).id))
            oldIndex.insert(old.at(i).id, i);
    }

    for (const Event& e : std::as_const(events_)) {
        const auto it = oldIndex.constFind(e.id);
        if (it == oldIndex.cend() || !(old.at(*it) == e)) {
            setCurrentID(e.id);
            break;
        }
    }
    keepSelectionValid();
}

void Store::keepSelectionValid()
{
    if (!currentID_ || indexOf(*currentID_) < 0)
        setCurrentID(events_.isEmpty() ? std::nullopt : std::optional<QUuid>(events_.first().id));
}

void Store::addEvent(const QString& name)
{
    Notify notify(*this);
    Event event;
    event.name = trimText(name);
    if (event.name.isEmpty())
        event.name = QStringLiteral("New event");
    addStartingTables(event);
    const QUuid id = event.id;
    QList<Event> next = events_;
    next.append(std::move(event));
    record(std::move(next));
    setCurrentID(id);
}

void Store::deleteEvent(const QUuid& id)
{
    Notify notify(*this);
    QList<Event> next;
    next.reserve(events_.size());
    for (const Event& e : std::as_const(events_)) {
        if (e.id != id)
            next.append(e);
    }
    record(std::move(next));
    if (currentID_ == id)
        setCurrentID(events_.isEmpty() ? std::nullopt : std::optional<QUuid>(events_.first().id));
}

void Store::rename(const QUuid& id, const QString& name)
{
    const QString trimmed = trimText(name);
    if (trimmed.isEmpty())
        return;
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    Notify notify(*this);
    QList<Event> next = events_;
    next[i].name = trimmed;
    record(std::move(next));
}

void Store::loadDemo()
{
    Notify notify(*this);
    const QString sampleName = QString::fromUtf8(Demo::kName);
    for (const Event& e : std::as_const(events_)) {
        if (sameText(e.name, sampleName)) {
            setCurrentID(e.id);
            return;
        }
    }
    Event sample = Demo::event();
    const QUuid id = sample.id;
    QList<Event> next = events_;
    next.append(std::move(sample));
    record(std::move(next));
    setCurrentID(id);
}

QUuid Store::importEvent(const Event& event)
{
    Notify notify(*this);
    Event added = imported(event, events_);
    const QUuid id = added.id;
    QList<Event> next = events_;
    next.append(std::move(added));
    record(std::move(next));
    setCurrentID(id);
    return id;
}

bool Store::save()
{
    if (!file_ || savingBlocked_ || stopped_)
        return false;
    // A folder that went away is made again, but only after the user was
    // told once: deleting it may have been meant for the app's data.
    if (saveFailure_ && saveFailure_->problem == WriteOutcome::Problem::folderMissing)
        QDir().mkpath(saveFailure_->folder);
    if (lock_) {
        if (auto refused = claimFile()) {
            setSaveFailure(std::move(refused));
            return false;
        }
    }
    if (!background_) {
        WriteOutcome outcome = writeFile(events_, clock_());
        setSaveFailure(outcome.ok() ? std::nullopt : std::optional(std::move(outcome)));
        return !saveFailure_;
    }
    bool post = false;
    {
        const std::lock_guard lock(background_->mutex);
        post = !background_->waiting;
        background_->waiting.emplace(events_, clock_());
    }
    if (post) {
        background_->writer.post([this] {
            std::pair<QList<Event>, QDateTime> plans;
            {
                const std::lock_guard lock(background_->mutex);
                plans = std::move(*background_->waiting);
                background_->waiting.reset();
            }
            WriteOutcome outcome = writeFile(plans.first, plans.second);
            {
                const std::lock_guard lock(background_->mutex);
                background_->done.append(std::move(outcome));
            }
            // The old plans are let go here rather than on the window's
            // thread, where the last reference may otherwise drop.
            plans = {};
            QMetaObject::invokeMethod(this, &Store::takeInWrites, Qt::QueuedConnection);
        });
    }
    return true;
}

WriteOutcome Store::writeFile(const QList<Event>& events, const QDateTime& now)
{
    keepDailyCopy(now);
    const auto bytes = PlanFile::encode(events);
    WriteOutcome outcome = bytes ? files_->writeAtomically(*file_, *bytes)
                                 : WriteOutcome{WriteOutcome::Problem::notEncodable,
                                                QFileInfo(*file_).absolutePath(), 0};
    if (outcome.ok())
        stamp_ = FileStamp::of(*file_);
    return outcome;
}

void Store::saveInBackground()
{
    if (!background_)
        background_ = std::make_unique<Background>();
}

void Store::finishWrites()
{
    if (!background_)
        return;
    background_->writer.finish();
    takeInWrites();
}

bool Store::writing() const
{
    return background_ && background_->writer.busy();
}

void Store::takeInWrites()
{
    if (!background_)
        return;
    QList<WriteOutcome> done;
    {
        const std::lock_guard lock(background_->mutex);
        done.swap(background_->done);
    }
    for (WriteOutcome& outcome : done)
        setSaveFailure(outcome.ok() ? std::nullopt : std::optional(std::move(outcome)));
}

void Store::keepDailyCopy(const QDateTime& now)
{
    const QDate today = now.toLocalTime().date();
    if (copiedOn_ == today)
        return;
    // Only a file this store read or wrote itself is copied: never one it
    // moved aside, never one someone else wrote meanwhile. When the first
    // save of the day finds no such file, the day has no copy: a later save
    // would only copy what this run wrote today.
    if (!stamp_.exists || FileStamp::of(*file_) != stamp_) {
        copiedOn_ = today;
        return;
    }
    // A copy that could not be written is tried again with the next save.
    // A folder that cannot hold one is said once, not at every save.
    std::optional<QString> unusable;
    if (!PlanCopies::folderUsable(*file_))
        unusable = PlanCopies::folderOf(*file_);
    else if (PlanCopies::keepDaily(*file_, now, *files_))
        copiedOn_ = today;
    if (unusable != unusableCopies_) {
        unusableCopies_ = std::move(unusable);
        Q_EMIT copiesFolderChanged();
    }
}

void Store::restoreCopy(QList<Event> events)
{
    Notify notify(*this);
    for (Event& e : events)
        makeConsistent(e);
    if (sameEvents(events, events_))
        return;
    // The plans being replaced may not be in any copy yet (today's edits).
    if (file_ && !savingBlocked_ && !stopped_ && !events_.isEmpty()) {
        const auto keep = [this, plans = events_, now = clock_()] {
            if (const auto bytes = PlanFile::encode(plans))
                PlanCopies::keepBeforeRestore(*file_, now, *bytes, *files_);
        };
        // Handed to the writer ahead of the save of the restored plans.
        if (background_)
            background_->writer.post(keep);
        else
            keep();
    }
    record(std::move(events));
    keepSelectionValid();
}

void Store::setSaveFailure(std::optional<WriteOutcome> failure)
{
    const bool news = failure != saveFailure_;
    saveFailure_ = std::move(failure);
    if (news)
        Q_EMIT saveFailureChanged();
}

void Store::setLock(std::shared_ptr<PlansLock> lock, bool remakeFolder)
{
    lock_ = std::move(lock);
    remakeFolder_ = remakeFolder;
}

PlansLock::State Store::takeLock()
{
    PlansLock::State state = lock_->ensure();
    const QString folder = QFileInfo(lock_->path()).absolutePath();
    if (state == PlansLock::State::unavailable && remakeFolder_ && !QFileInfo::exists(folder)) {
        makePrivateFolder(folder);
        state = lock_->ensure();
    }
    return state;
}

std::optional<WriteOutcome> Store::claimFile()
{
    const QString folder = QFileInfo(lock_->path()).absolutePath();
    const PlansLock::State state = takeLock();
    switch (state) {
    case PlansLock::State::held:
        return std::nullopt;
    case PlansLock::State::retaken: {
        // Someone may have written while the lock was not ours. A file that
        // is gone lost nothing; one that changed is theirs. Our own writes
        // handed over before must not count as theirs.
        finishWrites();
        const FileStamp now = FileStamp::of(*file_);
        if (!now.exists || now == stamp_)
            return std::nullopt;
        return stopSaving();
    }
    case PlansLock::State::heldElsewhere:
        return WriteOutcome{WriteOutcome::Problem::lockedElsewhere, folder, 0};
    case PlansLock::State::unavailable:
        break;
    }
    if (!QFileInfo::exists(folder))
        return WriteOutcome{WriteOutcome::Problem::folderMissing, folder, 0};
    return WriteOutcome::fromErrno(lock_->error() ? lock_->error() : EIO, folder);
}

WriteOutcome Store::stopSaving()
{
    stopped_ = true;
    return WriteOutcome{WriteOutcome::Problem::changedElsewhere, QFileInfo(*file_).absolutePath(),
                        0};
}

void Store::holdLock()
{
    if (!lock_ || !file_ || savingBlocked_ || stopped_)
        return;
    const PlansLock::State state = takeLock();
    if (state != PlansLock::State::retaken)
        return;
    finishWrites();
    const FileStamp now = FileStamp::of(*file_);
    if (!now.exists || now == stamp_) {
        // The lock is back: what could not be saved is tried again now.
        if (hasUnsavedChanges())
            save();
        return;
    }
    // Another program wrote while the lock was not ours.
    if (hasUnsavedChanges())
        setSaveFailure(stopSaving());
    else
        takeInFile();
}

void Store::takeInFile()
{
    Notify notify(*this);
    const FileStamp now = FileStamp::of(*file_);
    const auto bytes = files_->read(*file_);
    PlanFile::Decoded decoded = bytes ? PlanFile::decode(*bytes) : PlanFile::Decoded{};
    if (!bytes || !decoded.ok()) {
        // Not ours to repair or overwrite.
        setSaveFailure(stopSaving());
        return;
    }
    QList<Event> next = std::move(*decoded.events);
    for (Event& e : next)
        makeConsistent(e);
    stamp_ = now;
    if (sameEvents(next, events_))
        return;
    // One step like any other, so the screens show it and undo can go back;
    // what is on the disk already needs no save.
    pushStep(std::move(next));
    keepSelectionValid();
}

void Store::saveSelection()
{
    if (!defaults_)
        return;
    defaults_->setText(kSelectionKey,
                       currentID_ ? std::optional<QString>(idText(*currentID_)) : std::nullopt);
}

} // namespace tovelin
