#include "ui/shell/summary_bar.h"

#include "rules/figures.h"
#include "rules/score.h"
#include "ui/common/look.h"
#include "ui/icons/symbols.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>

namespace tovelin {

namespace {

constexpr int kItemSpacing = 14;
constexpr int kIconGap = 4;
constexpr int kTopBottom = 6;

const QString kDot = QStringLiteral(" \u00B7 ");

constexpr Symbol kSymbols[] = {Symbol::checkCircle, Symbol::personQuestion,  Symbol::warningFilled,
                               Symbol::circleGrid,  Symbol::envelopeOpen,    Symbol::adultAndChild,
                               Symbol::doorOpen,    Symbol::twoPeopleSlashed};

const char* const kNames[] = {"seated",   "notSeated", "clashes",    "seats", "replies",
                              "children", "arrived",   "splitPairs", "meals"};

QString plural(qint64 n, const QString& one, const QString& many)
{
    return (n == 1 ? one : many).arg(n);
}

} // namespace

SummaryBar::SummaryBar(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("summaryBar"));
    setFrameShape(QFrame::NoFrame);
    // Figures to read, not a control: screen readers read each one, and a
    // row too wide for the window still scrolls with the wheel or touchpad.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);

    row_ = new QWidget(this);
    row_->setObjectName(QStringLiteral("summaryRow"));
    row_->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(row_);
    const int side = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    layout->setContentsMargins(side, kTopBottom, side, kTopBottom);
    layout->setSpacing(kItemSpacing);
    // Nothing in the row wraps or shrinks: it keeps its natural width and
    // scrolls sideways when the window is narrower.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    for (int i = 0; i < kItemCount; ++i) {
        Entry& entry = entries_[i];
        entry.box = new QWidget(row_);
        entry.box->setObjectName(QString::fromLatin1(kNames[i]));
        auto* itemLayout = new QHBoxLayout(entry.box);
        itemLayout->setContentsMargins(0, 0, 0, 0);
        itemLayout->setSpacing(kIconGap);
        if (i < int(std::size(kSymbols))) {
            entry.symbol = int(kSymbols[i]);
            entry.icon = new QLabel(entry.box);
            entry.icon->setObjectName(QString::fromLatin1(kNames[i]) + QStringLiteral("Icon"));
            itemLayout->addWidget(entry.icon, 0, Qt::AlignVCenter);
        }
        entry.text = new QLabel(entry.box);
        entry.text->setObjectName(QString::fromLatin1(kNames[i]) + QStringLiteral("Text"));
        entry.text->setWordWrap(false);
        entry.text->setTextFormat(Qt::PlainText);
        itemLayout->addWidget(entry.text, 0, Qt::AlignVCenter);
        layout->addWidget(entry.box, 0, Qt::AlignVCenter);
    }
    score_ = new QToolButton(row_);
    score_->setObjectName(QStringLiteral("scoreButton"));
    score_->setAutoRaise(true);
    score_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    score_->setToolTip(tr("Show the seating score"));
    // The one control in a row of figures: the bar itself takes no focus,
    // but the button does, as every button does.
    score_->setFocusPolicy(Qt::StrongFocus);
    connect(score_, &QToolButton::clicked, this, &SummaryBar::scoreClicked);
    layout->addWidget(score_, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    setWidget(row_);
    updateFonts();
    setEvent(Event{});
    fixHeight();
}

void SummaryBar::setEvent(const Event& e)
{
    // Every change of a large plan comes through here: one pass over the
    // guests gives all the figures.
    const SummaryFigures f = summaryFigures(e);
    const qint64 seated = f.seated;
    const qint64 notSeated = f.notSeated;
    const qint64 clashCount = f.clashes;
    const qint64 seats = f.seats;
    const qint64 tables = f.tables;
    const RsvpCounts replies = f.replies;
    const qint64 kids = f.children;
    const qint64 arrived = f.arrived;
    const qint64 split = f.splitPairs;
    QStringList mealParts;
    for (const MealCount& m : f.meals)
        mealParts << m.meal + u' ' + QString::number(m.count);

    setItem(Item::seated, true, tr("%1 seated").arg(seated), {});
    setItem(Item::notSeated, true, tr("%1 not seated").arg(notSeated),
            notSeated > 0 ? kOrangeText : QColor());
    setItem(Item::clashes, clashCount >= 1,
            plural(clashCount, tr("%1 keep-apart clash"), tr("%1 keep-apart clashes")), kRedText);
    setItem(Item::seats, true,
            tr("%1 at %2")
                .arg(plural(seats, tr("%1 seat"), tr("%1 seats")),
                     plural(tables, tr("%1 table"), tr("%1 tables"))),
            {});
    setItem(Item::replies, replies.yes + replies.no + replies.maybe >= 1,
            tr("%1 coming").arg(replies.yes) + kDot + tr("%1 maybe").arg(replies.maybe) + kDot +
                tr("%1 not").arg(replies.no) + kDot + tr("%1 no reply").arg(replies.none),
            {});
    setItem(Item::children, kids >= 1, plural(kids, tr("%1 child"), tr("%1 children")), {});
    setItem(Item::arrived, arrived >= 1, tr("%1 arrived").arg(arrived), {});
    setItem(Item::splitPairs, split >= 1,
            plural(split, tr("%1 sit-together pair apart"), tr("%1 sit-together pairs apart")),
            kOrangeText);
    setItem(Item::meals, true, mealParts.join(kDot), {});
    const int score = scoreSeating(e).value();
    score_->setText(tr("Score %1").arg(score));
    score_->setAccessibleName(tr("Seating score: %1 of 100").arg(score));

    row_->adjustSize();
}

void SummaryBar::fixHeight()
{
    // One height for every event, whichever items it shows, from the first
    // frame on: the plan below must not move when the selection changes.
    // Measured on the first item, which is always shown and never empty (an
    // empty label measures the default font's height, not its own).
    const Entry& seated = entries_[int(Item::seated)];
    if (seated.text->text().isEmpty())
        return;
    const int line = std::max(seated.text->sizeHint().height(), seated.icon->sizeHint().height());
    if (score_)
        score_->setFixedHeight(line);
    setFixedHeight(line + 2 * kTopBottom);
}

void SummaryBar::setItem(Item item, bool shown, const QString& text, const QColor& colour)
{
    Entry& entry = entries_[int(item)];
    entry.text->setText(text);
    if (entry.colour != colour) {
        entry.colour = colour;
        applyColour(entry);
    }
    entry.box->setVisible(shown);
    entry.box->setAccessibleName(text);
}

QColor SummaryBar::shownColour(const Entry& entry) const
{
    // Footnote-sized text needs the contrast of body text against the bar.
    if (!entry.colour.isValid())
        return palette().color(QPalette::WindowText);
    return readableOn(entry.colour, palette().color(QPalette::Window));
}

void SummaryBar::applyColour(Entry& entry)
{
    if (entry.colour.isValid()) {
        QPalette pal = entry.text->palette();
        pal.setColor(QPalette::WindowText, shownColour(entry));
        entry.text->setPalette(pal);
    } else {
        // An empty palette inherits the bar's, so theme changes reach it.
        entry.text->setPalette(QPalette());
    }
    paintIcon(entry);
}

void SummaryBar::paintIcon(Entry& entry)
{
    if (!entry.icon)
        return;
    const int size = QFontMetrics(entry.text->font()).height();
    entry.icon->setFixedSize(size, size);
    entry.icon->setPixmap(
        tintedSymbol(Symbol(entry.symbol), shownColour(entry), size, devicePixelRatioF()));
}

void SummaryBar::updateFonts()
{
    const QFont footnote = styledFont(QApplication::font(this), TextStyle::footnote);
    for (Entry& entry : entries_) {
        entry.text->setFont(footnote);
        applyColour(entry);
    }
    if (score_)
        score_->setFont(footnote);
    fixHeight();
}

QString SummaryBar::itemText(Item item) const
{
    return entries_[int(item)].text->text();
}

bool SummaryBar::itemShown(Item item) const
{
    return entries_[int(item)].box->isVisibleTo(this);
}

QColor SummaryBar::itemColour(Item item) const
{
    return entries_[int(item)].text->palette().color(QPalette::WindowText);
}

void SummaryBar::wheelEvent(QWheelEvent* event)
{
    // The bar has no vertical extent to scroll, so an ordinary wheel moves it
    // sideways.
    const QPoint delta =
        event->pixelDelta().isNull() ? event->angleDelta() / 4 : event->pixelDelta();
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    QScrollBar* bar = horizontalScrollBar();
    const int before = bar->value();
    bar->setValue(before - step);
    event->setAccepted(bar->value() != before);
}

void SummaryBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange)
        updateFonts();
    QScrollArea::changeEvent(event);
}

} // namespace tovelin
