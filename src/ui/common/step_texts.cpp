/*
 * Names a step by comparing two snapshots of an event. compare matches tables, venue items and
 * guests by id and sorts them into added, removed and changed. StepChanges then splits the changed
 * guests into reseated or edited, and the changed tables and items into moved or edited. stepName
 * and stepResult read those lists in a fixed order and return the first case that fits.
 * changeAnnounced, undoAnnounced and redoAnnounced take the store's current event before and after
 * the store call, and compare the two only when both are the same event.
 */
#include "ui/common/step_texts.h"

#include "store/store.h"
#include "ui/common/announce.h"

#include <QCoreApplication>
#include <QHash>

#include <utility>

namespace tovelin {

namespace {

// Exists only to give tr() the "StepTexts" context, the same one the QT_TRANSLATE_NOOP marks below
// use.
class StepTexts
{
    Q_DECLARE_TR_FUNCTIONS(StepTexts)
};

// The pointers go into `list`, so the map is good only while the list lives; when two records
// share an id, the later one replaces the earlier.
template <class T> QHash<QUuid, const T*> byId(const QList<T>& list)
{
    QHash<QUuid, const T*> out;
    out.reserve(list.size());
    for (const T& x : list)
        out.insert(x.id, &x);
    return out;
}

/// What differs between two lists of records with ids: added and removed
/// (as in the list that has them) and changed (as after).
template <class T> struct Changes
{
    QList<const T*> added;
    QList<const T*> removed;
    QList<std::pair<const T*, const T*>> changed;
};

// The order follows the lists: added and changed come in after's order, removed in before's.
// Example: before {A, B} and after {B', C} give added C, removed A, and changed (B, B') only if B
// != B'.
template <class T> Changes<T> compare(const QList<T>& before, const QList<T>& after)
{
    Changes<T> c;
    const QHash<QUuid, const T*> old = byId(before);
    const QHash<QUuid, const T*> now = byId(after);
    for (const T& x : after) {
        const T* was = old.value(x.id);
        if (!was)
            c.added.append(&x);
        else if (!(*was == x))
            c.changed.append(std::make_pair(was, &x));
    }
    for (const T& x : before) {
        if (!now.contains(x.id))
            c.removed.append(&x);
    }
    return c;
}

// The optional table and seat compare equal when both are empty, so an unseated guest who stays
// unseated does not count as moved.
bool sameSeat(const Guest& a, const Guest& b)
{
    return a.tableID == b.tableID && a.seat == b.seat;
}

// Equal once a's position is replaced by b's, which means the records differ only in x or y. It is
// used on changed pairs, so true means moved.
bool sameButPlace(const SeatTable& a, const SeatTable& b)
{
    SeatTable moved = a;
    moved.x = b.x;
    moved.y = b.y;
    return moved == b;
}

bool sameButPlace(const VenueItem& a, const VenueItem& b)
{
    VenueItem moved = a;
    moved.x = b.x;
    moved.y = b.y;
    return moved == b;
}

// Empty both when there is no id and when the id names no table of `e`.
QString tableName(const Event& e, const std::optional<QUuid>& id)
{
    if (!id)
        return {};
    for (const SeatTable& t : e.tables) {
        if (t.id == *id)
            return t.name;
    }
    return {};
}

/// Everything a step did, sorted into the kinds its words tell apart.
struct StepChanges
{
    Changes<SeatTable> tables;
    Changes<VenueItem> items;
    Changes<Guest> guests;
    /// Guests whose table or chair changed, as after.
    QList<const Guest*> reseated;
    /// Guests changed in anything else, as after.
    QList<const Guest*> edited;
    QList<const SeatTable*> tablesMoved;
    QList<const SeatTable*> tablesEdited;
    QList<const VenueItem*> itemsMoved;
    QList<const VenueItem*> itemsEdited;

    // The lists hold pointers into `before` and `after`, which must outlive this object. Each
    // changed guest, table or item goes into exactly one of its two lists.
    StepChanges(const Event& before, const Event& after)
        : tables(compare(before.tables, after.tables)), items(compare(before.items, after.items)),
          guests(compare(before.guests, after.guests))
    {
        for (const auto& [was, now] : guests.changed)
            (sameSeat(*was, *now) ? edited : reseated).append(now);
        for (const auto& [was, now] : tables.changed)
            (sameButPlace(*was, *now) ? tablesMoved : tablesEdited).append(now);
        for (const auto& [was, now] : items.changed)
            (sameButPlace(*was, *now) ? itemsMoved : itemsEdited).append(now);
    }
};

} // namespace

// The checks run in a fixed order and the first that fits wins: a step that adds Table 6 and seats
// two guests there reads "add Table 6".
QString stepName(const Event& before, const Event& after)
{
    const StepChanges c(before, after);
    // Tables and guests that come or go say most; the seats they leave or
    // take follow from them.
    if (c.tables.added.size() == 1)
        return StepTexts::tr("add %1").arg(c.tables.added.first()->name);
    if (!c.tables.added.isEmpty())
        return StepTexts::tr("add %1 tables").arg(int(c.tables.added.size()));
    if (c.tables.removed.size() == 1)
        return StepTexts::tr("remove %1").arg(c.tables.removed.first()->name);
    if (!c.tables.removed.isEmpty())
        return StepTexts::tr("remove %1 tables").arg(int(c.tables.removed.size()));
    if (c.guests.added.size() == 1)
        return StepTexts::tr("add %1").arg(c.guests.added.first()->name);
    if (!c.guests.added.isEmpty())
        return StepTexts::tr("add %1 guests").arg(int(c.guests.added.size()));
    if (c.guests.removed.size() == 1)
        return StepTexts::tr("remove %1").arg(c.guests.removed.first()->name);
    if (!c.guests.removed.isEmpty())
        return StepTexts::tr("remove %1 guests").arg(int(c.guests.removed.size()));
    if (c.items.added.size() == 1)
        return StepTexts::tr("add %1").arg(c.items.added.first()->label);
    if (c.items.removed.size() == 1)
        return StepTexts::tr("remove %1").arg(c.items.removed.first()->label);
    // Counts the guests who end up at a table. Example: three reseated with two now seated gives
    // "change the seats of 3 guests"; with all three seated it gives "seat 3 guests".
    if (!c.reseated.isEmpty()) {
        qsizetype seated = 0;
        for (const Guest* g : c.reseated)
            seated += g->tableID.has_value();
        if (c.reseated.size() == 1)
            return (seated ? StepTexts::tr("seat %1") : StepTexts::tr("unseat %1"))
                .arg(c.reseated.first()->name);
        const int n = int(c.reseated.size());
        if (seated == c.reseated.size())
            return StepTexts::tr("seat %1 guests").arg(n);
        return seated == 0 ? StepTexts::tr("unseat %1 guests").arg(n)
                           : StepTexts::tr("change the seats of %1 guests").arg(n);
    }
    // A move is named only when no table was edited in the same step. A move with one edit falls
    // to the edit words, and two edits fall to "plan change".
    if (c.tablesMoved.size() == 1 && c.tablesEdited.isEmpty())
        return StepTexts::tr("move %1").arg(c.tablesMoved.first()->name);
    if (!c.tablesMoved.isEmpty() && c.tablesEdited.isEmpty())
        return StepTexts::tr("move %1 tables").arg(int(c.tablesMoved.size()));
    if (c.tablesEdited.size() == 1)
        return StepTexts::tr("edit %1").arg(c.tablesEdited.first()->name);
    if (c.itemsMoved.size() == 1 && c.itemsEdited.isEmpty())
        return StepTexts::tr("move %1").arg(c.itemsMoved.first()->label);
    if (c.itemsEdited.size() == 1)
        return StepTexts::tr("edit %1").arg(c.itemsEdited.first()->label);
    if (c.edited.size() == 1)
        return StepTexts::tr("edit %1").arg(c.edited.first()->name);
    if (!c.edited.isEmpty())
        return StepTexts::tr("edit %1 guests").arg(int(c.edited.size()));
    return StepTexts::tr("plan change");
}

// Uses the same order as stepName with fewer cases; anything none of them fits returns empty.
QString stepResult(const Event& before, const Event& after)
{
    const StepChanges c(before, after);
    if (c.tables.added.size() == 1)
        return StepTexts::tr("%1 added").arg(c.tables.added.first()->name);
    if (!c.tables.added.isEmpty())
        return StepTexts::tr("%1 tables added").arg(int(c.tables.added.size()));
    if (c.tables.removed.size() == 1)
        return StepTexts::tr("%1 removed").arg(c.tables.removed.first()->name);
    // The table is looked up in `after`, so a guest whose table id names no table there is read as
    // not seated.
    if (c.guests.added.size() == 1) {
        const Guest& g = *c.guests.added.first();
        const QString at = tableName(after, g.tableID);
        return at.isEmpty() ? StepTexts::tr("%1 added, not seated").arg(g.name)
                            : StepTexts::tr("%1 added, seated at %2").arg(g.name, at);
    }
    if (!c.guests.added.isEmpty())
        return StepTexts::tr("%1 guests added").arg(int(c.guests.added.size()));
    if (c.reseated.size() == 1) {
        const Guest& g = *c.reseated.first();
        const QString at = tableName(after, g.tableID);
        if (at.isEmpty())
            return StepTexts::tr("%1 no longer seated").arg(g.name);
        // The seat number is said only when the guest has one; otherwise the text is "%1 seated at
        // %2".
        if (g.seat)
            return StepTexts::tr("%1 seated at %2, seat %3")
                .arg(g.name, at, QString::number(*g.seat));
        return StepTexts::tr("%1 seated at %2").arg(g.name, at);
    }
    if (!c.reseated.isEmpty()) {
        qsizetype seated = 0;
        for (const Guest* g : c.reseated)
            seated += g->tableID.has_value();
        const int n = int(c.reseated.size());
        if (seated == c.reseated.size())
            return StepTexts::tr("%1 guests seated").arg(n);
        if (seated == 0)
            return StepTexts::tr("%1 guests no longer seated").arg(n);
        return StepTexts::tr("Seats of %1 guests changed").arg(n);
    }
    if (c.tablesMoved.size() == 1 && c.tablesEdited.isEmpty())
        return StepTexts::tr("%1 moved").arg(c.tablesMoved.first()->name);
    // An item move is told on its own only when no table changed in the same step.
    if (c.itemsMoved.size() == 1 && c.itemsEdited.isEmpty() && c.tables.changed.isEmpty())
        return StepTexts::tr("%1 moved").arg(c.itemsMoved.first()->label);
    return {};
}

// Announces only when both snapshots exist and hold the same event id, so a change that opens,
// closes or swaps the event says nothing.
void changeAnnounced(Store& store, QWidget* context, const std::function<void(Event&)>& edit)
{
    const std::optional<Event> before = store.current();
    store.change(edit);
    const std::optional<Event> after = store.current();
    if (before && after && before->id == after->id)
        announce(context, stepResult(*before, *after));
}

namespace {

/// Takes one step of the history with `take`, then announces it with
/// `done` ("Undone: %1"); `forward` tells which way the step went.
void takeStepAnnounced(Store& store, QWidget* context, bool forward, const char* done)
{
    const bool possible = forward ? store.canRedo() : store.canUndo();
    if (!possible)
        return;
    const std::optional<Event> was = store.current();
    if (forward)
        store.redo();
    else
        store.undo();
    const std::optional<Event> now = store.current();
    // The step as it was first taken: undo goes back over it.
    QString name;
    // After an undo, `now` is the older state, so the pair is flipped to name the step as it was
    // first taken: undoing a seating reads "Undone: seat …", not "unseat".
    if (was && now && was->id == now->id)
        name = forward ? stepName(*was, *now) : stepName(*now, *was);
    else
        name = StepTexts::tr("plan change");
    // QT_TRANSLATE_NOOP only marks the text for extraction; tr(done) translates it here, in the
    // same context.
    announce(context, StepTexts::tr(done).arg(name));
}

} // namespace

void undoAnnounced(Store& store, QWidget* context)
{
    takeStepAnnounced(store, context, false, QT_TRANSLATE_NOOP("StepTexts", "Undone: %1"));
}

void redoAnnounced(Store& store, QWidget* context)
{
    takeStepAnnounced(store, context, true, QT_TRANSLATE_NOOP("StepTexts", "Redone: %1"));
}

} // namespace tovelin
