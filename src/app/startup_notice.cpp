#include "app/startup_notice.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace tovelin {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// On X11 the window takes the start's id, which carries the time of the
// user's click, so the window manager lets it take the focus; then the
// launcher learns that the start it announced is over.
void completeOnX11(QWidget& window, const QByteArray& startupId)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    const auto windowId = xcb_window_t(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, windowId,
                        atom(connection, "_NET_STARTUP_ID"), atom(connection, "UTF8_STRING"), 8,
                        uint32_t(startupId.size()), startupId.constData());

    // The message goes to the root window in pieces of 20 bytes, the first
    // marked as the beginning, the last ending with a zero byte.
    QByteArray message = startupRemoveMessage(startupId);
    message.append('\0');
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = windowId;
        event.type = at == 0 ? begin : more;
        const qsizetype length = std::min<qsizetype>(20, message.size() - at);
        std::memcpy(event.data.data8, message.constData() + at, size_t(length));
        xcb_send_event(connection, false, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection);
}

} // namespace

QByteArray startupRemoveMessage(const QByteArray& startupId)
{
    QByteArray quoted;
    for (const char c : startupId) {
        if (c == '"' || c == '\\' || c == ' ')
            quoted += '\\';
        quoted += c;
    }
    return QByteArrayLiteral("remove: ID=") + quoted;
}

void bringToFront(QWidget& window, const Activation& activation)
{
    // Qt's Wayland windows activate with this token when it is set; a
    // compositor refuses focus to a window that asks without one. Launchers
    // that predate the token's own variable hand it over as the startup id.
    const QByteArray token =
        activation.activationToken.isEmpty() ? activation.startupId : activation.activationToken;
    if (!token.isEmpty() && QGuiApplication::platformName().startsWith(u"wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", token);
    window.show();
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    if (!activation.startupId.isEmpty() && QGuiApplication::platformName() == u"xcb")
        completeOnX11(window, activation.startupId);
    window.activateWindow();
}

} // namespace tovelin
