#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

// The program places its windows itself and keeps the exam bar above all others, which only
// X11 lets a client do; under a Wayland session it runs on Xwayland.

// The Qt platform to run on: the user's choice (QT_QPA_PLATFORM) when there is one, else xcb.
QByteArray chosenPlatform(const QByteArray& userChoice);

// Whether an X display can be reached (the one DISPLAY names when displayName is empty).
bool xDisplayReachable(const QByteArray& displayName = {});

// Whether the session is a Wayland one (WAYLAND_DISPLAY is set).
bool waylandSession();

// Chooses the platform before the application object exists. Returns what to tell the user
// (in Chinese) when the program cannot show its windows: xcb with no X display reachable.
QString prepareDisplayPlatform();

}  // namespace qv
