#pragma once

// The plan records: plain values that refer to each other by id only.
// Lists are QList, which is implicitly shared, so copies of an event list
// (the undo history) share every list that an edit did not touch.

#include "model/reply.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace tovelin {

/// A fresh random id: what every newly made record gets by default. It
/// draws on the processor's slow hardware random source (microseconds per
/// id), so the file reader makes its records without one and sets the id
/// it reads. Counted, so that tests can tell how many were made.
QUuid newId();
/// How many ids `newId` has made in this process.
quint64 idsMade();

struct Guest
{
    QUuid id = newId();
    QString name;
    QString group;
    QString meal;
    QString note;
    std::optional<QUuid> tableID;
    std::optional<qint64> seat;
    bool locked = false;
    Reply rsvp;
    QString side;
    bool child = false;
    QString dietary;
    QString contact;
    bool arrived = false;

    friend bool operator==(const Guest& a, const Guest& b);
};

struct SeatTable
{
    QUuid id = newId();
    QString name;
    qint64 seats = 8;
    bool round = true;
    double x = 100;
    double y = 100;
    std::optional<bool> reserved;
    std::optional<QString> shape;

    /// "round", "long", "square", "oval" or any stored text: `shape` when
    /// present, otherwise what `round` says.
    QString effectiveShape() const;
    bool isReserved() const { return reserved.value_or(false); }

    friend bool operator==(const SeatTable& a, const SeatTable& b);
};

/// An ordered pair of guest ids. Equality goes by (a, b) in order and the
/// strength; hashing by (a, b) alone. Rules that treat the pair as
/// unordered check both orders.
struct Apart
{
    Apart() = default;
    Apart(const QUuid& first, const QUuid& second, QString howMuch = QString())
        : a(first), b(second), strength(std::move(howMuch))
    {
    }

    QUuid a = newId();
    QUuid b = newId();
    /// How much a sit-together pair matters: "must" or "would like". Empty
    /// (absent from the file) reads as "would like", which is what every
    /// pair meant before there was a choice; other stored texts are kept as
    /// they are.
    QString strength;

    bool isMust() const { return strength == QLatin1String("must"); }

    friend bool operator==(const Apart& x, const Apart& y)
    {
        return x.a == y.a && x.b == y.b && x.strength == y.strength;
    }
};

inline const QString kMustStrength = QStringLiteral("must");
inline const QString kWouldLikeStrength = QStringLiteral("would like");

size_t qHash(const Apart& pair, size_t seed = 0) noexcept;

struct VenueItem
{
    QUuid id = newId();
    QString kind;
    QString label;
    double x = 300;
    double y = 300;
    double w = 160;
    double h = 100;

    friend bool operator==(const VenueItem& a, const VenueItem& b);
};

struct Event
{
    QUuid id = newId();
    QString name;
    QList<Guest> guests;
    QList<SeatTable> tables;
    QList<Apart> apart;
    QList<Apart> together;
    /// Partners: guests who sit in neighbouring chairs.
    QList<Apart> nextTo;
    /// A soft keep-apart: better at different tables, but not a rule.
    QList<Apart> ratherApart;
    QList<VenueItem> items;
    /// Seconds since 2001-01-01 00:00:00 UTC.
    std::optional<double> date;
    QString venue;
    /// Whether the guests of one group would like to sit together; absent
    /// means they would.
    std::optional<bool> groupsTogether;

    bool keepsGroupsTogether() const { return groupsTogether.value_or(true); }

    friend bool operator==(const Event& a, const Event& b);
};

/// Whole event lists, as the store and the undo history hold them.
bool sameEvents(const QList<Event>& a, const QList<Event>& b);

/// Canonical upper-case text of an id, without braces.
QString idText(const QUuid& id);

/// Parses the 8-4-4-4-12 form (either case, no braces); nullopt otherwise.
std::optional<QUuid> parseId(const QString& text);
std::optional<QUuid> parseId(QByteArrayView ascii);

} // namespace tovelin
