#pragma once
// The permanent strip across the top of the main window: logo, title, rating box, accuracy box,
// streak box, mode toggle, depth selector, session button and clock, the five window buttons and
// the table-count control.

#include <imgui.h>

#include "gui/gui_resources.h"
#include "persistence/settings_record.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/session_state.h"
#include "ui/trainer_windows.h"
#include "ui/view_requests.h"

namespace rangedrill {

class StreakDisplay;
class ThemeBlender;

// Sizes of the header in the normal or the large layout.
struct HeaderSizes {
    float barHeight, logoHeight;
    float ratingW, accuracyW, streakW, streakWideW, modeW, depthW, boxH;
    float button, buttonGap, clockW, controlW;
    float sessionIcon, sessionInset, windowIcon, windowInset;
};
HeaderSizes headerSizes(bool largeLayout);

// What the header reads, and the one flag it sets itself: the session button's pause. Mode and
// depth changes, the window buttons and the table-count control go into `requests`.
struct HeaderContext {
    const GuiResources& gui;
    SessionState& session;
    const SettingsRecord& settings;  // the decision timer, for the rating's multiplier
    const ProgressRecord& progress;
    const StatsRecord& stats;
    int tableCount;
    const WindowOpenFlags& windows;  // the window buttons light while their window is open
    int streakPreview;               // shown instead of the streak when above 0
    StreakDisplay& streakDisplay;
    ThemeBlender& themeBlender;  // updated from the streak box and applied to the style
    ViewRequests& requests;
    int reviewDue = 0;  // hands due for review: shown on the review button when above 0
};

// The header window "##header" and the only state it keeps: the rating box's flash.
class HeaderBar {
  public:
    // The rating shown before the first frame; 1200 at start, so the box flashes once when first
    // shown unless the rating is within 0.5 of it.
    explicit HeaderBar(float lastShownRating = 1200.0f) : lastShownRating_(lastShownRating) {}

    // One frame of dt seconds, first among the loaded windows.
    void draw(HeaderContext& context, float dt);

    float ratingFlash() const { return ratingFlash_; }          // 0..1, falls by 2 per second
    float lastShownRating() const { return lastShownRating_; }  // the previous frame's rating

  private:
    float ratingFlash_ = 0.0f;
    float lastShownRating_;
};

}  // namespace rangedrill
