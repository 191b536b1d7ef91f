// The area that switches between "no event" and the plan holds the focus's
// ancestors; Qt would present it as a "layered pane" that Orca names at
// every Tab stop inside it.

#include "shell_fixture.h"

#include "ui/common/plain_container.h"

#include <QAccessible>
#include <QStackedWidget>

namespace tovelin::testing {
namespace {

class PlainContainerTest : public ShellTest
{
};

TEST_F(PlainContainerTest, TheDetailAreaIsAPlainFillerNotALayeredPane)
{
    start();
    auto* detail = app_->window().findChild<QStackedWidget*>(QStringLiteral("detailArea"));
    ASSERT_TRUE(detail);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(detail);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::Client);
    EXPECT_EQ(iface->childCount(), detail->count()) << "its screens are still reached through it";
}

TEST_F(PlainContainerTest, AnInterfaceMadeBeforeIsReplaced)
{
    QStackedWidget stack;
    ASSERT_EQ(QAccessible::queryAccessibleInterface(&stack)->role(), QAccessible::LayeredPane);
    presentAsPlainContainer(&stack);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&stack)->role(), QAccessible::Client);
}

} // namespace
} // namespace tovelin::testing
