#pragma once

// The file operations the store needs, behind an interface so that tests can
// make one of them fail (CI runs as root, where permissions stop nothing).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovelin {

/// What became of one attempt to write the plans file.
struct WriteOutcome
{
    enum class Problem {
        none,
        noSpace,
        noPermission,
        /// The plans file's folder is gone; the next attempt creates it again.
        folderMissing,
        /// The file would be larger than a reader accepts.
        tooLarge,
        /// The plans could not be put into the file's format.
        notEncodable,
        /// Anything else the system reported; `systemError` says what.
        failed,
        /// Another program holds the plans lock.
        lockedElsewhere,
        /// The plans file was changed by another program while this one did
        /// not hold the lock; it is left as it is.
        changedElsewhere,
    };

    Problem problem = Problem::none;
    /// The folder that could not be written to, for the words of the reason.
    QString folder;
    /// errno of a `failed` write.
    int systemError = 0;

    bool ok() const { return problem == Problem::none; }
    /// Why the write failed, in words for the user, without a full stop:
    /// "no space left on the disk". Empty for a good write.
    QString reason() const;

    static WriteOutcome success() { return {}; }
    /// The outcome for a system error number while writing into `folder`.
    static WriteOutcome fromErrno(int error, const QString& folder);

    friend bool operator==(const WriteOutcome&, const WriteOutcome&) = default;
};

/// What a write puts in place, which decides how it treats a link under
/// the name and which permissions a new file gets.
enum class WriteTarget {
    /// The plans file. A link under its name is the user's own set-up (the
    /// plans kept in a synced folder, say): the file it leads to is
    /// replaced, in that file's folder. A new file is readable by the user
    /// alone, whatever the umask: it holds phone numbers and allergies.
    plansFile,
    /// A file the user exports. A link under the chosen name is replaced
    /// itself, in its own folder, and never written through: in a shared
    /// folder someone else may have planted it to lead to one of the
    /// user's own files. A new file gets the usual permissions (umask).
    exportedFile,
};

class PlanFiles
{
public:
    /// Far beyond any real plan; reading a larger file whole could exhaust
    /// memory, so it is refused, and so nothing larger is ever written.
    static constexpr qint64 kDefaultSizeLimit = qint64(1) << 30;

    virtual ~PlanFiles() = default;
    virtual bool exists(const QString& path) const;
    /// The whole file, or nullopt when it cannot be read (a folder in its
    /// place, no permission, an input error, larger than the size limit).
    virtual std::optional<QByteArray> read(const QString& path) const;
    /// Renames within one folder; never overwrites.
    virtual bool rename(const QString& from, const QString& to);
    /// Replaces the plans file's content atomically and makes it durable:
    /// after a crash or power cut the file holds either the old or the new
    /// bytes. Content over the size limit is refused and the old file stays.
    /// An existing file keeps its permissions.
    virtual WriteOutcome writeAtomically(const QString& path, const QByteArray& bytes);
    /// The same atomic write for either kind of file; see `WriteTarget`.
    WriteOutcome write(const QString& path, const QByteArray& bytes, WriteTarget target);

    /// The largest file read or written, in bytes.
    qint64 sizeLimit() const { return sizeLimit_; }
    /// Tests lower it to try the refusal without gigabytes of plans.
    void setSizeLimit(qint64 bytes) { sizeLimit_ = bytes; }

    /// The temporary files that writes of `target` at `path` left behind
    /// when their process died in the middle: hidden files beside it with
    /// our own marker in the name (".{name}.tovelin-save-XXXXXX", or
    /// ".tovelin-save-XXXXXX" for names too long for that), ours alone,
    /// that no running write holds. Nothing a person could have named, so
    /// a backup such as "Tovelin.json.backup" is never among them.
    static QStringList leftovers(const QString& path, WriteTarget target = WriteTarget::plansFile);
    /// Deletes those leftovers. A running write holds a lock on its
    /// temporary file, so this is safe beside other processes' writes.
    static void removeLeftovers(const QString& path, WriteTarget target = WriteTarget::plansFile);
    /// Whether `fileName` is a name the temporary file of a write of the
    /// file named `destinationName`, in the same folder, may take.
    static bool isTemporaryName(const QString& fileName, const QString& destinationName);

protected:
    /// One write(2) of the atomic write: the seam where tests make the disk
    /// run full or fail. Returns the bytes written, or -1 with errno set.
    virtual qint64 writeSome(int fd, const char* data, qint64 size);
    /// Whether to try a temporary file without a name first; tests turn it
    /// off to try the named files of folders that have none.
    virtual bool unnamedTemporaryFiles() const { return true; }

private:
    qint64 sizeLimit_ = kDefaultSizeLimit;
};

} // namespace tovelin
