/*
 * Paints each guest-list row in one of two forms, chosen by the model's kind role: a heading in
 * bold caption text sitting on the row's bottom edge, or a guest row. A guest row has a leading
 * glyph, a name, an optional secondary line, a reply glyph, an optional clash marker and optional
 * table text. The static layout function works out every guest-row rectangle from the style option
 * and the index's roles. paint and toolTipAt both call layout, so hover areas match what is drawn.
 * sizeHint takes row heights from a one-entry cache keyed by font, so fonts are measured again
 * only when the font differs from the last one asked for.
 */
#include "ui/guests/guest_row_delegate.h"

#include "ui/common/look.h"
#include "ui/guests/guest_glyphs.h"
#include "ui/guests/guest_list_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace tovelin {

namespace {

// Horizontal margin at both ends of a row: the leading icon starts this far in from the left, and
// the trailing parts end this far in from the right.
constexpr int kIndent = 8;
// kGap separates the icon from the text and the text from the reply glyph; kSmallGap separates the
// table, clash and reply parts from one another.
constexpr int kGap = 8;
constexpr int kSmallGap = 5;
// Space above and below a guest row's content (counted twice in heightsFor), and part of the space
// above a heading.
constexpr int kPadding = 5;
// Pixels between the name line and the secondary line, counted both here in layout and in
// heightsFor's row height.
constexpr int kLineGap = 1;

// Used for a yes reply and for an arrived guest in check-in mode.
const QColor kGreen{40, 170, 70};

using Model = GuestListModel;

// paint, sizeHint and toolTipAt each branch on this test before anything else.
bool isHeader(const QModelIndex& index)
{
    return index.data(Model::KindRole).toInt() == int(Model::Kind::header);
}

// sizeHint's heading height is measured from this same font, so a change here changes both the
// drawing and the row height.
QFont headerFont(const QFont& body)
{
    QFont f = styledFont(body, TextStyle::caption);
    f.setBold(true);
    return f;
}

// With a body font 16 px high, a normal row's icon is 20 px; in check-in mode it is the height of
// one line of the title style instead.
int leadingIconSize(const QFont& body, bool checkIn)
{
    // At the door the circle is the target of a tap, so it is larger.
    return checkIn ? QFontMetrics(styledFont(body, TextStyle::title)).height()
                   : QFontMetrics(body).height() + 4;
}

// Same hue at 62% opacity; on a selected row it is derived from the highlighted-text colour, so it
// stays readable there.
QColor secondaryColour(const QColor& text)
{
    QColor c = text;
    c.setAlphaF(0.62f);
    return c;
}

// The glyph and colour of the reply marker, chosen together by replyLook.
struct ReplyLook
{
    GuestGlyph glyph;
    QColor colour;
};

// Yes and no keep fixed colours even on a selected row; maybe and no-reply use the accent, which
// paint sets to the text colour on a selected row.
ReplyLook replyLook(Reply::Kind reply, const QColor& accent)
{
    switch (reply) {
    case Reply::Kind::yes:
        return {GuestGlyph::replyYes, kGreen};
    case Reply::Kind::no:
        return {GuestGlyph::replyNo, kRed};
    case Reply::Kind::maybe:
        return {GuestGlyph::replyMaybe, accent};
    case Reply::Kind::none:
    case Reply::Kind::other:
        break;
    }
    // Also reached for any integer the model returns that is not one of the listed kinds, since
    // replyOf casts without checking.
    return {GuestGlyph::replyNone, accent};
}

// Converts the role's integer straight to the enum; a missing role reads as 0.
Reply::Kind replyOf(const QModelIndex& index)
{
    return Reply::Kind(index.data(Model::ReplyRole).toInt());
}

} // namespace

// Depends only on option.rect, option.font and the index's roles, so paint and toolTipAt get the
// same rectangles for the same row. Trailing parts are placed right to left, and the name and
// secondary line take whatever width is left.
GuestRowDelegate::Parts GuestRowDelegate::layout(const QStyleOptionViewItem& option,
                                                 const QModelIndex& index)
{
    Parts parts;
    const QRect r = option.rect;
    const QFont body = option.font;
    const QFont caption = styledFont(body, TextStyle::caption);
    const QFontMetrics bodyMetrics(body);
    const QFontMetrics captionMetrics(caption);
    const bool checkIn = index.data(Model::CheckInRole).toBool();
    const int iconSize = leadingIconSize(body, checkIn);
    // The small pictures of the caption line, a little taller than its
    // letters so that their inner lines stay apart.
    const int small = captionMetrics.height() + 3;

    // Centred vertically with a one-pixel nudge down: for a row with top 0 and height 40,
    // center().y() is 19, so a 20 px icon gets y = 19 − 10 + 1 = 10.
    parts.icon = QRect(r.left() + kIndent, r.center().y() - iconSize / 2 + 1, iconSize, iconSize);

    // The trailing parts, from the right edge inwards: table, clash, reply.
    int right = r.right() - kIndent;
    const QString table = index.data(Model::PlaceRole).toString();
    if (!table.isEmpty()) {
        // Capped at a third of the row, so a long table name cannot crowd out the guest's name.
        // With a row 300 wide and text 140 wide, w = min(141, 100) = 100, and paint elides the
        // text to fit.
        const int w = std::min(captionMetrics.horizontalAdvance(table) + 1, r.width() / 3);
        parts.table = QRect(right - w + 1, r.center().y() - small / 2, w, small);
        right = parts.table.left() - kSmallGap;
    }
    // Without a clash, parts.clash stays a default null QRect; paint and toolTipAt test for that
    // with isNull.
    if (index.data(Model::ClashRole).toBool()) {
        parts.clash = QRect(right - small + 1, r.center().y() - small / 2, small, small);
        right = parts.clash.left() - kSmallGap;
    }
    // The reply slot is always reserved, even for a guest with no reply, who gets the no-reply
    // glyph.
    parts.reply = QRect(right - small + 1, r.center().y() - small / 2, small, small);
    right = parts.reply.left() - kGap;

    const int left = parts.icon.right() + 1 + kGap;
    // Clamped at zero when the trailing parts use up the whole row; the text is then elided to
    // nothing.
    const int width = std::max(0, right - left + 1);
    // Without secondary text, parts.secondary stays null and the name is centred alone in the row.
    const bool twoLines = !index.data(Model::SecondaryRole).toString().isEmpty();
    const int block = bodyMetrics.height() + (twoLines ? kLineGap + small : 0);
    // The text block is centred: with body height 16 and small 16, two lines give block = 16 + 1 +
    // 16 = 33, so a 43 px row puts the name at r.top() + 5.
    const int top = r.top() + (r.height() - block) / 2;
    parts.name = QRect(left, top, width, bodyMetrics.height());
    if (twoLines)
        parts.secondary = QRect(left, parts.name.bottom() + 1 + kLineGap, width, small);
    return parts;
}

void GuestRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    // Text and icon are cleared after initStyleOption so the style draws only the background and
    // selection panel; all text and pictures are drawn by hand below.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.icon = QIcon();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    // Each path out of paint restores the painter, including the heading branch's early return.
    painter->save();
    if (isHeader(index)) {
        const QFont f = headerFont(opt.font);
        painter->setFont(f);
        painter->setPen(secondaryColour(opt.palette.color(QPalette::Text)));
        // These insets match heightsFor's heading height (kPadding + 2 above the text, 2 below),
        // so the bottom-aligned text fills the row exactly.
        const QRect area = opt.rect.adjusted(kIndent, kPadding + 2, -kIndent, -2);
        painter->drawText(
            area, Qt::AlignLeft | Qt::AlignBottom,
            QFontMetrics(f).elidedText(index.data().toString(), Qt::ElideRight, area.width()));
        painter->restore();
        return;
    }

    // Headings return before this, so they never get a hover or selection panel.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    const QColor text = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // On the selection colour, accent-coloured parts take the text colour.
    const QColor accent = selected ? text : accentColour(opt.palette);
    // The glyph pixmaps are rendered at the device's pixel ratio so they stay sharp on
    // high-density screens; 1.0 is used when the painter has no device.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const Parts parts = layout(opt, index);
    // Taken from the layout's reply rect so that every caption-line glyph is drawn at the size
    // layout reserved.
    const int small = parts.reply.height();

    // Leading picture.
    const bool checkIn = index.data(Model::CheckInRole).toBool();
    GuestGlyph lead;
    QColor leadColour = accent;
    // Check-in mode takes precedence over the locked state, and the locked state over child or
    // person. Only an arrived guest's glyph is green; a guest not yet arrived uses the accent
    // colour.
    if (checkIn) {
        const bool arrived = index.data(Model::ArrivedRole).toBool();
        lead = arrived ? GuestGlyph::arrived : GuestGlyph::notArrived;
        if (arrived)
            leadColour = kGreen;
    } else if (index.data(Model::LockedRole).toBool()) {
        lead = GuestGlyph::locked;
        leadColour = kOrange;
    } else {
        lead = index.data(Model::ChildRole).toBool() ? GuestGlyph::child : GuestGlyph::person;
    }
    painter->drawPixmap(parts.icon.topLeft(),
                        guestGlyph(lead, leadColour, parts.icon.width(), dpr));

    // Name, struck through for a guest who is not coming, and the line below.
    QFont nameFont = opt.font;
    // Only a no reply strikes the name out; every other reply leaves it plain.
    nameFont.setStrikeOut(replyOf(index) == Reply::Kind::no);
    painter->setFont(nameFont);
    painter->setPen(text);
    painter->drawText(parts.name, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(nameFont).elidedText(index.data().toString(), Qt::ElideRight,
                                                        parts.name.width()));
    const QFont caption = styledFont(opt.font, TextStyle::caption);
    if (!parts.secondary.isNull()) {
        painter->setFont(caption);
        painter->setPen(secondaryColour(text));
        painter->drawText(
            parts.secondary, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(caption).elidedText(index.data(Model::SecondaryRole).toString(),
                                             Qt::ElideRight, parts.secondary.width()));
    }

    // Reply, clash marker and table.
    const ReplyLook reply = replyLook(replyOf(index), accent);
    painter->drawPixmap(parts.reply.topLeft(), guestGlyph(reply.glyph, reply.colour, small, dpr));
    // Read from the layout rather than the clash role, so a marker is drawn exactly where layout
    // reserved room for one.
    const bool clash = !parts.clash.isNull();
    if (clash)
        painter->drawPixmap(parts.clash.topLeft(),
                            guestGlyph(GuestGlyph::warning, kRed, small, dpr));
    if (!parts.table.isNull()) {
        painter->setFont(caption);
        // Red on the selection colour cannot be read; the red sign beside
        // the name still marks the clash there.
        painter->setPen(clash && !selected ? kRed : accent);
        painter->drawText(parts.table, Qt::AlignRight | Qt::AlignVCenter,
                          QFontMetrics(caption).elidedText(index.data(Model::PlaceRole).toString(),
                                                           Qt::ElideRight, parts.table.width()));
    }

    // The focus frame is inset by one pixel, and it is given the colour behind it (highlight or
    // base) so the style can draw a contrasting frame.
    if (opt.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // Copies the shared QStyleOption fields (state, palette, direction and so on) from the
        // item option into the focus option.
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect.adjusted(1, 1, -1, -1);
        focus.backgroundColor = opt.palette.color(selected ? QPalette::Highlight : QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

// A one-entry cache: it hits only when the font equals the stored one, and any other font replaces
// the entry. The returned reference stays valid until a call with a different font.
const GuestRowDelegate::Heights& GuestRowDelegate::heightsFor(const QFont& font) const
{
    if (heights_ && heights_->font == font)
        return *heights_;
    const QFontMetrics body(font);
    const QFontMetrics caption(styledFont(font, TextStyle::caption));
    const int lines = body.height() + kLineGap + caption.height();
    // Every guest row has room for two lines, so rows line up in one rhythm
    // whether or not a guest has a secondary line.
    const auto guestRow = [&](bool checkIn) {
        // With body 16, caption 13 and a 20 px icon, a guest row is 10 + max(30, 20) = 40; a
        // check-in icon of 34 would make it 44.
        return 2 * kPadding + std::max(lines, leadingIconSize(font, checkIn));
    };
    // The heading height is padding + 2, the bold caption line, then 2, matching the insets paint
    // uses for the heading text.
    heights_ = Heights{font, kPadding + 2 + QFontMetrics(headerFont(font)).height() + 2,
                       guestRow(false), guestRow(true)};
    return *heights_;
}

QSize GuestRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Heights& h = heightsFor(option.font);
    if (isHeader(index))
        return {120, h.header};
    // The width is a fixed 120; only the height depends on the row's kind and check-in mode.
    return {120, index.data(Model::CheckInRole).toBool() ? h.checkIn : h.guest};
}

// Hit areas are padded by 2 px on each side and 3 px above and below. The reply is tested first,
// so it wins where the padded areas overlap. The table text has no tooltip.
QString GuestRowDelegate::toolTipAt(const QStyleOptionViewItem& option, const QModelIndex& index,
                                    const QPoint& pos)
{
    if (isHeader(index))
        return {};
    const Parts parts = layout(option, index);
    // A little slack around the small pictures makes them easier to hover.
    if (parts.reply.adjusted(-2, -3, 2, 3).contains(pos))
        return index.data(Model::ReplyLabelRole).toString();
    // Without the isNull test, padding a null rect would give a small real rect near the origin,
    // which could match a point there.
    if (!parts.clash.isNull() && parts.clash.adjusted(-2, -3, 2, 3).contains(pos))
        return tr("Sits at the same table as someone to keep apart from");
    return {};
}

bool GuestRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Other help events and invalid indices keep the base class behaviour.
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = toolTipAt(option, index, event->pos());
    // Returning true for an empty tip hides any tooltip already showing and keeps the base class
    // from showing the item's own tooltip text.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Passing the row rect makes Qt hide the tooltip as soon as the cursor leaves the row.
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}

} // namespace tovelin
