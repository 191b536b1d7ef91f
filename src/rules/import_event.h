#pragma once

// An event from another plans file joining these plans. Records are found
// by id everywhere (the selection, the undo history's focus, pairs and
// seats), so an id already in use would make two records one: such ids are
// replaced by fresh ones, and the references to them follow.

#include "model/records.h"

#include <QList>

namespace tovelin {

/// What `imported` adds to an event's name when any of its ids was in use.
inline constexpr char kImportedSuffix[] = " (imported)";
/// What it adds instead when an event of the plans has that name already
/// ("%1" is 2, 3, ...).
inline constexpr char kImportedNumberedSuffix[] = " (imported %1)";

/// `incoming` made ready to be appended to `plans`: every event, guest,
/// table and venue-item id of it that is already in use anywhere in `plans`
/// gets a fresh id; pairs (`apart`, `together`) and seats (`tableID`) follow
/// the guests and tables they name, and the name gets " (imported)" (or
/// " (imported 2)" and so on, when that name is taken) when anything was
/// renumbered. An id that the file itself repeats is renewed on every
/// record after the first, which keeps the references, so every record has
/// an id of its own. The event's, guests' and tables' names are cleaned as
/// any name from a file (`cleanImportedName`). Ids not in use, and
/// everything else, stay as they are. `plans` itself is never touched.
Event imported(Event incoming, const QList<Event>& plans);

} // namespace tovelin
