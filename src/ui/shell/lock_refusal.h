#pragma once

// Said when the plans are locked by an app that does not answer: there may
// be one open that cannot be reached (another computer, another display),
// or the lock may be left over from one that could not let go. The user is
// told which file locks the plans and may open them anyway, knowing what
// that risks.

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace tovelin {

class LockRefusal final
{
public:
    /// "Tovelin is already open."
    static QString message();
    /// Names the lock file and what opening anyway risks.
    static QString details(const QString& lockFile);
    /// The question, with "Open anyway" (object name "openAnyway") and
    /// "Quit" (object name "quit", the default).
    static std::unique_ptr<QMessageBox> box(const QString& lockFile, QWidget* parent = nullptr);
    /// Asks; true when the user chose to open anyway.
    static bool openAnyway(const QString& lockFile);
};

} // namespace tovelin
