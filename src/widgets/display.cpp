/*
 * Chooses the Qt display platform and asks the X window manager what it offers.
 * prepareDisplayPlatform runs before the application object exists: it writes the chosen platform
 * back to QT_QPA_PLATFORM and, for xcb with no reachable X display, builds a message in Chinese.
 * stayOnTopFlags asks windowManagerOffersAbove, which opens its own short xcb connection on each
 * call. useUtf8CharacterSet changes only LC_CTYPE.
 */
#include "display.h"

#include "x11_properties.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <clocale>
#include <cstring>

#include <langinfo.h>

namespace qv {

QByteArray chosenPlatform(const QByteArray& userChoice) {
    return userChoice.isEmpty() ? QByteArray("xcb") : userChoice;
}

bool windowManagerOffersAbove(const QByteArray& displayName) {
    // An empty name passes nullptr, so xcb connects to the display named by DISPLAY.
    xcb_connection_t* connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
    bool offered = false;
    if (xcb_connection_has_error(connection) == 0) {
        // The root window of the first screen the server reports.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        offered =
            windowManagerSupports(connection, root, internAtom(connection, "_NET_WM_STATE_ABOVE"));
    }
    // xcb_connect returns a connection object even when it fails, so it is disconnected on both
    // paths.
    xcb_disconnect(connection);
    return offered;
}

void useUtf8CharacterSet() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

Qt::WindowFlags stayOnTopFlags() {
    Qt::WindowFlags flags = Qt::WindowStaysOnTopHint;
    // The window manager is bypassed only on xcb and only when it lacks the "above" state.
    if (QGuiApplication::platformName() == QStringLiteral("xcb") && !windowManagerOffersAbove())
        flags |= Qt::X11BypassWindowManagerHint;
    return flags;
}

QString prepareDisplayPlatform() {
    const QByteArray platform = chosenPlatform(qgetenv("QT_QPA_PLATFORM"));
    // Written back so that Qt reads the chosen platform when the application object is created.
    qputenv("QT_QPA_PLATFORM", platform);
    // An empty string tells the caller there is nothing to report; other platforms are not
    // checked.
    if (!platform.startsWith("xcb") || xDisplayReachable()) return {};
    const QString display = qEnvironmentVariable("DISPLAY");
    QString text = display.isEmpty()
                       ? QStringLiteral("Quorvane无法启动：没有X显示（DISPLAY未设置）。")
                       : QStringLiteral("Quorvane无法启动：无法连接X显示 %1。").arg(display);
    // The second line depends on the session: a Wayland session is told how to get Xwayland.
    text += waylandSession() ? QStringLiteral(
                                   "\n这是Wayland会话：请安装并启用Xwayland（apt-get install "
                                   "xwayland），Quorvane在Xwayland上运行。")
                             : QStringLiteral("\n请在图形桌面中启动Quorvane。");
    return text;
}

}  // namespace qv
