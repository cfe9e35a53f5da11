#pragma once

#include "platform/x_display.h"

#include <QByteArray>
#include <QString>
#include <Qt>

namespace qv {

// The program places its windows itself and keeps the exam bar above all others, which only
// X11 lets a client do; under a Wayland session it runs on Xwayland.

// The Qt platform to run on: the user's choice (QT_QPA_PLATFORM) when there is one, else xcb.
QByteArray chosenPlatform(const QByteArray& userChoice);

// Whether the X window manager offers windows an "above" state (_NET_WM_STATE_ABOVE). Weston's,
// under a Wayland session, does not.
bool windowManagerOffersAbove(const QByteArray& displayName = {});

// The flags of a window that must stay above all others, at the place it chooses: the
// stay-on-top hint, and where the X window manager offers no "above" state, no window manager
// at all (the compositor then shows the window where it asks, above every managed window).
Qt::WindowFlags stayOnTopFlags();

// Chooses the platform before the application object exists. Returns what to tell the user
// (in Chinese) when the program cannot show its windows: xcb with no X display reachable.
QString prepareDisplayPlatform();

// Call once the application object exists. Qt takes every 8-bit text as UTF-8, but Xlib writes
// a window's old-style title (WM_NAME, which tools and older window managers read) in the
// character set of the locale: under POSIX or C every Chinese title would come out garbled
// there. Only the character set changes, to UTF-8; nothing else of the caller's locale does.
void useUtf8CharacterSet();

}  // namespace qv
