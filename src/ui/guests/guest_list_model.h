#pragma once

// The rows of the guest panel's list: the three sections with their headings
// and the guests of each, filtered by the search text and the "Show" picker.
// The model keeps a copy of the event it shows (cheap: its lists are shared)
// and answers every row from it; it is rebuilt whole after each change.

#include "model/records.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tovelin {

/// One entry of the "Show" picker: the stored code and the label shown.
struct GuestFilter
{
    QString code;
    QString label;
};

/// The eight filters, in picker order.
const QList<GuestFilter>& guestFilters();

/// Whether the guest is shown under the filter; an unknown code shows everyone.
bool passes(const Guest& g, const QString& filterCode);

/// Whether the text contains the search text, ignoring case and how
/// accents are spelled; an empty search is in every text.
bool textContains(const QString& text, const QString& search);

/// Whether the name or the group contains the search text, ignoring case;
/// an empty search matches everyone. The text is used as typed, untrimmed.
bool matchesSearch(const Guest& g, const QString& search);

/// Group, side, meal and the dietary needs (after a warning sign), the
/// non-empty ones joined by " · ".
QString secondaryLine(const Guest& g);

/// Name order of many guests at once. Remembers the order of every name it
/// has met, so that after an edit only new names are compared; the result
/// is the stable sort by `byName`.
class NameRanks
{
public:
    /// Sorts `rows` (indices into `guests`) stably by the guests' names.
    void sort(const QList<Guest>& guests, QList<qsizetype>& rows);

    /// Sorts distinct names into the name order (`nameOrderLess`).
    static void sortByName(QStringList& names);

private:
    static constexpr qsizetype kKeyedSortFrom = 64;

    void add(QStringList names);
    void rank();

    QStringList sorted_;           // distinct names, in name order
    QList<bool> tiedWithPrevious_; // the name order does not tell it from the one before
    QHash<QString, int> rank_;
    int generation_ = 0; // moves on whenever the ranks do

    // Each guest index's name and rank as the last sort found them, valid
    // while the generation is the same.
    QStringList lastNames_;
    QList<int> lastRanks_;
    int lastGeneration_ = -1;
};

class GuestListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Section { notSeated, seated, notComing };
    enum class Kind { header, guest };

    enum Role {
        KindRole = Qt::UserRole + 1, ///< Kind, as int
        SectionRole,                 ///< Section, as int
        GuestIdRole,                 ///< QUuid
        SecondaryRole,               ///< the secondary line
        ReplyRole,                   ///< the reply's `Reply::Kind`, as an int
        ReplyLabelRole,              ///< `rsvpLabel`
        TableNameRole,               ///< the table's name; invalid when the guest has none
        ClashRole,                   ///< bool: the row shows the clash marker
        LockedRole,
        ChildRole,
        ArrivedRole,
        CheckInRole, ///< bool: the list is in check-in mode
        PlaceRole,   ///< "Table 3 · seat 5"; invalid when the guest has no table
    };

    explicit GuestListModel(QObject* parent = nullptr);

    /// Shows the event (none: no rows) with the panel's search, filter and
    /// mode. Rows that keep their guests and order are updated in place;
    /// otherwise the model is reset, and the answer is true.
    bool rebuild(const std::optional<Event>& event, const QString& search,
                 const QString& filterCode, bool checkIn);

    bool checkIn() const { return checkIn_; }

    /// Number of guest rows in the section (its heading's count).
    int sectionCount(Section s) const { return counts_[int(s)]; }
    /// The heading text of the section.
    static QString sectionTitle(Section s, int count);

    /// The row of the section's heading, or -1 when the section is not shown.
    int headerRow(Section s) const;
    /// The row of the guest in the section, or -1.
    int rowOf(const QUuid& guestId, Section s) const;
    /// The guest a row shows, or nullopt for a heading or an invalid row.
    std::optional<Guest> guestAt(const QModelIndex& index) const;
    bool isGuestRow(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Where the guest sits as a row shows it: the table's name and the
    /// seat number, or the name alone for a guest without a number.
    static QString placeText(const QString& tableName, const std::optional<qint64>& seat);

    /// The guests of the section's rows, in row order.
    QList<QUuid> sectionGuests(Section s) const;
    /// Whether any of the guests sits at a table.
    bool anySeated(const QList<QUuid>& guestIds) const;
    /// The drag data for the guests: their ids, one per line.
    static QMimeData* mimeFor(const QList<QUuid>& guestIds);

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    struct Row
    {
        Kind kind = Kind::header;
        Section section = Section::notSeated;
        qsizetype guest = -1; // index into the event's guests
        QUuid id;
        bool clash = false;

        bool sameSlot(const Row& o) const
        {
            return kind == o.kind && section == o.section && id == o.id;
        }
    };

    const Guest* guestOf(const Row& r) const;
    QString placeOf(const Guest& g) const;
    QString accessibleText(const Row& r) const;

    std::optional<Event> event_;
    QList<Row> rows_;
    QHash<QUuid, QString> tableNames_;
    int counts_[3] = {0, 0, 0};
    bool checkIn_ = false;
    NameRanks ranks_;
};

} // namespace tovelin
