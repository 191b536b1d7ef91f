#include "ui/shell/fitting_tool_bar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tovelin::testing {
namespace {

// Words beside the pictures while they fit; pictures alone when they do not,
// so no button ever hides behind the overflow arrow; words again once the
// window is wide enough.
TEST(FittingToolBar, ShowsWordsOnlyWhileEveryButtonFits)
{
    FittingToolBar bar(QStringLiteral("Plan"));
    QPixmap picture(16, 16);
    picture.fill(Qt::darkBlue);
    for (const char* name : {"Zum Raumplan hinzufügen", "Planänderung rückgängig machen",
                             "Planänderung wiederholen", "Einstellungen"})
        bar.addAction(QIcon(picture), QString::fromUtf8(name));
    bar.show();

    const struct
    {
        int width;
        Qt::ToolButtonStyle style;
    } steps[] = {{2000, Qt::ToolButtonTextBesideIcon},
                 {300, Qt::ToolButtonIconOnly},
                 {2000, Qt::ToolButtonTextBesideIcon}};
    for (const auto& step : steps) {
        bar.resize(step.width, bar.sizeHint().height());
        QApplication::processEvents();
        EXPECT_EQ(bar.toolButtonStyle(), step.style) << step.width;
        for (QAction* action : bar.actions()) {
            QWidget* button = bar.widgetForAction(action);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible())
                << action->text().toStdString() << " at " << step.width;
        }
    }
}

// Even the arrow Qt adds for buttons that do not fit, hidden or not.
TEST(FittingToolBar, EveryButtonOfTheBarHasAName)
{
    FittingToolBar bar(QStringLiteral("Plan"));
    bar.addAction(QStringLiteral("Settings"));
    const QList<QToolButton*> buttons = bar.findChildren<QToolButton*>();
    ASSERT_GE(buttons.size(), 2);
    for (QToolButton* button : buttons) {
        // What a screen reader is told: the action's words unless a name is set.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(access, nullptr);
        EXPECT_FALSE(access->text(QAccessible::Name).isEmpty())
            << button->objectName().toStdString();
    }
}

} // namespace
} // namespace tovelin::testing
