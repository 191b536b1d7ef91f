#include "rules/figures.h"

#include "model/collation.h"
#include "model/text.h"
#include "rules/pairs.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace tovelin {

namespace {

// Another text counts in none of the four.
void countReply(RsvpCounts& counts, const Reply& reply)
{
    switch (reply.kind()) {
    case Reply::Kind::none:
        ++counts.none;
        break;
    case Reply::Kind::yes:
        ++counts.yes;
        break;
    case Reply::Kind::no:
        ++counts.no;
        break;
    case Reply::Kind::maybe:
        ++counts.maybe;
        break;
    case Reply::Kind::other:
        break;
    }
}

bool declined(const Guest& g)
{
    return g.rsvp == Reply::Kind::no;
}

// The composed form of a text, so that canonically equivalent meal texts
// count as one meal. Texts made only of characters
// below the combining marks already are in composed form, which spares the
// normalisation for nearly every text.
QString composed(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x300)
            return text.normalized(QString::NormalizationForm_C);
    }
    return text;
}

// Counts meals in order of first appearance, one slot per composed text.
// A plan has a handful of meals, each spelled the same way by most guests:
// the texts met so far are compared first, which spares hashing and the
// composition check for nearly every guest.
class MealTally
{
public:
    void add(const QString& meal)
    {
        for (Seen& s : recent_) {
            if (s.text.size() == meal.size() && (s.text.isSharedWith(meal) || s.text == meal)) {
                ++result_[s.slot].count;
                return;
            }
        }
        const QString key = composed(meal);
        qsizetype slot;
        const auto it = slot_.constFind(key);
        if (it == slot_.cend()) {
            slot = result_.size();
            slot_.insert(key, slot);
            result_.append(MealCount{meal, 0});
        } else {
            slot = *it;
        }
        ++result_[slot].count;
        if (recent_.size() < kRecent)
            recent_.append(Seen{meal, slot});
    }

    QList<MealCount> take()
    {
        std::stable_sort(result_.begin(), result_.end(),
                         [](const MealCount& a, const MealCount& b) {
                             if (a.count != b.count)
                                 return a.count > b.count;
                             return nameOrderLess(a.meal, b.meal);
                         });
        return std::move(result_);
    }

private:
    static constexpr qsizetype kRecent = 16;
    struct Seen
    {
        QString text;
        qsizetype slot;
    };
    QList<MealCount> result_;
    QHash<QString, qsizetype> slot_;
    QList<Seen> recent_;
};

} // namespace

SummaryFigures summaryFigures(const Event& e)
{
    SummaryFigures f;
    MealTally meals;
    const QString notGiven = QCoreApplication::translate("Figures", "Not given");
    for (const Guest& g : e.guests) {
        const bool isDeclined = declined(g);
        if (g.tableID)
            ++f.seated;
        else if (!isDeclined)
            ++f.notSeated;
        if (g.arrived)
            ++f.arrived;
        countReply(f.replies, g.rsvp);
        if (isDeclined)
            continue;
        ++f.attending;
        if (g.child)
            ++f.children;
        meals.add(g.meal.isEmpty() ? notGiven : g.meal);
    }
    f.meals = meals.take();
    for (const SeatTable& t : e.tables)
        f.seats += t.seats;
    f.tables = e.tables.size();
    const PairCounts pairs = pairCounts(e);
    f.clashes = pairs.clashes;
    f.splitPairs = pairs.splitPairs;
    return f;
}

qint64 seatedCount(const Event& e)
{
    return std::count_if(e.guests.cbegin(), e.guests.cend(),
                         [](const Guest& g) { return g.tableID.has_value(); });
}

QList<Guest> unseated(const Event& e)
{
    QList<Guest> result;
    for (const Guest& g : e.guests) {
        if (!g.tableID && !declined(g))
            result.append(g);
    }
    return result;
}

QList<Guest> attending(const Event& e)
{
    QList<Guest> result;
    result.reserve(e.guests.size());
    for (const Guest& g : e.guests) {
        if (!declined(g))
            result.append(g);
    }
    return result;
}

qint64 children(const Event& e)
{
    return std::count_if(e.guests.cbegin(), e.guests.cend(),
                         [](const Guest& g) { return g.child && !declined(g); });
}

QList<MealCount> meals(const Event& e)
{
    MealTally tally;
    const QString notGiven = QCoreApplication::translate("Figures", "Not given");
    for (const Guest& g : e.guests) {
        if (!declined(g))
            tally.add(g.meal.isEmpty() ? notGiven : g.meal);
    }
    return tally.take();
}

QList<Guest> dietaryGuests(const Event& e)
{
    QList<Guest> result;
    for (const Guest& g : e.guests) {
        if (!declined(g) && !trimBlanks(g.dietary).isEmpty())
            result.append(g);
    }
    return result;
}

RsvpCounts rsvpCounts(const Event& e)
{
    RsvpCounts counts;
    for (const Guest& g : e.guests)
        countReply(counts, g.rsvp);
    return counts;
}

qint64 arrivedCount(const Event& e)
{
    return std::count_if(e.guests.cbegin(), e.guests.cend(),
                         [](const Guest& g) { return g.arrived; });
}

QString rsvpLabel(const Reply& reply)
{
    switch (reply.kind()) {
    case Reply::Kind::yes:
        return QCoreApplication::translate("Figures", "Coming");
    case Reply::Kind::no:
        return QCoreApplication::translate("Figures", "Not coming");
    case Reply::Kind::maybe:
        return QCoreApplication::translate("Figures", "Maybe");
    case Reply::Kind::none:
    case Reply::Kind::other:
        break;
    }
    return QCoreApplication::translate("Figures", "No reply");
}

QString rsvpLabel(const Guest& g)
{
    return rsvpLabel(g.rsvp);
}

bool byName(const Guest& a, const Guest& b)
{
    // The name order itself ties canonically equivalent names, so sorts keep
    // their list order without normalising each name on every comparison.
    return nameOrderLess(a.name, b.name);
}

} // namespace tovelin
