#pragma once

// Small helpers the guest panel and the guest editor share.

#include "model/records.h"

#include <QString>
#include <QUuid>

namespace tovelin {

/// The guest with the id, or null when the event has none (any more).
inline Guest* findGuest(Event& e, const QUuid& id)
{
    for (Guest& g : e.guests) {
        if (g.id == id)
            return &g;
    }
    return nullptr;
}

inline const Guest* findGuest(const Event& e, const QUuid& id)
{
    for (const Guest& g : e.guests) {
        if (g.id == id)
            return &g;
    }
    return nullptr;
}

/// A guest's or table's name as a menu item's text.
inline QString menuText(QString s)
{
    // A single ampersand would turn the next letter into a shortcut.
    return s.replace(u'&', QStringLiteral("&&"));
}

} // namespace tovelin
