#include "exchange/guest_csv_export.h"

#include "model/collation.h"
#include "model/text.h"

#include <QHash>

#include <algorithm>

namespace tovelin::GuestCSV {

namespace {

const QString kHeader =
    QStringLiteral("Name,Group,Meal,Note,Table,Seat,RSVP,Side,Dietary,Child,Contact,Arrived");

bool needsQuotes(const QString& field)
{
    for (const QChar c : field) {
        if (c == u',' || c == u'"' || c == u';' || c == u'\t' || isLineBreak(c))
            return true;
    }
    return false;
}

} // namespace

bool looksLikeAFormula(QStringView field)
{
    qsizetype i = 0;
    while (i < field.size() && field.at(i) == u'\'')
        ++i;
    if (i == field.size())
        return false;
    const QChar c = field.at(i);
    // Every line break counts with the carriage return: the import reads
    // any of them inside quotes as one line feed, and must know the guard.
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || isLineBreak(c);
}

QString formulaGuarded(const QString& field)
{
    // Apostrophes already in front get one more, so that the import, which
    // takes exactly one off, gives back the text as it was.
    return looksLikeAFormula(field) ? u'\'' + field : field;
}

QString quote(const QString& field)
{
    if (!needsQuotes(field))
        return field;
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString exportText(const Event& e)
{
    QList<Guest> guests = e.guests;
    std::stable_sort(guests.begin(), guests.end(), [](const Guest& a, const Guest& b) {
        return listOrderCompare(a.name, b.name) < 0;
    });

    // The first table with an id is the one a guest sits at, as everywhere
    // else in the program; a hash keeps a large plan from scanning the
    // tables once per guest.
    QHash<QUuid, QString> tableNames;
    tableNames.reserve(e.tables.size());
    for (const SeatTable& t : e.tables) {
        if (!tableNames.contains(t.id))
            tableNames.insert(t.id, t.name);
    }

    const QString crlf = QStringLiteral("\r\n");
    QString out;
    out.reserve((guests.size() + 1) * 64);
    out += QChar(0xFEFF);
    out += kHeader;
    out += crlf;
    for (const Guest& g : guests) {
        QString where;
        if (g.rsvp == Reply::Kind::no) {
            where = QStringLiteral("Not coming");
        } else {
            const auto it = g.tableID ? tableNames.constFind(*g.tableID) : tableNames.cend();
            where = it != tableNames.cend() ? *it : QStringLiteral("Not seated");
        }
        const QString reply = g.rsvp.text();
        const QString values[] = {
            g.name,    g.group,
            g.meal,    g.note,
            where,     g.seat ? QString::number(*g.seat) : QString(),
            reply,     g.side,
            g.dietary, g.child ? QStringLiteral("Child") : QString(),
            g.contact, g.arrived ? QStringLiteral("Yes") : QString(),
        };
        bool first = true;
        for (const QString& v : values) {
            if (!first)
                out += u',';
            first = false;
            out += quote(formulaGuarded(v));
        }
        out += crlf;
    }
    return out;
}

} // namespace tovelin::GuestCSV
