#pragma once
// The trainer's 24 font slots. Each slot is one of the two faces at its own pixel size (sizes are
// not multiplied by the content scale); views name the slot they draw with. The atlas holds one
// font per face, each file read and parsed once.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace rangedrill {

enum class FontFace { Regular, Bold };

// What a slot falls back to when its face did not load.
inline constexpr int fontFallbackEmpty = -1;    // nothing: pushing it gives the default font
inline constexpr int fontFallbackBuiltIn = -2;  // the library's built-in font, added after the rest

struct FontSlotSpec {
    FontFace face;
    float size;       // pixel height in the normal layout
    float largeSize;  // pixel height in the large layout
    int fallback;     // slot index (as finally resolved), fontFallbackEmpty or fontFallbackBuiltIn
};

inline constexpr int fontSlotCount = 24;

// clang-format off
inline constexpr std::array<FontSlotSpec, fontSlotCount> fontSlotSpecs{{
    {FontFace::Bold, 32, 36, 6},                  // 0
    {FontFace::Bold, 60, 60, fontFallbackEmpty},  // 1
    {FontFace::Bold, 28, 28, 6},                  // 2
    {FontFace::Bold, 60, 60, fontFallbackEmpty},  // 3
    {FontFace::Bold, 50, 50, fontFallbackEmpty},  // 4
    {FontFace::Bold, 38, 38, fontFallbackEmpty},  // 5
    {FontFace::Regular, 24, 24, fontFallbackBuiltIn},  // 6
    {FontFace::Regular, 60, 60, fontFallbackEmpty},  // 7
    {FontFace::Regular, 36, 36, fontFallbackEmpty},  // 8
    {FontFace::Regular, 48, 48, fontFallbackEmpty},  // 9
    {FontFace::Bold, 24, 24, 6},                     // 10
    {FontFace::Bold, 36, 36, fontFallbackEmpty},     // 11
    {FontFace::Bold, 48, 48, 6},                     // 12
    {FontFace::Regular, 28, 28, 6},                  // 13
    {FontFace::Regular, 20, 20, 6},                  // 14
    {FontFace::Regular, 40, 40, fontFallbackEmpty},  // 15
    {FontFace::Regular, 30, 30, fontFallbackEmpty},  // 16
    {FontFace::Regular, 26, 26, fontFallbackEmpty},  // 17
    {FontFace::Bold, 24, 24, 10},                    // 18
    {FontFace::Bold, 36, 36, fontFallbackEmpty},     // 19
    {FontFace::Bold, 30, 30, fontFallbackEmpty},     // 20
    {FontFace::Bold, 28, 28, 10},                    // 21
    {FontFace::Bold, 38, 38, 21},                    // 22
    {FontFace::Bold, 34, 34, 21},                    // 23
}};
// clang-format on

class FontSet {
  public:
    // Loads every slot into atlas from the two face files (an empty or missing path leaves that
    // face's slots to their fallbacks), then resolves the fallbacks. largeLayout picks slot 0's
    // size. Call once, before the first frame.
    void load(ImFontAtlas& atlas, const std::string& regularPath, const std::string& boldPath,
              bool largeLayout);

    // The slot's font, or nullptr when the slot is empty. slot must be 0..23.
    ImFont* font(int slot) const { return fonts_[static_cast<std::size_t>(slot)]; }
    // The pixel size the slot draws at (its fallback's size when it fell back); 0 when empty.
    float size(int slot) const { return sizes_[static_cast<std::size_t>(slot)]; }
    bool empty(int slot) const { return font(slot) == nullptr; }

    // Makes the slot the current font at its own size; an empty slot pushes the default font at
    // the default size. Pair every push with pop().
    void push(int slot) const;
    // The same at `scale` times the slot's size.
    void push(int slot, float scale) const;
    static void pop();

  private:
    std::array<ImFont*, fontSlotCount> fonts_{};
    std::array<float, fontSlotCount> sizes_{};
    ImFont* defaultFont_ = nullptr;
    // The face files, read once (the atlas does not own them).
    std::vector<unsigned char> regularData_;
    std::vector<unsigned char> boldData_;
};

// Pushes a slot for the lifetime of the scope.
class FontScope {
  public:
    FontScope(const FontSet& fonts, int slot) { fonts.push(slot); }
    ~FontScope() { FontSet::pop(); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;
};

}  // namespace rangedrill
