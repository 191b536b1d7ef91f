#include "ui/actions/plan_catalogues.h"

#include <QCoreApplication>

#include <algorithm>

namespace tovelin {

namespace {

constexpr double kItemLeft = 150;
constexpr double kBelowLowestTable = 230;
constexpr double kItemTopmost = 150;
constexpr double kItemYWithoutTables = 230;

} // namespace

const QList<VenueKind>& venueCatalogue()
{
    static const QList<VenueKind> catalogue{
        {QStringLiteral("dance"), QCoreApplication::translate("PlanActions", "Dance floor"), 220,
         180},
        {QStringLiteral("stage"), QCoreApplication::translate("PlanActions", "Stage"), 260, 110},
        {QStringLiteral("bar"), QCoreApplication::translate("PlanActions", "Bar"), 180, 70},
        {QStringLiteral("buffet"), QCoreApplication::translate("PlanActions", "Buffet"), 220, 70},
        {QStringLiteral("dj"), QCoreApplication::translate("PlanActions", "DJ"), 110, 80},
        {QStringLiteral("cake"), QCoreApplication::translate("PlanActions", "Cake"), 80, 80},
        {QStringLiteral("gifts"), QCoreApplication::translate("PlanActions", "Gift table"), 140,
         60},
        {QStringLiteral("photo"), QCoreApplication::translate("PlanActions", "Photo booth"), 120,
         100},
        {QStringLiteral("entrance"), QCoreApplication::translate("PlanActions", "Entrance"), 140,
         50},
        {QStringLiteral("aisle"), QCoreApplication::translate("PlanActions", "Aisle"), 70, 260},
    };
    return catalogue;
}

QPointF newVenueItemPosition(const Event& e, double w)
{
    const double x = w / 2 + kItemLeft;
    if (e.tables.isEmpty())
        return {x, kItemYWithoutTables};
    double lowest = e.tables.first().y;
    for (const SeatTable& t : e.tables)
        lowest = std::max(lowest, t.y);
    return {x, std::max(lowest + kBelowLowestTable, kItemTopmost)};
}

void addVenueItem(Event& e, const VenueKind& kind)
{
    VenueItem item;
    item.kind = kind.kind;
    item.label = kind.label;
    item.w = kind.w;
    item.h = kind.h;
    const QPointF at = newVenueItemPosition(e, kind.w);
    item.x = at.x();
    item.y = at.y();
    e.items.append(item);
}

namespace {

// The window's words for each document: its entry in the export menu and
// in the print menu.
ExportKind withEntries(const ExportDocument& document)
{
    using Id = ExportDocument::Id;
    switch (document.id) {
    case Id::seatingChart:
        return {document, QCoreApplication::translate("PlanActions", "Seating chart (PDF)"),
                QCoreApplication::translate("PlanActions", "Seating chart")};
    case Id::listByTable:
        return {document, QCoreApplication::translate("PlanActions", "List by table (PDF)"),
                QCoreApplication::translate("PlanActions", "List by table")};
    case Id::guestsAToZ:
        return {document,
                QCoreApplication::translate("PlanActions", "Guests A to Z with table (PDF)"),
                QCoreApplication::translate("PlanActions", "Guests A to Z with table")};
    case Id::placeCards:
        return {document, QCoreApplication::translate("PlanActions", "Place cards to fold (PDF)"),
                QCoreApplication::translate("PlanActions", "Place cards to fold")};
    case Id::tableCards:
        return {document, QCoreApplication::translate("PlanActions", "Table number cards (PDF)"),
                QCoreApplication::translate("PlanActions", "Table number cards")};
    case Id::catering:
        return {
            document,
            QCoreApplication::translate("PlanActions", "Catering: meals and dietary needs (PDF)"),
            QCoreApplication::translate("PlanActions", "Catering: meals and dietary needs")};
    case Id::replies:
        return {document,
                QCoreApplication::translate("PlanActions", "Replies and who to chase (PDF)"),
                QCoreApplication::translate("PlanActions", "Replies and who to chase")};
    case Id::spreadsheet:
        return {document,
                QCoreApplication::translate("PlanActions", "The plan as a spreadsheet (CSV)"),
                QString()};
    }
    return {document, document.document, QString()};
}

} // namespace

const QList<ExportKind>& exportCatalogue()
{
    static const QList<ExportKind> catalogue = [] {
        QList<ExportKind> kinds;
        for (const ExportDocument& document : exportDocuments())
            kinds.append(withEntries(document));
        return kinds;
    }();
    return catalogue;
}

QList<ExportKind> printCatalogue()
{
    QList<ExportKind> printable;
    for (const ExportKind& kind : exportCatalogue()) {
        if (kind.printable())
            printable.append(kind);
    }
    return printable;
}

} // namespace tovelin
