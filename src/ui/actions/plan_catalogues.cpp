#include "ui/actions/plan_catalogues.h"

#include "exchange/export_name.h"
#include "exchange/guest_csv_export.h"
#include "printouts/charts.h"

#include <QCoreApplication>

#include <algorithm>

namespace tovelin {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PlanActions", text);
}

constexpr double kItemLeft = 150;
constexpr double kBelowLowestTable = 230;
constexpr double kItemTopmost = 150;
constexpr double kItemYWithoutTables = 230;

QByteArray spreadsheet(const Event& e, const QRectF&)
{
    return GuestCSV::exportText(e).toUtf8();
}

// The event name joined with the document name; a spreadsheet is the
// event's "plan".
QString exportTitle(const ExportKind& kind, const QString& eventName)
{
    return kind.type == FileType::csv ? eventName + QStringLiteral(" plan")
                                      : eventName + QStringLiteral(" - ") + kind.document;
}

} // namespace

const QList<VenueKind>& venueCatalogue()
{
    static const QList<VenueKind> catalogue{
        {QStringLiteral("dance"), tr("Dance floor"), 220, 180},
        {QStringLiteral("stage"), tr("Stage"), 260, 110},
        {QStringLiteral("bar"), tr("Bar"), 180, 70},
        {QStringLiteral("buffet"), tr("Buffet"), 220, 70},
        {QStringLiteral("dj"), tr("DJ"), 110, 80},
        {QStringLiteral("cake"), tr("Cake"), 80, 80},
        {QStringLiteral("gifts"), tr("Gift table"), 140, 60},
        {QStringLiteral("photo"), tr("Photo booth"), 120, 100},
        {QStringLiteral("entrance"), tr("Entrance"), 140, 50},
        {QStringLiteral("aisle"), tr("Aisle"), 70, 260},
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

const QList<ExportKind>& exportCatalogue()
{
    static const QList<ExportKind> catalogue{
        {tr("Seating chart (PDF)"), tr("Seating chart"), FileType::pdf, Charts::seatingChart,
         Charts::seatingChartDocument, tr("Seating chart")},
        {tr("List by table (PDF)"), tr("List by table"), FileType::pdf, Charts::listByTable,
         Charts::listByTableDocument, tr("List by table")},
        {tr("Guests A to Z with table (PDF)"), tr("Guests A to Z"), FileType::pdf,
         Charts::alphabetical, Charts::alphabeticalDocument, tr("Guests A to Z with table")},
        {tr("Place cards to fold (PDF)"), tr("Place cards"), FileType::pdf, Charts::placeCards,
         Charts::placeCardsDocument, tr("Place cards to fold")},
        {tr("Table number cards (PDF)"), tr("Table cards"), FileType::pdf, Charts::tableCards,
         Charts::tableCardsDocument, tr("Table number cards")},
        {tr("Catering: meals and dietary needs (PDF)"), tr("Catering"), FileType::pdf,
         Charts::catering, Charts::cateringDocument, tr("Catering: meals and dietary needs")},
        {tr("Replies and who to chase (PDF)"), tr("Replies"), FileType::pdf, Charts::replies,
         Charts::repliesDocument, tr("Replies and who to chase")},
        {tr("The plan as a spreadsheet (CSV)"), tr("Seating plan"), FileType::csv, spreadsheet,
         nullptr, QString()},
    };
    return catalogue;
}

QList<ExportKind> printCatalogue()
{
    QList<ExportKind> printable;
    for (const ExportKind& kind : exportCatalogue()) {
        if (kind.layout)
            printable.append(kind);
    }
    return printable;
}

QString exportBaseName(const ExportKind& kind, const QString& eventName)
{
    return ExportName::safe(exportTitle(kind, eventName), kind.document, fileExtension(kind.type));
}

QString proposedFileName(const ExportKind& kind, const QString& eventName)
{
    return ExportName::fileName(exportTitle(kind, eventName), kind.document,
                                fileExtension(kind.type));
}

QByteArray buildExport(const ExportKind& kind, const Event& e)
{
    return kind.build(e, Charts::page());
}

} // namespace tovelin
