// The desktop's scaling on X11 (kept apart: Xlib's macros clash with ordinary names).

#include "display_scale.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>

namespace launcher {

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

}  // namespace launcher
