/*
 * Frames the two review windows and passes each frame's drawing on to the view functions. Both
 * windows hold references to the records and GUI resources; spec() and drawContent() read them at
 * each call, so a changed layout flag shows in the next size asked for and the next context built.
 * The contexts live for one drawContent() call.
 */
#include "ui/review/review_windows.h"

#include <chrono>
#include <utility>

#include "gui/theme.h"

namespace rangedrill {
namespace {

std::int64_t wallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The clock is the one thing owned here; the rest is kept by reference and must outlive the
// window.
MistakeReviewWindow::MistakeReviewWindow(HandHistoryStore& history, ReviewViewState& state,
                                         const UserDataStore& store, const GuiResources& gui,
                                         std::function<std::int64_t()> clock)
    : history_(history), state_(state), store_(store), gui_(gui), clock_(std::move(clock)) {}

WindowSpec MistakeReviewWindow::spec() const {
    WindowSpec s;
    // Shrunk into a smaller trainer window (keepInside), it scrolls below the least dashboard.
    s.flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
    s.sizeRule = SizeRule::Always;
    s.size = gui_.largeLayout ? ImVec2(2240, 1610) : ImVec2(1280, 920);
    s.placeRule = PlaceRule::CentreOnAppearing;
    s.style.padding = ImVec2(0, 0);
    s.style.background = theme::reviewBackground;
    s.closeOnOutsideClick = true;
    return s;
}

// The clock is read once per call, so the whole dashboard is judged at the same second; an empty
// clock falls back to wallSeconds(). The initialisers must keep the order of ReviewContext's
// fields.
void MistakeReviewWindow::drawContent(ViewRequests&) {
    // The preview's cards and logos come with the context; replays and mode changes leave
    // through the history's callbacks, which queue them.
    ReviewContext c{.history = history_,
                    .state = state_,
                    .store = store_,
                    .fonts = gui_.fonts,
                    .textures = gui_.textures,
                    .largeLayout = gui_.largeLayout,
                    .time = ImGui::GetTime(),
                    .wallNow = clock_ ? clock_() : wallSeconds(),
                    .redraw = &gui_.redraw};
    drawReviewDashboard(c, ImGui::GetContentRegionAvail());
}

AnalyticsWindow::AnalyticsWindow(AnalyticsView& view, const StatsRecord& stats,
                                 const ProgressRecord& progress, const GuiResources& gui)
    : view_(view), stats_(stats), progress_(progress), gui_(gui) {}

WindowSpec AnalyticsWindow::spec() const {
    WindowSpec s;
    s.sizeRule = SizeRule::FirstUse;
    s.size = gui_.largeLayout ? ImVec2(1540, 1120) : ImVec2(880, 640);
    s.placeRule = PlaceRule::FirstUse;
    s.position = ImGui::GetMainViewport()->GetCenter();
    s.pivot = ImVec2(0.5f, 0.5f);
    s.closeButton = true;
    return s;
}

void AnalyticsWindow::drawContent(ViewRequests& requests) {
    AnalyticsContext c{.view = view_,
                       .stats = stats_,
                       .progress = progress_,
                       .fonts = gui_.fonts,
                       .largeLayout = gui_.largeLayout};
    // The records are const here, so the window cannot clear them itself: the confirmation becomes
    // a request for the owner of the list to carry out.
    if (drawAnalyticsContent(c) == AnalyticsAction::ResetConfirmed) requests.resetStatistics();
}

}  // namespace rangedrill
