#include "rules/figures.h"

#include "model/collation.h"
#include "model/text.h"

#include <QHash>

#include <algorithm>

namespace tovelin {

namespace {

bool declined(const Guest& g)
{
    return g.rsvp == QLatin1String("no");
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

} // namespace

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
    QList<MealCount> result;
    QHash<QString, qsizetype> slot;
    const QString notGiven = QStringLiteral("Not given");
    for (const Guest& g : e.guests) {
        if (declined(g))
            continue;
        const QString& meal = g.meal.isEmpty() ? notGiven : g.meal;
        const QString key = composed(meal);
        const auto it = slot.constFind(key);
        if (it == slot.cend()) {
            slot.insert(key, result.size());
            result.append(MealCount{meal, 1});
        } else {
            ++result[*it].count;
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const MealCount& a, const MealCount& b) {
        if (a.count != b.count)
            return a.count > b.count;
        return nameOrderLess(a.meal, b.meal);
    });
    return result;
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
    for (const Guest& g : e.guests) {
        if (g.rsvp.isEmpty())
            ++counts.none;
        else if (g.rsvp == QLatin1String("yes"))
            ++counts.yes;
        else if (g.rsvp == QLatin1String("no"))
            ++counts.no;
        else if (g.rsvp == QLatin1String("maybe"))
            ++counts.maybe;
    }
    return counts;
}

qint64 arrivedCount(const Event& e)
{
    return std::count_if(e.guests.cbegin(), e.guests.cend(),
                         [](const Guest& g) { return g.arrived; });
}

QString rsvpLabel(const Guest& g)
{
    if (g.rsvp == QLatin1String("yes"))
        return QStringLiteral("Coming");
    if (g.rsvp == QLatin1String("no"))
        return QStringLiteral("Not coming");
    if (g.rsvp == QLatin1String("maybe"))
        return QStringLiteral("Maybe");
    return QStringLiteral("No reply");
}

bool byName(const Guest& a, const Guest& b)
{
    // The name order itself ties canonically equivalent names, so sorts keep
    // their list order without normalising each name on every comparison.
    return nameOrderLess(a.name, b.name);
}

} // namespace tovelin
