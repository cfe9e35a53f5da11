// Asks a window to close as a window manager does (Alt+F4, the title bar's close button): a
// WM_DELETE_WINDOW client message, whatever the window manager would allow for that window.
//   qv_wm_close WINDOW-ID     (decimal or 0x-hexadecimal, as xdotool prints it)
#include "widgets/x11_properties.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: qv_wm_close WINDOW-ID\n", stderr);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("qv_wm_close: no X display\n", stderr);
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = qv::internAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = qv::internAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    const int status = error == nullptr ? 0 : 1;
    if (error != nullptr) std::fprintf(stderr, "qv_wm_close: no window %s\n", argv[1]);
    std::free(error);
    xcb_disconnect(connection);
    return status;
}
