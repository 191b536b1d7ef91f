#include "ui/shell/load_problem_alert.h"

#include "store/store.h"
#include "ui/icons/symbols.h"
#include "ui/shell/look.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <climits>

namespace tovelin {

namespace {

constexpr int kSide = 12;
constexpr int kTopBottom = 8;
constexpr int kGap = 8;
const QColor kBannerBackground = QColor::fromRgbF(1.0f, 0.95f, 0.82f);

} // namespace

SavingOffBanner::SavingOffBanner(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("savingOffBanner"));
    setFont(styledFont(QApplication::font(), TextStyle::callout));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(message());
    setAccessibleDescription(tr("Warning"));
}

QString SavingOffBanner::message()
{
    return tr("Changes are not being saved: your saved plans could not be opened. Quit and open "
              "the app again to try again; your saved plans are left as they are.");
}

QRect SavingOffBanner::textRect(int width) const
{
    const QFontMetrics fm(font());
    const int left = kSide + fm.height() + kGap;
    const int available = std::max(1, width - left - kSide);
    QRect r = fm.boundingRect(QRect(0, 0, available, INT_MAX), Qt::TextWordWrap, message());
    r.moveTo(left, kTopBottom);
    r.setWidth(available);
    return r;
}

int SavingOffBanner::heightForWidth(int width) const
{
    const QFontMetrics fm(font());
    return kTopBottom + std::max(fm.height(), textRect(width).height()) + kTopBottom;
}

QSize SavingOffBanner::sizeHint() const
{
    const int w = std::max(width(), 600);
    return {w, heightForWidth(w)};
}

QSize SavingOffBanner::minimumSizeHint() const
{
    return {kSide * 2 + 100, heightForWidth(width() > 0 ? width() : 600)};
}

void SavingOffBanner::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void SavingOffBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBannerBackground);

    const QFontMetrics fm(font());
    const int icon = fm.height();
    p.drawPixmap(QRect(kSide, kTopBottom, icon, icon),
                 tintedSymbol(Symbol::warningFilled, kOrange, icon, devicePixelRatioF()));

    p.setPen(Qt::black);
    p.drawText(textRect(width()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, message());

    p.fillRect(QRect(0, height() - 1, width(), 1), kOrange);
}

LoadProblemAlert::LoadProblemAlert(Store& store, QWidget* window)
    : QObject(window), store_(store), window_(window), banner_(new SavingOffBanner(window))
{
    connect(&store_, &Store::changed, this, &LoadProblemAlert::refresh);
    refresh();
}

void LoadProblemAlert::refresh()
{
    // Blocking is decided when the store is made and never lifted, but the
    // banner follows the store all the same.
    banner_->setVisible(store_.savingBlocked());
}

void LoadProblemAlert::showMessage()
{
    const auto problem = store_.loadProblem();
    if (!problem || box_)
        return;
    box_ = new QMessageBox(QMessageBox::Warning, tr("Saved plans"), *problem, QMessageBox::NoButton,
                           window_);
    box_->setObjectName(QStringLiteral("savedPlansMessage"));
    box_->addButton(tr("OK"), QMessageBox::AcceptRole);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    // OK, Escape and the window's close button all end here.
    connect(box_, &QDialog::finished, this, [this] { store_.setLoadProblem(std::nullopt); });
    box_->open();
}

} // namespace tovelin
