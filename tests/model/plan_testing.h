#pragma once

// Helpers shared by the plans-file tests.

#include "model/records.h"

namespace tovelin::plan_testing {

/// The events with every record's own id blanked: ids missing from a file
/// are made up fresh on each read, so tests compare everything but those.
/// References (a guest's tableID) stay in.
inline QList<Event> withoutOwnIds(QList<Event> events)
{
    for (Event& e : events) {
        e.id = QUuid();
        for (Guest& g : e.guests)
            g.id = QUuid();
        for (SeatTable& t : e.tables)
            t.id = QUuid();
        for (VenueItem& i : e.items)
            i.id = QUuid();
        for (Apart& p : e.apart)
            p = Apart{QUuid(), QUuid()};
        for (Apart& p : e.together)
            p = Apart{QUuid(), QUuid()};
    }
    return events;
}

} // namespace tovelin::plan_testing
