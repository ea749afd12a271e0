#pragma once

#include <SDL2/SDL.h>

namespace launcher {

// The desktop's content scale for a window (DPI / 96): the X resource Xft.dpi that desktops set
// for their scaling, else the display's own DPI, else 1 (100 %).
float contentScale(SDL_Window* window, int displayIndex);

// Where the window's client area lies on the screen, asked of the X server itself (SDL's own
// record of a window's position can hold the parent's offset twice for a while after the window
// was mapped). False when the window has no X window; then x and y are left as they are.
bool screenPositionOf(SDL_Window* window, int& x, int& y);

// Makes X errors (a request for a window that has just gone) a logged line instead of the end of
// the process. Call after the video subsystem has started.
void keepRunningOnXErrors();

// The X connection behind a window (null when it has none), and a round trip on it: errors for
// requests still on their way then reach the handler above rather than Xlib's default one, which
// SDL puts back while it closes the connection.
void* xConnectionOf(SDL_Window* window);
void syncX(void* connection);

}  // namespace launcher
