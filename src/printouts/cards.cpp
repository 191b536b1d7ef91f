/*
 * Lays out and renders two printouts of an event: place cards and table cards. placeCardGuests
 * picks the attending guests who have a table and orders them by table name, then seat.
 * placeCardsDocument puts them eight to a page, each card getting a dashed cut rectangle, a fold
 * line, the name, the table (with the seat when asked) and any meal notes, plus one footer per
 * page. tableCardsDocument gives one page per table listing its guests who did not reply no. The
 * byte-returning functions return empty bytes when canRender refuses the paper, and otherwise
 * render the laid-out document.
 */
#include "printouts/charts.h"
#include "printouts/marks.h"
#include "printouts/text_engine.h"

#include "rules/figures.h"
#include "rules/seating.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace tovelin::Charts {

namespace {

// Two columns of four rows, as cardRect divides the paper.
constexpr int kCardsPerPage = 8;
constexpr double kCardMargin = 30;
// Subtracted once from the card width; since the text is centred, each side keeps half of it.
constexpr double kCardTextInset = 30;

const QColor& cutLineColor()
{
    static const QColor color = QColor::fromRgbF(0.6f, 0.7f, 0.9f);
    return color;
}

// Table names sort like a file browser shows them: letter case ignored,
// numbers by value. Under the C locale Qt's collator drops both, so a
// neutral real locale stands in for it.
QCollator tableNameCollator()
{
    // The user's default locale, replaced below only when it is the C locale.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    collator.setIgnorePunctuation(false);
    return collator;
}

ShapeMark cutLine(ShapeMark::Kind kind)
{
    ShapeMark shape;
    shape.kind = kind;
    shape.stroke = cutLineColor();
    shape.lineWidth = 0.5;
    shape.dash = {4, 3};
    return shape;
}

bool blankOfSpacesAndTabs(const QString& s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

} // namespace

// Cards fill row by row, left then right: on A4 (595 by 842) w is 267.5 and h is 195.5, so card 3
// (k % 2 = 1, k / 2 = 1) starts at (297.5, 225.5).
QRectF cardRect(int k, const QRectF& paper)
{
    const double w = (paper.width() - 2 * kCardMargin) / 2;
    const double h = (paper.height() - 2 * kCardMargin) / 4;
    return QRectF(kCardMargin + (k % 2) * w, kCardMargin + (k / 2) * h, w, h);
}

QList<Guest> placeCardGuests(const Event& e)
{
    QHash<QUuid, QString> tableNames;
    for (const SeatTable& t : e.tables) {
        // The first table with an id wins; later tables repeating the id are ignored.
        if (!tableNames.contains(t.id))
            tableNames.insert(t.id, t.name);
    }
    struct Card
    {
        Guest guest;
        QString tableName;
    };
    QList<Card> cards;
    for (const Guest& g : attending(e)) {
        // Guests without a table get no card; an id matching no table still gets a card, sorted
        // under an empty table name.
        if (g.tableID)
            cards.append(Card{g, tableNames.value(*g.tableID)});
    }
    const QCollator collator = tableNameCollator();
    // Stable, so guests with the same table and seat keep their attending order; a missing seat
    // counts as 0 and sorts before seat 1.
    std::stable_sort(cards.begin(), cards.end(), [&](const Card& a, const Card& b) {
        if (a.tableName != b.tableName) {
            // Different names the collator still calls equal fall through to the seat comparison.
            if (const int order = collator.compare(a.tableName, b.tableName))
                return order < 0;
        }
        return a.guest.seat.value_or(0) < b.guest.seat.value_or(0);
    });
    QList<Guest> guests;
    guests.reserve(cards.size());
    for (const Card& c : cards)
        guests.append(c.guest);
    return guests;
}

QString cardNotes(const Guest& g)
{
    QStringList notes;
    // Meal comes before dietary; a note of only spaces and tabs is dropped, and the rest are
    // joined with a middle dot.
    for (const QString& note : {g.meal, g.dietary}) {
        if (!blankOfSpacesAndTabs(note))
            notes.append(note);
    }
    return notes.join(QStringLiteral(" \u00B7 "));
}

Document placeCardsDocument(const Event& e, const QRectF& paper, const PrintOptions& options)
{
    const QList<Guest> guests = placeCardGuests(e);
    // Rounds up and never goes below one page, so 17 guests give 3 pages and no guests still give
    // one page holding only the footer.
    const qsizetype pageCount =
        std::max<qsizetype>((guests.size() + kCardsPerPage - 1) / kCardsPerPage, 1);
    const FittedText footer =
        fixedText(QCoreApplication::translate("Printouts", "Fold each card along the middle line"),
                  Face::regular, 8);

    // Each card names its table: looked up once for all cards, the first
    // table of an id as everywhere else.
    QHash<QUuid, QString> tableNames;
    tableNames.reserve(e.tables.size());
    for (const SeatTable& t : e.tables) {
        if (!tableNames.contains(t.id))
            tableNames.insert(t.id, t.name);
    }

    Document doc{e.name, paper, {}};
    doc.pages.reserve(pageCount);
    for (qsizetype n = 0; n < pageCount; ++n) {
        Sheet sheet;
        // Cut, fold, name, table and notes of each card, and the footer: the
        // list never grows, so no mark is copied on the way.
        sheet.reserve(kCardsPerPage * 5 + 1);
        for (int k = 0; k < kCardsPerPage; ++k) {
            const qsizetype index = n * kCardsPerPage + k;
            // Only the last page can run out of guests before its eighth card.
            if (index >= guests.size())
                break;
            const Guest& g = guests.at(index);
            const QRectF card = cardRect(k, paper);
            const double textWidth = card.width() - kCardTextInset;
            const double middle = card.center().y();
            const double h = card.height();

            ShapeMark cut = cutLine(ShapeMark::Kind::rect);
            cut.rect = card;
            sheet.append(Mark{{}, std::move(cut)});
            ShapeMark fold = cutLine(ShapeMark::Kind::line);
            fold.line = QLineF(card.left(), middle, card.right(), middle);
            sheet.append(Mark{{}, std::move(fold)});

            // Without a known table the place line is empty text, though it is still appended.
            const bool atTable = g.tableID && tableNames.contains(*g.tableID);
            const QString tableName = atTable ? tableNames.value(*g.tableID) : QString();
            const QString place =
                atTable && options.seatNumbers ? tableAndSeat(tableName, g.seat) : tableName;
            // y grows downward, so the name, the place and the notes sit in the lower half, below
            // the fold at 0.14, 0.3 and 0.4 of the card height.
            sheet.append(textCentred(fitText(g.name, Face::bold, textWidth, 24, 10), Face::bold,
                                     card.center().x(), middle + 0.14 * h, black()));
            sheet.append(textCentred(fitText(place, Face::regular, textWidth, 13, 5), Face::regular,
                                     card.center().x(), middle + 0.3 * h, accent()));
            const QString notes = cardNotes(g);
            if (!notes.isEmpty()) {
                sheet.append(textCentred(fitText(notes, Face::regular, textWidth, 9, 5),
                                         Face::regular, card.center().x(), middle + 0.4 * h,
                                         black()));
            }
        }
        // One footer per page, 22 points above the bottom edge and centred on the paper.
        sheet.append(
            textCentred(footer, Face::regular, paper.center().x(), paper.height() - 22, black()));
        doc.pages.append(std::move(sheet));
    }
    return doc;
}

QByteArray placeCards(const Event& e, const QRectF& paper)
{
    // Default options, so no seat numbers are printed.
    return placeCards(e, paper, PrintOptions());
}

QByteArray placeCards(const Event& e, const QRectF& paper, const PrintOptions& options)
{
    // Checked before layout, so an unusable paper costs no text measuring.
    if (!canRender(paper))
        return {};
    return render(placeCardsDocument(e, paper, options));
}

Document tableCardsDocument(const Event& e, const QRectF& paper)
{
    Document doc{e.name, paper, {}};
    const double middle = paper.center().x();
    // Without tables the document is a single page saying so.
    if (e.tables.isEmpty()) {
        doc.pages.append(Sheet{textCentred(
            fixedText(QCoreApplication::translate("Printouts", "No tables yet"), Face::regular, 20),
            Face::regular, middle, paper.height() / 2, black())});
        return doc;
    }
    // Fitted once and shared by every table's page.
    const FittedText eventName = fitText(e.name, Face::regular, paper.width() - 100, 14, 5);
    for (const SeatTable& t : e.tables) {
        Sheet sheet;
        sheet.append(textCentred(eventName, Face::regular, middle, 70, accent()));
        sheet.append(textCentred(fitText(t.name, Face::bold, paper.width() - 80, 72, 24),
                                 Face::bold, middle, 0.22 * paper.height(), black()));
        qsizetype i = 0;
        for (const Guest& g : guestsAt(e, t.id)) {
            // Guests who replied no are skipped without using up a line, so the shown names stay
            // 22 points apart.
            if (g.rsvp == Reply::Kind::no)
                continue;
            const double top = 0.42 * paper.height() + 22 * i++;
            // Names past the bottom edge could not be seen; leave them out
            // rather than hide text in the file.
            if (top >= paper.height())
                break;
            sheet.append(textCentred(fitText(g.name, Face::regular, paper.width() - 120, 15, 8),
                                     Face::regular, middle, top, black()));
        }
        doc.pages.append(sheet);
    }
    return doc;
}

QByteArray tableCards(const Event& e, const QRectF& paper)
{
    if (!canRender(paper))
        return {};
    return render(tableCardsDocument(e, paper));
}

} // namespace tovelin::Charts
