#pragma once
// The program's own window icon, built into the executable (16, 32 and 48 pixels), used until
// the large logo from the asset folder replaces it.

#include <cstddef>
#include <span>

namespace rangedrill {

// PNG bytes of one embedded image.
struct EmbeddedImage {
    const unsigned char* data;
    std::size_t size;
};

// The embedded icon images, smallest first.
std::span<const EmbeddedImage> windowIconImages();

}  // namespace rangedrill
