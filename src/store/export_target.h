#pragma once

// The one rule for where an export may write, whichever door it leaves by:
// the window's exports and printing to a file, Export Event, and
// tovelin-cli export. None may take the place of the plans file or of what
// the program keeps beside it, however the path is spelled (through a link,
// "dir/../", a second hard link): a CSV over the lock would let a second
// writer in, one over a save's temporary file or unreadable plans moved
// aside would lose plans.

#include <QString>

namespace tovelin {

/// Whether an export may write to a path, and if not, why.
struct ExportVerdict
{
    enum class Refusal {
        none,
        /// The plans file itself.
        plansFile,
        /// The lock beside it (`PlansLock::lockPath`).
        plansLock,
        /// A temporary file of a save of the plans.
        saveTemporary,
        /// Unreadable plans that loading moved aside (`Store::moveAside`).
        movedAside,
        /// A copy kept in the copies folder (`PlanCopies`).
        planCopy,
        /// Something other than a regular file under a name the export
        /// proposed itself (`checkProposedTarget`).
        notARegularFile,
    };

    Refusal refusal = Refusal::none;
    /// What the path is, with the path, in plain English for the
    /// companion's messages ("the plans file /home/a/Tovelin.json"); the
    /// window says it in its own words. Empty when allowed.
    QString reason;

    bool allowed() const { return refusal == Refusal::none; }
};

/// Where an export to `target` would write, judged against the plans at
/// `plansFile`. Anything is allowed when there is no plans file; an empty
/// target is left to the writer, which refuses it.
ExportVerdict checkExportTarget(const QString& target, const QString& plansFile);

/// Whether an export may take `path`, a name it proposed itself in a folder
/// the user chose. Only nothing or a regular file may be there, which the
/// export replaces with a new file of its own. A pipe, a device, a socket, a
/// folder or a link under a name nobody typed was put there by someone else
/// (in a shared folder, to read what the export writes) and is refused;
/// named by the user, such a path stays the user's choice.
ExportVerdict checkProposedTarget(const QString& path);

} // namespace tovelin
