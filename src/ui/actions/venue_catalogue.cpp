/*
 * Builds the plan menu's venue items once: each kind from venueItemKinds(), in that order, paired
 * with a translated label from venueLabel.
 */
#include "ui/actions/venue_catalogue.h"

#include <QCoreApplication>

namespace tovelin {

namespace {

// Kinds not listed here keep their raw kind string as the label, untranslated.
QString venueLabel(const QString& kind)
{
    if (kind == u"dance")
        return QCoreApplication::translate("PlanActions", "Dance floor");
    if (kind == u"stage")
        return QCoreApplication::translate("PlanActions", "Stage");
    if (kind == u"bar")
        return QCoreApplication::translate("PlanActions", "Bar");
    if (kind == u"buffet")
        return QCoreApplication::translate("PlanActions", "Buffet");
    if (kind == u"dj")
        return QCoreApplication::translate("PlanActions", "DJ");
    if (kind == u"cake")
        return QCoreApplication::translate("PlanActions", "Cake");
    if (kind == u"gifts")
        return QCoreApplication::translate("PlanActions", "Gift table");
    if (kind == u"photo")
        return QCoreApplication::translate("PlanActions", "Photo booth");
    if (kind == u"entrance")
        return QCoreApplication::translate("PlanActions", "Entrance");
    if (kind == u"aisle")
        return QCoreApplication::translate("PlanActions", "Aisle");
    return kind;
}

} // namespace

const QList<VenueKind>& venueCatalogue()
{
    // A static local is filled once, on the first call. The labels are translated with whatever
    // translator is installed at that moment, and later calls return the same list.
    static const QList<VenueKind> catalogue = [] {
        QList<VenueKind> kinds;
        for (const VenueItemKind& item : venueItemKinds())
            kinds.append({item, venueLabel(item.kind)});
        return kinds;
    }();
    return catalogue;
}

} // namespace tovelin
