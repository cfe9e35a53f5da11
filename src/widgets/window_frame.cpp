#include "window_frame.h"

#include "form.h"
#include "x11_properties.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace qv {
namespace {

// The window manager answers at once; this only bounds the wait when none does.
constexpr int kAnswerTimeoutMs = 300;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// left, right, top, bottom, as the window manager stored them; empty when it has not.
std::optional<QMargins> storedExtents(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t extents) {
    std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                    static_cast<int>(value[1]), static_cast<int>(value[3]));
}

// Ends the wait when the window manager has stored the frame on the window.
class ExtentsWatch : public QAbstractNativeEventFilter {
  public:
    ExtentsWatch(xcb_window_t window, xcb_atom_t extents, QEventLoop& loop)
        : window_(window), extents_(extents), loop_(loop) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == window_ && change->atom == extents_) loop_.quit();
        return false;  // Qt notes the new frame as well
    }

  private:
    xcb_window_t window_;
    xcb_atom_t extents_;
    QEventLoop& loop_;
};

// Elsewhere the platform plugin's own idea of the frame is all there is.
QMargins toolkitFrame(QWidget* window) {
    window->winId();
    return window->windowHandle() == nullptr ? QMargins() : window->windowHandle()->frameMargins();
}

}  // namespace

QMargins frameMarginsBeforeShow(QWidget* window) {
    if (window == nullptr || !window->isWindow()) return {};
    xcb_connection_t* connection = qtX11Connection();
    if (connection == nullptr) return toolkitFrame(window);
    // Creates the native window with its type and decoration hints, which the frame depends on.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (const auto known = storedExtents(connection, id, extents)) return *known;

    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerSupports(connection, root, request)) return {};

    QEventLoop loop;
    ExtentsWatch watch(id, extents, loop);
    QCoreApplication::instance()->installNativeEventFilter(&watch);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    QTimer::singleShot(kAnswerTimeoutMs, &loop, &QEventLoop::quit);
    // Only the answer is waited for: user input stays queued until the window is up. Events
    // that do run meanwhile see a nested loop, as in a message box: the window being shown
    // here is not on screen yet, and the program must not end for want of one.
    const Forms::ModalScope nested;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeNativeEventFilter(&watch);
    return storedExtents(connection, id, extents).value_or(QMargins());
}

QMargins frameMargins(QWidget* window) {
    if (window == nullptr || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created)) {
        return {};
    }
    xcb_connection_t* connection = qtX11Connection();
    if (connection == nullptr) return toolkitFrame(window);
    return storedExtents(connection, static_cast<xcb_window_t>(window->winId()),
                         internAtom(connection, "_NET_FRAME_EXTENTS"))
        .value_or(QMargins());
}

void moveOuterTo(QWidget* window, QPoint topLeft) {
    const QMargins frame = frameMarginsBeforeShow(window);
    // The client's own place (geometry excludes the frame), so no guess of the frame by the
    // toolkit comes in between.
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

void setOuterSizeBeforeShow(QWidget* window, QSize outer) {
    // Whether the window can be resized decides its frame (a resize grip or none), so a fixed
    // window is fixed at the outer size while the frame is asked for.
    const bool fixed = window->minimumSize() == window->maximumSize();
    if (fixed) window->setFixedSize(outer);
    const QMargins frame = frameMarginsBeforeShow(window);
    const QSize client(outer.width() - frame.left() - frame.right(),
                       outer.height() - frame.top() - frame.bottom());
    if (fixed) {
        window->setFixedSize(client);
    } else {
        window->resize(client);
    }
}

}  // namespace qv
