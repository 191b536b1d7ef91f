/*
 * Turns an event into the four list printouts, by table, alphabetical, catering and replies, each
 * first as a flat list of heading and plain rows. listDocument then splits the rows into pages
 * with paginate, sized by rowsPerPage, and places a fitted title, a page label when there is more
 * than one page, and each row at a fixed step below the last. The byte functions render that
 * document to PDF only when canRender accepts the paper. Text taken from the event passes through
 * isolated before it is joined to translated text.
 */
#include "printouts/charts.h"
#include "printouts/marks.h"
#include "printouts/text_engine.h"

#include "model/collation.h"
#include "rules/figures.h"
#include "rules/seating.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>

namespace tovelin::Charts {

namespace {

// Rows under a heading start with this indent, which visually sets them apart from the bold
// headings.
const QString kIndent = QStringLiteral("    ");

// Page geometry of the list documents, in points.
constexpr double kMargin = 50;
// On A4, 842 points high, (842 - 80 - 50) / 16 = 44.5, so 44 rows fit on a page.
constexpr double kFirstRowTop = 80;
constexpr double kBottomSpace = 50;
constexpr double kRowHeight = 16;
// The width kept free at the right of the title for "Page n of N" when a document has several
// pages.
constexpr double kPageLabelSpace = 90;

ListRow heading(const QString& text)
{
    return ListRow{text, true};
}

ListRow row(const QString& text)
{
    return ListRow{text, false};
}

// Meals of one table in plain code-point order: the caterer's sheet sorts
// like a machine would, without locale rules.
bool codePointLess(const QString& a, const QString& b)
{
    const auto ua = a.toUcs4();
    const auto ub = b.toUcs4();
    return std::lexicographical_compare(ua.cbegin(), ua.cend(), ub.cbegin(), ub.cend());
}

} // namespace

QList<ListPage> paginate(const QList<ListRow>& rows, int perPage)
{
    // At least two rows per page, so a heading and its first row can always share a page. With
    // less, a heading could never fit even on an empty page.
    const qsizetype capacity = std::max(perPage, 2);
    QList<ListPage> pages;
    ListPage current;
    std::optional<QString> lastHeading;
    for (const ListRow& r : rows) {
        if (r.heading)
            lastHeading = r.text;
        // A heading needs room for itself and one row after it. With capacity 10 and 8 rows on the
        // page, a heading takes slot 9 and leaves slot 10 for its first row; with 9 rows on the
        // page, the heading moves to the next page, so no heading ends a page alone.
        const bool fits = r.heading ? current.size() <= capacity - 2 : current.size() < capacity;
        if (!fits) {
            pages.append(current);
            current.clear();
            // A new page begun by a plain row repeats the last heading with ", continued". A page
            // begun by a heading gets no such row, and neither does a page whose rows come before
            // any heading.
            if (!r.heading && lastHeading)
                current.append(heading(*lastHeading +
                                       QCoreApplication::translate("Printouts", ", continued")));
        }
        current.append(r);
    }
    // The last page is always appended, so an empty row list still gives one empty page.
    pages.append(current);
    return pages;
}

int rowsPerPage(const QRectF& paper)
{
    // Letter paper, 792 points high, gives (792 - 130) / 16 = 41.375, which truncates to 41 rows.
    const double rows = (paper.height() - kFirstRowTop - kBottomSpace) / kRowHeight;
    // The comparison also turns a paper of no real height into the minimum.
    if (!(rows >= 10))
        return 10;
    // The cap keeps the conversion to int in range for absurdly tall paper.
    return static_cast<int>(std::min(rows, 1e6));
}

Document listDocument(const QString& title, const QList<ListRow>& rows, const QRectF& paper)
{
    const QList<ListPage> pages = paginate(rows, rowsPerPage(paper));
    const qsizetype count = pages.size();
    // The page count is known only after paginating, so the title is fitted afterwards and gives
    // up the label's space only when a label is actually drawn.
    const double reserve = count > 1 ? kPageLabelSpace : 0;
    const FittedText fittedTitle =
        fitText(title, Face::bold, paper.width() - 2 * kMargin - reserve, 18, 11);

    Document doc{title, paper, {}};
    for (qsizetype n = 0; n < count; ++n) {
        Sheet sheet;
        sheet.append(textLeft(fittedTitle, Face::bold, kMargin, 40, black()));
        if (count > 1) {
            sheet.append(textRight(pageLabel(n + 1, count), Face::regular, paper.width() - kMargin,
                                   46, black()));
        }
        const ListPage& rowsOfPage = pages.at(n);
        for (qsizetype j = 0; j < rowsOfPage.size(); ++j) {
            const ListRow& r = rowsOfPage.at(j);
            const Face face = r.heading ? Face::bold : Face::regular;
            const FittedText line =
                fitText(r.text, face, paper.width() - 2 * kMargin, r.heading ? 12 : 11, 8);
            // Row j stands at 80 + 16 × j, so on a page the fourth row (j = 3) has its top at 128
            // points.
            sheet.append(textLeft(line, face, kMargin, kFirstRowTop + kRowHeight * j, black()));
        }
        doc.pages.append(sheet);
    }
    return doc;
}

QByteArray listPDF(const QString& title, const QList<ListRow>& rows, const QRectF& paper)
{
    // Checking first skips building the layout when render would return nothing anyway.
    if (!canRender(paper))
        return {};
    return render(listDocument(title, rows, paper));
}

QList<Guest> inListOrder(QList<Guest> guests)
{
    // A stable sort keeps guests whose names compare equal in the event's own order.
    std::stable_sort(guests.begin(), guests.end(), [](const Guest& a, const Guest& b) {
        return listOrderCompare(a.name, b.name) < 0;
    });
    return guests;
}

QString tableAndSeat(const QString& tableName, std::optional<qint64> seat)
{
    if (!seat)
        return isolated(tableName);
    // Filled in one pass: a placeholder in the table's name stays as typed.
    return QCoreApplication::translate("Printouts", "%1 · seat %2")
        .arg(isolated(tableName), QString::number(*seat));
}

// Each table gets a heading such as "Hall (3 of 8)", counting the guests placed at it against its
// seats, followed by its guests in the order guestsAt returns them. Guests without a table come
// last, under their own heading, in list order.
QList<ListRow> listByTableRows(const Event& e, const PrintOptions& options)
{
    QList<ListRow> rows;
    for (const SeatTable& t : e.tables) {
        const QList<Guest> seated = guestsAt(e, t.id);
        // Joined, not filled in: a placeholder in the name stays as typed.
        rows.append(heading(isolated(t.name) + QStringLiteral(" (") +
                            QString::number(seated.size()) +
                            QCoreApplication::translate("Printouts", " of ") +
                            QString::number(t.seats) + QStringLiteral(")")));
        for (const Guest& g : seated) {
            QString text = kIndent;
            // A guest's seat number is shown either way; the option only changes "2. " into the
            // longer "Seat 2: ".
            if (g.seat && options.seatNumbers)
                text += QCoreApplication::translate("Printouts", "Seat %1: ").arg(*g.seat);
            else if (g.seat)
                text += QStringLiteral("%1. ").arg(*g.seat);
            text += isolated(g.name);
            if (!g.meal.isEmpty())
                text += QStringLiteral(" - ") + isolated(g.meal);
            rows.append(row(text));
        }
    }
    const QList<Guest> waiting = unseated(e);
    if (!waiting.isEmpty()) {
        rows.append(heading(
            QCoreApplication::translate("Printouts", "Not seated (%1)").arg(waiting.size())));
        for (const Guest& g : inListOrder(waiting))
            rows.append(row(kIndent + isolated(g.name)));
    }
    return rows;
}

QList<ListRow> alphabeticalRows(const Event& e, const PrintOptions& options)
{
    QList<ListRow> rows;
    for (const Guest& g : inListOrder(e.guests)) {
        const auto t = table(e, g.tableID);
        // A guest whose table id matches no table of the event is listed as not seated.
        const QString place = !t ? QCoreApplication::translate("Printouts", "Not seated")
                              : options.seatNumbers ? tableAndSeat(t->name, g.seat)
                                                    : isolated(t->name);
        rows.append(row(isolated(g.name) + QStringLiteral("   ...   ") + place));
    }
    return rows;
}

QList<ListRow> cateringRows(const Event& e)
{
    QList<ListRow> rows;
    rows.append(
        heading(QCoreApplication::translate("Printouts", "Meals (%1 guests, %2 children)")
                    .arg(QString::number(attending(e).size()), QString::number(children(e)))));
    for (const MealCount& m : meals(e))
        rows.append(
            row(kIndent + isolated(m.meal) + QStringLiteral(": ") + QString::number(m.count)));

    const QList<Guest> dietary = dietaryGuests(e);
    rows.append(heading(QCoreApplication::translate("Printouts", "Dietary needs and allergies (%1)")
                            .arg(dietary.size())));
    for (const Guest& g : inListOrder(dietary)) {
        const auto t = table(e, g.tableID);
        rows.append(
            row(kIndent + isolated(g.name) + QStringLiteral(" (") +
                (t ? isolated(t->name) : QCoreApplication::translate("Printouts", "not seated")) +
                QStringLiteral("): ") + isolated(g.dietary)));
    }

    // Per-table meal tallies leave out guests who replied no and count a missing meal as "Not
    // given". A table where everyone replied no, or that is empty, gets no rows. Two "Fish" and
    // one guest with no meal give "Fish 2, Not given 1".
    for (const SeatTable& t : e.tables) {
        QMap<QString, qint64> counts;
        bool anyone = false;
        for (const Guest& g : guestsAt(e, t.id)) {
            if (g.rsvp == Reply::Kind::no)
                continue;
            anyone = true;
            ++counts[g.meal.isEmpty() ? QCoreApplication::translate("Printouts", "Not given")
                                      : g.meal];
        }
        if (!anyone)
            continue;
        QStringList mealNames = counts.keys();
        // QMap keys come sorted in UTF-16 order; re-sorting by code point differs from that only
        // where characters beyond U+FFFF meet characters from U+E000 to U+FFFF.
        std::sort(mealNames.begin(), mealNames.end(), codePointLess);
        QStringList items;
        for (const QString& meal : mealNames)
            items.append(isolated(meal) + u' ' + QString::number(counts.value(meal)));
        rows.append(heading(isolated(t.name)));
        rows.append(row(kIndent + items.join(QStringLiteral(", "))));
    }
    return rows;
}

QList<ListRow> repliesRows(const Event& e)
{
    struct Group
    {
        Reply::Kind reply;
        QString heading;
    };
    const RsvpCounts counts = rsvpCounts(e);
    // The array order is the print order: no reply, maybe, coming, not coming. Each heading
    // carries its count from rsvpCounts.
    const Group groups[] = {
        {Reply::Kind::none,
         QCoreApplication::translate("Printouts", "No reply yet (%1)").arg(counts.none)},
        {Reply::Kind::maybe,
         QCoreApplication::translate("Printouts", "Maybe (%1)").arg(counts.maybe)},
        {Reply::Kind::yes, QCoreApplication::translate("Printouts", "Coming (%1)").arg(counts.yes)},
        {Reply::Kind::no,
         QCoreApplication::translate("Printouts", "Not coming (%1)").arg(counts.no)},
    };
    const QList<Guest> ordered = inListOrder(e.guests);
    QList<ListRow> rows;
    for (const Group& group : groups) {
        QList<ListRow> members;
        for (const Guest& g : ordered) {
            if (g.rsvp.kind() != group.reply)
                continue;
            QString text = kIndent + isolated(g.name);
            if (!g.contact.isEmpty())
                text += QStringLiteral("  -  ") + isolated(g.contact);
            members.append(row(text));
        }
        // A reply kind with no guests gets no heading at all.
        if (members.isEmpty())
            continue;
        rows.append(heading(group.heading));
        rows.append(members);
    }
    // An event without guests still prints one heading rather than a blank page.
    if (rows.isEmpty())
        rows.append(heading(QCoreApplication::translate("Printouts", "No guests yet")));
    return rows;
}

Document listByTableDocument(const Event& e, const QRectF& paper, const PrintOptions& options)
{
    return listDocument(isolated(e.name) + QCoreApplication::translate("Printouts", ": tables"),
                        listByTableRows(e, options), paper);
}

Document alphabeticalDocument(const Event& e, const QRectF& paper, const PrintOptions& options)
{
    return listDocument(isolated(e.name) +
                            QCoreApplication::translate("Printouts", ": find your table"),
                        alphabeticalRows(e, options), paper);
}

Document cateringDocument(const Event& e, const QRectF& paper)
{
    return listDocument(isolated(e.name) + QCoreApplication::translate("Printouts", ": catering"),
                        cateringRows(e), paper);
}

Document repliesDocument(const Event& e, const QRectF& paper)
{
    return listDocument(isolated(e.name) + QCoreApplication::translate("Printouts", ": replies"),
                        repliesRows(e), paper);
}

// The two-argument forms pass default options to the full forms.
QByteArray listByTable(const Event& e, const QRectF& paper)
{
    return listByTable(e, paper, PrintOptions());
}

QByteArray listByTable(const Event& e, const QRectF& paper, const PrintOptions& options)
{
    return canRender(paper) ? render(listByTableDocument(e, paper, options)) : QByteArray();
}

QByteArray alphabetical(const Event& e, const QRectF& paper)
{
    return alphabetical(e, paper, PrintOptions());
}

QByteArray alphabetical(const Event& e, const QRectF& paper, const PrintOptions& options)
{
    return canRender(paper) ? render(alphabeticalDocument(e, paper, options)) : QByteArray();
}

// Catering and replies take no options; the catalogue wraps these two-argument builders to fit its
// shared signature.
QByteArray catering(const Event& e, const QRectF& paper)
{
    return canRender(paper) ? render(cateringDocument(e, paper)) : QByteArray();
}

QByteArray replies(const Event& e, const QRectF& paper)
{
    return canRender(paper) ? render(repliesDocument(e, paper)) : QByteArray();
}

} // namespace tovelin::Charts
