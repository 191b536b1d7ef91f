#pragma once

// Small helpers the guest panel and the guest editor share.

#include "model/records.h"

#include <QString>
#include <QUuid>

#include <utility>

namespace tovelin {

/// The guest with the id, or null when the event has none (any more).
inline const Guest* findGuest(const Event& e, const QUuid& id)
{
    for (const Guest& g : e.guests) {
        if (g.id == id)
            return &g;
    }
    return nullptr;
}

/// The same guest, to change. The guest list is shared with the plans
/// before the edit (and every undo step); it is copied only when the guest
/// is there to change, never by the search, which a loop over the
/// non-const list would do on its first step.
inline Guest* findGuest(Event& e, const QUuid& id)
{
    const Guest* found = findGuest(std::as_const(e), id);
    if (!found)
        return nullptr;
    return &e.guests[found - e.guests.constData()];
}

/// A guest's or table's name as a menu item's text.
inline QString menuText(QString s)
{
    // A single ampersand would turn the next letter into a shortcut.
    return s.replace(u'&', QStringLiteral("&&"));
}

} // namespace tovelin
