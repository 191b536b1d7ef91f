#include "ui/shell/fitting_tool_bar.h"

#include <QActionEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

namespace tovelin {

FittingToolBar::FittingToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Qt's arrow for the buttons that do not fit comes without a name, and a
    // screen reader would announce it as a bare check box.
    for (QToolButton* button : findChildren<QToolButton*>()) {
        if (button->objectName() == QLatin1String("qt_toolbar_ext_button"))
            button->setAccessibleName(tr("More toolbar buttons"));
    }
}

int FittingToolBar::wordsWidth()
{
    const Qt::ToolButtonStyle style = toolButtonStyle();
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Summed over the buttons: the bar's own hint leaves out those that an
    // earlier layout put behind the overflow arrow.
    const QMargins margins = contentsMargins();
    int width = margins.left() + margins.right() + 2 * layout()->contentsMargins().left() + 16;
    for (QAction* action : actions()) {
        QWidget* button = widgetForAction(action);
        if (action->isVisible() && button)
            width += button->sizeHint().width() + layout()->spacing();
    }
    setToolButtonStyle(style);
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
    // The buttons' sizes may settle only once the window is laid out.
    QTimer::singleShot(0, this, &FittingToolBar::fit);
}

void FittingToolBar::showEvent(QShowEvent* event)
{
    QToolBar::showEvent(event);
    QTimer::singleShot(0, this, &FittingToolBar::fit);
}

void FittingToolBar::actionEvent(QActionEvent* event)
{
    QToolBar::actionEvent(event);
    // Once the new button is laid out.
    QTimer::singleShot(0, this, &FittingToolBar::fit);
}

} // namespace tovelin
