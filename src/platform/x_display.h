#pragma once

#include <QByteArray>

namespace qv {

// Whether an X display can be reached (the one DISPLAY names when displayName is empty).
bool xDisplayReachable(const QByteArray& displayName = {});

// Whether the session is a Wayland one (WAYLAND_DISPLAY is set).
bool waylandSession();

}  // namespace qv
