// The desktop's scaling on X11 (kept apart: Xlib's macros clash with ordinary names).

#include "display_scale.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace launcher {
namespace {

// An X request that names a window which has just gone (a dialog closed a moment ago) is no
// reason to end the program, which is what Xlib's default handler does.
int logXError(Display* display, XErrorEvent* error) {
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "BWTrainer: X error ignored: %s (request %d, resource 0x%lx)\n", text,
                 static_cast<int>(error->request_code), error->resourceid);
    return 0;
}

}  // namespace

void keepRunningOnXErrors() {
    XSetErrorHandler(logXError);
}

float contentScale(SDL_Window* window, int displayIndex) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        if (const char* dpi = XGetDefault(info.info.x11.display, "Xft", "dpi")) {
            float value = std::strtof(dpi, nullptr);
            if (value > 0) return value / 96.0f;
        }
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(displayIndex, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        return ddpi / 96.0f;
    }
    return 1.0f;
}

bool screenPositionOf(SDL_Window* window, int& x, int& y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Display* display = info.info.x11.display;
    Window child = 0;
    int rx = 0, ry = 0;
    if (!XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &rx,
                               &ry, &child)) {
        return false;
    }
    x = rx;
    y = ry;
    return true;
}

void* xConnectionOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) &&
        info.subsystem == SDL_SYSWM_X11) {
        return info.info.x11.display;
    }
    return nullptr;
}

void syncX(void* connection) {
    if (connection != nullptr) XSync(static_cast<Display*>(connection), False);
}

}  // namespace launcher
