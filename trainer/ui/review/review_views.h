#pragma once
// The mistake review dashboard's panels and the analytics window's content, drawn into the
// current window from narrow contexts: what each reads and what it may change, nothing more.
// Changes that reach beyond the history (a replay, emptying the replay queues, the reset) leave
// through the history's callbacks or the returned action, which the application queues.

#include <imgui.h>

#include <cstdint>

#include "gui/font_set.h"
#include "gui/redraw_requests.h"
#include "gui/texture.h"
#include "persistence/hand_history_store.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "ui/review/analytics_rules.h"
#include "ui/review/review_rules.h"
#include "ui/review/session_graph_data.h"

namespace rangedrill {

class UserDataStore;

// What the review keeps between frames besides the history store's own state: the counts and
// the graph data, rebuilt only when the history or the session log changed, the selected row with
// the preview's hand, the record the selection was made on, and the graph's period.
struct ReviewViewState {
    MistakeTally tally;
    MistakeRows rows;
    SessionGraphData graph;
    ReviewSelection selected;
    SelectionAnchor selection;
    int32_t graphPeriod = graphPeriodAll;  // graphPeriodWeek, graphPeriodMonth, graphPeriodAll
};

struct ReviewContext {
    HandHistoryStore& history;
    ReviewViewState& state;
    const UserDataStore& store;  // the session log's folder
    const FontSet& fonts;
    const TextureSet& textures;  // the preview's cards and logos
    bool largeLayout;
    double time;           // seconds, for the pulsing outlines
    std::int64_t wallNow;  // wall-clock seconds, for the graph's periods
    // Where a pulsing outline asks for the next frame; none: nobody asks.
    RedrawRequests* redraw = nullptr;
};

// The four panels in the current window's content region of `size`: training options, heat map
// and spot list (upper left), session graph (upper right), mistakes (lower left), preview (lower
// right).
void drawReviewDashboard(ReviewContext& c, ImVec2 size);

// The panels one by one, each a child region of the given size at the cursor.
void drawDrillPanel(ReviewContext& c, float width, float height);
void drawTrainingOptions(ReviewContext& c, float width, float height);
void drawMistakeHeatMap(ReviewContext& c, float width, float height);
void drawSpotList(ReviewContext& c, float width, float height);
void drawMistakeList(ReviewContext& c, float width, float height);
void drawPreviewTable(ReviewContext& c, float width, float height);
void drawSessionGraph(ReviewContext& c, float width, float height);

// Text centred in the current region's width at the cursor's height.
void drawCenteredText(const char* text, ImU32 colour, ImFont* font, float size);

// ---- Analytics ---------------------------------------------------------------------------------

struct AnalyticsContext {
    AnalyticsView& view;
    const StatsRecord& stats;
    const ProgressRecord& progress;
    const FontSet& fonts;
    bool largeLayout;
};

enum class AnalyticsAction : std::uint8_t { None, ResetConfirmed };

// The window's content: the help button and pop-up, the Scenarios and Achievements tabs. Returns
// ResetConfirmed in the frame "Yes, Reset Everything" was clicked (the confirmation is already
// cleared); the caller then runs the reset.
AnalyticsAction drawAnalyticsContent(AnalyticsContext& c);

// A round "?" button of `size` at `position` (screen) that opens the pop-up `popupId`.
void drawHelpButton(ImVec2 position, float size, const char* popupId);
// The pop-up of collapsible help sections, `width` wide, with the heading "Help".
void drawHelpPopup(const char* popupId, const HelpSection* sections, int count, float width);

}  // namespace rangedrill
