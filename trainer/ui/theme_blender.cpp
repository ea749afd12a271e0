/*
 * Blends between two fixed 25-entry colour tables and writes part of the result into the ImGui
 * style. The constructor loads both tables as float palettes, update moves a blend factor and
 * rebuilds the current palette from them, and apply copies entries 0 to 17 into the style slots
 * listed for each. The remaining entries reach the screen only through entry and entryU32. Update
 * does not touch the style, so apply has to follow it for the window colours to show the new
 * blend.
 */
#include "ui/theme_blender.h"

#include <algorithm>
#include <cstddef>

namespace rangedrill {
namespace {

// Colours are 0 to 255 per channel, while alpha is a separate fraction from 0 to 1 that toFloat
// passes through unscaled.
struct PaletteRow {
    unsigned char base[3];
    float baseAlpha;
    unsigned char hot[3];
    float hotAlpha;
};

// The row position is the palette index, so inserting or reordering rows shifts the style mapping
// and the indices named in ThemePalette. A row left out at the end would still compile and become
// transparent black.
constexpr PaletteRow kPalette[ThemePalette::entryCount] = {
    {{13, 8, 22}, 1.0f, {13, 6, 24}, 1.0f},          // 0
    {{20, 16, 29}, 1.0f, {18, 8, 32}, 1.0f},         // 1
    {{46, 37, 69}, 1.0f, {212, 175, 55}, 1.0f},      // 2
    {{26, 20, 37}, 1.0f, {139, 105, 20}, 1.0f},      // 3
    {{232, 230, 237}, 1.0f, {255, 248, 220}, 1.0f},  // 4
    {{138, 133, 153}, 1.0f, {168, 159, 189}, 1.0f},  // 5
    {{61, 46, 90}, 1.0f, {42, 24, 64}, 1.0f},        // 6
    {{90, 69, 128}, 1.0f, {139, 105, 20}, 1.0f},     // 7
    {{122, 95, 176}, 1.0f, {212, 175, 55}, 1.0f},    // 8
    {{42, 31, 64}, 1.0f, {30, 14, 40}, 1.0f},        // 9
    {{61, 46, 90}, 1.0f, {61, 32, 64}, 1.0f},        // 10
    {{90, 69, 128}, 1.0f, {90, 40, 96}, 1.0f},       // 11
    {{26, 20, 37}, 1.0f, {21, 10, 32}, 1.0f},        // 12
    {{37, 29, 53}, 1.0f, {37, 21, 48}, 1.0f},        // 13
    {{13, 8, 22}, 1.0f, {13, 6, 24}, 1.0f},          // 14
    {{61, 46, 90}, 1.0f, {184, 134, 11}, 1.0f},      // 15
    {{157, 78, 221}, 1.0f, {255, 215, 0}, 1.0f},     // 16
    {{123, 44, 191}, 1.0f, {212, 175, 55}, 1.0f},    // 17
    {{70, 40, 140}, 1.0f, {48, 10, 77}, 1.0f},       // 18 felt
    {{0, 0, 0}, 0.0f, {0, 0, 0}, 0.0f},              // 19 unused
    {{50, 50, 60}, 1.0f, {212, 175, 55}, 1.0f},      // 20 rail
    {{90, 90, 110}, 0.2f, {255, 215, 0}, 0.15f},     // 21 glow
    {{250, 250, 250}, 1.0f, {26, 10, 42}, 1.0f},     // 22 card fill
    {{42, 42, 42}, 1.0f, {212, 175, 55}, 1.0f},      // 23 card border
    {{0, 0, 0}, 0.0f, {255, 215, 0}, 0.4f},          // 24 hand frame
};

// Which style colours each of the entries 0..17 drives.
constexpr ImGuiCol_ kTargets0[] = {ImGuiCol_WindowBg, ImGuiCol_TitleBg, ImGuiCol_TitleBgCollapsed};
constexpr ImGuiCol_ kTargets1[] = {ImGuiCol_ChildBg, ImGuiCol_PopupBg};
constexpr ImGuiCol_ kTargets2[] = {ImGuiCol_Border, ImGuiCol_TableBorderStrong};
constexpr ImGuiCol_ kTargets3[] = {ImGuiCol_BorderShadow, ImGuiCol_TableBorderLight};
constexpr ImGuiCol_ kTargets4[] = {ImGuiCol_Text};
constexpr ImGuiCol_ kTargets5[] = {ImGuiCol_TextDisabled};
constexpr ImGuiCol_ kTargets6[] = {ImGuiCol_Button, ImGuiCol_ResizeGrip};
constexpr ImGuiCol_ kTargets7[] = {ImGuiCol_ButtonHovered, ImGuiCol_ResizeGripHovered};
constexpr ImGuiCol_ kTargets8[] = {ImGuiCol_ButtonActive, ImGuiCol_ResizeGripActive};
constexpr ImGuiCol_ kTargets9[] = {ImGuiCol_Header, ImGuiCol_Tab, ImGuiCol_TitleBgActive,
                                   ImGuiCol_TableHeaderBg};
constexpr ImGuiCol_ kTargets10[] = {ImGuiCol_HeaderHovered, ImGuiCol_TabHovered};
constexpr ImGuiCol_ kTargets11[] = {ImGuiCol_HeaderActive, ImGuiCol_TabSelected};
constexpr ImGuiCol_ kTargets12[] = {ImGuiCol_FrameBg};
constexpr ImGuiCol_ kTargets13[] = {ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive};
constexpr ImGuiCol_ kTargets14[] = {ImGuiCol_ScrollbarBg};
constexpr ImGuiCol_ kTargets15[] = {ImGuiCol_ScrollbarGrab};
constexpr ImGuiCol_ kTargets16[] = {ImGuiCol_ScrollbarGrabActive, ImGuiCol_CheckMark,
                                    ImGuiCol_SliderGrabActive, ImGuiCol_SeparatorHovered,
                                    ImGuiCol_SeparatorActive};
constexpr ImGuiCol_ kTargets17[] = {ImGuiCol_ScrollbarGrabHovered, ImGuiCol_SliderGrab};

struct TargetList {
    const ImGuiCol_* cols;
    std::size_t count;
};

// N is deduced from the array, so the count follows when a list is edited. Only a pointer is kept,
// which stays valid because the lists have static storage.
template <std::size_t N>
constexpr TargetList targets(const ImGuiCol_ (&a)[N]) {
    return {a, N};
}

// Position k here pairs with palette entry k.
constexpr TargetList kStyleTargets[] = {
    targets(kTargets0),  targets(kTargets1),  targets(kTargets2),  targets(kTargets3),
    targets(kTargets4),  targets(kTargets5),  targets(kTargets6),  targets(kTargets7),
    targets(kTargets8),  targets(kTargets9),  targets(kTargets10), targets(kTargets11),
    targets(kTargets12), targets(kTargets13), targets(kTargets14), targets(kTargets15),
    targets(kTargets16), targets(kTargets17),
};
// Catches a missing or extra list, but not two lists in the wrong order.
static_assert(std::size(kStyleTargets) == 18, "entries 0..17 drive the GUI style");

ImVec4 toFloat(const unsigned char (&rgb)[3], float alpha) {
    return ImVec4(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, alpha);
}

}  // namespace

ThemePalette ThemePalette::base() {
    ThemePalette p;
    for (int k = 0; k < entryCount; ++k)
        p.entries[k] = toFloat(kPalette[k].base, kPalette[k].baseAlpha);
    return p;
}

ThemePalette ThemePalette::hot() {
    ThemePalette p;
    for (int k = 0; k < entryCount; ++k)
        p.entries[k] = toFloat(kPalette[k].hot, kPalette[k].hotAlpha);
    return p;
}

// current_ is copied from base_, which works because base_ is declared before it in the class; it
// also matches the starting factor of 0.
ThemeBlender::ThemeBlender()
    : base_(ThemePalette::base()), hot_(ThemePalette::hot()), current_(base_) {}

void ThemeBlender::update(float dt, bool hot) {
    // The flag switches at once, while the colours take up to blendTime to catch up.
    hotStreak_ = hot;
    const float target = hot ? 1.0f : 0.0f;
    const float step = std::max(0.0f, dt) / blendTime;
    // A change of direction halfway continues from the present factor, so the colours do not jump.
    // With dt 0.1 the step is 0.25; min and max stop a long frame from overshooting the target.
    if (factor_ < target) {
        factor_ = std::min(target, factor_ + step);
    } else if (factor_ > target) {
        factor_ = std::max(target, factor_ - step);
    }
    // Smoothstep eases both ends of the fade: a factor of 0.25 gives 0.0625 * 2.5 = 0.15625. The
    // linear factor is what is stored, so the easing is not compounded from frame to frame.
    const float t = factor_ * factor_ * (3.0f - 2.0f * factor_);
    // Each entry is mixed from the two fixed palettes, not from the previous result, so rounding
    // errors cannot build up. Alpha is mixed too: at t = 0.5 the hand frame has alpha 0.2.
    for (int k = 0; k < ThemePalette::entryCount; ++k) {
        const ImVec4& a = base_.entries[k];
        const ImVec4& b = hot_.entries[k];
        current_.entries[k] = ImVec4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                     a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
    }
}

void ThemeBlender::apply(ImGuiStyle& style) const {
    for (std::size_t k = 0; k < std::size(kStyleTargets); ++k) {
        for (std::size_t j = 0; j < kStyleTargets[k].count; ++j) {
            // Replaces alpha along with the colour; style slots that no list names keep their
            // values.
            style.Colors[kStyleTargets[k].cols[j]] = current_.entries[k];
        }
    }
}

ImVec4 ThemeBlender::entry(int k) const {
    // The bounds check comes before the array access, and a bad index yields transparent black,
    // which draws nothing visible.
    if (k < 0 || k >= ThemePalette::entryCount) return ImVec4(0, 0, 0, 0);
    return current_.entries[k];
}

ImU32 ThemeBlender::entryU32(int k) const {
    return ImGui::ColorConvertFloat4ToU32(entry(k));
}

}  // namespace rangedrill
