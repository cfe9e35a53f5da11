/*
 * Writes window-manager hints on a widget's native X11 window, through the connection Qt already
 * uses: the function bits of the _MOTIF_WM_HINTS record, and the dock window type. Each write is
 * skipped when there is no X connection or the atom cannot be interned, and it is flushed at once.
 * undoMinimise does not touch X; it clears the minimised state later, from the event loop.
 */
#include "window_type.h"

#include "x11_properties.h"

#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace qv {
namespace {

// The _MOTIF_WM_HINTS record: flags, functions, decorations, input mode, status.
constexpr uint32_t kHintsFunctions = 1U << 0;
constexpr uint32_t kHintsDecorations = 1U << 1;
constexpr uint32_t kFunctionResize = 1U << 1;
constexpr uint32_t kFunctionMove = 1U << 2;
constexpr uint32_t kFunctionMinimize = 1U << 3;
constexpr uint32_t kFunctionMaximize = 1U << 4;
constexpr uint32_t kFunctionClose = 1U << 5;
constexpr uint32_t kDecorationsAll = 1U << 0;

}  // namespace

void offerWindowManagerFunctions(QWidget* window, const WindowManagerFunctions& functions) {
    xcb_connection_t* connection = qtX11Connection();
    if (connection == nullptr) return;
    const xcb_atom_t hintsAtom = internAtom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_NONE) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // The decorations Qt chose stay; only the functions change.
    uint32_t hints[5] = {kHintsDecorations, 0, kDecorationsAll, 0, 0};
    // The current record is read first so that the decoration fields Qt wrote survive. Only a
    // 32-bit record exactly five values long replaces the defaults above; any other reply keeps
    // them.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, hintsAtom, hintsAtom, 0, 5), nullptr);
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 20)
        std::memcpy(hints, xcb_get_property_value(reply), sizeof hints);
    std::free(reply);
    hints[0] |= kHintsFunctions;
    // Move is always offered. For example, resize false and close true gives Move plus Close,
    // 0x24.
    hints[1] = kFunctionMove | (functions.resize ? kFunctionResize : 0) |
               (functions.minimize ? kFunctionMinimize : 0) |
               (functions.maximize ? kFunctionMaximize : 0) |
               (functions.close ? kFunctionClose : 0);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32, 5, hints);
    xcb_flush(connection);
}

void markAsDock(QWidget* window) {
    xcb_connection_t* connection = qtX11Connection();
    if (connection == nullptr) return;
    const xcb_atom_t type = internAtom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dock = internAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    if (type == XCB_NONE || dock == XCB_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), type, XCB_ATOM_ATOM, 32, 1,
                        &dock);
    xcb_flush(connection);
}

void undoMinimise(QWidget* window) {
    // A zero-length single shot runs the check after the events now pending. The window is the
    // context object, so the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, window, [window] {
        if (window->isMinimized() && window->isVisible())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    });
}

}  // namespace qv
