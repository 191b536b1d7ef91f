#pragma once

// One writer per plans file. Every writer saves its whole list of events, so
// two writers on one file would silently undo each other's edits. The app
// holds this lock for its whole run and each editing tovelin-cli command
// while it runs; reading never needs it.

#include <QLockFile>
#include <QString>

#include <memory>

namespace tovelin {

class PlansLock
{
public:
    enum class Holder {
        /// Nobody holds it, or the lock file could not be made at all.
        nobody,
        /// The app (or anything else that is not the companion).
        app,
        /// A tovelin-cli command.
        companion,
    };

    /// The executable name of the companion, by which its locks are told
    /// apart from the app's.
    static constexpr const char* kCompanionName = "tovelin-cli";

    explicit PlansLock(const QString& plansFile);
    PlansLock(const PlansLock&) = delete;
    PlansLock& operator=(const PlansLock&) = delete;

    /// "{plans file}.lock", beside the plans file.
    static QString lockPath(const QString& plansFile);

    /// Takes the lock, waiting up to `waitMs` for its holder to let go. A lock
    /// left behind by a process that is gone is taken over at once.
    bool tryLock(int waitMs = 0);
    bool isLocked() const { return lock_->isLocked(); }

    /// Whether the last tryLock failed because someone else holds the lock
    /// (rather than because no lock file can be made there, as in a folder
    /// that is missing or read-only, where no save can happen either).
    bool heldElsewhere() const { return lock_->error() == QLockFile::LockFailedError; }
    /// Who holds the lock, read from the lock file.
    Holder holder() const;

    /// Takes the lock again when its file went away while held, as when the
    /// whole plans folder was deleted and then made again by a save. True
    /// when the lock is held, on the disk, afterwards.
    bool renew();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace tovelin
