#pragma once
// The screen shown while the loader thread reads the hand-rank table: title, subtitle and either
// a progress bar with its percentage or, after a failed load, the two error lines.

namespace rangedrill {

class FontSet;

// Sizes and offsets of the screen in one layout; the large layout doubles every figure.
struct LoadingScreenLayout {
    int titleSlot;
    int subtitleSlot;
    int progressTextSlot;
    float titleDy;
    float subtitleDy;
    float errorDy;
    float hintDy;
    float barHalfWidth;
    float barDy;
    float barWidth;
    float barHeight;
    float barRounding;
    float progressTextDy;
};

// clang-format off
inline constexpr LoadingScreenLayout loadingLayoutNormal{0,   6,  14,  -60, -20, 20,  45,
                                                         150, 20, 300, 6,   3,   35};
inline constexpr LoadingScreenLayout loadingLayoutLarge{1,   9,  15,  -120, -40, 40, 90,
                                                        300, 40, 600, 12,   6,   70};
// clang-format on

inline constexpr const char* loadingTitle = "RANGEDRILL";
inline constexpr const char* loadingSubtitle = "Brasswick";
inline constexpr const char* loadingErrorLine = "Error: Failed to load handranks";
inline constexpr const char* loadingHintLine =
    "Please ensure the data file exists in the data folder.";

// Draws the screen as the window "##loading" covering (0, 0)..(w, h). progress is 0..1; values
// outside are clamped for the bar. Call inside an ImGui frame; allocates nothing.
void drawLoadingScreen(bool largeLayout, const FontSet& fonts, float w, float h, float progress,
                       bool loadFailed);

}  // namespace rangedrill
