#pragma once
// The two review windows of the window list: "Mistake Review" (the dashboard) and "Analytics".
// Each says how it is framed and draws its content from what it was given at installation.

#include <cstdint>
#include <functional>

#include "gui/gui_resources.h"
#include "persistence/hand_history_store.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "ui/review/review_views.h"
#include "ui/window_list.h"

namespace rangedrill {

class UserDataStore;

// The dashboard: 1280 x 920 (2240 x 1610 in the large layout), centred when it appears, neither
// resizable nor collapsible, no padding; shrunk into a smaller trainer window, with scroll bars
// below the least dashboard; a click outside it closes it.
class MistakeReviewWindow : public TrainerWindow {
  public:
    // `clock` gives the wall-clock second the graph's periods and the review's due hands are
    // judged at; none: the system clock.
    MistakeReviewWindow(HandHistoryStore& history, ReviewViewState& state,
                        const UserDataStore& store, const GuiResources& gui,
                        std::function<std::int64_t()> clock = {});
    WindowSpec spec() const override;
    void drawContent(ViewRequests& requests) override;

  private:
    HandHistoryStore& history_;
    ReviewViewState& state_;
    const UserDataStore& store_;
    const GuiResources& gui_;
    std::function<std::int64_t()> clock_;
};

// "Analytics": 880 x 640 (1540 x 1120) the first time it is used, with a close button. A
// confirmed reset becomes a ResetStatistics request.
class AnalyticsWindow : public TrainerWindow {
  public:
    AnalyticsWindow(AnalyticsView& view, const StatsRecord& stats, const ProgressRecord& progress,
                    const GuiResources& gui);
    WindowSpec spec() const override;
    void drawContent(ViewRequests& requests) override;

  private:
    AnalyticsView& view_;
    const StatsRecord& stats_;
    const ProgressRecord& progress_;
    const GuiResources& gui_;
};

}  // namespace rangedrill
