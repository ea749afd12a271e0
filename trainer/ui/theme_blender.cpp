/*
 * Fades the GUI between two fixed palettes. Both are converted to float colours once, at
 * construction; each update moves a linear factor by the elapsed time, eases it and rebuilds the
 * mixed palette from the two ends. apply copies the leading entries into a GUI style, while entry
 * and entryU32 hand out single ones by index. These readers see what the last update left, so
 * update has to run before them for a frame to show its own colours.
 */
#include "ui/theme_blender.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "gui/theme.h"

namespace rangedrill {
namespace {

constexpr const auto& kPalette = theme::blendPalette;
// base() and hot() index the table up to entryCount - 1 unchecked, so a table of another length
// must stop the build.
static_assert(std::size(kPalette) == ThemePalette::entryCount);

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
// Entries 15 to 17 are not in idle, hovered, active order: 16 is the active scrollbar grab, 17 the
// hovered one.
constexpr ImGuiCol_ kTargets16[] = {ImGuiCol_ScrollbarGrabActive, ImGuiCol_CheckMark,
                                    ImGuiCol_SliderGrabActive, ImGuiCol_SeparatorHovered,
                                    ImGuiCol_SeparatorActive};
constexpr ImGuiCol_ kTargets17[] = {ImGuiCol_ScrollbarGrabHovered, ImGuiCol_SliderGrab};

struct TargetList {
    const ImGuiCol_* cols;
    std::size_t count;
};

template <std::size_t N>
constexpr TargetList targets(const ImGuiCol_ (&a)[N]) {
    return {a, N};
}

// The position in this table is the palette entry's index, so rows must not be reordered. No style
// colour occurs in two lists, so the order of writing does not matter.
constexpr TargetList kStyleTargets[] = {
    targets(kTargets0),  targets(kTargets1),  targets(kTargets2),  targets(kTargets3),
    targets(kTargets4),  targets(kTargets5),  targets(kTargets6),  targets(kTargets7),
    targets(kTargets8),  targets(kTargets9),  targets(kTargets10), targets(kTargets11),
    targets(kTargets12), targets(kTargets13), targets(kTargets14), targets(kTargets15),
    targets(kTargets16), targets(kTargets17),
};
static_assert(std::size(kStyleTargets) == 18, "entries 0..17 drive the GUI style");

// Maps bytes to 0..1, so 51 gives 0.2; alpha is passed through as it is.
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

// current_ copies base_, which works because base_ is declared before it.
ThemeBlender::ThemeBlender()
    : base_(ThemePalette::base()), hot_(ThemePalette::hot()), current_(base_) {}

void ThemeBlender::update(float dt, bool hot) {
    hotStreak_ = hot;
    const float target = hot ? 1.0f : 0.0f;
    const float step = std::max(0.0f, dt) / blendTime;
    if (factor_ < target) {
        // The clamp lands exactly on 0 or 1, which blending() relies on for its exact comparison.
        // A streak that flips mid-fade turns back from the factor reached, without a jump.
        factor_ = std::min(target, factor_ + step);
    } else if (factor_ > target) {
        factor_ = std::max(target, factor_ - step);
    }
    // With dt 0.1 from a factor of 0, the factor is 0.25 and t is 0.0625 * 2.5 = 0.15625, a gentle
    // start.
    const float t = factor_ * factor_ * (3.0f - 2.0f * factor_);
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
            // Style colours in none of the lists keep their values.
            style.Colors[kStyleTargets[k].cols[j]] = current_.entries[k];
        }
    }
}

ImVec4 ThemeBlender::entry(int k) const {
    if (k < 0 || k >= ThemePalette::entryCount) return theme::invisible;
    return current_.entries[k];
}

ImU32 ThemeBlender::entryU32(int k) const {
    return ImGui::ColorConvertFloat4ToU32(entry(k));
}

}  // namespace rangedrill
