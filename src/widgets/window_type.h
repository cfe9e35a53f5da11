#pragma once

#include <QWidget>

namespace qv {

// Marks a window as a dock (a panel or bar) for the window manager, which then neither moves,
// closes nor minimises it and keeps it above ordinary windows. Nothing happens where the
// program is not an X11 client. Call it after the window exists and before it is shown.
void markAsDock(QWidget* window);

// What the window manager may do with a window, beyond moving it.
struct WindowManagerFunctions {
    bool resize = false;
    bool minimize = false;
    bool maximize = false;
    bool close = false;
};

// Tells the window manager exactly these functions. Qt offers every function to a window that
// has none of the minimise, maximise and close buttons, so a window without buttons could
// still be minimised or closed from the window manager's menu or keys. Call it once the window
// is shown; nothing happens where the program is not an X11 client.
void offerWindowManagerFunctions(QWidget* window, const WindowManagerFunctions& functions);

// Brings a window the window manager minimised back on screen, once the window manager has
// finished: for windows that offer no minimise button but may be minimised from the window
// manager's own menu or keys all the same.
void undoMinimise(QWidget* window);

}  // namespace qv
