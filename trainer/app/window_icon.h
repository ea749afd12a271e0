#pragma once
// The program's own window icon, built into the executable (16, 32 and 48 pixels), used until
// the large logo from the asset folder replaces it.

#include <span>

namespace rangedrill {

// The PNG bytes of the embedded icon images, smallest first.
std::span<const std::span<const unsigned char>> windowIconImages();

}  // namespace rangedrill
