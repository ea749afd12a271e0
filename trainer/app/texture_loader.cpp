/*
 * Turns image files into GL textures in two stages that can run on different threads. The decode
 * stage reads a file, has stb_image expand it to RGBA and derives each smaller mipmap level from
 * the one above, using the processor alone. The upload stage needs a current GL context and copies
 * those levels into a texture. A failed image travels through both stages as an invalid value and
 * ends as an empty texture, so one bad file does not stop the rest of the set.
 */
#include "app/texture_loader.h"

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GL/glext.h>  // GL_CLAMP_TO_EDGE, GL_TEXTURE_MAX_LEVEL: Windows' gl.h stops at OpenGL 1.1
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "system/file_view.h"

namespace rangedrill {
namespace {

// Gives stb_image's free function, which takes a void pointer, the exact signature that the
// deleter in RgbaImage has.
void freePixels(unsigned char* pixels) {
    stbi_image_free(pixels);
}

// The two source texels and the 8-bit weight of the second for the bilinear sample at the centre
// of texel i of a level n texels wide, taken from the level above, which is `above` texels wide.
struct Tap {
    int first;
    int second;
    int weight;  // 0..255, in 256ths
};

Tap tapFor(int i, int n, int above) {
    float centre =
        (static_cast<float>(i) + 0.5f) * static_cast<float>(above) / static_cast<float>(n) - 0.5f;
    float base = std::floor(centre);
    int first = std::clamp(static_cast<int>(base), 0, above - 1);
    // The clamp matters for a side that is already 1 texel long: both taps are then texel 0, with
    // weight 0.
    int second = std::clamp(static_cast<int>(base) + 1, 0, above - 1);
    return {first, second, static_cast<int>((centre - base) * 256.0f)};
}

// Linear interpolation in 8-bit fixed point, rounded to nearest (ties up), as the rasteriser's
// own texture filter computes it: the levels then match those the driver would generate.
int lerp(int a, int b, int weight) {
    // The 128 is half of 256 and does the rounding: a = 10, b = 13 and weight 128 give 3072 >> 8 =
    // 12, from an exact 11.5.
    return (a * (256 - weight) + b * weight + 128) >> 8;
}

// Filters along x first, then between the two results along y. Each step rounds to 8 bits, so a 2
// x 2 block with one channel at 0, 1, 0, 0 gives 1 and not 0. Changing the number of rounding
// steps would change texels.
MipLevel halve(const unsigned char* src, int width, int height) {
    MipLevel level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.pixels.resize(static_cast<std::size_t>(level.width) *
                        static_cast<std::size_t>(level.height) * 4u);
    // The horizontal taps are the same for every row, so they are worked out once.
    std::vector<Tap> columns(static_cast<std::size_t>(level.width));
    for (int x = 0; x < level.width; ++x) {
        columns[static_cast<std::size_t>(x)] = tapFor(x, level.width, width);
    }
    auto at = [&](int x, int y, int c) {
        return static_cast<int>(src[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x)) *
                                        4u +
                                    static_cast<std::size_t>(c)]);
    };
    unsigned char* out = level.pixels.data();
    for (int y = 0; y < level.height; ++y) {
        Tap row = tapFor(y, level.height, height);
        for (int x = 0; x < level.width; ++x) {
            const Tap& col = columns[static_cast<std::size_t>(x)];
            for (int c = 0; c < 4; ++c) {
                int top =
                    lerp(at(col.first, row.first, c), at(col.second, row.first, c), col.weight);
                int bottom =
                    lerp(at(col.first, row.second, c), at(col.second, row.second, c), col.weight);
                *out++ = static_cast<unsigned char>(lerp(top, bottom, row.weight));
            }
        }
    }
    return level;
}

}  // namespace

RgbaImage decodeRgba(const std::string& path) {
    // Read as the user files are: a pipe or a device is refused at once instead of holding the
    // loader (and the close, which waits for it) in its open or read.
    constexpr std::size_t maxImageBytes = 64u << 20;
    const FileView file = FileView::open(path, 1, maxImageBytes);
    if (file.status() != FileView::Status::Ok) return RgbaImage{};
    // bytes does not own what it points to, so file has to stay in scope until the decoding below
    // has returned.
    const std::string_view bytes = file.text();
    return decodeRgba(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

RgbaImage decodeRgba(const unsigned char* data, std::size_t size) {
    RgbaImage image;
    int channels = 0;
    // The final 4 makes stb_image deliver four channels whatever the file holds; channels receives
    // the file's own count and is not used further.
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &image.width,
                                                  &image.height, &channels, 4);
    // Returns a fresh image instead of the local one, so that a failure reports sizes of 0
    // whatever was written to width and height.
    if (pixels == nullptr) return RgbaImage{};
    image.pixels = {pixels, &freePixels};
    return image;
}

// The loop runs until both sides are 1, and a side that gets there first stays at 1: a 5 x 2 image
// gives 2 x 1, then 1 x 1.
std::vector<MipLevel> buildMipLevels(const unsigned char* rgba, int width, int height) {
    std::vector<MipLevel> levels;
    const unsigned char* above = rgba;
    while (width > 1 || height > 1) {
        levels.push_back(halve(above, width, height));
        // Points into the level just stored. Moving a MipLevel when the list grows keeps its pixel
        // buffer in place, and halve has finished reading the old level before the new one is
        // added.
        above = levels.back().pixels.data();
        width = levels.back().width;
        height = levels.back().height;
    }
    return levels;
}

DecodedTexture decodeTexture(const std::string& path) {
    DecodedTexture decoded;
    decoded.image = decodeRgba(path);
    if (decoded.valid()) {
        decoded.mips =
            buildMipLevels(decoded.image.pixels.get(), decoded.image.width, decoded.image.height);
    }
    return decoded;
}

DecodedTextureSet decodeTextureSet(const std::string& assetFolder) {
    DecodedTextureSet set;
    set.largeLogo = decodeTexture(assetPath(assetFolder, "Trainer logo big.png"));
    set.logoMark = decodeTexture(assetPath(assetFolder, "logomark_web.png"));
    for (int suit = 0; suit < cardSuitCount; ++suit) {
        for (int rank = 0; rank < cardRankCount; ++rank) {
            // Positions 6 and 7 are the two question marks, replaced by the rank and then the
            // suit.
            char name[] = "cards/??.png";
            name[6] = cardRankChars[rank];
            name[7] = cardSuitChars[suit];
            set.cards[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)] =
                decodeTexture(assetPath(assetFolder, name));
        }
    }
    return set;
}

Texture uploadTexture(const DecodedTexture& decoded) {
    if (!decoded.valid()) return {};
    GLuint id = 0;
    glGenTextures(1, &id);
    if (id == 0) return {};
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Level 0 is the image itself, so the last level's number equals the size of mips: an 8 x 8
    // image has three reduced levels, numbered 1 to 3. Without this limit a sampler using mipmaps
    // could expect levels that were not supplied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(decoded.mips.size()));
    // RGBA rows are whole multiples of 4 bytes, so this alignment adds no padding between the
    // tightly packed rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, decoded.image.width, decoded.image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, decoded.image.pixels.get());
    GLint level = 1;
    for (const MipLevel& mip : decoded.mips) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, mip.width, mip.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, mip.pixels.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return {id, decoded.image.width, decoded.image.height};
}

// glTexImage2D copies the pixels before it returns, so the decoded set may be freed once this call
// is done.
TextureSet uploadTextureSet(const DecodedTextureSet& decoded) {
    TextureSet textures;
    textures.largeLogo = uploadTexture(decoded.largeLogo);
    textures.logoMark = uploadTexture(decoded.logoMark);
    for (std::size_t suit = 0; suit < decoded.cards.size(); ++suit) {
        for (std::size_t rank = 0; rank < decoded.cards[suit].size(); ++rank) {
            textures.cards[suit][rank] = uploadTexture(decoded.cards[suit][rank]);
        }
    }
    return textures;
}

// An empty folder leaves the name relative to the working directory. The separator is added only
// when missing, so "assets" and "assets/" give the same path.
std::string assetPath(const std::string& folder, const char* name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

TextureSet loadTextureSet(const std::string& assetFolder) {
    return uploadTextureSet(decodeTextureSet(assetFolder));
}

}  // namespace rangedrill
