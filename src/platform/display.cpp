/*
 * Picks the Qt display platform before the application starts and checks over XCB whether an X
 * display answers, so the user gets a Chinese message instead of a failed start. It also asks the
 * window manager whether it supports keeping a window above others. stayOnTopFlags() depends on
 * that answer and falls back to bypassing the window manager when the answer is no.
 */
#include "display.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qv {

QByteArray chosenPlatform(const QByteArray& userChoice) {
    return userChoice.isEmpty() ? QByteArray("xcb") : userChoice;
}

bool xDisplayReachable(const QByteArray& displayName) {
    xcb_connection_t* connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    // The connection is closed whether or not it failed, because xcb_connect hands back an object
    // even on error.
    xcb_disconnect(connection);
    return reachable;
}

bool windowManagerOffersAbove(const QByteArray& displayName) {
    xcb_connection_t* connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
    bool offered = false;
    if (xcb_connection_has_error(connection) == 0) {
        const auto atom = [connection](const char* name) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                connection,
                xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                nullptr);
            // A failed intern gives XCB_NONE, which matches no entry of the supported list;
            // freeing a null reply does nothing.
            const xcb_atom_t result = reply != nullptr ? reply->atom : XCB_NONE;
            std::free(reply);
            return result;
        };
        const xcb_atom_t supported = atom("_NET_SUPPORTED");
        const xcb_atom_t above = atom("_NET_WM_STATE_ABOVE");
        // Only the root window of the first screen is asked.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1024),
            nullptr);
        if (reply != nullptr && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The value length counts bytes, so 12 bytes are 3 atoms.
            const int count = xcb_get_property_value_length(reply) / 4;
            offered = std::find(atoms, atoms + count, above) != atoms + count;
        }
        std::free(reply);
    }
    xcb_disconnect(connection);
    return offered;
}

Qt::WindowFlags stayOnTopFlags() {
    Qt::WindowFlags flags = Qt::WindowStaysOnTopHint;
    if (QGuiApplication::platformName() == QStringLiteral("xcb") && !windowManagerOffersAbove())
        flags |= Qt::X11BypassWindowManagerHint;
    return flags;
}

bool waylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString prepareDisplayPlatform() {
    const QByteArray platform = chosenPlatform(qgetenv("QT_QPA_PLATFORM"));
    // The chosen platform is written back so Qt reads xcb when the user set nothing.
    qputenv("QT_QPA_PLATFORM", platform);
    // An empty text means starting may go on: either the platform is not xcb or the display
    // answered.
    if (!platform.startsWith("xcb") || xDisplayReachable()) return {};
    const QString display = qEnvironmentVariable("DISPLAY");
    QString text = display.isEmpty()
                       ? QStringLiteral("Quorvane无法启动：没有X显示（DISPLAY未设置）。")
                       : QStringLiteral("Quorvane无法启动：无法连接X显示 %1。").arg(display);
    text += waylandSession() ? QStringLiteral(
                                   "\n这是Wayland会话：请安装并启用Xwayland（apt-get install "
                                   "xwayland），Quorvane在Xwayland上运行。")
                             : QStringLiteral("\n请在图形桌面中启动Quorvane。");
    return text;
}

}  // namespace qv
