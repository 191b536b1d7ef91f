/*
 * Paints a warning banner: a pale fill, an orange warning symbol one text line tall on the left,
 * word-wrapped black text beside it and an orange rule along the bottom. Its height follows its
 * width. textRect lays the text out in whatever width the margins and icon leave, and
 * heightForWidth puts the top and bottom margins around the taller of text and icon. setText and
 * font changes both ask the layout to measure again.
 */
#include "ui/shell/warning_strip.h"

#include "ui/common/look.h"
#include "ui/icons/symbols.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace tovelin {

namespace {

constexpr int kSide = 12;
constexpr int kTopBottom = 8;
constexpr int kGap = 8;
const QColor kBannerBackground = QColor::fromRgbF(1.0f, 0.95f, 0.82f);

} // namespace

WarningStrip::WarningStrip(QWidget* parent) : QWidget(parent)
{
    setFont(styledFont(QApplication::font(), TextStyle::callout));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleDescription(tr("Warning"));
}

void WarningStrip::setText(const QString& text)
{
    text_ = text;
    setAccessibleName(text_);
    updateGeometry();
    update();
}

QRect WarningStrip::textRect(int width) const
{
    const QFontMetrics fm(font());
    // Text starts after the side margin, the icon (one font height square) and the gap. For
    // example, a 16 px font gives left = 12 + 16 + 8 = 36, and a width of 600 leaves 600 - 36 - 12
    // = 552.
    const int left = kSide + fm.height() + kGap;
    // Clamped to at least 1 so a very narrow widget still gives a valid wrapping box.
    const int available = std::max(1, width - left - kSide);
    QRect r = fm.boundingRect(QRect(0, 0, available, INT_MAX), Qt::TextWordWrap, text_);
    r.moveTo(left, kTopBottom);
    r.setWidth(available);
    return r;
}

int WarningStrip::heightForWidth(int width) const
{
    const QFontMetrics fm(font());
    return kTopBottom + std::max(fm.height(), textRect(width).height()) + kTopBottom;
}

QSize WarningStrip::sizeHint() const
{
    // Before the layout has given a width, the hint assumes 600 pixels.
    const int w = std::max(width(), 600);
    return {w, heightForWidth(w)};
}

QSize WarningStrip::minimumSizeHint() const
{
    return {kSide * 2 + 100, heightForWidth(width() > 0 ? width() : 600)};
}

void WarningStrip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void WarningStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBannerBackground);

    const QFontMetrics fm(font());
    const int icon = fm.height();
    p.drawPixmap(QRect(kSide, kTopBottom, icon, icon),
                 tintedSymbol(Symbol::warningFilled, kOrange, icon, devicePixelRatioF()));

    p.setPen(Qt::black);
    p.drawText(textRect(width()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);

    p.fillRect(QRect(0, height() - 1, width(), 1), kOrange);
}

} // namespace tovelin
