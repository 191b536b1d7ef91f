#include "ui/shell/save_problem_banner.h"

#include "store/store.h"
#include "ui/icons/symbols.h"
#include "ui/shell/look.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace tovelin {

namespace {

// The measures and colours of the load-problem banner: the two warnings
// look alike, as they are alike.
constexpr int kSide = 12;
constexpr int kTopBottom = 8;
constexpr int kGap = 8;
const QColor kBannerBackground = QColor::fromRgbF(1.0f, 0.95f, 0.82f);

} // namespace

SaveProblemBanner::SaveProblemBanner(Store& store, QWidget* parent) : QWidget(parent), store_(store)
{
    setObjectName(QStringLiteral("saveProblemBanner"));
    setFont(styledFont(QApplication::font(), TextStyle::callout));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleDescription(tr("Warning"));
    connect(&store_, &Store::saveFailureChanged, this, &SaveProblemBanner::refresh);
    refresh();
}

QString SaveProblemBanner::message(const QString& reason)
{
    return tr("Your latest changes could not be saved: %1. Tovelin tries again with every change.")
        .arg(reason);
}

void SaveProblemBanner::refresh()
{
    const auto& failure = store_.saveFailure();
    text_ = failure ? message(failure->reason()) : QString();
    setAccessibleName(text_);
    setVisible(failure.has_value());
    updateGeometry();
    update();
}

QRect SaveProblemBanner::textRect(int width) const
{
    const QFontMetrics fm(font());
    const int left = kSide + fm.height() + kGap;
    const int available = std::max(1, width - left - kSide);
    QRect r = fm.boundingRect(QRect(0, 0, available, INT_MAX), Qt::TextWordWrap, text_);
    r.moveTo(left, kTopBottom);
    r.setWidth(available);
    return r;
}

int SaveProblemBanner::heightForWidth(int width) const
{
    const QFontMetrics fm(font());
    return kTopBottom + std::max(fm.height(), textRect(width).height()) + kTopBottom;
}

QSize SaveProblemBanner::sizeHint() const
{
    const int w = std::max(width(), 600);
    return {w, heightForWidth(w)};
}

QSize SaveProblemBanner::minimumSizeHint() const
{
    return {kSide * 2 + 100, heightForWidth(width() > 0 ? width() : 600)};
}

void SaveProblemBanner::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void SaveProblemBanner::paintEvent(QPaintEvent*)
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
