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

/// `incoming` made ready to be appended to `plans`: every event, guest,
/// table and venue-item id of it that is already in use anywhere in `plans`
/// gets a fresh id; pairs (`apart`, `together`) and seats (`tableID`) follow
/// the guests and tables they name, and the name gets " (imported)" when
/// anything was renumbered. Ids not in use, and everything else, stay as
/// they are. `plans` itself is never touched.
Event imported(Event incoming, const QList<Event>& plans);

} // namespace tovelin
