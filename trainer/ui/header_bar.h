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
#include "ui/header_layout.h"
#include "ui/trainer_windows.h"
#include "ui/view_requests.h"

namespace rangedrill {

class StreakDisplay;
class ThemeBlender;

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
    // Where the last frame put the controls, and whether the overflow pop-up is open.
    const HeaderPlan& plan() const { return plan_; }
    bool morePopupOpen() const { return moreOpen_; }

  private:
    float ratingFlash_ = 0.0f;
    float lastShownRating_;
    HeaderPlan plan_{};
    bool moreOpen_ = false;  // the overflow step's pop-up of window buttons and table count
};

}  // namespace rangedrill
