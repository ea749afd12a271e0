#pragma once
// The permanent strip across the top of the main window: logo, title, rating box, accuracy box,
// streak box, mode toggle, depth selector, session button and clock, the four window buttons and
// the table-count control.

#include <imgui.h>

#include "gui/font_set.h"
#include "gui/texture.h"
#include "persistence/settings_record.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/table_grid.h"
#include "ui/table_grid_view.h"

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

// Everything the header reads and changes; the application passes its own members.
struct HeaderContext {
    bool largeLayout;
    const FontSet& fonts;
    const Texture& logo;
    GameMode& gameMode;
    StackDepth& stackDepth;
    TableList& tables;
    int tableCount;
    const SettingsRecord& settings;
    const ProgressRecord& progress;
    const StatsRecord& stats;
    bool sessionActive;
    bool& sessionPaused;
    float sessionTimer;
    bool& showAnalytics;
    bool& showSettings;
    bool& showHandHistory;
    bool& showMistakeReview;
    float& ratingFlash;
    float& lastShownRating;
    int streakPreview;
    StreakDisplay& streakDisplay;
    ThemeBlender& themeBlender;
    ViewRequests& requests;
};

// Switches every table to the mode (a no-op when it is the current one): 6-Max keeps the depth;
// Heads-Up resets it to 100bb. Each table drops its replay queue and deals.
void switchGameMode(GameMode mode, GameMode& current, StackDepth& depth, TableList& tables);
// Switches every table to the depth (a no-op when it is the current one); each deals.
void switchStackDepth(StackDepth depth, StackDepth& current, TableList& tables);

// Draws the header window "##header" for a frame of dt seconds.
void drawHeaderBar(HeaderContext& context, float dt);

}  // namespace rangedrill
