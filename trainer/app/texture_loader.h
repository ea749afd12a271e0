#pragma once
// Decoding PNG assets with stb_image and uploading them as mipmapped GL textures.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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

// Uploads images to the current GL context. The mipmap entry point is looked up once, when the
// loader is made, and remembered for every texture.
class TextureLoader {
  public:
    using GenerateMipmapFn = void (*)(unsigned int target);

    // Looks up "glGenerateMipmap" in the current context (a GL context must be current).
    static TextureLoader forCurrentContext();
    explicit TextureLoader(GenerateMipmapFn generateMipmap) : generateMipmap_(generateMipmap) {}

    // The image at path as a texture; never fails: id 0 and sizes 0 when the file cannot be read
    // or decoded. Linear-mipmap-linear minification when mipmaps can be generated, else linear.
    Texture load(const std::string& path) const;

    bool hasMipmaps() const { return generateMipmap_ != nullptr; }

  private:
    GenerateMipmapFn generateMipmap_ = nullptr;
};

// An asset's path: the folder joined with the asset-relative name.
std::string assetPath(const std::string& folder, const char* name);

// Every image of the asset folder: the large logo, the logo mark, then the 52 card faces suit by
// suit in "shdc" order and rank by rank within a suit ("cards/As.png" is the ace of spades).
// Missing files leave their textures empty.
TextureSet loadTextureSet(const TextureLoader& loader, const std::string& assetFolder);

}  // namespace rangedrill
