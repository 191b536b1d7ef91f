#include "ui/actions/plan_catalogues.h"

#include "exchange/export_name.h"
#include "exchange/guest_csv_export.h"
#include "printouts/charts.h"

#include <QCoreApplication>


namespace tovelin {

namespace {

QByteArray spreadsheet(const Event& e, const QRectF&)
{
    return GuestCSV::exportText(e).toUtf8();
}

// The event name joined with the document name; a spreadsheet is the
// event's "plan".
QString exportTitle(const ExportKind& kind, const QString& eventName)
{
    return kind.type == FileType::csv
               ? eventName + QCoreApplication::translate("PlanActions", " plan")
               : eventName + QStringLiteral(" - ") + kind.document;
}

} // namespace

const QList<ExportKind>& exportCatalogue()
{
    static const QList<ExportKind> catalogue{
        {QCoreApplication::translate("PlanActions", "Seating chart (PDF)"),
         QCoreApplication::translate("PlanActions", "Seating chart"), FileType::pdf,
         Charts::seatingChart, Charts::seatingChartDocument,
         QCoreApplication::translate("PlanActions", "Seating chart")},
        {QCoreApplication::translate("PlanActions", "List by table (PDF)"),
         QCoreApplication::translate("PlanActions", "List by table"), FileType::pdf,
         Charts::listByTable, Charts::listByTableDocument,
         QCoreApplication::translate("PlanActions", "List by table")},
        {QCoreApplication::translate("PlanActions", "Guests A to Z with table (PDF)"),
         QCoreApplication::translate("PlanActions", "Guests A to Z"), FileType::pdf,
         Charts::alphabetical, Charts::alphabeticalDocument,
         QCoreApplication::translate("PlanActions", "Guests A to Z with table")},
        {QCoreApplication::translate("PlanActions", "Place cards to fold (PDF)"),
         QCoreApplication::translate("PlanActions", "Place cards"), FileType::pdf,
         Charts::placeCards, Charts::placeCardsDocument,
         QCoreApplication::translate("PlanActions", "Place cards to fold")},
        {QCoreApplication::translate("PlanActions", "Table number cards (PDF)"),
         QCoreApplication::translate("PlanActions", "Table cards"), FileType::pdf,
         Charts::tableCards, Charts::tableCardsDocument,
         QCoreApplication::translate("PlanActions", "Table number cards")},
        {QCoreApplication::translate("PlanActions", "Catering: meals and dietary needs (PDF)"),
         QCoreApplication::translate("PlanActions", "Catering"), FileType::pdf, Charts::catering,
         Charts::cateringDocument,
         QCoreApplication::translate("PlanActions", "Catering: meals and dietary needs")},
        {QCoreApplication::translate("PlanActions", "Replies and who to chase (PDF)"),
         QCoreApplication::translate("PlanActions", "Replies"), FileType::pdf, Charts::replies,
         Charts::repliesDocument,
         QCoreApplication::translate("PlanActions", "Replies and who to chase")},
        {QCoreApplication::translate("PlanActions", "The plan as a spreadsheet (CSV)"),
         QCoreApplication::translate("PlanActions", "Seating plan"), FileType::csv, spreadsheet,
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
