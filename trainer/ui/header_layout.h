#pragma once
// Where the header's controls go at a given window width, without the GUI. The header lays out in
// steps as the window narrows, keeping every control whole and clickable:
//   Full      the logo, the title, the boxes at their full widths and the right group aligned to
//             the right edge, where all of it fits;
//   Compact   the title goes, the rating, accuracy, mode and depth boxes narrow, the session
//             clock is drawn smaller in a narrower area and the window buttons stand closer;
//   Overflow  the compact left group, and in the right group only the session button, the clock
//             and a "more" button that opens the window buttons and the table count in a pop-up
//             below it.
// Below the overflow step's width (about 1100 px) nothing is taken away any more; the smallest
// window the trainer supports is 1280 x 720.

#include <array>
#include <cstddef>
#include <cstdint>

namespace rangedrill {

// Sizes of the header in the normal or the large layout.
struct HeaderSizes {
    float barHeight, logoHeight;
    float ratingW, accuracyW, streakW, streakWideW, modeW, depthW, boxH;
    float button, buttonGap, clockW, controlW;
    float sessionIcon, sessionInset, windowIcon, windowInset;
};
HeaderSizes headerSizes(bool largeLayout);

enum class HeaderStep : std::uint8_t { Full, Compact, Overflow };

// The window buttons of the right group: review, history, analytics, settings, lookup.
inline constexpr std::size_t kHeaderWindowButtons = 5;

// One control's place along the bar: x from the header window's left edge, its width, and
// whether it is drawn in the bar at all.
struct HeaderSpan {
    float x = 0.0f;
    float w = 0.0f;
    bool shown = false;
    float right() const { return x + w; }
};

// What the plan needs measured in the header's fonts.
struct HeaderMeasures {
    float logoW = 0.0f;   // the logo's drawn width (0 without a logo)
    float titleW = 0.0f;  // "PLO6", 6 px, "TRAINER" in the title font
};

struct HeaderPlan {
    HeaderStep step = HeaderStep::Full;
    HeaderSizes sizes{};      // the sizes of this step (the boxes narrower in the compact steps)
    float clockFontSize = 0;  // pixel size of the session clock's text
    HeaderSpan logo, title, rating, accuracy, streak, mode, depth, session, clock;
    std::array<HeaderSpan, kHeaderWindowButtons> windowButtons{};  // in the header's order
    HeaderSpan tableCount;
    HeaderSpan more;  // the overflow button (Overflow step only)
    // Everything in the bar ends here (the window's width less its right padding at most).
    float end() const;
};

// The bar's left and right padding.
inline constexpr float kHeaderPadding = 12.0f;

// The plan for a header window `width` pixels wide. wideStreak: the streak box has its wide
// size (streak tier 4 or 5); sixMax: the depth selector is shown.
HeaderPlan planHeader(float width, bool largeLayout, const HeaderMeasures& measures,
                      bool wideStreak, bool sixMax);

}  // namespace rangedrill
