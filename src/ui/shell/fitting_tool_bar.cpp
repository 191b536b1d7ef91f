#include "ui/shell/fitting_tool_bar.h"

#include <QActionEvent>
#include <QResizeEvent>
#include <QTimer>

namespace tovelin {

FittingToolBar::FittingToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

int FittingToolBar::wordsWidth()
{
    const Qt::ToolButtonStyle style = toolButtonStyle();
    const bool blocked = signalsBlocked();
    blockSignals(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const int width = sizeHint().width();
    setToolButtonStyle(style);
    blockSignals(blocked);
    return width;
}

void FittingToolBar::fit()
{
    const Qt::ToolButtonStyle wanted =
        wordsWidth() <= width() ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    if (wanted != toolButtonStyle())
        setToolButtonStyle(wanted);
}

void FittingToolBar::resizeEvent(QResizeEvent* event)
{
    QToolBar::resizeEvent(event);
    fit();
}

void FittingToolBar::actionEvent(QActionEvent* event)
{
    QToolBar::actionEvent(event);
    // Once the new button is laid out.
    QTimer::singleShot(0, this, &FittingToolBar::fit);
}

} // namespace tovelin
