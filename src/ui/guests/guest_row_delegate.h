#pragma once

// Paints the rows of the guest list: section headings, and guest rows with
// their leading picture, name and secondary line, reply, clash marker and
// table. Tooltips for the reply and the clash marker come from here too.

#include <QFont>
#include <QRect>
#include <QStyledItemDelegate>

#include <optional>

namespace tovelin {

class GuestRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// Where the parts of a guest row lie within the row.
    struct Parts
    {
        QRect icon;
        QRect name;
        QRect secondary;
        QRect reply;
        QRect clash; // empty without the clash marker
        QRect table; // empty when the row shows no table
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    static Parts layout(const QStyleOptionViewItem& option, const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    /// Tooltip text at a point of the row: the reply, or the clash warning.
    static QString toolTipAt(const QStyleOptionViewItem& option, const QModelIndex& index,
                             const QPoint& pos);

private:
    /// Row heights for one body font. The list asks for every row's size
    /// after each rebuild, and measuring the fonts anew for each of
    /// thousands of rows was a good part of that work.
    struct Heights
    {
        QFont font;
        int header = 0;
        int guest = 0;
        int checkIn = 0;
    };
    const Heights& heightsFor(const QFont& font) const;
    mutable std::optional<Heights> heights_;
};

} // namespace tovelin
