// The dialogs' closing keys as SDL names them.

#include <SDL2/SDL_keycode.h>

#include "dialog.h"

namespace launcher {

bool keyClosesDialog(int keycode) {
    return keycode == SDLK_ESCAPE || keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER;
}

}  // namespace launcher
