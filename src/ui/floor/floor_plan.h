#pragma once

// The floor plan of the selected event: a scrolling, zoomable canvas of its
// tables and venue items, the table editor opened by a click, and the banner
// that shows what the editor and refused drops report.

#include "ui/floor/table_editor.h"

#include <QPointer>
#include <QScrollArea>
#include <QUuid>

class QAction;

namespace tovelin {

class FloorCanvas;
class MessageBanner;
class Store;

class FloorPlan final : public QScrollArea
{
    Q_OBJECT

public:
    explicit FloorPlan(Store& store, QWidget* parent = nullptr);

    FloorCanvas* canvas() const { return canvas_; }
    MessageBanner* banner() const { return banner_; }
    /// The open table editor, or null.
    TableEditor* tableEditor() const { return editor_; }

    QString note() const;
    /// Shows the message in the banner (empty: hides it).
    void setNote(const QString& note);

    /// Opens the editor on the table (nothing when it is not in the plan).
    void openEditor(const QUuid& tableId);

    double zoom() const;
    /// Changes the view's scale, keeping `anchor` (a viewport point) still.
    void setZoom(double zoom, QPointF anchor);
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    /// The scale that shows the whole plan (never above 100 %, and as far
    /// below the ordinary minimum as a large room needs).
    void zoomToFit();
    double fittingZoom() const;

    QAction* zoomInAction() const { return zoomIn_; }
    QAction* zoomOutAction() const { return zoomOut_; }
    QAction* zoomFitAction() const { return zoomFit_; }
    /// View ▸ Show Seats: chairs round the tables, or names inside them.
    QAction* showSeatsAction() const { return showSeats_; }

Q_SIGNALS:
    /// The guest's editor is asked for from the plan (Return on a chair).
    void guestOpened(const QUuid& guestId);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    void placeBanner();

    Store& store_;
    FloorCanvas* canvas_;
    MessageBanner* banner_;
    QPointer<TableEditor> editor_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* zoomFit_;
    QAction* showSeats_;
};

} // namespace tovelin
