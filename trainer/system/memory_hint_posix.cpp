/*
 * Advises only the whole 2 MiB blocks inside the allocation: 5 MiB starting at address 1 MiB are
 * advised from 2 to 6 MiB.
 */
#include <sys/mman.h>

#include <cstdint>

#include "system/memory_hint.h"

namespace rangedrill {

void adviseHugePages(const void* data, std::size_t bytes) {
    constexpr std::uintptr_t huge = std::uintptr_t{1} << 21;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + huge - 1) & ~(huge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(huge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace rangedrill
