#include "rules/import_event.h"

#include "model/text.h"
#include "rules/seating.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace tovelin {

namespace {

QSet<QUuid> idsInUse(const QList<Event>& plans)
{
    QSet<QUuid> ids;
    for (const Event& e : plans) {
        ids.insert(e.id);
        for (const Guest& g : e.guests)
            ids.insert(g.id);
        for (const SeatTable& t : e.tables)
            ids.insert(t.id);
        for (const VenueItem& v : e.items)
            ids.insert(v.id);
    }
    return ids;
}

// One fresh id for every id in use, in the plans or earlier in the incoming
// event itself, remembered so that every reference to an id renewed for a
// clash with the plans reaches the same new one. An id repeated inside the
// file keeps pointing at its first holder: the later ones are new records.
class Renumbering
{
public:
    explicit Renumbering(QSet<QUuid> taken) : taken_(std::move(taken)) {}

    void renew(QUuid& id, QHash<QUuid, QUuid>& map, QSet<QUuid>& kept)
    {
        const bool inPlans = !seen_.contains(id) && taken_.contains(id);
        if (!taken_.contains(id)) {
            taken_.insert(id);
            seen_.insert(id);
            kept.insert(id);
            return;
        }
        QUuid fresh;
        do {
            fresh = newId();
        } while (taken_.contains(fresh));
        taken_.insert(fresh);
        if (inPlans) {
            seen_.insert(id);
            map.insert(id, fresh);
            clashed_ = true;
        } else if (!map.contains(id) && !kept.contains(id)) {
            // The first holder of this kind came after a record of another
            // kind with the same id: references of this kind lead to it.
            map.insert(id, fresh);
        } else {
            repeated_ = true;
        }
        id = fresh;
    }

    /// Whether an id was in use in the plans.
    bool clashed() const { return clashed_; }
    /// Whether a record repeated an id of another record of its kind.
    bool repeated() const { return repeated_; }

private:
    QSet<QUuid> taken_;
    /// Ids met in the incoming event so far.
    QSet<QUuid> seen_;
    bool clashed_ = false;
    bool repeated_ = false;
};

void follow(QUuid& id, const QHash<QUuid, QUuid>& map)
{
    if (const auto it = map.constFind(id); it != map.cend())
        id = *it;
}

// "{name} (imported)", or with 2, 3, ... when an event of these plans has
// that name already: the same file imported twice gives two names.
QString importedName(const QString& name, const QList<Event>& plans)
{
    const auto taken = [&](const QString& candidate) {
        return std::any_of(plans.cbegin(), plans.cend(),
                           [&](const Event& e) { return sameText(e.name, candidate); });
    };
    QString candidate = name + QLatin1String(kImportedSuffix);
    for (int n = 2; taken(candidate); ++n)
        candidate = name + QString::fromLatin1(kImportedNumberedSuffix).arg(n);
    return candidate;
}

} // namespace

Event imported(Event incoming, const QList<Event>& plans)
{
    // Names come from a file someone else may have written.
    incoming.name = cleanImportedName(incoming.name);
    for (Guest& g : incoming.guests)
        g.name = cleanImportedName(g.name);
    for (SeatTable& t : incoming.tables)
        t.name = cleanImportedName(t.name);

    Renumbering renumbering(idsInUse(plans));
    QHash<QUuid, QUuid> events, guests, tables, items;
    QSet<QUuid> keptEvent, keptGuests, keptTables, keptItems;

    renumbering.renew(incoming.id, events, keptEvent);
    for (Guest& g : incoming.guests)
        renumbering.renew(g.id, guests, keptGuests);
    for (SeatTable& t : incoming.tables)
        renumbering.renew(t.id, tables, keptTables);
    for (VenueItem& v : incoming.items)
        renumbering.renew(v.id, items, keptItems);

    if (!tables.isEmpty()) {
        for (Guest& g : incoming.guests) {
            if (g.tableID)
                follow(*g.tableID, tables);
        }
    }
    if (!guests.isEmpty()) {
        for (QList<Apart>* pairs :
             {&incoming.apart, &incoming.together, &incoming.nextTo, &incoming.ratherApart}) {
            for (Apart& p : *pairs) {
                follow(p.a, guests);
                follow(p.b, guests);
            }
        }
    }
    // A repeated guest may sit on the seat of the one it repeats.
    if (renumbering.repeated())
        makeConsistent(incoming);
    if (renumbering.clashed())
        incoming.name = importedName(incoming.name, plans);
    return incoming;
}

} // namespace tovelin
