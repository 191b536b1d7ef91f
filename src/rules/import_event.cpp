#include "rules/import_event.h"

#include <QHash>
#include <QSet>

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

// One clash-free replacement per id, remembered so that every reference to
// the old id reaches the same new one.
class Renumbering
{
public:
    explicit Renumbering(QSet<QUuid> taken) : taken_(std::move(taken)) {}

    void renew(QUuid& id, QHash<QUuid, QUuid>& map)
    {
        if (!taken_.contains(id))
            return;
        QUuid fresh;
        do {
            fresh = newId();
        } while (taken_.contains(fresh));
        taken_.insert(fresh);
        map.insert(id, fresh);
        id = fresh;
        clashed_ = true;
    }

    bool clashed() const { return clashed_; }

private:
    QSet<QUuid> taken_;
    bool clashed_ = false;
};

void follow(QUuid& id, const QHash<QUuid, QUuid>& map)
{
    if (const auto it = map.constFind(id); it != map.cend())
        id = *it;
}

} // namespace

Event imported(Event incoming, const QList<Event>& plans)
{
    const QSet<QUuid> taken = idsInUse(plans);
    if (taken.isEmpty())
        return incoming;
    Renumbering renumbering(taken);
    QHash<QUuid, QUuid> events, guests, tables, items;

    renumbering.renew(incoming.id, events);
    for (Guest& g : incoming.guests)
        renumbering.renew(g.id, guests);
    for (SeatTable& t : incoming.tables)
        renumbering.renew(t.id, tables);
    for (VenueItem& v : incoming.items)
        renumbering.renew(v.id, items);
    if (!renumbering.clashed())
        return incoming;

    if (!tables.isEmpty()) {
        for (Guest& g : incoming.guests) {
            if (g.tableID)
                follow(*g.tableID, tables);
        }
    }
    if (!guests.isEmpty()) {
        for (QList<Apart>* pairs : {&incoming.apart, &incoming.together}) {
            for (Apart& p : *pairs) {
                follow(p.a, guests);
                follow(p.b, guests);
            }
        }
    }
    incoming.name += QLatin1String(kImportedSuffix);
    return incoming;
}

} // namespace tovelin
