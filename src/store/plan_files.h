#pragma once

// The file operations the store needs, behind an interface so that tests can
// make one of them fail (CI runs as root, where permissions stop nothing).

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovelin {

class PlanFiles
{
public:
    virtual ~PlanFiles() = default;
    virtual bool exists(const QString& path) const;
    /// The whole file, or nullopt when it cannot be read (a folder in its
    /// place, no permission, an input error).
    virtual std::optional<QByteArray> read(const QString& path) const;
    /// Renames within one folder; never overwrites.
    virtual bool rename(const QString& from, const QString& to);
    /// Replaces the file's content atomically and makes it durable: after a
    /// crash or power cut the file holds either the old or the new bytes.
    virtual bool writeAtomically(const QString& path, const QByteArray& bytes);
};

} // namespace tovelin
