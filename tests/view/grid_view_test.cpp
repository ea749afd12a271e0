// Real headless frames of the table grid: cell sizes, the add cell, the focused table, the hover
// pause, answering through the action bar and the feedback's "Next", the table-count control.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "poker/grading.h"
#include "training/table_grid.h"
#include "ui/header_layout.h"
#include "ui/slot_view.h"
#include "ui/table_grid_view.h"
#include "ui/theme_blender.h"
#include "unit/training/training_fixture.h"
#include "view/grid_frames.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

// Tables over a small uniform rank table, drawn into a headless 1920 x 1080 window.
class GridFixture : public GridFrames {
  protected:
    void SetUp() override { rankTable = fixture::makeRankTable(fixture::uniformRows(200)); }

    void makeTables(int n) {
        tables.clear();
        for (int i = 0; i < n; ++i) {
            tables.push_back(std::make_unique<TableSlot>(i, *rankTable, stats, progress,
                                                         steadyNanoClock(), 1000u + i));
        }
        tableCount = n;
    }

    // Bounding box of the vertices of an exact colour in the window whose name contains `part`.
    bool findColour(const char* part, ImU32 col, ImVec2& mn, ImVec2& mx) {
        return headless::windowColourBounds(part, col, mn, mx);
    }
};

TEST_F(GridFixture, FourTablesFillTheirCellsOfTheFullHdWindow) {
    makeTables(4);
    frame();
    int cells = 0;
    for (ImGuiWindow* w : GImGui->Windows) {
        const std::string name = w->Name;
        if (name.find("/slot_") == std::string::npos || name.find("Table") != std::string::npos)
            continue;
        ++cells;
        EXPECT_FLOAT_EQ(w->Size.x, 954.0f) << name;
        EXPECT_FLOAT_EQ(w->Size.y, 513.0f) << name;
    }
    EXPECT_EQ(cells, 4);
    // Every table got its view scale from its cell: min(954, 513) / 400 minus the cell padding.
    for (std::size_t i = 0; i < tables.size(); ++i)
        EXPECT_NEAR(views[i].scale, 513.0f / 400.0f, 0.01f);
}

TEST_F(GridFixture, FocusedTableFollowsTheMouseAndHoldingPauses) {
    makeTables(4);
    frame(ImVec2(1500, 800));
    EXPECT_EQ(focused, 3);
    EXPECT_FALSE(tables[3]->hoverPause);
    frame(ImVec2(1500, 800), true);
    frame(ImVec2(1500, 800), true);
    EXPECT_TRUE(tables[3]->hoverPause);
    EXPECT_FALSE(tables[0]->hoverPause);
    frame(ImVec2(1500, 800), false);
    frame(ImVec2(1919, 2));  // over the header area, outside every cell
    EXPECT_EQ(focused, -1);
}

TEST_F(GridFixture, AddCellOfThreeTablesRequestsATableAppliedAfterTheFrame) {
    makeTables(3);
    frame();
    // The fourth cell (bottom right) is an add cell with its plus sign.
    ImVec2 mn, mx;
    ASSERT_TRUE(findColour("slot_3", IM_COL32(120, 100, 160, 255), mn, mx));
    click(ImVec2((mn.x + mx.x) / 2, (mn.y + mx.y) / 2));
    EXPECT_TRUE(requests.contains({RequestKind::AddTableFromCell}));
    EXPECT_EQ(tables.size(), 3u) << "no structural change while drawing";

    TableGridContext grid = gridContext();
    UserDataStore store;
    HandHistoryStore history(store);
    RequestTargets targets{.grid = grid, .windows = windows, .store = store, .history = history};
    applyViewRequests(requests, targets);
    EXPECT_EQ(tables.size(), 4u);
    EXPECT_EQ(tableCount, 4);
    EXPECT_TRUE(requests.empty());
}

TEST_F(GridFixture, SqueezeSpotAnsweredByItsButtonThenNext) {
    makeTables(1);
    tables[0]->selectScenario(21);  // BTN vs UTG+CO
    frame();
    ASSERT_EQ(tables[0]->table().current().scenarioId, 21);
    // The three buttons in their role colours; the aggressive one is "Squeeze".
    ImVec2 mn, mx;
    ASSERT_TRUE(findColour("Table 1", IM_COL32(56, 61, 77, 255), mn, mx)) << "Fold";
    ASSERT_TRUE(findColour("Table 1", IM_COL32(41, 97, 92, 255), mn, mx)) << "Call";
    ASSERT_TRUE(findColour("Table 1", IM_COL32(128, 71, 56, 255), mn, mx)) << "Squeeze";
    click(ImVec2((mn.x + mx.x) / 2, (mn.y + mx.y) / 2));
    frame();
    ASSERT_EQ(tables[0]->state(), SlotState::Feedback);
    EXPECT_EQ(tables[0]->lastResult().action, Action::Squeeze);
    EXPECT_FALSE(findColour("Table 1", IM_COL32(128, 71, 56, 255), mn, mx))
        << "the action bar is not drawn while the feedback shows";

    // Manual advance is on in a new slot: the feedback holds "Next".
    ASSERT_TRUE(findColour("Table 1", IM_COL32(102, 64, 153, 255), mn, mx)) << "Next button";
    click(ImVec2((mn.x + mx.x) / 2, (mn.y + mx.y) / 2));
    EXPECT_EQ(tables[0]->state(), SlotState::Awaiting);
}

// A wrong answer in the mixed zone of "BTN vs UTG": under the table the red headline, the hand
// line in its light colour, the zones in grey, the recommended answer in red again and, last,
// the 3-bet line in grey with the user's share in its band colour.
TEST_F(GridFixture, FeedbackLinesInTheirOrderAndColours) {
    makeTables(1);
    stats.freqHands[15] = 40;
    stats.freqThreeBets[15] = 5;  // 12.5 % against 5: yellow
    tables[0]->table().setReplayQueue({{15, "AsAhKsKhQdJd", Action::Call, 4.0f}});
    tables[0]->dealNext();
    ASSERT_TRUE(tables[0]->submitAnswer(Action::Fold));
    frame();
    ImVec2 hand0, hand1, red0, red1, grey0, grey1, share0, share1;
    ASSERT_TRUE(findColour("Table 1", IM_COL32(200, 200, 220, 255), hand0, hand1)) << "hand line";
    ASSERT_TRUE(findColour("Table 1", IM_COL32(200, 200, 100, 255), share0, share1)) << "share";
    // Below the hand line: the zones and the 3-bet line in grey, the "Correct:" line in red.
    bool zoneBelowHand = false, redBelowZone = false, greyBelowRed = false;
    float lowestRed = 0.0f;
    for (ImGuiWindow* w : GImGui->Windows) {
        if (std::string(w->Name).find("Table 1") == std::string::npos || !w->Active) continue;
        for (const ImDrawVert& v : w->DrawList->VtxBuffer) {
            if (v.pos.y <= hand1.y) continue;
            if (v.col == IM_COL32(217, 51, 51, 255)) lowestRed = std::max(lowestRed, v.pos.y);
        }
        for (const ImDrawVert& v : w->DrawList->VtxBuffer) {
            if (v.pos.y <= hand1.y || v.col != IM_COL32(140, 140, 160, 255)) continue;
            zoneBelowHand = true;
            if (lowestRed > 0.0f && v.pos.y > lowestRed) greyBelowRed = true;
        }
        for (const ImDrawVert& v : w->DrawList->VtxBuffer) {
            if (v.col == IM_COL32(217, 51, 51, 255) && v.pos.y > hand1.y) redBelowZone = true;
        }
    }
    EXPECT_TRUE(zoneBelowHand) << "zone line";
    EXPECT_TRUE(redBelowZone) << "the \"Correct:\" line";
    EXPECT_TRUE(greyBelowRed) << "the 3-bet line last";
    EXPECT_GT(share0.y, lowestRed) << "the share sits in the last line";
    ASSERT_TRUE(findColour("Table 1", IM_COL32(217, 51, 51, 255), red0, red1));
    EXPECT_LT(red0.y, hand0.y) << "the headline above the hand line";
}

// The decision timer's bar runs across the top of the table while a hand waits and is gone with
// the feedback.
TEST_F(GridFixture, TimerBarOnlyWhileAHandWaits) {
    makeTables(1);
    tables[0]->setDecisionTimer(30.0f);
    tables[0]->table().setReplayQueue({{15, "AsAhKsKhQdJd", Action::Call, 4.0f}});
    tables[0]->dealNext();
    frame();
    ImVec2 mn, mx;
    ASSERT_TRUE(findColour("Table 1", timerBarColour(1.0f), mn, mx)) << "the bar while waiting";
    EXPECT_GT(mx.x - mn.x, 1800.0f) << "nearly all the time is left: nearly the full width";
    // Wrong: nothing else in the cell is green or amber (red is the feedback's own colour).
    const ImU32 felt = ImGui::ColorConvertFloat4ToU32(blender.entry(ThemePalette::felt));
    ImVec2 feltMin, feltMax;
    ASSERT_TRUE(findColour("Table 1", felt, feltMin, feltMax));
    ASSERT_TRUE(tables[0]->submitAnswer(Action::Fold));
    frame();
    for (float share : {1.0f, 0.3f}) {
        EXPECT_FALSE(findColour("Table 1", timerBarColour(share), mn, mx))
            << "a timer bar of share " << share << " with the feedback";
    }
    // The table stays where it was and keeps its size: the bar's line is kept.
    ASSERT_TRUE(findColour("Table 1", felt, mn, mx));
    EXPECT_EQ(mn.y, feltMin.y);
    EXPECT_EQ(mx.y - mn.y, feltMax.y - feltMin.y);
}

TEST_F(GridFixture, TableCountControlRaisesRequestsWithinOneToSix) {
    makeTables(1);
    auto drawControl = [&](int count, ImVec2 mouse, bool down) {
        ctx.setMouse(mouse, down);
        ctx.newFrame();
        headless::beginCanvas();
        ImGui::SetCursorScreenPos(ImVec2(100, 100));
        drawTableCountControl(48, 110, count, false, ctx.fonts, requests);
        headless::endCanvas();
        ctx.endFrame();
    };
    const ImVec2 minus(100 + 6 + 11, 100 + 24);
    const ImVec2 plus(100 + 110 - 28 + 11, 100 + 24);
    for (bool down : {false, true, false}) drawControl(1, minus, down);
    EXPECT_FALSE(requests.contains({RequestKind::RemoveTable})) << "one table cannot be removed";
    for (bool down : {false, true, false}) drawControl(1, plus, down);
    EXPECT_TRUE(requests.contains({RequestKind::AddTableFromControl}));
    requests.clear();
    for (bool down : {false, true, false}) drawControl(6, plus, down);
    EXPECT_FALSE(requests.contains({RequestKind::AddTableFromControl})) << "six is the most";
    for (bool down : {false, true, false}) drawControl(6, minus, down);
    EXPECT_TRUE(requests.contains({RequestKind::RemoveTable}));
    EXPECT_EQ(tableCountSignColour(false), IM_COL32(80, 70, 100, 255));
}

// Every line of the strip under each table (the action bar while a hand waits, the feedback after
// an answer) ends inside the table's cell: 1 to 6 tables, the normal layout at 1920 x 1080 and the
// large one at 3840 x 2160, manual advance on and off, the decision timer on, a wrong answer in
// every spot type (so the feedback has its "Correct:" line, in mixed spots also the 3-bet line);
// also the laptop windows (1280 x 720, 1366 x 768) and the large layout in a 1920 x 1080 window,
// where the top seat's card backs must stay clear of the header too.
TEST(StripFit, EveryLineUnderEachTableEndsInsideItsCell) {
    constexpr ImU32 kCardBackFill = IM_COL32(70, 70, 80, 255);
    struct Spot {
        int id;
        float percentile;
        Action wrong;
    };
    const Spot spots[] = {
        {0, 30.0f, Action::Raise},  {15, 4.0f, Action::Fold},  {67, 20.0f, Action::Fold},
        {7, 10.0f, Action::Fold},   {21, 10.0f, Action::Fold}, {6, 50.0f, Action::Raise},
        {25, 90.0f, Action::Raise}, {26, 30.0f, Action::Fold}, {5, 45.0f, Action::Fold},
    };
    struct Layout {
        ImVec2 window;
        bool large;
    };
    const Layout layouts[] = {{ImVec2(1920, 1080), false},
                              {ImVec2(3840, 2160), true},
                              {ImVec2(1280, 720), false},
                              {ImVec2(1366, 768), false},
                              {ImVec2(1920, 1080), true}};
    for (const Layout& layout : layouts) {
        headless::Context ctx(layout.window, layout.large);
        testing::ViewRecords r;
        r.rankTable = fixture::makeRankTable(fixture::uniformRows(200));
        for (const Spot& spot : spots) {
            r.stats.freqHands[static_cast<std::size_t>(spot.id)] = 40;
            r.stats.freqThreeBets[static_cast<std::size_t>(spot.id)] = 5;
            for (int n = 1; n <= 6; ++n) {
                for (bool manual : {false, true}) {
                    r.tables.clear();
                    r.views = TableViews{};
                    r.tableCount = n;
                    for (int i = 0; i < n; ++i) {
                        auto slot = std::make_unique<TableSlot>(
                            i, *r.rankTable, r.stats, r.progress, steadyNanoClock(), 5u + i);
                        slot->setManualAdvance(manual);
                        slot->setDecisionTimer(30.0f);
                        const ScenarioDef& sc = scenario(spot.id);
                        slot->table().setGameMode(isHeadsUpType(sc.type) ? GameMode::HeadsUp
                                                                         : GameMode::SixMax);
                        slot->table().setReplayQueue(
                            {{spot.id, "AsKhQdJc9s8h",
                              recommendedAction(sc, spot.percentile, false), spot.percentile}});
                        slot->dealNext();
                        r.tables.push_back(std::move(slot));
                    }
                    for (bool answered : {false, true}) {
                        if (answered) {
                            for (auto& slot : r.tables) slot->submitAnswer(spot.wrong);
                        }
                        for (int f = 0; f < 2; ++f) {
                            ctx.newFrame();
                            GridViewContext grid = r.gridViewContext(ctx.gui);
                            drawTableGrid(grid);
                            ctx.endFrame();
                        }
                        std::ostringstream what;
                        what << layout.window.x << " x " << layout.window.y << ", " << n
                             << " tables, manual advance " << (manual ? "on" : "off") << ", "
                             << scenario(spot.id).name << " (" << spot.id << "), "
                             << (answered ? "answered wrongly" : "waiting");
                        int cells = 0;
                        for (ImGuiWindow* w : GImGui->Windows) {
                            const std::string name = w->Name;
                            if (!w->Active || name.find("/Table ") == std::string::npos) continue;
                            ++cells;
                            const float bottom = w->InnerClipRect.Max.y;
                            EXPECT_LE(w->DC.CursorMaxPos.y, bottom + 0.5f)
                                << what.str() << ": the last line ends "
                                << w->DC.CursorMaxPos.y - bottom << " px below the cell";
                            // The cell's border reaches 1 px beyond it (anti-aliasing).
                            float lowest = 0.0f;
                            for (const ImDrawVert& v : w->DrawList->VtxBuffer)
                                lowest = std::max(lowest, v.pos.y);
                            EXPECT_LE(lowest, w->Rect().Max.y + 1.5f)
                                << what.str() << ": drawn below the cell";
                            // The opponents' card backs at the top of the table begin inside
                            // the cell and below the header bar, which covers the top of the
                            // first row of cells.
                            const float visibleTop =
                                std::max(w->Rect().Min.y, headerSizes(layout.large).barHeight);
                            float highestBack = 1e9f;
                            for (const ImDrawVert& v : w->DrawList->VtxBuffer) {
                                if (v.col == kCardBackFill)
                                    highestBack = std::min(highestBack, v.pos.y);
                            }
                            EXPECT_GE(highestBack, visibleTop - 0.5f)
                                << what.str() << ": card backs " << visibleTop - highestBack
                                << " px under the header or above the cell";
                        }
                        ASSERT_EQ(cells, n) << what.str();
                        EXPECT_EQ(r.tables[0]->state(),
                                  answered ? SlotState::Feedback : SlotState::Awaiting);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace rangedrill

namespace rangedrill {
namespace {

TEST(SlotView, ScaleClampAndTimerBarColours) {
    EXPECT_FLOAT_EQ(slotViewScale(954, 513), 513.0f / 400.0f);
    EXPECT_FLOAT_EQ(slotViewScale(100, 900), 0.65f) << "a very small cell is drawn at 0.65";
    EXPECT_FLOAT_EQ(slotViewScale(3000, 2000), 2.35f);
    const std::pair<float, ImU32> cases[] = {
        {1.0f, IM_COL32(38, 191, 89, 255)},  {0.51f, IM_COL32(38, 191, 89, 255)},
        {0.5f, IM_COL32(230, 180, 40, 255)}, {0.21f, IM_COL32(230, 180, 40, 255)},
        {0.2f, IM_COL32(217, 51, 51, 255)},  {0.0f, IM_COL32(217, 51, 51, 255)},
    };
    for (const auto& [share, colour] : cases) {
        EXPECT_EQ(timerBarColour(share), colour) << "remaining share " << share;
    }
}

}  // namespace
}  // namespace rangedrill
