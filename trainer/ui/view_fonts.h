#pragma once
// Draw-list text in a font slot: the slot's font at its size, or the current font when the slot
// is empty (as pushing an empty slot would give).

#include <imgui.h>

#include <cfloat>

#include "gui/font_set.h"

namespace rangedrill::ui {

struct SlotFont {
    ImFont* font;
    float size;

    ImVec2 measure(const char* text) const {
        return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text);
    }
};

inline SlotFont slotFont(const FontSet& fonts, int slot) {
    if (ImFont* f = fonts.font(slot)) return {f, fonts.size(slot)};
    return {ImGui::GetFont(), ImGui::GetFontSize()};
}

// The current font at an explicit pixel size.
inline SlotFont currentFontAt(float size) {
    return {ImGui::GetFont(), size};
}

// Text centred on a point.
inline void textCentredAt(ImDrawList* dl, const SlotFont& f, ImVec2 centre, ImU32 col,
                          const char* text) {
    const ImVec2 sz = f.measure(text);
    dl->AddText(f.font, f.size, ImVec2(centre.x - sz.x / 2.0f, centre.y - sz.y / 2.0f), col, text);
}

}  // namespace rangedrill::ui
