#pragma once

// One writer per plans file. Every writer saves its whole list of events, so
// two writers on one file would silently undo each other's edits. The app
// holds this lock for its whole run and each editing tovelin-cli command
// while it runs; reading never needs it.
//
// The lock is a QLockFile beside the real plans file (links resolved), which
// holds an flock on it while taken. A lock whose holder cannot be shown to be
// alive is taken over: one that nobody holds an flock on and whose holder is
// not a running process of this machine, once it is a few seconds old (a
// holder writes its details within moments of making the file).

#include <QLockFile>
#include <QString>

#include <sys/types.h>

#include <memory>
#include <vector>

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

    /// What `ensure` found.
    enum class State {
        /// Held all along since the last look.
        held,
        /// Held again after a time without it (never taken, or its file went
        /// away): whoever writes must first check that the plans file is
        /// still as it left it.
        retaken,
        /// Someone else holds it.
        heldElsewhere,
        /// No lock file can be made there (a missing or read-only folder, a
        /// full disk); `error` says why.
        unavailable,
    };

    /// The executable name of the companion, by which its locks are told
    /// apart from the app's.
    static constexpr const char* kCompanionName = "tovelin-cli";
    /// How old a lock whose holder cannot be shown alive must be before it
    /// counts as left behind. A holder that keeps the lock refreshes its file
    /// much more often (`ensure`), so only a gone holder's file gets this old.
    static constexpr qint64 kStaleAfterMs = 10000;
    /// How often a held lock's file is touched to show that its holder lives,
    /// for other machines on a shared drive, which cannot ask our process.
    static constexpr qint64 kRefreshAfterMs = 2000;

    explicit PlansLock(const QString& plansFile);
    ~PlansLock();
    PlansLock(const PlansLock&) = delete;
    PlansLock& operator=(const PlansLock&) = delete;

    /// The plans file with every symbolic link on its way resolved, so that
    /// every path to one file names one lock (and one running app).
    static QString resolvedPath(const QString& plansFile);
    /// "{resolved plans file}.lock", beside the real plans file.
    static QString lockPath(const QString& plansFile);
    /// The lock file this lock uses.
    const QString& path() const { return path_; }

    /// Takes the lock, waiting up to `waitMs` for its holder to let go. A lock
    /// left behind (see above) is taken over at once.
    bool tryLock(int waitMs = 0);
    bool isLocked() const { return lock_->isLocked(); }
    /// Whether the lock is taken and its file on the disk is still the one
    /// this lock made.
    bool isStillOurs() const;

    /// Whether the last tryLock failed because someone else holds the lock
    /// (rather than because no lock file can be made there, as in a folder
    /// that is missing or read-only, where no save can happen either).
    bool heldElsewhere() const { return lock_->error() == QLockFile::LockFailedError; }
    /// errno of the last failure to make the lock file; 0 when unknown.
    int error() const { return error_; }
    /// Who holds the lock, read from the lock file.
    Holder holder() const;

    /// Makes sure the lock is held: takes it when it was never taken, or
    /// again when its file went away or was replaced. A held lock's file is
    /// touched when it is older than `kRefreshAfterMs`; call this regularly
    /// while holding the lock for long.
    State ensure();

    /// Takes the lock whoever holds it, removing their lock file: for a
    /// user who was told that a holder could not be reached and chose to go
    /// on anyway.
    bool takeOver();

private:
    bool tryLockOnce();
    void refresh();
    void remember();
    void retire();

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    /// Locks whose file was lost: never let go, since letting go deletes
    /// whatever file is at the path by then, perhaps another holder's.
    std::vector<std::unique_ptr<QLockFile>> retired_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    int error_ = 0;
};

} // namespace tovelin
