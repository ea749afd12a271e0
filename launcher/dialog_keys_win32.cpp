// The dialogs' closing keys as Windows names them (virtual-key codes; the keypad's Enter is
// VK_RETURN too).

#include <windows.h>

#include "dialog.h"

namespace launcher {

bool keyClosesDialog(int keycode) {
    return keycode == VK_ESCAPE || keycode == VK_RETURN;
}

}  // namespace launcher
