#include "system/memory_hint.h"

namespace rangedrill {

// Large pages on Windows need a privilege ordinary users lack; the hint is a no-op there.
void adviseHugePages(const void*, std::size_t) {}

}  // namespace rangedrill
