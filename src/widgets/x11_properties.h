#pragma once

#include <xcb/xcb.h>

namespace qv {

// The X connection Qt draws the program's windows on; none on other platforms (the offscreen
// one offers the interface without a connection) or before the application object exists.
xcb_connection_t* qtX11Connection();

// The atom of this name, XCB_ATOM_NONE when the server does not answer.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// Whether the window manager lists this feature in the root window's _NET_SUPPORTED.
bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature);

}  // namespace qv
