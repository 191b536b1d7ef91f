#include "ui/floor/floor_layout.h"

#include "model/text.h"
#include "rules/seating.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace tovelin::floorplan {

namespace {

template <typename T> qsizetype indexById(const QList<T>& list, const QUuid& id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace

QSizeF canvasSize(const Event& e)
{
    double mx = 0;
    double my = 0;
    bool any = false;
    for (const SeatTable& t : e.tables) {
        mx = any ? std::max(mx, t.x) : t.x;
        my = any ? std::max(my, t.y) : t.y;
        any = true;
    }
    for (const VenueItem& v : e.items) {
        const double right = v.x + v.w / 2;
        const double bottom = v.y + v.h / 2;
        mx = any ? std::max(mx, right) : right;
        my = any ? std::max(my, bottom) : bottom;
        any = true;
    }
    return {std::max(kMinimumWidth, mx + kCanvasMargin),
            std::max(kMinimumHeight, my + kCanvasMargin)};
}

QRectF tableFrame(QPointF centre)
{
    return {centre.x() - kTableFrame / 2, centre.y() - kTableFrame / 2, kTableFrame, kTableFrame};
}

QRectF itemRect(const VenueItem& item, QPointF centre)
{
    return {centre.x() - item.w / 2, centre.y() - item.h / 2, item.w, item.h};
}

void moveTable(Event& e, const SeatTable& table, double dx, double dy)
{
    const qsizetype i = indexById(e.tables, table.id);
    if (i < 0)
        return;
    e.tables[i].x = std::max(table.x + dx, kTableEdge);
    e.tables[i].y = std::max(table.y + dy, kTableEdge);
}

void moveItem(Event& e, const VenueItem& item, double dx, double dy)
{
    const qsizetype i = indexById(e.items, item.id);
    if (i < 0)
        return;
    VenueItem& stored = e.items[i];
    stored.x = std::max(stored.x + dx, item.w / 2);
    stored.y = std::max(stored.y + dy, item.h / 2);
}

void scaleItem(Event& e, const QUuid& itemId, double factor)
{
    const qsizetype i = indexById(e.items, itemId);
    if (i < 0)
        return;
    VenueItem& v = e.items[i];
    v.w = std::max(std::min(v.w * factor, kItemMaximum), kItemMinimum);
    v.h = std::max(std::min(v.h * factor, kItemMaximum), kItemMinimum);
}

void turnItem(Event& e, const QUuid& itemId)
{
    const qsizetype i = indexById(e.items, itemId);
    if (i >= 0)
        std::swap(e.items[i].w, e.items[i].h);
}

void removeItem(Event& e, const QUuid& itemId)
{
    const qsizetype i = indexById(e.items, itemId);
    if (i >= 0)
        e.items.removeAt(i);
}

QList<QUuid> droppedGuestIds(const QString& text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    QList<QUuid> ids;
    for (const QString& line : text.split(lineBreaks, Qt::SkipEmptyParts)) {
        if (const auto id = parseId(line.trimmed()))
            ids.append(*id);
    }
    return ids;
}

bool dropGuests(Event& e, const QList<QUuid>& guestIds, const QUuid& tableId)
{
    bool any = false;
    for (const QUuid& id : guestIds)
        any = seat(e, id, tableId) || any;
    return any;
}

QHash<QUuid, SeatOrder> seatOrderByTable(const Event& e)
{
    QHash<QUuid, SeatOrder> out;
    for (qsizetype i = 0; i < e.guests.size(); ++i) {
        if (const std::optional<QUuid>& table = e.guests.at(i).tableID)
            out[*table].append(i);
    }
    for (SeatOrder& order : out) {
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return seatsBefore(e, a, b); });
    }
    return out;
}

QHash<QUuid, QList<Guest>> guestsByTable(const Event& e)
{
    QHash<QUuid, QList<Guest>> out;
    const QHash<QUuid, SeatOrder> orders = seatOrderByTable(e);
    for (auto it = orders.cbegin(); it != orders.cend(); ++it) {
        QList<Guest>& guests = out[it.key()];
        guests.reserve(it->size());
        for (qsizetype i : *it)
            guests.append(e.guests.at(i));
    }
    return out;
}

SeatOrder wholeList(qsizetype n)
{
    SeatOrder order(n);
    std::iota(order.begin(), order.end(), qsizetype(0));
    return order;
}

TableShape shapeOf(const QString& effectiveShape)
{
    if (effectiveShape == QLatin1String("round"))
        return TableShape::round;
    if (effectiveShape == QLatin1String("square"))
        return TableShape::square;
    if (effectiveShape == QLatin1String("oval"))
        return TableShape::oval;
    return TableShape::longTable;
}

ShapeOutline shapeOutline(TableShape shape, const QRectF& frame)
{
    const double half = frame.width() / 2;
    switch (shape) {
    case TableShape::round:
        return {frame, 0};
    case TableShape::square: {
        const double inset = 0.1 * half;
        return {frame.adjusted(inset, inset, -inset, -inset), 6};
    }
    case TableShape::oval: {
        const double inset = 0.2 * half;
        return {frame.adjusted(0, inset, 0, -inset), 0};
    }
    case TableShape::longTable:
        break;
    }
    const double inset = 0.15 * half;
    return {frame.adjusted(0, inset, 0, -inset), 10};
}

TableLines tableLines(const SeatTable& t, const QList<Guest>& guests)
{
    return tableLines(t, guests, wholeList(guests.size()));
}

TableLines tableLines(const SeatTable& t, const QList<Guest>& all, const SeatOrder& order)
{
    TableLines lines;
    const qsizetype n = order.size();
    // Built by joining rather than by argument formatting: a change can
    // touch every table of a large room.
    lines.occupancy = QString::number(n) + QLatin1String(" of ") + QString::number(t.seats);
    lines.full = n >= t.seats;
    const qsizetype listed = n <= kAllNamesUpTo ? n : kAllNamesUpTo - 1;
    lines.names.reserve(listed);
    for (qsizetype i = 0; i < listed; ++i)
        lines.names.append(all.at(order.at(i)).name);
    if (listed < n)
        lines.more = QLatin1Char('+') + QString::number(n - listed) + QLatin1String(" more");
    return lines;
}

QString tableAccessibleName(const SeatTable& t, qsizetype guests, bool clash)
{
    QString name = QStringLiteral("%1, %2 of %3")
                       .arg(t.name, QString::number(guests), QString::number(t.seats));
    if (clash)
        name += QStringLiteral(", keep-apart clash");
    if (t.isReserved())
        name += QStringLiteral(", reserved");
    return name;
}

QString pickerShape(const SeatTable& t)
{
    switch (shapeOf(t.effectiveShape())) {
    case TableShape::round:
        return QStringLiteral("round");
    case TableShape::square:
        return QStringLiteral("square");
    case TableShape::oval:
        return QStringLiteral("oval");
    case TableShape::longTable:
        break;
    }
    return QStringLiteral("long");
}

void chooseShape(SeatTable& t, const QString& code)
{
    t.shape = code;
    t.round = code == QLatin1String("round");
}

void chooseReserved(SeatTable& t, bool on)
{
    if (on)
        t.reserved = true;
    else
        t.reserved.reset();
}

std::optional<QString> saveTable(Event& e, const SeatTable& working)
{
    const QString name = trimText(working.name);
    QString storedName;
    const qsizetype i = indexById(e.tables, working.id);
    if (i >= 0) {
        SeatTable& t = e.tables[i];
        if (!name.isEmpty())
            t.name = name;
        t.round = working.round;
        t.shape = working.shape;
        t.reserved = working.reserved;
        storedName = t.name;
    }
    const MovedOut out = resize(e, working.id, working.seats);
    if (out.moved >= 1)
        return out.message(storedName);
    return std::nullopt;
}

double clampZoom(double zoom, double fit)
{
    return std::clamp(zoom, std::min(kZoomMinimum, fit), kZoomMaximum);
}

double fitZoom(QSizeF canvas, QSizeF viewport)
{
    if (canvas.isEmpty() || viewport.isEmpty())
        return 1;
    const double scale =
        std::min(viewport.width() / canvas.width(), viewport.height() / canvas.height());
    return std::min(scale, 1.0);
}

} // namespace tovelin::floorplan
