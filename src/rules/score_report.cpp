/*
 * Turns the result of scoreSeating into a ScoreReport. scoreReport first lays out one line per
 * kind in kScoreLines order, then folds each fault into the line of its kind, adding to the count
 * and appending a described item. The names and tables for each fault come from a Namer built once
 * over the event, and describe picks a phrasing per kind from the fault's first two guest ids. The
 * remaining functions render a line title, a line summary and the total as translated text.
 */
#include "rules/score_report.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace tovelin {

namespace {

// Names and places looked up once per report: a plan of thousands of
// guests may have thousands of faults.
class Namer
{
public:
    // Only the first guest and the first table with a given id are stored, so a later duplicate
    // never replaces it. guests_ keeps pointers into e.guests, so a Namer must not be used after
    // that list changes or the event is gone.
    explicit Namer(const Event& e)
    {
        guests_.reserve(e.guests.size());
        for (const Guest& g : e.guests) {
            if (!guests_.contains(g.id))
                guests_.insert(g.id, &g);
        }
        for (const SeatTable& t : e.tables) {
            if (!tables_.contains(t.id))
                tables_.insert(t.id, t.name);
        }
    }

    QString name(const QUuid& id) const
    {
        const Guest* g = guests_.value(id);
        return g ? g->name : QString();
    }

    QString tableOf(const QUuid& id) const
    {
        const Guest* g = guests_.value(id);
        // An unknown guest or one without a table reads "not seated". A table id that names no
        // table gives an empty string.
        if (!g || !g->tableID)
            return QCoreApplication::translate("SeatingScore", "not seated");
        return tables_.value(*g->tableID);
    }

    QString placeOf(const QUuid& id) const
    {
        const Guest* g = guests_.value(id);
        // The seat number is added only when the guest has both a table and a seat; otherwise the
        // text is the same as tableOf.
        if (g && g->tableID && g->seat)
            return QCoreApplication::translate("SeatingScore", "%1, seat %2")
                .arg(tableOf(id), QString::number(*g->seat));
        return tableOf(id);
    }

    bool sameTable(const QUuid& a, const QUuid& b) const
    {
        const Guest* x = guests_.value(a);
        const Guest* y = guests_.value(b);
        // Two unseated guests never count as sharing a table, because x->tableID must be set. An
        // unknown id on either side also gives false.
        return x && y && x->tableID && x->tableID == y->tableID;
    }

    QString group(const QUuid& id) const
    {
        const Guest* g = guests_.value(id);
        return g ? g->group.trimmed() : QString();
    }

private:
    QHash<QUuid, const Guest*> guests_;
    QHash<QUuid, QString> tables_;
};

QString describe(const Namer& n, const ScoreFault& f)
{
    const QList<QUuid>& ids = f.guests;
    // A fault without guests gets an empty text.
    if (ids.isEmpty())
        return QString();
    const QUuid first = ids.first();
    // With a single guest, second falls back to first, so the two-guest phrasings still fill every
    // placeholder, naming that guest twice.
    const QUuid second = ids.size() > 1 ? ids.at(1) : first;
    switch (f.line) {
    case ScoreLine::apartTogether:
        return QCoreApplication::translate("SeatingScore", "%1 and %2 at %3")
            .arg(n.name(first), n.name(second), n.tableOf(first));
    case ScoreLine::mustApart:
        return QCoreApplication::translate("SeatingScore", "%1 (%2) and %3 (%4)")
            .arg(n.name(first), n.tableOf(first), n.name(second), n.tableOf(second));
    case ScoreLine::partnersApart:
        return QCoreApplication::translate("SeatingScore", "%1 (%2) and %3 (%4)")
            .arg(n.name(first), n.placeOf(first), n.name(second), n.placeOf(second));
    case ScoreLine::unseated:
        return n.name(first);
    case ScoreLine::knowsNobody:
        return QCoreApplication::translate("SeatingScore", "%1 at %2")
            .arg(n.name(first), n.tableOf(first));
    case ScoreLine::householdSplit: {
        // Lists every guest of the fault with their table, under the group of the first guest.
        QStringList who;
        who.reserve(ids.size());
        for (const QUuid& id : ids)
            who << QCoreApplication::translate("SeatingScore", "%1 (%2)")
                       .arg(n.name(id), n.tableOf(id));
        return QCoreApplication::translate("SeatingScore", "%1: %2")
            .arg(n.group(first), who.join(QStringLiteral(", ")));
    }
    case ScoreLine::unmetWish:
        // The score tells a wish to sit together from a wish to sit apart
        // only by where the two are: together is the unmet "rather not".
        if (n.sameTable(first, second))
            return QCoreApplication::translate("SeatingScore",
                                               "%1 and %2 at %3 (rather not together)")
                .arg(n.name(first), n.name(second), n.tableOf(first));
        return QCoreApplication::translate("SeatingScore",
                                           "%1 (%2) and %3 (%4) would like to sit together")
            .arg(n.name(first), n.tableOf(first), n.name(second), n.tableOf(second));
    }
    // Reached only for a ScoreLine value that none of the cases above handle.
    return QString();
}

} // namespace

ScoreReport scoreReport(const Event& e)
{
    const SeatingScore score = scoreSeating(e);
    ScoreReport report;
    report.penalty = score.penalty;
    report.value = score.value();
    // at maps each kind to the index of its line, so faults are folded in without a search.
    // Because every kind gets a line up front, a kind without faults still shows with count 0.
    QHash<int, qsizetype> at;
    for (const ScoreLine line : kScoreLines) {
        at.insert(int(line), report.lines.size());
        report.lines.append(ScoreReportLine{line, 0, scoreWeight(line), {}});
    }
    const Namer namer(e);
    for (const ScoreFault& f : score.faults) {
        ScoreReportLine& line = report.lines[at.value(int(f.line))];
        // count grows by f.times, not by one, while only one item is listed. A fault with times 3
        // at weight 20 adds 60 points under a single text.
        line.count += f.times;
        line.items.append(ScoreItem{describe(namer, f), f.guests});
    }
    return report;
}

QString scoreLineTitle(ScoreLine line)
{
    switch (line) {
    case ScoreLine::apartTogether:
        return QCoreApplication::translate("SeatingScore", "Keep-apart pairs at one table");
    case ScoreLine::mustApart:
        return QCoreApplication::translate("SeatingScore", "\"Must\" pairs at different tables");
    case ScoreLine::partnersApart:
        return QCoreApplication::translate("SeatingScore", "Partners not side by side");
    case ScoreLine::unseated:
        return QCoreApplication::translate("SeatingScore", "Guests not seated");
    case ScoreLine::knowsNobody:
        return QCoreApplication::translate("SeatingScore", "Guests who know nobody at their table");
    case ScoreLine::householdSplit:
        return QCoreApplication::translate("SeatingScore", "Households split over tables");
    case ScoreLine::unmetWish:
        return QCoreApplication::translate("SeatingScore", "Unmet wishes");
    }
    return QString();
}

QString scoreLineSummary(const ScoreReportLine& line)
{
    // points() is count times weight, so a line without faults reads "… 0 × weight = 0".
    return QCoreApplication::translate("SeatingScore", "%1: %2 \u00D7 %3 = %4")
        .arg(scoreLineTitle(line.line), QString::number(line.count), QString::number(line.weight),
             QString::number(line.points()));
}

QString scoreTotalText(const ScoreReport& report)
{
    return QCoreApplication::translate("SeatingScore", "Score %1 of 100 (penalty %2)")
        .arg(QString::number(report.value), QString::number(report.penalty));
}

} // namespace tovelin
