#pragma once

// The fixed catalogue behind the plan toolbar's export menu: the documents
// the plan exports to.

#include "model/records.h"
#include "printouts/export_catalogue.h"
#include "ui/actions/data_file.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

namespace tovelin {

// ---- Exports --------------------------------------------------------------

/// A document of the export catalogue with the window's menu entries.
struct ExportKind : ExportDocument
{
    /// The menu entry.
    QString entry;
    /// The entry in the print menu; empty for what cannot be printed.
    QString printEntry;
};

/// Seven printouts and the spreadsheet, in menu order.
const QList<ExportKind>& exportCatalogue();

/// The seven printouts, in the export menu's order.
QList<ExportKind> printCatalogue();

} // namespace tovelin
