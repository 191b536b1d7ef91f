#include "ui/common/plain_container.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tovelin {

namespace {

constexpr const char* kPlainProperty = "tovelinPlainContainer";

QAccessibleInterface* plainFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(kPlainProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
    return nullptr;
}

} // namespace

void presentAsPlainContainer(QWidget* container)
{
    static const bool installed = [] {
        QAccessible::installFactory(plainFactory);
        return true;
    }();
    Q_UNUSED(installed);
    container->setProperty(kPlainProperty, true);
    // Made while a screen reader runs, the widget may already have Qt's own
    // interface; it is dropped so that the next question makes the plain one.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(container);
    if (iface && iface->role() != QAccessible::Client)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace tovelin
