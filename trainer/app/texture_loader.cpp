#include "app/texture_loader.h"

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <stb_image.h>

namespace rangedrill {
namespace {

void freePixels(unsigned char* pixels) {
    stbi_image_free(pixels);
}

}  // namespace

RgbaImage decodeRgba(const std::string& path) {
    RgbaImage image;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (pixels == nullptr) return RgbaImage{};
    image.pixels = {pixels, &freePixels};
    return image;
}

RgbaImage decodeRgba(const unsigned char* data, std::size_t size) {
    RgbaImage image;
    int channels = 0;
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &image.width,
                                                  &image.height, &channels, 4);
    if (pixels == nullptr) return RgbaImage{};
    image.pixels = {pixels, &freePixels};
    return image;
}

TextureLoader TextureLoader::forCurrentContext() {
    return TextureLoader(
        reinterpret_cast<GenerateMipmapFn>(glfwGetProcAddress("glGenerateMipmap")));
}

Texture TextureLoader::load(const std::string& path) const {
    RgbaImage image = decodeRgba(path);
    if (!image.valid()) return {};
    GLuint id = 0;
    glGenTextures(1, &id);
    if (id == 0) return {};
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    generateMipmap_ != nullptr ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.get());
    if (generateMipmap_ != nullptr) generateMipmap_(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    return {id, image.width, image.height};
}

std::string assetPath(const std::string& folder, const char* name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

TextureSet loadTextureSet(const TextureLoader& loader, const std::string& assetFolder) {
    TextureSet textures;
    textures.largeLogo = loader.load(assetPath(assetFolder, "Trainer logo big.png"));
    textures.logoMark = loader.load(assetPath(assetFolder, "logomark_web.png"));
    for (int suit = 0; suit < cardSuitCount; ++suit) {
        for (int rank = 0; rank < cardRankCount; ++rank) {
            char name[] = "cards/??.png";
            name[6] = cardRankChars[rank];
            name[7] = cardSuitChars[suit];
            textures.cards[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)] =
                loader.load(assetPath(assetFolder, name));
        }
    }
    return textures;
}

}  // namespace rangedrill
