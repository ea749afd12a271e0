#pragma once
// Decoding PNG assets with stb_image into 8-bit RGBA with their whole mipmap chain (work that
// needs no GL context, so it runs beside the window's creation), and uploading the decoded images
// as mipmapped GL textures, one glTexImage2D per level, on the GL thread.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "gui/texture.h"

namespace rangedrill {

// Decoded 8-bit RGBA pixels (4 bytes per pixel, rows top to bottom).
struct RgbaImage {
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> pixels{nullptr, nullptr};
    int width = 0;
    int height = 0;

    bool valid() const { return pixels != nullptr; }
};

// Decodes the image file at path to RGBA; an invalid image when it cannot be read or decoded.
RgbaImage decodeRgba(const std::string& path);
// The same for an image file already in memory.
RgbaImage decodeRgba(const unsigned char* data, std::size_t size);

// One reduced level of a mipmap chain.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // RGBA, rows top to bottom
};

// The levels below a width x height RGBA image, each half the size of the one above (rounded
// down, at least 1) down to 1 x 1. Each texel is the bilinear sample of the level above at the
// texel's centre in 8-bit fixed point (the 2 x 2 average where a size halves exactly): texel for
// texel what the software rasteriser's own mipmap generation gives. Empty for 1 x 1.
std::vector<MipLevel> buildMipLevels(const unsigned char* rgba, int width, int height);

// An image decoded with its mipmap chain, ready to upload.
struct DecodedTexture {
    RgbaImage image;  // level 0
    std::vector<MipLevel> mips;

    bool valid() const { return image.valid(); }
};

// The image file at path with its chain; invalid when it cannot be read or decoded.
DecodedTexture decodeTexture(const std::string& path);

// Every image of the asset folder, decoded: the large logo, the logo mark and the 52 card faces
// indexed like CardFaces. Missing or broken files stay invalid.
struct DecodedTextureSet {
    DecodedTexture largeLogo;
    DecodedTexture logoMark;
    std::array<std::array<DecodedTexture, cardRankCount>, cardSuitCount> cards;
};

// Decodes the large logo, the logo mark, then the 52 card faces suit by suit in "shdc" order and
// rank by rank within a suit ("cards/As.png" is the ace of spades). Needs no GL context; any
// thread may call it.
DecodedTextureSet decodeTextureSet(const std::string& assetFolder);

// Uploads a decoded image to the current GL context, every level with its own glTexImage2D and
// linear-mipmap-linear minification; id 0 and sizes 0 for an invalid image.
Texture uploadTexture(const DecodedTexture& decoded);
// Every image of the set, in the same places; invalid images give empty textures.
TextureSet uploadTextureSet(const DecodedTextureSet& decoded);

// An asset's path: the folder joined with the asset-relative name.
std::string assetPath(const std::string& folder, const char* name);

// Decodes and uploads every image of the asset folder on the calling (GL) thread.
TextureSet loadTextureSet(const std::string& assetFolder);

}  // namespace rangedrill
