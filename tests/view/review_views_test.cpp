// The review windows in headless frames: the empty dashboard, the mistakes list drawing only the
// rows in view, and the clicks that drive the history and the tables (a heat-map cell, a spot, a
// severity button, a mode button, a row, "Practice Spot", "TRAIN"), plus the analytics window's
// 3-bet table per mode and its reset confirmation.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <string>
#include <vector>

#include "persistence/user_data_store.h"
#include "ui/review/review_style.h"
#include "ui/review/review_windows.h"
#include "ui/window_frame.h"
#include "unit/persistence/temp_folder.h"
#include "view/headless_imgui.h"
#include "view/review_history.h"

namespace rangedrill {
namespace {

using testing::addRecords;

// Frames of one window of the window list, framed as the list frames it.
class WindowFixture : public ::testing::Test {
  protected:
    explicit WindowFixture(const char* name, bool large = false)
        : ctx(large ? ImVec2(3840, 2160) : ImVec2(1920, 1080), large), name_(name) {
        ctx.gui.largeLayout = large;
    }
    virtual TrainerWindow& window() = 0;

    // One frame; false when the window asked to close in it.
    bool frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false) {
        ctx.setMouse(mouse, down);
        ctx.newFrame();
        WindowSpec spec = window().spec();
        spec.name = name_;
        const bool open = drawWindow(spec, [&] { window().drawContent(requests); });
        ctx.endFrame();
        return open;
    }
    void click(ImVec2 p) {
        frame(p, false);
        frame(p, true);
        frame(p, false);
    }

    headless::Context ctx;
    ViewRequests requests;

  private:
    const char* name_;
};

struct Replayed {
    std::vector<ReplayHandEntry> entries;
    int32_t mode = -1;
};

class ReviewFixture : public WindowFixture {
  protected:
    ReviewFixture() : WindowFixture("Mistake Review") {
        store.setDataFolder(folder.path());
        history.onReplay = [this](const std::vector<ReplayHandEntry>& e, TrainingMode mode) {
            replays.push_back({e, static_cast<int32_t>(mode)});
        };
        history.onModeChanged = [this](TrainingMode mode) {
            modeChanges.push_back(static_cast<int32_t>(mode));
        };
    }
    TrainerWindow& window() override { return review; }

    // Bounding box of an exact colour in the active windows whose name contains `part`.
    bool findColour(const char* part, ImU32 col, ImVec2& mn, ImVec2& mx) {
        return headless::windowColourBounds(part, col, mn, mx);
    }

    ImVec2 centreOf(const char* part, ImU32 col) {
        ImVec2 mn, mx;
        EXPECT_TRUE(findColour(part, col, mn, mx)) << part;
        return ImVec2((mn.x + mx.x) / 2.0f, (mn.y + mx.y) / 2.0f);
    }

    // A point `down` pixels below the top of the first shape of a colour (rows share colours).
    ImVec2 topOf(const char* part, ImU32 col, float down) {
        ImVec2 mn, mx;
        EXPECT_TRUE(findColour(part, col, mn, mx)) << part;
        return ImVec2((mn.x + mx.x) / 2.0f, mn.y + down);
    }

    int countColour(const char* part, ImU32 col) {
        int n = 0;
        for (ImGuiWindow* w : GImGui->Windows) {
            if (std::string(w->Name).find(part) == std::string::npos || !w->Active) continue;
            n += headless::verticesWithColour(w->DrawList, col);
        }
        return n;
    }

    testing::TempFolder folder;
    UserDataStore store;
    HandHistoryStore history{store};
    ReviewViewState state;
    MistakeReviewWindow review{history, state, store, ctx.gui};
    std::vector<Replayed> replays;
    std::vector<int32_t> modeChanges;
};

TEST_F(ReviewFixture, AnEmptyHistoryStillDrawsEveryPanel) {
    frame();
    frame();
    ImGuiWindow* w = ImGui::FindWindowByName("Mistake Review");  // the window list's name
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->Size.x, 1280.0f);
    EXPECT_FLOAT_EQ(w->Size.y, 920.0f);
    EXPECT_GT(countColour("##scroll", theme::reviewText), 0) << "\"No mistakes found\"";
    EXPECT_GT(countColour("##scroll", theme::reviewMutedText), 0) << "the hint under it";
    EXPECT_GT(countColour("##table_preview", ui::rgba(120, 115, 140)), 0)
        << "\"Select a hand to preview\"";
    EXPECT_GT(countColour("##session_graph", ui::rgba(150, 150, 150)), 0)
        << "the empty-period text";
    EXPECT_GT(countColour("##vheat", heatCellColour(0, false)), 0) << "empty cells still drawn";
}

// The drill's train button pulses while there are hands to drill, and asks for its frames then
// only: an open review with nothing to drill stands still.
TEST_F(ReviewFixture, TheReviewAnimatesOnlyWhileAButtonPulses) {
    frame();
    frame();
    EXPECT_FALSE(ctx.gui.redraw.animating()) << "nothing to drill, nothing previewed";
    addRecords(history, {.scenarioId = 7, .correct = Action::Call, .severity = 3}, 2);
    frame();
    frame();
    EXPECT_TRUE(ctx.gui.redraw.animating()) << "the train button pulses";
}

TEST_F(ReviewFixture, OnlyTheRowsInViewAreDrawn) {
    for (int i = 0; i < 5000; ++i) {
        addRecords(history, {.scenarioId = i % 2 ? 7 : 0, .severity = 3, .time = 1700000000 + i});
    }
    frame();
    frame();
    ASSERT_EQ(history.filtered.size(), 5000u);
    const int stripes = countColour("##scroll", severityColour(3));
    // A stripe is a rounded quad of a few dozen vertices; the text lines share its colour.
    EXPECT_GT(stripes, 0);
    EXPECT_LT(stripes, 40 * 2000) << "far fewer than 5000 rows' worth of vertices";
    ImVec2 mn, mx;
    ASSERT_TRUE(findColour("##scroll", severityColour(3), mn, mx));
    ImGuiWindow* list = nullptr;
    for (ImGuiWindow* w : GImGui->Windows) {
        if (std::string(w->Name).find("##scroll") != std::string::npos) list = w;
    }
    ASSERT_NE(list, nullptr);
    EXPECT_LE(mx.y, list->Pos.y + list->Size.y + 62.0f) << "nothing drawn far below the view";
    EXPECT_NEAR(list->ContentSize.y, 5000 * 62.0f, 62.0f) << "but the list scrolls all of them";
}

TEST_F(ReviewFixture, ClicksDriveTheFilterThePreviewAndTheTables) {
    addRecords(history, {.scenarioId = 7, .correct = Action::Call, .severity = 3}, 12);  // BB
    addRecords(history, {.scenarioId = 10, .correct = Action::Fold, .severity = 1}, 3);
    addRecords(history, {.scenarioId = 0, .correct = Action::Raise, .severity = 2}, 2);
    addRecords(history, {.scenarioId = 25, .correct = Action::Raise, .severity = 2}, 2);  // HU
    frame();
    frame();
    ASSERT_EQ(history.filtered.size(), 17u);

    // The heat-map cell with more than ten mistakes: BB, Flat.
    click(centreOf("##vheat", heatCellColour(12, false)));
    EXPECT_EQ(chosenHeatCell(history.filter), (HeatCell{5, HeatColumn::Flat}));
    EXPECT_EQ(history.filtered.size(), 15u);

    // The first spot under it is BB vs UTG (12), outlined when chosen.
    frame();
    click(topOf("##sublist", ui::rgba(40, 36, 55), 10.0f));
    EXPECT_EQ(history.filter.scenarioId, 7);
    EXPECT_EQ(history.filtered.size(), 12u);
    frame();
    EXPECT_GT(countColour("##sublist", ui::rgba(140, 120, 200)), 0) << "the chosen spot's outline";

    // A row: selected, previewed.
    click(topOf("##scroll", ui::rgba(35, 32, 50), 20.0f));
    EXPECT_EQ(state.selected.row(history), 0);
    EXPECT_EQ(state.selected.previewScenario, 7);
    frame();
    EXPECT_GT(countColour("##scroll", ui::rgba(140, 120, 200)), 0) << "the selected row's outline";

    // "Practice Spot": one entry that deals the whole spot.
    click(centreOf("##table_preview", ui::rgba(90, 55, 140)));
    ASSERT_EQ(replays.size(), 1u);
    ASSERT_EQ(replays[0].entries.size(), 1u);
    EXPECT_EQ(replays[0].entries[0].scenarioId, 7);
    EXPECT_TRUE(replays[0].entries[0].hand.empty());
    EXPECT_EQ(replays[0].entries[0].correctAction, Action::Call);
    EXPECT_EQ(replays[0].mode, 0);

    // A severity button drills mistakes only, over the whole mode again.
    click(centreOf("##training_options_panel", severityButtons[1].badge));
    EXPECT_TRUE(history.drillMistakesOnly);
    EXPECT_EQ(history.filter.minSeverity, 3);
    EXPECT_EQ(history.filter.scenarioId, -1);
    EXPECT_FALSE(chosenHeatCell(history.filter).has_value());
    EXPECT_EQ(history.filtered.size(), 12u);

    // "TRAIN": every filtered mistake, newest first.
    const ImU32 trainGreen = ImGui::ColorConvertFloat4ToU32({0.16f, 0.63f, 0.31f, 1.0f});
    frame();
    click(centreOf("##training_options_panel", trainGreen));
    ASSERT_EQ(replays.size(), 2u);
    EXPECT_EQ(replays[1].entries.size(), 12u);
    EXPECT_EQ(replays[1].entries[0].hand, "AsKhQdJcTs9h");

    // A mode button: the tables are told, the filter starts over in that mode.
    click(centreOf("##training_options_panel", modeButtons[2].badge));
    EXPECT_EQ(history.trainingMode, TrainingMode::HeadsUp);
    EXPECT_EQ(modeChanges, (std::vector<int32_t>{2}));
    EXPECT_EQ(history.filter.minSeverity, 0);
    frame();
    EXPECT_EQ(countColour("##vheat", heatCellColour(0, false)), 0) << "no heat map heads-up";
}

// A table keeps answering while the review is open (a hotkey, the decision timer): the new
// mistakes come first in the list, and the outline and the preview stay on the hand the user
// chose instead of showing another row's percentile and action over the chosen hand's cards.
TEST_F(ReviewFixture, NewMistakesLeaveTheSelectedHandSelected) {
    addRecords(history, {.scenarioId = 7, .correct = Action::Call, .severity = 3}, 4);
    frame();
    frame();
    click(topOf("##scroll", ui::rgba(35, 32, 50), 20.0f));
    ASSERT_EQ(state.selected.row(history), 0);
    ASSERT_EQ(state.selected.previewScenario, 7);

    for (int i = 0; i < 3; ++i) {
        history.addHand(0, "2s3h4d5c7s8h", Action::Raise, Action::Fold, false, 90.0f);
    }
    frame();
    frame();
    ASSERT_EQ(history.filtered.size(), 7u);
    ASSERT_EQ(state.selected.row(history), 3) << "the chosen hand is the fourth row now";
    const HandRecord* shown = mistakeRowRecord(history, 3);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->scenarioId, state.selected.previewScenario);
    EXPECT_EQ(static_cast<Action>(shown->correctAction), Action::Call);
    // The outline is drawn around that row: below the three new rows.
    ImVec2 mn, mx, rowMn, rowMx;
    ASSERT_TRUE(findColour("##scroll", ui::rgba(140, 120, 200), mn, mx));
    ASSERT_TRUE(findColour("##scroll", ui::rgba(35, 32, 50), rowMn, rowMx));
    EXPECT_GT(mn.y, rowMn.y + 3.0f * 62.0f - 4.0f) << "outline at " << mn.y;
}

// The mistakes scale names its top, its middle and 0. With a top of 1, 3 or 5 the middle line
// lies between two whole counts, so it goes without a number rather than repeat the top's or
// name a count it does not mark; an even top names its half.
TEST_F(ReviewFixture, TheMistakesScaleNamesOnlyWholeCountsAtItsLines) {
    const int64_t start = 1700000000;
    testing::writeFile(store.pathFor("sessions.csv"),
                       "timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms\n" +
                           std::to_string(start) + ",60,20,10,50,500,500,900\n");
    const ImU32 red = ui::rgba(220, 100, 100);
    struct Case {
        int mistakes, top;
        bool middle;
    };
    for (const Case c : {Case{1, 1, false}, Case{2, 2, true}, Case{3, 3, false}, Case{4, 4, true},
                         Case{5, 5, false}, Case{7, 10, true}}) {
        history.clearHistory();
        addRecords(history, {.scenarioId = 7, .time = start + 5}, c.mistakes);
        addRecords(history, {.scenarioId = 7, .wasCorrect = true, .time = start + 9}, 3);
        frame();
        frame();
        ImGuiWindow* graph = nullptr;
        for (ImGuiWindow* w : GImGui->Windows) {
            if (std::string(w->Name).find("##session_graph") != std::string::npos) graph = w;
        }
        ASSERT_NE(graph, nullptr);
        ASSERT_EQ(graphScaleTop(c.mistakes), c.top);
        // The red numbers left of the plot (its line and dots start 30 pixels in).
        const float plotTop = graph->Pos.y + 22.0f;
        const float middle = plotTop + (graph->Size.y - 38.0f) / 2.0f;
        bool atTop = false, atMiddle = false;
        for (const ImDrawVert& v : graph->DrawList->VtxBuffer) {
            if (v.col != red || v.pos.x > graph->Pos.x + 26.0f) continue;
            atTop = atTop || v.pos.y < plotTop + 16.0f;
            atMiddle = atMiddle || std::abs(v.pos.y - middle) < 12.0f;
        }
        EXPECT_TRUE(atTop) << c.mistakes << " mistakes: the top " << c.top;
        EXPECT_EQ(atMiddle, c.middle) << c.mistakes << " mistakes, top " << c.top;
    }
}

TEST_F(ReviewFixture, AClickOutsideClosesTheReview) {
    EXPECT_TRUE(frame(ImVec2(5, 5), false));
    const bool pressed = frame(ImVec2(5, 5), true);
    const bool released = frame(ImVec2(5, 5), false);
    EXPECT_FALSE(pressed && released);
}

class AnalyticsFixture : public WindowFixture {
  protected:
    explicit AnalyticsFixture(bool large = false) : WindowFixture("Analytics", large) {}
    TrainerWindow& window() override { return analytics; }

    int tablesDrawn() {
        int n = 0;
        for (int i = 0; i < GImGui->Tables.GetMapSize(); ++i) {
            ImGuiTable* t = GImGui->Tables.TryGetMapData(i);
            if (t != nullptr && t->LastFrameActive == GImGui->FrameCount) ++n;
        }
        return n;
    }
    bool buttonAt(ImVec4 colour, ImVec2& centre) {
        ImVec2 mn, mx;
        bool found = false;
        for (ImGuiWindow* w : GImGui->Windows) {
            if (!w->Active) continue;
            found = headless::colourBounds(*w->DrawList, ImGui::ColorConvertFloat4ToU32(colour), mn,
                                           mx, found);
        }
        centre = ImVec2((mn.x + mx.x) / 2.0f, (mn.y + mx.y) / 2.0f);
        return found;
    }

    StatsRecord stats;
    ProgressRecord progress;
    AnalyticsView view;
    AnalyticsWindow analytics{view, stats, progress, ctx.gui};
};

TEST_F(AnalyticsFixture, TheThreeBetTableOnlyForTheHundredBigBlindModes) {
    const int expected[] = {2, 2, 1, 1};
    for (int32_t mode = 0; mode < 4; ++mode) {
        view.selectedMode = mode;
        frame();
        frame();
        EXPECT_EQ(tablesDrawn(), expected[mode]) << analyticsModes[mode].label;
    }
    ImGuiWindow* w = ImGui::FindWindowByName("Analytics");
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->Size.x, 880.0f);
    EXPECT_FLOAT_EQ(w->Size.y, 640.0f);
}

TEST_F(AnalyticsFixture, ResetAsksFirstAndBecomesARequest) {
    view.selectedMode = 3;  // the short heads-up table leaves the reset control in view
    frame();
    frame();
    ImVec2 at;
    ASSERT_TRUE(buttonAt({0.45f, 0.10f, 0.12f, 1.0f}, at)) << "\"Reset All Stats\"";
    click(at);
    EXPECT_TRUE(view.confirmingReset);
    EXPECT_TRUE(requests.empty()) << "nothing happens before the confirmation";
    frame();
    ASSERT_TRUE(buttonAt({0.75f, 0.15f, 0.15f, 1.0f}, at)) << "\"Yes, Reset Everything\"";
    click(at);
    EXPECT_FALSE(view.confirmingReset);
    EXPECT_TRUE(requests.contains({RequestKind::ResetStatistics, 0}));
}

// Every text of the two tables ends inside its column: the scenario names heading the 3-bet
// columns, "Target" in the label column, the scenario rows, in both layouts (the large one draws
// them in a font half as large again).
class AnalyticsTableFit : public AnalyticsFixture, public ::testing::WithParamInterface<bool> {
  protected:
    AnalyticsTableFit() : AnalyticsFixture(GetParam()) {}
};

TEST_P(AnalyticsTableFit, EveryTextEndsInsideItsColumn) {
    stats.record(0, 15, true, Action::ThreeBet, 500.0f);  // a share in the first 3-bet column
    for (int32_t mode : {0, 1}) {
        view.selectedMode = mode;
        frame();
        frame();
        int checked = 0;
        for (int i = 0; i < GImGui->Tables.GetMapSize(); ++i) {
            ImGuiTable* t = GImGui->Tables.TryGetMapData(i);
            if (t == nullptr || t->LastFrameActive != GImGui->FrameCount) continue;
            ++checked;
            for (int c = 0; c < t->ColumnsCount; ++c) {
                const ImGuiTableColumn& col = t->Columns[c];
                const float end = std::max(col.ContentMaxXHeadersIdeal, col.ContentMaxXUnfrozen);
                EXPECT_LE(end, col.WorkMaxX + 0.5f)
                    << analyticsModes[mode].label << ", table of " << t->ColumnsCount
                    << " columns, column " << c << " (" << ImGui::TableGetColumnName(t, c)
                    << "): text to " << end << ", column to " << col.WorkMaxX;
            }
        }
        EXPECT_EQ(checked, 2) << analyticsModes[mode].label;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, AnalyticsTableFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Large" : "Normal"; });

}  // namespace
}  // namespace rangedrill
