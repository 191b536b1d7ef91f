#pragma once

// The drawing of one table: its shape, name, how full it is and the names of
// the guests at it, either listed inside the shape or written beside the
// chairs around it (the View menu's "Show Seats"). A table view is built from values and paints
// itself. Its texts are measured and cut the first time they are needed (usually the first paint)
// and then kept, shared by every copy of the view: a change that touches every table of a large
// room measures only the tables on screen, and repainting draws prepared lines.

#include "model/records.h"
#include "ui/floor/floor_layout.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPainter;

namespace tovelin {

class TableView
{
public:
    /// `guests` in seat order; `clash`: the table holds a keep-apart clash;
    /// `seats`: chairs drawn round the table with the names beside them.
    TableView(const SeatTable& table, const QList<Guest>& guests, bool clash, bool seats = false);
    /// The same for the guests at `order` in `all`.
    TableView(const SeatTable& table, const QList<Guest>& all, const floorplan::SeatOrder& order,
              bool clash, bool seats = false);

    const SeatTable& table() const { return table_; }
    qsizetype guestCount() const { return guestCount_; }
    bool clash() const { return clash_; }
    bool seatsShown() const { return seats_; }

    /// The chairs, in the 190 × 190 frame (none while seats are not shown).
    const ChairRing& chairs() const;
    /// Who sits on each chair, by seat number - 1.
    const QList<floorplan::ChairGuest>& chairGuests() const { return chairGuests_; }
    /// The chair under a point of the frame (0 when none).
    qint64 chairAt(QPointF framePoint) const;
    /// Where the chair of seat `seat` is, in the 190 × 190 frame.
    QRectF chairRect(qint64 seat) const;
    QString chairAccessibleName(qint64 seat) const;
    /// The names beside the chairs as cut to their room, by seat number - 1.
    QStringList chairNames() const;
    /// Where each chair's name is drawn, by seat number - 1 (for tests).
    QList<QRectF> chairNameRects() const;

    /// Draws the 190 × 190 frame centred on `centre`, `scale` times larger
    /// about it; `text` is the ordinary text colour.
    void paint(QPainter& p, QPointF centre, double scale, const QColor& text) const;
    void paint(QPainter& p, const QColor& text) const { paint(p, {table_.x, table_.y}, 1.0, text); }

    /// The same picture from the same inputs, wherever the table stands.
    bool drawsLike(const TableView& other) const;
    /// Whether a view of these inputs would draw the same picture, found
    /// without measuring any text.
    bool wouldDrawLike(const SeatTable& table, const QList<Guest>& all,
                       const floorplan::SeatOrder& order, bool clash, bool seats = false) const;
    /// The same drawing for the table at its new position.
    void setTable(const SeatTable& table) { table_ = table; }

    QString accessibleName() const;

    /// The lines shown below the header, as cut to the column (for tests).
    QStringList shownLines() const;
    QString shownName() const { return layout().name->text(); }
    /// Where the header and each line are drawn in the 190 × 190 frame.
    QList<QRectF> textRects() const;
    bool occupancyInGreen() const { return full_; }

    static QColor blue();
    static QColor green();

private:
    struct ChairText
    {
        QStaticText text;
        QPointF at; // top left in the frame
    };
    struct Line
    {
        QStaticText text;
        double left = 0; // from the column's centre
        double top = 0;  // from the frame's top
        int font = 0;
    };
    /// The measured texts: what depends on the fonts, not on the position.
    struct Layout
    {
        bool ready = false;
        floorplan::TableLines texts;
        // Made when measured: an empty QStaticText costs an allocation.
        std::optional<QStaticText> name;
        double nameLeft = 0;
        double headerTop = 0;
        double headerHeight = 0;
        double glyphsWidth = 0;
        QList<Line> lines;
        // With seats shown: the chairs (placed on first need, which may be a
        // hover before any paint) and the names beside them.
        bool ringReady = false;
        ChairRing ring;
        QList<ChairText> chairTexts;
    };
    void layOutSeats(Layout& out) const;
    void paintSeats(QPainter& p, const Layout& l, const QColor& text) const;
    /// The clash and padlock signs and the table's name, centred on `middle`.
    void paintHeader(QPainter& p, const Layout& l, double middle, const QColor& tint) const;
    const Layout& layout() const;

    SeatTable table_;
    qsizetype guestCount_ = 0;
    bool clash_ = false;
    bool seats_ = false;
    QList<floorplan::ChairGuest> chairGuests_;
    QStringList names_;
    bool full_ = false;
    floorplan::TableShape shape_;
    std::shared_ptr<Layout> layout_;
};

} // namespace tovelin
