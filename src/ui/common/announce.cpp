#include "ui/common/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <utility>

namespace tovelin {

namespace {

// The status bar that holds the notification: Orca reads a notification
// inside a status bar as its bare text instead of "notification …".
class AnnouncementBar final : public QWidget
{
    Q_OBJECT
public:
    explicit AnnouncementBar(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("tovelinAnnouncements"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Never shown: it must take no room and no Tab stop, and a reader
        // walking the window's visible controls skips it.
        setAttribute(Qt::WA_DontShowOnScreen);
        hide();
    }
};

class AnnouncementNote final : public QWidget
{
    Q_OBJECT
public:
    explicit AnnouncementNote(AnnouncementBar* bar) : QWidget(bar)
    {
        setObjectName(QStringLiteral("tovelinAnnouncement"));
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QString text;
};

class BarAccessible final : public QAccessibleWidget
{
public:
    explicit BarAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}
};

class NoteAccessible final : public QAccessibleWidget
{
public:
    explicit NoteAccessible(AnnouncementNote* w) : QAccessibleWidget(w, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<AnnouncementNote*>(widget())->text;
        return {};
    }
};

QAccessibleInterface* announcementFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (qobject_cast<AnnouncementBar*>(object))
        return new BarAccessible(static_cast<QWidget*>(object));
    if (qobject_cast<AnnouncementNote*>(object))
        return new NoteAccessible(static_cast<AnnouncementNote*>(object));
    return nullptr;
}

AnnouncementListener listener = nullptr;

AnnouncementNote* noteOf(QWidget* window)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcementFactory);
        return true;
    }();
    Q_UNUSED(installed);
    auto* bar = window->findChild<AnnouncementBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar) {
        bar = new AnnouncementBar(window);
        new AnnouncementNote(bar);
    }
    return bar->findChild<AnnouncementNote*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

AnnouncementListener listenToAnnouncements(AnnouncementListener l)
{
    return std::exchange(listener, l);
}

void announce(QWidget* context, const QString& text)
{
    if (!context || text.isEmpty())
        return;
    QWidget* window = context->window();
    AnnouncementNote* note = noteOf(window);
    note->text = text;
    if (listener) {
        listener(window, text);
        return;
    }
    // "Showing" is what Orca acts on for a notification; the widget itself
    // stays hidden, so the event is the whole of its appearance.
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace tovelin

#include "announce.moc"
