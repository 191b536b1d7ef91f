/*
 * Builds the floating note shown over the floor plan: an information sign, a wrapped plain-text
 * message and an OK button on a pale rounded panel. setNote shows or hides the banner by whether
 * the text is empty, copies the message into the accessible name and into the OK button's
 * description, and sends an alert plus a spoken announcement. Pressing OK clears the note, which
 * hides the banner, and then emits dismissed. An accessibility factory, installed once, presents
 * every banner as an alert message.
 */
#include "ui/floor/message_banner.h"

#include "ui/common/announce.h"
#include "ui/common/look.h"
#include "ui/floor/floor_accessible.h"
#include "ui/floor/floor_glyphs.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace tovelin {

namespace {

constexpr int kInnerMargin = 10;
constexpr int kSpacing = 8;

// An 18 × 18 widget that paints the information glyph in orange, inset one pixel from its edges.
class InfoSign final : public QWidget
{
public:
    explicit InfoSign(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(18, 18);
        setAccessibleName(QCoreApplication::translate("tovelin::MessageBanner", "Information"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        drawInfoGlyph(p, QRectF(rect()).adjusted(1, 1, -1, -1), kOrange);
    }
};

// To a screen reader the banner is an alert: read out when it appears, with
// the message as its name.
class BannerAccessible final : public QAccessibleWidget
{
public:
    explicit BannerAccessible(QWidget* banner)
        : QAccessibleWidget(banner, QAccessible::AlertMessage)
    {
    }
};

// The factory matches the class by its meta-object name; it returns null for every other object,
// so Qt falls back to its usual interfaces for them.
QAccessibleInterface* bannerFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("tovelin::MessageBanner") && object && object->isWidgetType())
        return new BannerAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

QColor MessageBanner::background()
{
    return QColor::fromRgbF(1.0f, 0.95f, 0.82f);
}

MessageBanner::MessageBanner(QWidget* parent) : QFrame(parent)
{
    // Before anything asks for the banner's interface, or Qt keeps a plain
    // frame's.
    static const bool installed = [] {
        // The lambda runs only on the first banner built, so the factory is installed once per
        // process.
        QAccessible::installFactory(bannerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("floorPlanBanner"));
    setFrameShape(QFrame::NoFrame);
    // Translucent, so the corners outside the rounded outline drawn in paintEvent stay
    // see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(styledFont(font(), TextStyle::callout));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin);
    row->setSpacing(kSpacing);

    auto* sign = new InfoSign(this);
    row->addWidget(sign, 0, Qt::AlignTop);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("floorPlanNote"));
    text_->setWordWrap(true);
    // Plain text, so a message holding markup characters is shown exactly as written.
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The text is forced black to stay readable on the fixed pale background whatever palette the
    // desktop uses.
    QPalette black = text_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Text, Qt::black);
    text_->setPalette(black);
    row->addWidget(text_, 1, Qt::AlignTop);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("floorPlanNoteOK"));
    row->addWidget(ok_, 0, Qt::AlignTop);
    // setNote with an empty string hides the banner before dismissed is emitted.
    connect(ok_, &QPushButton::clicked, this, [this] {
        setNote(QString());
        Q_EMIT dismissed();
    });

    // A new banner stays hidden until it is given a non-empty note.
    hide();
}

void MessageBanner::setNote(const QString& note)
{
    note_ = note;
    text_->setText(note);
    // "OK" read on its own says nothing; with the message it says what it
    // dismisses.
    ok_->setAccessibleDescription(note);
    setVisible(!note.isEmpty());
    setAccessibleName(note);
    // Only a non-empty note raises the alert; hiding the banner is silent.
    if (!note.isEmpty()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        announce(alert);
        // Orca passes over Qt's alert event; the note is spoken this way.
        tovelin::announce(this, note);
    }
}

int MessageBanner::heightForWidth(int width) const
{
    // Delegates to the layout, which accounts for the label wrapping at that width; FloorPlan uses
    // this to size the banner.
    return layout()->heightForWidth(width);
}

void MessageBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset puts the one-pixel outline on pixel centres, so the antialiased border
    // is crisp; the corner radius is 10.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.fillPath(shape, background());
    p.setPen(QPen(kOrange, 1));
    p.drawPath(shape);
}

} // namespace tovelin
