#pragma once
// The screen shown while the loader thread reads the hand-rank table: title, subtitle and either
// a progress bar with its percentage or, after a failed load, the two error lines and the
// loader's reason.

#include <string>
#include <string_view>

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
    float reasonDy;  // the failure's reason, below the hint line
};

// clang-format off
inline constexpr LoadingScreenLayout loadingLayoutNormal{0,   6,  14,  -60, -20, 20,  45,
                                                         150, 20, 300, 6,   3,   35,  75};
inline constexpr LoadingScreenLayout loadingLayoutLarge{1,   9,  15,  -120, -40, 40, 90,
                                                        300, 40, 600, 12,   6,   70,  150};
// clang-format on

inline constexpr const char* loadingTitle = "RANGEDRILL";
inline constexpr const char* loadingSubtitle = "Brasswick";
inline constexpr const char* loadingErrorLine = "Error: Failed to load handranks";
inline constexpr const char* loadingHintLine =
    "Please ensure the data file exists in the data folder.";

// `text` with every control character written out ("\r", "\t", "\x00"), so that a failure line
// quoting a damaged row shows what is there instead of an invisible glyph.
std::string visibleText(std::string_view text);

// Draws the screen as the window "##loading" covering (0, 0)..(w, h). progress is 0..1; values
// outside are clamped for the bar. After a failed load, `failureReason` (the loader's error
// text; may be empty) is shown below the two error lines, its control characters made visible.
// Call inside an ImGui frame; allocates nothing while loading.
void drawLoadingScreen(bool largeLayout, const FontSet& fonts, float w, float h, float progress,
                       bool loadFailed, std::string_view failureReason = {});

}  // namespace rangedrill
