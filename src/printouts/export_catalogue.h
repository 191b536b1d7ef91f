#pragma once

// The documents an event exports to, one catalogue for the window and the
// companion: the seven printouts and the spreadsheet, each with its
// builder, its layout and the file name proposed for it. The window adds
// its menu entries, the companion its command names.

#include "model/records.h"
#include "printouts/charts.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

namespace tovelin {

/// The two kinds of document the program exports.
enum class FileType { pdf, csv };

/// "pdf" or "csv", without the dot.
QString fileExtension(FileType type);

struct ExportDocument
{
    enum class Id {
        seatingChart,
        listByTable,
        guestsAToZ,
        placeCards,
        tableCards,
        catering,
        replies,
        spreadsheet,
    };

    Id id = Id::seatingChart;
    /// The document's own name, in the user's language: the fallback of the
    /// proposed file name.
    QString document;
    FileType type = FileType::pdf;
    /// The bytes of the document for an event on a paper. Documents that
    /// cannot show seats ignore the options.
    QByteArray (*build)(const Event& e, const QRectF& paper,
                        const Charts::PrintOptions& options) = nullptr;
    /// A printout's pages, laid out for a paper: what `build` renders as a
    /// PDF and what a printer is given. None for the spreadsheet.
    Charts::Document (*layout)(const Event& e, const QRectF& paper,
                               const Charts::PrintOptions& options) = nullptr;

    /// Whether it can go to a printer: the printouts can, the spreadsheet
    /// cannot.
    bool printable() const { return layout != nullptr; }
};

/// Seven printouts and the spreadsheet, in the window's menu order.
const QList<ExportDocument>& exportDocuments();

/// The catalogue's entry for `id`.
const ExportDocument& exportDocument(ExportDocument::Id id);

/// The proposed file name without extension: the event name joined with the
/// document name (a spreadsheet is the event's "plan"), made safe and short
/// enough to take the type's extension.
QString exportBaseName(const ExportDocument& kind, const QString& eventName);

/// The base name with the type's extension, shortened where needed so the
/// whole name fits the 255 bytes most file systems allow.
QString proposedFileName(const ExportDocument& kind, const QString& eventName);

/// The document's bytes for the event on the user's paper.
QByteArray buildExport(const ExportDocument& kind, const Event& e,
                       const Charts::PrintOptions& options = {});

} // namespace tovelin
