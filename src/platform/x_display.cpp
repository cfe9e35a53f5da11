/*
 * Answers two questions about the session: whether an X display accepts a connection, tested by
 * opening and closing one, and whether WAYLAND_DISPLAY is set.
 */
#include "platform/x_display.h"

#include <QtGlobal>

#include <xcb/xcb.h>

namespace qv {

bool xDisplayReachable(const QByteArray& displayName) {
    xcb_connection_t* connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

bool waylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace qv
