#pragma once
// Hints to the system about how a block of memory will be used. Only hints: nothing changes
// where a system does not support them.

#include <cstddef>

namespace rangedrill {

// Asks for a large, fresh allocation to be backed by huge pages where the system offers them.
void adviseHugePages(const void* data, std::size_t bytes);

}  // namespace rangedrill
