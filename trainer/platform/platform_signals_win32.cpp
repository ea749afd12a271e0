// Close requests on Windows all arrive as window messages: the trainer is a GUI program without a
// console, so there is no Ctrl+C; "taskkill" without /F posts WM_CLOSE, and a logout or shutdown
// sends WM_QUERYENDSESSION and WM_ENDSESSION, which the window layer turns into the normal
// shutdown. Nothing is left to collect outside the window.

#include "platform/platform.h"

namespace rangedrill {

bool holdCloseSignals() {
    return true;
}

bool takeCloseSignal() {
    return false;
}

}  // namespace rangedrill
