/*
 * Holds one fixed table of export documents and derives a file name and file bytes from any entry
 * in it. The list is built once, on the first call to exportDocuments. The printouts that take no
 * print options are adapted to the shared three-argument builder and layout signatures through the
 * two small templates. The spreadsheet entry has a builder but no layout. Lookups by id scan that
 * list, and the naming and building functions all start from an entry of it.
 */
#include "printouts/export_catalogue.h"

#include "exchange/export_name.h"
#include "exchange/guest_csv_export.h"

#include <QCoreApplication>

namespace tovelin {

namespace {

// The paper and the options are ignored. The CSV text is encoded as UTF-8 bytes.
QByteArray spreadsheet(const Event& e, const QRectF&, const Charts::PrintOptions&)
{
    return GuestCSV::exportText(e).toUtf8();
}

// The printouts that show no seats, as the catalogue calls every builder.
template <QByteArray (*build)(const Event&, const QRectF&)>
QByteArray withoutOptions(const Event& e, const QRectF& paper, const Charts::PrintOptions&)
{
    return build(e, paper);
}

// Same adapter as above, but for the page layout rather than the finished bytes, so a printer can
// be given the pages directly.
template <Charts::Document (*layout)(const Event&, const QRectF&)>
Charts::Document laidOutWithoutOptions(const Event& e, const QRectF& paper,
                                       const Charts::PrintOptions&)
{
    return layout(e, paper);
}

// The event name joined with the document name; a spreadsheet is the
// event's "plan".
QString exportTitle(const ExportDocument& kind, const QString& eventName)
{
    // For an event named "Ana & Ben", the spreadsheet gives "Ana & Ben plan" and the catering
    // entry gives "Ana & Ben - Catering". The " plan" suffix is translated on every call, while
    // the document name is whatever was translated when the catalogue was first built.
    return kind.type == FileType::csv
               ? eventName + QCoreApplication::translate("PlanActions", " plan")
               : eventName + QStringLiteral(" - ") + kind.document;
}

} // namespace

QString fileExtension(FileType type)
{
    return type == FileType::pdf ? QStringLiteral("pdf") : QStringLiteral("csv");
}

// The document names are the window's texts first of all, and keep the
// window's translation context; the companion has no translator and gets
// them as they are written here.
const QList<ExportDocument>& exportDocuments()
{
    using Id = ExportDocument::Id;
    // Being a function-local static, the names are translated once, on the first call, so a
    // translator installed afterwards does not change them.
    static const QList<ExportDocument> catalogue{
        {Id::seatingChart, QCoreApplication::translate("PlanActions", "Seating chart"),
         FileType::pdf, Charts::seatingChart, Charts::seatingChartDocument},
        {Id::listByTable, QCoreApplication::translate("PlanActions", "List by table"),
         FileType::pdf, Charts::listByTable, Charts::listByTableDocument},
        {Id::guestsAToZ, QCoreApplication::translate("PlanActions", "Guests A to Z"), FileType::pdf,
         Charts::alphabetical, Charts::alphabeticalDocument},
        {Id::placeCards, QCoreApplication::translate("PlanActions", "Place cards"), FileType::pdf,
         Charts::placeCards, Charts::placeCardsDocument},
        {Id::tableCards, QCoreApplication::translate("PlanActions", "Table cards"), FileType::pdf,
         withoutOptions<Charts::tableCards>, laidOutWithoutOptions<Charts::tableCardsDocument>},
        {Id::catering, QCoreApplication::translate("PlanActions", "Catering"), FileType::pdf,
         withoutOptions<Charts::catering>, laidOutWithoutOptions<Charts::cateringDocument>},
        {Id::replies, QCoreApplication::translate("PlanActions", "Replies"), FileType::pdf,
         withoutOptions<Charts::replies>, laidOutWithoutOptions<Charts::repliesDocument>},
        {Id::spreadsheet, QCoreApplication::translate("PlanActions", "Seating plan"), FileType::csv,
         spreadsheet, nullptr},
    };
    return catalogue;
}

const ExportDocument& exportDocument(ExportDocument::Id id)
{
    // A linear scan over the entries; the first entry with a matching id is returned.
    for (const ExportDocument& kind : exportDocuments()) {
        if (kind.id == id)
            return kind;
    }
    // Every id has its entry above.
    Q_UNREACHABLE();
}

QString exportBaseName(const ExportDocument& kind, const QString& eventName)
{
    return ExportName::safe(exportTitle(kind, eventName), kind.document, fileExtension(kind.type));
}

QString proposedFileName(const ExportDocument& kind, const QString& eventName)
{
    return ExportName::fileName(exportTitle(kind, eventName), kind.document,
                                fileExtension(kind.type));
}

QByteArray buildExport(const ExportDocument& kind, const Event& e,
                       const Charts::PrintOptions& options)
{
    // Charts::page() picks the paper from the system locale. The list printouts return empty bytes
    // when canRender refuses that paper, and the spreadsheet ignores the paper altogether.
    return kind.build(e, Charts::page(), options);
}

} // namespace tovelin
