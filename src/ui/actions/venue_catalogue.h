#pragma once

// The venue items the plan toolbar's menu offers: each kind of the rules
// with the label the user sees.

#include "rules/floor_edits.h"

#include <QList>
#include <QString>

namespace tovelin {

struct VenueKind
{
    VenueItemKind item;
    QString label;
};

/// Dance floor, stage, bar and the rest, in menu order.
const QList<VenueKind>& venueCatalogue();

} // namespace tovelin
