// Frame cost of the trainer's training views, drawn headless (no window, no GL): the header bar
// and the table grid with six tables, every table awaiting an answer, every table showing its
// feedback, and half of each, with the streak box at its busiest tier. Each case reports CPU
// time per frame against an empty GUI frame measured in the same run, and the heap allocations
// per frame: operator new calls (our code and the standard library) and the GUI library's own
// allocations. A further case opens every window and pop-up a user can have over the tables at
// once: the settings and hand-history windows (50 rows), the RNG panel, a running achievement
// toast, the multi-table notice, and on every table its history or its filter pop-up. A last case
// counts only what the table view and the streak box allocate.
//
// Usage: frame_bench [frames]   (default 3000 frames per case, after 200 warm-up frames)

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frame_counting.h"
#include "persistence/hand_history_store.h"
#include "persistence/user_data_store.h"
#include "poker/cards.h"
#include "poker/hand_rank_table.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/table_grid.h"
#include "ui/hand_history_window.h"
#include "ui/header_bar.h"
#include "ui/popups.h"
#include "ui/settings_window.h"
#include "ui/slot_view.h"
#include "ui/streak_display.h"
#include "ui/table_grid_view.h"
#include "ui/table_view.h"
#include "ui/theme_blender.h"
#include "ui/view_requests.h"
#include "ui/window_list.h"
#include "view/headless_imgui.h"
#include "view/view_records.h"

namespace rangedrill {
namespace {

// A rank table of `count` classes without three aces, percentiles spread evenly over 0..100.
std::unique_ptr<HandRankTable> benchRankTable(int count) {
    static const char* notations[] = {"[KQ][JT][98]", "[AK][QJ][T9]", "[AKQ]JT9",     "[KQJ][T98]",
                                      "[QJ][T9]87",   "[A9][K8]Q7",   "[T9][87][65]", "[KQ][KJ]T9"};
    std::vector<HandClassEntry> entries;
    for (int i = 0; i < count; ++i) {
        HandClassEntry e;
        const std::string n = notations[i % 8];
        e.index = static_cast<std::uint32_t>(i + 1);
        e.ranks = *parseRanks(n);
        e.suitGroups = *parseSuitGroups(n);
        e.combos = 1.0f;
        e.percentile = 100.0f * static_cast<float>(i + 1) / static_cast<float>(count);
        e.notation = n;
        entries.push_back(std::move(e));
    }
    auto table = std::make_unique<HandRankTable>();
    table->assign(std::move(entries));
    return table;
}

using bench::measure;
using bench::print;
using bench::Result;

int run(int frames) {
    const int warmUp = 200;
    headless::Context ctx(ImVec2(1920, 1080), false);
    ImGui::StyleColorsDark();

    testing::ViewRecords r;
    r.rankTable = benchRankTable(4000);
    for (int i = 0; i < kMaxTables; ++i) {
        r.tables.push_back(std::make_unique<TableSlot>(i, *r.rankTable, r.stats, r.progress,
                                                       steadyNanoClock(),
                                                       7u + static_cast<std::uint32_t>(i)));
        r.tables.back()->setTableCount(kMaxTables);
    }
    r.tableCount = kMaxTables;
    r.session.activity.sessionActive = true;
    r.session.timer = 754.0f;
    HeaderBar headerBar;
    const TextureSet& textures = ctx.gui.textures;

    HeaderContext header = r.headerContext(ctx.gui);
    GridViewContext grid = r.gridViewContext(ctx.gui);
    auto fullFrame = [&] {
        headerBar.draw(header, ImGui::GetIO().DeltaTime);
        drawTableGrid(grid);
    };
    auto setStates = [&](int feedbackTables) {
        for (int i = 0; i < kMaxTables; ++i) {
            TableSlot& slot = *r.tables[static_cast<std::size_t>(i)];
            if (slot.state() == SlotState::Feedback) slot.dealNext();
            if (i < feedbackTables) slot.submitAnswer(Action::Fold);
        }
        // The busiest streak box: Master with its title, sweep, sparkles and sparks.
        r.progress.currentStreak[slotIndex(RatingSlot::SixMax100)] = 120;
        r.progress.bestStreak[slotIndex(RatingSlot::SixMax100)] = 120;
    };

    std::printf("frame_bench: %d frames per case after %d warm-up frames, 1920 x 1080, headless\n",
                frames, warmUp);
    const Result empty = measure(ctx, warmUp, frames, [] {});
    print("empty GUI frame (baseline)", empty, empty);

    setStates(0);
    const Result awaiting = measure(ctx, warmUp, frames, fullFrame);
    print("header + 6 tables awaiting", awaiting, empty);
    setStates(kMaxTables);
    const Result feedback = measure(ctx, warmUp, frames, fullFrame);
    print("header + 6 tables in feedback", feedback, empty);
    setStates(3);
    const Result mixed = measure(ctx, warmUp, frames, fullFrame);
    print("header + 3 awaiting + 3 feedback", mixed, empty);
    const double worst =
        std::max({awaiting.cpuUsPerFrame, feedback.cpuUsPerFrame, mixed.cpuUsPerFrame});

    // Every window and pop-up open: twenty recent hands per table (the history window lists
    // fifty), three tables with their history pop-up and three with their filter pop-up.
    for (int i = 0; i < kMaxTables; ++i) {
        TableSlot& slot = *r.tables[static_cast<std::size_t>(i)];
        for (int h = 0; h < 22; ++h) {
            if (slot.state() == SlotState::Feedback) slot.dealNext();
            slot.submitAnswer(h % 3 == 0 ? Action::Raise : Action::Fold);
        }
        if (i % 2 == 0) slot.dealNext();  // half of them awaiting, half in feedback
        if (i < 3) {
            r.views[static_cast<std::size_t>(i)].toolbar.historyPopupOpen = true;
        } else {
            r.views[static_cast<std::size_t>(i)].toolbar.filterPopupOpen = true;
        }
    }
    UserDataStore store;  // no folder: nothing is written
    HandHistoryStore history(store);
    bool notice = true;
    std::uint8_t toastId = 0;
    float toastLeft = 2.0f;
    int rngValue = 0;
    bool rngValid = false;
    WindowList windowList;
    windowList.install(WindowId::HandHistory,
                       std::make_unique<HandHistoryWindow>(r.tables, ctx.gui));
    windowList.install(WindowId::Settings, std::make_unique<SettingsWindow>(r.settings, ctx.gui));
    windowList.install(WindowId::RngPanel,
                       std::make_unique<RngPanel>(r.session.gameMode, rngValue, rngValid, ctx.gui));
    windowList.install(WindowId::AchievementToast,
                       std::make_unique<AchievementToast>(toastId, toastLeft, ctx.gui));
    windowList.install(WindowId::MultiTableNotice,
                       std::make_unique<MultiTableNotice>(notice, r.settings, ctx.gui));
    r.windows.setOpen(WindowId::HandHistory, true);
    r.windows.setOpen(WindowId::Settings, true);
    TableGridContext gridOps = r.gridContext();
    RequestTargets targets{
        .grid = gridOps, .windows = r.windows, .store = store, .history = history};
    auto everythingOpen = [&] {
        toastLeft = 2.0f;  // the toast keeps running, in place and fully shown
        headerBar.draw(header, ImGui::GetIO().DeltaTime);
        drawTableGrid(grid);
        windowList.drawAll(r.windows, r.requests);
        applyViewRequests(r.requests, targets);
    };
    const Result open = measure(ctx, warmUp, frames, everythingOpen);
    print("header + 6 tables + every window", open, empty);
    int drawn = 0;
    for (const char* name : {"Hand History", "Settings", "##rng_panel", "##achievement_popup",
                             "##multitable_warning", "##history_popup_0", "##history_popup_1",
                             "##history_popup_2", "##filter_3", "##filter_4", "##filter_5"}) {
        const ImGuiWindow* w = ImGui::FindWindowByName(name);
        drawn += w != nullptr && w->Active ? 1 : 0;
    }
    std::printf("%-34s %9d of 11 windows and pop-ups drawn in its last frame\n", "", drawn);
    const double worstOpen = std::max(worst, open.cpuUsPerFrame);

    // Only the table view (six tables) and the streak box, counting their own allocations.
    const SlotDrawRefs refs{.fonts = ctx.fonts,
                            .textures = textures,
                            .themeBlender = &r.blender,
                            .stats = r.stats,
                            .largeLayout = false};
    auto viewsOnly = [&] {
        headless::beginCanvas();
        ImDrawList* dl = ImGui::GetWindowDrawList();
        bench::counting = true;
        for (int i = 0; i < kMaxTables; ++i) {
            const TableSlot& slot = *r.tables[static_cast<std::size_t>(i)];
            const float cx = 320.0f + 640.0f * static_cast<float>(i % 3);
            const float cy = 300.0f + 500.0f * static_cast<float>(i / 3);
            const LiveTableGeometry g = liveTableGeometry(630, 490, cx - 315, cy - 245, 1.2f, true);
            drawTable(liveTableContext(slot, refs, dl, g, 1.2f),
                      slot.state() == SlotState::Feedback, 1.0f, true);
        }
        r.streak.paint(dl, ImVec2(600, 5), 300, 50, 120, 120, ImGui::GetIO().DeltaTime, false);
        bench::counting = false;
        headless::endCanvas();
    };
    const Result views = measure(ctx, warmUp, frames, viewsOnly);
    print("6 table views + streak box only", views, empty);
    std::printf("%-34s %9.3f new/frame inside the table view and the streak box\n", "",
                views.scopedNewPerFrame);
    std::printf("target: under 1000 us/frame with six tables -> %s (worst case %.1f us)\n",
                worstOpen < 1000.0 ? "met" : "NOT met", worstOpen);
    return 0;
}

}  // namespace
}  // namespace rangedrill

int main(int argc, char** argv) {
    bench::countGuiAllocations();
    int frames = argc > 1 ? std::atoi(argv[1]) : 3000;
    if (frames <= 0) frames = 3000;
    return rangedrill::run(frames);
}
