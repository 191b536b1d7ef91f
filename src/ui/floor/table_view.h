#pragma once

// The drawing of one table: its shape, name, how full it is and the names of
// the guests at it. A table view is built from values and paints itself; the
// texts are measured and cut once when it is built, so that repainting a
// room of hundreds of tables only draws prepared lines.

#include "model/records.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QStaticText>
#include <QString>
#include <QStringList>

class QPainter;

namespace tovelin {

namespace floorplan {
enum class TableShape;
}

class TableView
{
public:
    /// `guests` in seat order; `clash`: the table holds a keep-apart clash.
    TableView(const SeatTable& table, const QList<Guest>& guests, bool clash);

    const SeatTable& table() const { return table_; }
    qsizetype guestCount() const { return guestCount_; }
    bool clash() const { return clash_; }

    /// Draws the 190 × 190 frame centred on `centre`, `scale` times larger
    /// about it; `text` is the ordinary text colour.
    void paint(QPainter& p, QPointF centre, double scale, const QColor& text) const;
    void paint(QPainter& p, const QColor& text) const { paint(p, {table_.x, table_.y}, 1.0, text); }

    /// The same picture from the same inputs, wherever the table stands.
    bool drawsLike(const TableView& other) const;
    /// Whether a view of these inputs would draw the same picture, found
    /// without measuring any text.
    bool wouldDrawLike(const SeatTable& table, const QList<Guest>& guests, bool clash) const;
    /// The same drawing for the table at its new position.
    void setTable(const SeatTable& table) { table_ = table; }

    QString accessibleName() const;

    /// The lines shown below the header, as cut to the column (for tests).
    QStringList shownLines() const;
    QString shownName() const { return name_.text(); }
    bool occupancyInGreen() const { return full_; }

    static QColor blue();
    static QColor green();

private:
    struct Line
    {
        QStaticText text;
        double left = 0; // from the column's centre
        double top = 0;  // from the frame's top
        int font = 0;
    };

    SeatTable table_;
    qsizetype guestCount_ = 0;
    bool clash_ = false;
    QStringList names_;
    bool full_ = false;
    floorplan::TableShape shape_;
    QStaticText name_;
    double nameLeft_ = 0;
    double headerTop_ = 0;
    double headerHeight_ = 0;
    double glyphsWidth_ = 0;
    QList<Line> lines_;
};

} // namespace tovelin
