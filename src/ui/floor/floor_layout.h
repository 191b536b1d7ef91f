#pragma once

// The arithmetic of the floor plan and the table editor, free of widgets:
// canvas extent, dropped guest ids, the figure and the lines of a table
// drawing, and the editor's save. The canvas and the editor only call these
// and the floor edits of the rules, so every number the user sees comes
// from there.

#include "model/records.h"
#include "rules/chairs.h"
#include "rules/seating.h"

#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tovelin::floorplan {

inline constexpr double kMinimumWidth = 900;
inline constexpr double kMinimumHeight = 700;
/// Room beyond the farthest table centre or item edge.
inline constexpr double kCanvasMargin = 160;
/// An arrow key moves the focused table or item this far; with Shift, the
/// fine step.
inline constexpr double kKeyStep = 10;
inline constexpr double kKeyFineStep = 1;
/// Every table is drawn in a square of this side, whatever its seats.
inline constexpr double kTableFrame = 190;
/// A dragged table is drawn this much larger about its centre.
inline constexpr double kLiftedScale = 1.04;
/// Up to this many guests every name is listed; beyond, one line less and
/// a "+k more" line.
inline constexpr int kAllNamesUpTo = 10;

/// Extent of the canvas for the event (at least 900 × 700).
QSizeF canvasSize(const Event& e);

/// The 190 × 190 frame of a table centred on `centre`.
QRectF tableFrame(QPointF centre);
/// The rectangle of a venue item centred on `centre`.
QRectF itemRect(const VenueItem& item, QPointF centre);
inline QRectF itemRect(const VenueItem& item)
{
    return itemRect(item, {item.x, item.y});
}

/// The guest ids in dropped text: one per line (blank lines and surrounding
/// white space ignored); lines that are not UUIDs are left out.
QList<QUuid> droppedGuestIds(const QString& text);

/// The guests at one table in seat order, as the rules give them.
using tovelin::SeatOrder;
/// 0, 1, …, n - 1: the order of a list that is already the table's guests.
SeatOrder wholeList(qsizetype n);

using tovelin::shapeOf;
using tovelin::TableShape;
/// The figure inside the frame and its corner radius (0 for round figures).
struct ShapeOutline
{
    QRectF rect;
    double radius = 0;
};
ShapeOutline shapeOutline(TableShape shape, const QRectF& frame);
/// Width of the text column inside a table frame.
inline constexpr double kColumnWidth = 137.75;
/// Text keeps this far inside a figure's outline.
inline constexpr double kTextPadding = 4;
/// Narrower than this, a line would show little but its ellipsis: the
/// figure is too tight there for one.
inline constexpr double kMinimumLineRoom = 50;

/// The width text may take across the band [top, bottom] of a table's
/// figure (frame coordinates): the figure's narrowest width in the band,
/// kept `kTextPadding` inside the outline, at most the column width; 0 when
/// the band reaches past the figure.
double textRoom(TableShape shape, const QRectF& frame, double top, double bottom);

/// Where the lines of a table drawing go so that none touches the outline.
struct ColumnFit
{
    /// How many names are shown; when fewer than the guests, a "+k more"
    /// line follows them.
    qsizetype listed = 0;
    /// Top of the header, from the frame's top.
    double top = 0;
    double headerRoom = 0;
    /// The room of each line below the header: occupancy, names, "more".
    QList<double> rooms;
};
/// Centres the header, the occupancy line and as many of the first `names`
/// names as fit in the figure, with a "+k more" line when names are left
/// out. The heights are those of the header and of each kind of line.
ColumnFit fitColumn(TableShape shape, const QRectF& frame, qsizetype guests, qsizetype names,
                    double headerHeight, double lineHeight, double moreHeight, double gap);

/// A venue item's label in lines that fit `room`: broken between words,
/// a word too long for the width cut with an ellipsis, and the last line
/// that fits ending in one when the label goes on.
QStringList labelLines(const QString& label, const QFontMetricsF& metrics, QSizeF room);

/// The texts of a table drawing, before they are cut to the column width.
struct TableLines
{
    QString occupancy;
    /// n reached or passed s: the occupancy is shown in green.
    bool full = false;
    QStringList names;
    /// "+{k} more", or empty.
    QString more;
};
TableLines tableLines(const SeatTable& t, const QList<Guest>& guests);
/// The line that stands for `left` guests whose names are not shown.
QString moreLine(qsizetype left);
/// The same for the guests at `order` in `all`.
TableLines tableLines(const SeatTable& t, const QList<Guest>& all, const SeatOrder& order);

/// What the accessibility tools call a table: "{name}, {n} of {s}", with
/// the clash and the reservation after it.
QString tableAccessibleName(const SeatTable& t, qsizetype guests, bool clash);

/// The editor's shape picker: code of the choice shown for a table.
QString pickerShape(const SeatTable& t);
/// Choosing a shape in the picker.
void chooseShape(SeatTable& t, const QString& code);
/// The reserve switch: on stores true, off removes the value.
void chooseReserved(SeatTable& t, bool on);

/// A seated guest as a chair shows them.
struct ChairGuest
{
    QUuid id;
    QString name;
    bool locked = false;

    friend bool operator==(const ChairGuest&, const ChairGuest&) = default;
};
/// Who sits on each chair of the table (index = seat number - 1; an empty
/// id for an empty chair). A guest without a seat number, or with one the
/// table does not have, is shown on the lowest chair nobody holds, so that
/// every guest the table counts is seen while there are chairs.
QList<ChairGuest> chairGuests(const SeatTable& t, const QList<Guest>& all, const SeatOrder& order);

/// Room between a chair and the name beside it.
inline constexpr double kLabelGap = 2;
/// Where a chair's name is written: a band outside the chair, in the
/// frame's coordinates, and how the text sits in it.
struct ChairLabel
{
    QRectF room;
    Qt::Alignment align;
};
/// The name bands of the ring's chairs, one per chair in ring order, each
/// `lineHeight` high. Chairs facing right or left have theirs beside them
/// out to the frame's edge; chairs facing up or down have theirs centred
/// above or below, and where such chairs stand close in a row, every other
/// name goes one line further out so that each has two chairs' width.
QList<ChairLabel> chairLabels(const ChairRing& ring, const QRectF& frame, double lineHeight);

/// A guest's name as it fits `room`: whole; else the first name and the
/// initial of the last ("Chloe M."); else that cut with an ellipsis.
QString chairName(const QString& name, const QFontMetricsF& metrics, double room);

/// What the accessibility tools call a chair: "Table 3, seat 5, Chloe
/// Martin" or "Table 3, seat 6, empty".
QString chairAccessibleName(const SeatTable& t, qint64 seat, const QString& guest);

/// View scale limits and steps; the plan itself is never scaled.
inline constexpr double kZoomMinimum = 0.2;
inline constexpr double kZoomMaximum = 3.0;
inline constexpr double kZoomStep = 1.25;
/// The largest scale (at most 1) that shows the whole canvas in `viewport`;
/// below the ordinary minimum when the room is that large.
double fitZoom(QSizeF canvas, QSizeF viewport);
/// The scale within the limits, whose lower end gives way to `fit` (the
/// scale that shows the whole room), so zooming out can always reach it.
double clampZoom(double zoom, double fit = kZoomMinimum);

} // namespace tovelin::floorplan
