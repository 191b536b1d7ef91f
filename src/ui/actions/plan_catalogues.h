#pragma once

// The two fixed catalogues behind the plan toolbar's menus: venue items that
// can be put on the floor plan, and the documents the plan exports to.

#include "model/records.h"
#include "printouts/export_catalogue.h"
#include "ui/actions/data_file.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace tovelin {

// ---- Venue items ----------------------------------------------------------

struct VenueKind
{
    QString kind;
    QString label;
    double w = 0;
    double h = 0;
};

/// Dance floor, stage, bar and the rest, in menu order.
const QList<VenueKind>& venueCatalogue();

/// Where a new item `w` wide goes: its left edge 150 units from the plan's
/// left edge, 230 units below the lowest table (never above y = 150), or at
/// y = 230 on a plan without tables.
QPointF newVenueItemPosition(const Event& e, double w);

/// Appends a new item of that kind at `newVenueItemPosition`.
void addVenueItem(Event& e, const VenueKind& kind);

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
