#include "ui/actions/export_notice.h"

#include "ui/common/announce.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace tovelin {

namespace {

constexpr int kBottomGap = 24;
// How long after the window is back in front the note is told. Closing the
// save dialog floods the screen reader with its parts going away, and Orca
// drops a notification that comes while it has more than a hundred events
// waiting.
constexpr int kTellAfterMs = 600;

} // namespace

ExportNotice::ExportNotice(QWidget* window)
    : QFrame(window), opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("exportNotice"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("exportNoticeText"));
    label_->setTextFormat(Qt::PlainText);
    open_ = new QPushButton(tr("Open"), this);
    open_->setObjectName(QStringLiteral("exportNoticeOpen"));
    open_->setAccessibleName(tr("Open"));
    folder_ = new QPushButton(tr("Show in Folder"), this);
    folder_->setObjectName(QStringLiteral("exportNoticeFolder"));
    folder_->setAccessibleName(tr("Show in Folder"));
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("exportNoticeClose"));
    close_->setAccessibleName(tr("Close"));
    close_->setFlat(true);
    for (QPushButton* b : {open_, folder_, close_})
        b->setAutoDefault(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->addWidget(label_, 1);
    row->addWidget(open_);
    row->addWidget(folder_);
    row->addWidget(close_);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    connect(open_, &QPushButton::clicked, this, &ExportNotice::openFile);
    connect(folder_, &QPushButton::clicked, this, &ExportNotice::openFolder);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);

    window->installEventFilter(this);
    hide();
}

void ExportNotice::showFor(const QString& path)
{
    path_ = path;
    const QString name = QFileInfo(path).fileName();
    label_->setText(tr("Saved “%1”.").arg(name));
    setAccessibleName(tr("Export saved"));
    setAccessibleDescription(label_->text());
    adjustSize();
    place();
    show();
    raise();
    timer_->start(shownMs_);
    // The note takes no focus, so it is told, with the buttons it offers.
    // The save dialog may still hold the screen reader; the note is told
    // once the window is back in front, or a reader would pass it over.
    toTell_ = tr("Saved “%1”. Open, or Show in Folder.").arg(name);
    if (QApplication::activeWindow() == window())
        QTimer::singleShot(kTellAfterMs, this, &ExportNotice::tell);
}

void ExportNotice::tell()
{
    if (!toTell_.isEmpty())
        announce(this, std::exchange(toTell_, QString()));
}

bool ExportNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    // After the window has taken the focus back, which a reader tells first.
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate && !toTell_.isEmpty())
        QTimer::singleShot(kTellAfterMs, this, &ExportNotice::tell);
    return QFrame::eventFilter(watched, event);
}

// A hand on the note keeps it: it goes only once left alone.
void ExportNotice::enterEvent(QEnterEvent* event)
{
    timer_->stop();
    QFrame::enterEvent(event);
}

void ExportNotice::leaveEvent(QEvent* event)
{
    if (isVisible())
        timer_->start(shownMs_);
    QFrame::leaveEvent(event);
}

void ExportNotice::place()
{
    const QWidget* window = parentWidget();
    if (!window)
        return;
    QSize size = sizeHint().boundedTo(window->size() - QSize(2 * kBottomGap, 0));
    resize(size);
    move((window->width() - size.width()) / 2, window->height() - size.height() - kBottomGap);
}

void ExportNotice::openFile()
{
    opener_(QUrl::fromLocalFile(path_));
    hide();
}

void ExportNotice::openFolder()
{
    opener_(QUrl::fromLocalFile(QFileInfo(path_).absolutePath()));
    hide();
}

} // namespace tovelin
