// Close requests from signals without a signal handler: the two signals stay blocked and are
// collected synchronously once per frame, so no handler, no global flag and nothing that must be
// async-signal-safe is involved.

#include <signal.h>

#include <ctime>

#include "platform/platform.h"

namespace rangedrill {
namespace {

sigset_t closeSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

bool holdCloseSignals() {
    sigset_t set = closeSignals();
    return pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0;
}

bool takeCloseSignal() {
    sigset_t set = closeSignals();
    timespec noWait{0, 0};
    bool any = false;
    while (sigtimedwait(&set, nullptr, &noWait) > 0) any = true;
    return any;
}

}  // namespace rangedrill
