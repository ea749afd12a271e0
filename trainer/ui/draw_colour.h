#pragma once
// Small colour arithmetic shared by the views: 8-bit RGBA colours packed as ImU32, byte alphas
// from float formulas, per-channel blending and brightening.

#include <imgui.h>

#include <cmath>
#include <cstdint>

namespace rangedrill::ui {

// A float alpha in 0..255 units turned into a channel value: the animation formulas can leave
// the range (glows above 255, overshooting easing below 0), so they are clamped, never wrapped.
inline std::uint32_t alphaByte(float alpha255) {
    if (!(alpha255 > 0.0f)) return 0;  // also catches NaN
    if (alpha255 >= 255.0f) return 255;
    return static_cast<std::uint32_t>(alpha255);
}

// Same for a 0..1 alpha.
inline std::uint32_t alphaByteUnit(float alpha01) {
    return alphaByte(alpha01 * 255.0f);
}

inline constexpr ImU32 rgba(int r, int g, int b, int a = 255) {
    return IM_COL32(r & 255, g & 255, b & 255, a & 255);
}

inline constexpr int channelR(ImU32 c) {
    return static_cast<int>((c >> IM_COL32_R_SHIFT) & 0xFF);
}
inline constexpr int channelG(ImU32 c) {
    return static_cast<int>((c >> IM_COL32_G_SHIFT) & 0xFF);
}
inline constexpr int channelB(ImU32 c) {
    return static_cast<int>((c >> IM_COL32_B_SHIFT) & 0xFF);
}
inline constexpr int channelA(ImU32 c) {
    return static_cast<int>((c >> IM_COL32_A_SHIFT) & 0xFF);
}

// The colour with its alpha replaced by a 0..255 float value (clamped).
inline ImU32 withAlpha(ImU32 c, float alpha255) {
    return (c & ~IM_COL32_A_MASK) | (alphaByte(alpha255) << IM_COL32_A_SHIFT);
}

inline ImU32 withAlphaUnit(ImU32 c, float alpha01) {
    return withAlpha(c, alpha01 * 255.0f);
}

// Per-channel blend, alpha included: floor(a + (b - a) * t) on 0..255 values.
inline ImU32 lerpColour(ImU32 a, ImU32 b, float t) {
    auto mix = [t](int x, int y) {
        float v = std::floor(static_cast<float>(x) + static_cast<float>(y - x) * t);
        if (v < 0.0f) v = 0.0f;
        if (v > 255.0f) v = 255.0f;
        return static_cast<int>(v);
    };
    return rgba(mix(channelR(a), channelR(b)), mix(channelG(a), channelG(b)),
                mix(channelB(a), channelB(b)), mix(channelA(a), channelA(b)));
}

// Adds k * 255 to red, green and blue, each capped at 255; alpha unchanged.
inline ImU32 brighten(ImU32 c, float k) {
    auto up = [k](int x) {
        float v = static_cast<float>(x) + k * 255.0f;
        if (v > 255.0f) v = 255.0f;
        if (v < 0.0f) v = 0.0f;
        return static_cast<int>(v);
    };
    return rgba(up(channelR(c)), up(channelG(c)), up(channelB(c)), channelA(c));
}

// An ImGui float colour as 8-bit RGBA.
inline ImU32 toU32(const ImVec4& c) {
    return ImGui::ColorConvertFloat4ToU32(c);
}

}  // namespace rangedrill::ui
