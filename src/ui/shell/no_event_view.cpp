#include "ui/shell/no_event_view.h"

#include "store/store.h"
#include "ui/common/look.h"
#include "ui/icons/symbols.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace tovelin {

namespace {

constexpr int kIconSize = 44;
constexpr int kSpacing = 14;
constexpr int kTextWidth = 360;

} // namespace

NoEventView::NoEventView(Store& store, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("noEventView"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("noEventIcon"));
    icon->setFixedSize(kIconSize, kIconSize);
    icon_ = icon;

    auto* title = new QLabel(tr("No event yet"), this);
    title->setObjectName(QStringLiteral("noEventTitle"));
    QFont titleFont = styledFont(QApplication::font(this), TextStyle::title);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter);

    auto* text = new QLabel(tr("Create an event for your guest list and tables, or open the "
                               "sample wedding to see how it works."),
                            this);
    text->setObjectName(QStringLiteral("noEventText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    // A centred column does not hand a wrapping label its height for the
    // width, so the label gets both up front.
    text->setFixedWidth(kTextWidth);
    text->setMinimumHeight(text->heightForWidth(text->width()));

    create_ = new QPushButton(symbolIcon(Symbol::plusCircle), tr("Create an event"), this);
    create_->setObjectName(QStringLiteral("createEventButton"));
    create_->setDefault(true);
    sample_ = new QPushButton(symbolIcon(Symbol::heart), tr("Open the sample wedding"), this);
    sample_->setObjectName(QStringLiteral("openSampleButton"));

    auto* column = new QVBoxLayout;
    column->setSpacing(kSpacing);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addWidget(create_, 0, Qt::AlignHCenter);
    column->addWidget(sample_, 0, Qt::AlignHCenter);

    auto* outer = new QVBoxLayout(this);
    outer->addStretch(1);
    outer->addLayout(column);
    outer->addStretch(1);

    paintAccent();

    // The store selects what each button produces, so the detail area
    // switches to the new plan at once.
    connect(create_, &QPushButton::clicked, this, [&store] { store.addEvent(QString()); });
    connect(sample_, &QPushButton::clicked, this, [&store] { store.loadDemo(); });
}

void NoEventView::paintAccent()
{
    const QColor accent = accentColour(palette());
    static_cast<QLabel*>(icon_)->setPixmap(
        tintedSymbol(Symbol::threePeople, accent, kIconSize, devicePixelRatioF()));

    // The prominent button takes the accent colour.
    QPalette pal = create_->palette();
    pal.setColor(QPalette::Button, accent);
    pal.setColor(QPalette::ButtonText, palette().color(QPalette::HighlightedText));
    create_->setPalette(pal);
    const int iconSize = create_->style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, create_);
    create_->setIcon(
        QIcon(tintedSymbol(Symbol::plusCircle, palette().color(QPalette::HighlightedText), iconSize,
                           devicePixelRatioF())));
}

void NoEventView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // "Create an event" is drawn as the default, so Return must press it:
    // it takes the focus when the window has none to keep (the first start,
    // or the focus was in the plan that just went). Otherwise the window
    // would hand it to the first control in Tab order, the toolbar's
    // Settings.
    const QWidget* focus = window()->focusWidget();
    if (!focus || !focus->isVisible())
        create_->setFocus(Qt::OtherFocusReason);
}

void NoEventView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        paintAccent();
    QWidget::changeEvent(event);
}

} // namespace tovelin
