#pragma once
// Images uploaded to the GPU once at start-up and kept until the process ends.

#include <array>
#include <cstdint>

namespace rangedrill {

// A GL texture name with its size in pixels; id 0 means "not loaded" and views skip drawing it.
struct Texture {
    std::uint32_t id = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool loaded() const { return id != 0; }
};

// The 52 card faces, indexed [suit code in "shdc" order][rank index in "23456789TJQKA" order].
inline constexpr int cardSuitCount = 4;
inline constexpr int cardRankCount = 13;
inline constexpr char cardSuitChars[] = "shdc";
inline constexpr char cardRankChars[] = "23456789TJQKA";
static_assert(std::size(cardSuitChars) - 1 == cardSuitCount);
static_assert(std::size(cardRankChars) - 1 == cardRankCount);
using CardFaces = std::array<std::array<Texture, cardRankCount>, cardSuitCount>;

// Every texture the trainer loads: the large logo, the logo mark, four optional table textures
// that nothing loads (they stay empty and nothing draws them) and the card faces.
struct TextureSet {
    Texture largeLogo;
    Texture logoMark;
    std::array<Texture, 4> tableTextures{};
    CardFaces cards{};
};

}  // namespace rangedrill
