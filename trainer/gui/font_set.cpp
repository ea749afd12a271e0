#include "gui/font_set.h"

#include <imgui.h>

#include <fstream>
#include <iterator>

#include "system/utf8_path.h"

namespace rangedrill {
namespace {

// The whole file, or nothing when it cannot be opened or is empty.
std::vector<unsigned char> readFontFile(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One atlas font from a face's bytes, or nullptr when the face is missing.
ImFont* addFont(ImFontAtlas& atlas, std::vector<unsigned char>& data, float size) {
    if (data.empty()) return nullptr;
    ImFontConfig config;
    config.OversampleH = 4;
    config.OversampleV = 4;
    config.PixelSnapH = true;
    config.FontDataOwnedByAtlas = false;  // the FontSet keeps the bytes alive
    return atlas.AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()), size, &config);
}

}  // namespace

void FontSet::load(ImFontAtlas& atlas, const std::string& regularPath, const std::string& boldPath,
                   bool largeLayout) {
    regularData_ = readFontFile(regularPath);
    boldData_ = readFontFile(boldPath);
    // One atlas font per face, parsed once: the library draws a font at any size, so each slot
    // is its face at its own size. Bold goes first with slot 0's size, so the default font is
    // slot 0, or Regular 24 when the bold face is missing.
    const float slot0 = largeLayout ? fontSlotSpecs[0].largeSize : fontSlotSpecs[0].size;
    ImFont* bold = addFont(atlas, boldData_, slot0);
    ImFont* regular = addFont(atlas, regularData_, fontSlotSpecs[6].size);
    for (int slot = 0; slot < fontSlotCount; ++slot) {
        const FontSlotSpec& spec = fontSlotSpecs[static_cast<std::size_t>(slot)];
        float px = largeLayout ? spec.largeSize : spec.size;
        auto index = static_cast<std::size_t>(slot);
        fonts_[index] = spec.face == FontFace::Bold ? bold : regular;
        sizes_[index] = fonts_[index] != nullptr ? px : 0.0f;
    }

    // Slot 6 is resolved first because slots 0, 2 and 10..14 fall back to it as resolved, and the
    // targets 10 and 21 come before the slots that use them.
    constexpr std::size_t regular24 = 6;
    if (fonts_[regular24] == nullptr) {
        ImFont* builtIn = atlas.AddFontDefault();
        fonts_[regular24] = builtIn;
        sizes_[regular24] = builtIn->LegacySize;
    }
    for (std::size_t slot = 0; slot < fonts_.size(); ++slot) {
        int fallback = fontSlotSpecs[slot].fallback;
        if (fonts_[slot] != nullptr || fallback < 0) continue;
        fonts_[slot] = fonts_[static_cast<std::size_t>(fallback)];
        sizes_[slot] = sizes_[static_cast<std::size_t>(fallback)];
    }
    defaultFont_ = atlas.Fonts.empty() ? nullptr : atlas.Fonts[0];
}

void FontSet::push(int slot) const {
    push(slot, 1.0f);
}

void FontSet::push(int slot, float scale) const {
    auto index = static_cast<std::size_t>(slot);
    if (fonts_[index] != nullptr) {
        ImGui::PushFont(fonts_[index], sizes_[index] * scale);
        return;
    }
    ImFont* fallback = defaultFont_ != nullptr ? defaultFont_ : ImGui::GetIO().FontDefault;
    ImGui::PushFont(fallback, fallback != nullptr ? fallback->LegacySize * scale : 0.0f);
}

void FontSet::pop() {
    ImGui::PopFont();
}

}  // namespace rangedrill
