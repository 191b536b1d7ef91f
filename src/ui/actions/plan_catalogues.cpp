/*
 * Gives each document of the export catalogue its wording for the export menu and the print menu,
 * and builds the two lists those menus are filled from. `exportCatalogue` maps every entry of
 * `exportDocuments()` through `withEntries` once, on its first call, and keeps that list for the
 * rest of the run. `printCatalogue` filters that list on each call, keeping the kinds whose
 * `printable()` holds, in the same order.
 */
#include "ui/actions/plan_catalogues.h"

#include <QCoreApplication>

namespace tovelin {

namespace {

// The window's words for each document: its entry in the export menu and
// in the print menu.
ExportKind withEntries(const ExportDocument& document)
{
    using Id = ExportDocument::Id;
    // Every case below gives both an export entry and a print entry, except the spreadsheet, whose
    // print entry is empty.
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
    // An id outside the cases above gets the document's own `document` text as its export entry
    // and no print entry.
    return {document, document.document, QString()};
}

} // namespace

const QList<ExportKind>& exportCatalogue()
{
    // Built once on first use, with the translations installed at that moment; a language loaded
    // later does not change these entries.
    static const QList<ExportKind> catalogue = [] {
        QList<ExportKind> kinds;
        for (const ExportDocument& document : exportDocuments())
            kinds.append(withEntries(document));
        return kinds;
    }();
    return catalogue;
}

// Returns a new list on each call, in the export menu's order.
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
