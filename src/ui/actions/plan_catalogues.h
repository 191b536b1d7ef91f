#pragma once

// The fixed catalogue behind the plan toolbar's export menu: the documents
// the plan exports to.

#include "model/records.h"
#include "printouts/charts.h"
#include "ui/actions/data_file.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

namespace tovelin {

// ---- Exports --------------------------------------------------------------

struct ExportKind
{
    /// The menu entry.
    QString entry;
    /// The document's own name, the fallback of the proposed file name.
    QString document;
    FileType type = FileType::pdf;
    /// The bytes of the document for an event on a paper.
    QByteArray (*build)(const Event& e, const QRectF& paper) = nullptr;
    /// A printout's pages, laid out for a paper: what `build` renders as a
    /// PDF and what a printer is given. None for the spreadsheet.
    Charts::Document (*layout)(const Event& e, const QRectF& paper) = nullptr;
    /// The entry in the print menu; empty for what cannot be printed.
    QString printEntry;
};

/// Seven printouts and the spreadsheet, in menu order.
const QList<ExportKind>& exportCatalogue();

/// The seven printouts, in the export menu's order.
QList<ExportKind> printCatalogue();

/// The proposed file name without extension: the event name joined with the
/// document name (a spreadsheet is the event's "plan"), made safe and short
/// enough to take the type's extension.
QString exportBaseName(const ExportKind& kind, const QString& eventName);

/// The base name with the type's extension, shortened where needed so the
/// whole name fits the 255 bytes most file systems allow.
QString proposedFileName(const ExportKind& kind, const QString& eventName);

/// The document's bytes for the event on the user's paper.
QByteArray buildExport(const ExportKind& kind, const Event& e);

} // namespace tovelin
