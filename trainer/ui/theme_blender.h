#pragma once
// The interface's colour theme and its "hot" variant: from a streak of 200 the whole GUI fades
// into gold on dark violet, and back when the streak breaks.

#include <imgui.h>

#include <array>

namespace rangedrill {

// Palette entries: 0..17 are written into the GUI style colours, 18 and 20..24 are read by the
// table view by index (19 is unused and stays transparent black).
struct ThemePalette {
    static constexpr int entryCount = 25;
    static constexpr int felt = 18;
    static constexpr int rail = 20;
    static constexpr int glow = 21;
    static constexpr int cardFill = 22;
    static constexpr int cardBorder = 23;
    static constexpr int handFrame = 24;

    std::array<ImVec4, entryCount> entries{};

    // The normal purple theme and the gold one shown during a hot streak.
    static ThemePalette base();
    static ThemePalette hot();
};

class ThemeBlender {
  public:
    static constexpr float blendTime = 0.4f;

    ThemeBlender();

    // Moves the blend factor towards 1 (hot) or 0 by dt / 0.4 without passing it and recomputes
    // the current palette with a smoothstep of the factor. dt in seconds, negative treated as 0.
    void update(float dt, bool hot);

    // Copies current entries 0..17 into the style colours they drive.
    void apply(ImGuiStyle& style) const;

    bool hotStreak() const { return hotStreak_; }
    // The colours are still on their way to the theme of the last update.
    bool blending() const { return factor_ != (hotStreak_ ? 1.0f : 0.0f); }
    float blendFactor() const { return factor_; }
    const ThemePalette& current() const { return current_; }
    // Entry k (0..24) of the current palette as 8-bit RGBA; 0 for an index outside the palette.
    ImU32 entryU32(int k) const;
    ImVec4 entry(int k) const;

  private:
    ThemePalette base_;
    ThemePalette hot_;
    ThemePalette current_;
    bool hotStreak_ = false;
    float factor_ = 0.0f;
};

}  // namespace rangedrill
