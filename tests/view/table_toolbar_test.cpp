// Headless frames of the per-table toolbar in the real grid: the replay button (faded and inert
// without recent hands, then newest, older, newest), the history pop-up and its rows, and the
// scenario filter pop-up (placement, grace period, score colour, a check box that reaches every
// table, the heads-up list), and the pop-ups' rules alone.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <array>
#include <memory>
#include <set>

#include "training/table_grid.h"
#include "ui/draw_colour.h"
#include "ui/slot_view.h"
#include "ui/table_grid_view.h"
#include "ui/table_toolbar.h"
#include "ui/theme_blender.h"
#include "unit/training/training_fixture.h"
#include "view/colour_clusters.h"
#include "view/grid_frames.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

const ImU32 kButton = ui::toU32(ImVec4(0.10f, 0.08f, 0.14f, 1.0f));  // toolbar buttons

constexpr ImVec4 kFrame{0.1f, 0.9f, 0.2f, 1.0f};

// Outside the grid (below its bottom margin): a click here hits no window.
const ImVec2 kNowhere(2.0f, 1078.0f);

ImVec2 centre(const ImRect& r) {
    return r.GetCenter();
}

class ToolbarFixture : public GridFrames {
  protected:
    void SetUp() override {
        rankTable = fixture::makeRankTable(fixture::uniformRows(300));
        // The theme's frame colour is also its border colour: the check boxes get their own.
        ImGui::GetStyle().Colors[ImGuiCol_FrameBg] = kFrame;
    }

    void build(int n) {
        tableCount = n;
        TableGridContext grid = gridContext({}, clock.clock());
        buildTables(grid);
    }

    // Where the toolbar of table i puts its three buttons (replay, drop-down, filter) in the
    // last frame: at the right end of the first line of the table's window.
    std::array<ImRect, 3> toolbarButtons(int i) {
        char name[24];
        std::snprintf(name, sizeof name, "Table %d", i + 1);
        ImGuiWindow* w = headless::activeWindow(name);
        if (w == nullptr) return {};
        const ImVec2 line = w->ContentRegionRect.Min;
        const float lineHeight = ImGui::GetFrameHeight();
        const ToolbarLayout g = toolbarLayout(views[static_cast<std::size_t>(i)].scale, lineHeight);
        const float x = line.x + w->ContentRegionRect.GetWidth() - g.width();
        const float y = line.y + (lineHeight - g.buttonHeight) / 2.0f;
        const float h = g.buttonHeight;
        return {ImRect(x, y, x + g.replayWidth, y + h),
                ImRect(x + g.replayWidth, y, x + g.replayWidth + g.dropWidth, y + h),
                ImRect(x + g.width() - g.filterWidth, y, x + g.width(), y + h)};
    }

    void answer(std::size_t t, int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceMs(300);
            tables[t]->submitAnswer(Action::Fold);
            tables[t]->dealNext();
        }
    }
};

TEST_F(ToolbarFixture, ReplayIsFadedAndInertUntilAHandIsAnsweredThenCyclesNewestOlderNewest) {
    build(1);
    frame();
    // The buttons are where the toolbar's layout puts them, at the right end of the first line.
    const std::array<ImRect, 3> drawn = toolbarButtons(0);
    for (const ImRect& r : {drawn[1], drawn[2]}) {
        const auto hit = headless::clustersIn("Table 1", kButton);
        EXPECT_TRUE(std::any_of(hit.begin(), hit.end(), [&](const ImRect& c) {
            return std::abs(c.Min.x - r.Min.x) < 1.5f && std::abs(c.Max.x - r.Max.x) < 1.5f;
        })) << r.Min.x;
    }
    const ToolbarPalette& pal = kToolbarPalette;
    const ImU32 fadedIcon = ui::withAlphaUnit(pal.iconIdle, pal.disabledAlpha);
    ASSERT_FALSE(headless::clustersIn("Table 1", fadedIcon).empty()) << "40% replay icon";
    std::array<ImRect, 3> buttons = toolbarButtons(0);
    const Hand dealt = tables[0]->table().current().cards;
    click(centre(buttons[0]));
    EXPECT_EQ(tables[0]->table().current().cards, dealt) << "no recent hand: nothing happens";
    EXPECT_FALSE(tables[0]->table().replaying());

    answer(0, 2);
    const Hand newest = tables[0]->table().recentHand(0)->cards;
    const Hand older = tables[0]->table().recentHand(1)->cards;
    frame();
    EXPECT_TRUE(headless::clustersIn("Table 1", fadedIcon).empty());
    buttons = toolbarButtons(0);
    for (const Hand& expected : {newest, older, newest}) {
        click(centre(buttons[0]));
        EXPECT_EQ(tables[0]->table().current().cards, expected);
        EXPECT_TRUE(tables[0]->isAwaiting());
        EXPECT_TRUE(tables[0]->table().replaying());
    }
}

TEST_F(ToolbarFixture, AHandBroughtBackFromTheOtherModeIsDrawnWithItsOwnSeats) {
    // Recent hands stay with the table when the mode changes; replayed there, a six-max spot
    // must still show its five opponents and a heads-up spot its one.
    build(1);
    TableSlot& slot = *tables[0];
    for (const GameMode other : {GameMode::HeadsUp, GameMode::SixMax}) {
        const GameMode dealtIn = other == GameMode::HeadsUp ? GameMode::SixMax : GameMode::HeadsUp;
        slot.setGameMode(dealtIn);
        answer(0, 1);
        slot.setGameMode(other);
        ASSERT_TRUE(slot.replayPrevious());
        const DealtHand& hand = slot.table().current();
        ASSERT_EQ(isHeadsUp(hand.scenarioId), dealtIn == GameMode::HeadsUp);

        const SlotDrawRefs refs{.fonts = ctx.fonts,
                                .textures = ctx.gui.textures,
                                .themeBlender = &blender,
                                .stats = stats,
                                .largeLayout = false};
        const LiveTableGeometry g = liveTableGeometry(900.0f, 700.0f, 0.0f, 0.0f, 1.5f, true);
        const TableViewContext c = liveTableContext(slot, refs, nullptr, g, 1.5f);
        EXPECT_EQ(c.scenario, hand.scenario);
        EXPECT_EQ(c.headsUp, dealtIn == GameMode::HeadsUp) << hand.scenario->name;
        EXPECT_EQ(c.stackDepth, hand.scenario->stackDepth);
    }
}

TEST_F(ToolbarFixture, TheHistoryPopUpListsTheTablesHandsAndARowPutsItBackToBeAnswered) {
    build(2);
    answer(1, 2);
    tables[1]->submitAnswer(Action::Raise);  // three recent hands; the feedback shows
    ASSERT_EQ(tables[1]->state(), SlotState::Feedback);
    frame();
    const std::array<ImRect, 3> buttons = toolbarButtons(1);
    click(centre(buttons[1]));
    frame();  // a window that fits its content measures itself in its first, hidden frame
    ImGuiWindow* popup = headless::activeWindow("##history_popup_1");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(headless::activeWindow("##history_popup_0"), nullptr);
    EXPECT_FLOAT_EQ(popup->Size.x, 340.0f);
    EXPECT_GE(popup->Pos.y, buttons[1].Max.y) << "below the toolbar";
    EXPECT_NEAR(popup->Pos.x + popup->Size.x, buttons[2].Max.x, 1.0f) << "right edges meet";

    // One row per recent hand, each with its left bar in the answer's colour.
    const RecentRowPalette& rows = kRecentRowPalette;
    std::vector<ImRect> bars = headless::colourClusters(*popup->DrawList, rows.correctBar);
    const std::vector<ImRect> wrong = headless::colourClusters(*popup->DrawList, rows.wrongBar);
    bars.insert(bars.end(), wrong.begin(), wrong.end());
    ASSERT_EQ(bars.size(), 3u);
    std::sort(bars.begin(), bars.end(),
              [](const ImRect& a, const ImRect& b) { return a.Min.y < b.Min.y; });
    for (std::size_t i = 0; i < 3; ++i) {
        const ImU32 expected =
            tables[1]->table().recentCorrect(i) ? rows.correctBar : rows.wrongBar;
        EXPECT_EQ(headless::colourClusters(*popup->DrawList, expected).empty(), false) << i;
        EXPECT_NEAR(bars[i].GetHeight(), 30.0f, 1.5f) << i;
    }

    // Table 2's second row is pressed; a hand answered on the table meanwhile (its timer ran
    // out) pushes it one row down, so the release lands on another row: the pressed hand is the
    // one put back.
    const Hand second = tables[1]->table().recentHand(1)->cards;
    const ImVec2 row(bars[1].Max.x + 100.0f, centre(bars[1]).y);
    frame(row, false);
    frame(row, true);
    tables[1]->dealNext();
    tables[1]->submitAnswer(Action::Fold);
    ASSERT_NE(tables[1]->table().recentHand(1)->cards, second) << "the rows moved";
    frame(row, true);
    frame(row, false);
    EXPECT_EQ(tables[1]->table().current().cards, second);
    EXPECT_TRUE(tables[1]->isAwaiting()) << "the restored hand waits for its answer";
    EXPECT_FALSE(views[1].toolbar.historyPopupOpen);
    frame();
    EXPECT_EQ(headless::activeWindow("##history_popup_1"), nullptr);

    // A click anywhere else closes it as well; the drop-down's own click keeps it open.
    click(centre(buttons[1]));
    click(centre(buttons[1]));
    EXPECT_TRUE(views[1].toolbar.historyPopupOpen);
    click(kNowhere);
    EXPECT_FALSE(views[1].toolbar.historyPopupOpen);
}

TEST_F(ToolbarFixture, TheFilterPopUpSitsUnderItsButtonKeepsAGracePeriodAndSyncsTheTables) {
    build(3);
    frame();
    const std::array<ImRect, 3> buttons = toolbarButtons(1);
    click(centre(buttons[2]));
    ImGuiWindow* popup = headless::activeWindow("##filter_1");
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->Size.x, 165.0f);
    EXPECT_FLOAT_EQ(popup->Size.y, 280.0f);
    EXPECT_NEAR(popup->Pos.x + popup->Size.x, buttons[2].Max.x, 1.0f);
    EXPECT_GE(popup->Pos.y, buttons[2].Max.y);
    const ToolbarPalette& pal = kToolbarPalette;
    EXPECT_FALSE(headless::clustersIn("##filter_1", ui::toU32(pal.scorePoor)).empty())
        << "0/0 in muted red";
    EXPECT_FALSE(headless::clustersIn("Table 2", pal.iconActive).empty()) << "purple funnel";

    // The opening click's two frames of grace swallow a click outside at once.
    frame(kNowhere, true);
    frame(kNowhere, false);
    EXPECT_TRUE(views[1].toolbar.filterPopupOpen);

    // 7 of 10 answered correctly in the six-max bank: green.
    for (int i = 0; i < 10; ++i) stats.record(0, 7, i < 7, Action::Fold, 500.0f);
    frame();
    EXPECT_FALSE(headless::clustersIn("##filter_1", ui::toU32(pal.scoreGood)).empty());

    // The first check box is "UTG" (RFI): every table now deals UTG only.
    std::vector<ImRect> boxes = headless::clustersIn("##filter_1", ui::toU32(kFrame));
    ASSERT_GE(boxes.size(), 5u);
    click(centre(boxes[0]));
    for (const auto& t : tables) {
        EXPECT_EQ(t->table().selectedScenarios(), (std::set<int>{0}));
        EXPECT_EQ(t->table().current().scenarioId, 0);
    }
    EXPECT_TRUE(views[1].toolbar.filterPopupOpen) << "a check box does not close the pop-up";
    frame();
    EXPECT_FALSE(headless::clustersIn("Table 1", pal.iconActive).empty())
        << "the other tables show their filter in purple too";

    // Past the grace period a click outside closes it.
    click(kNowhere);
    EXPECT_FALSE(views[1].toolbar.filterPopupOpen);
}

TEST_F(ToolbarFixture, AHeadsUpTableListsItsTwoSpotsInAShortPopUp) {
    build(1);
    tables[0]->setGameMode(GameMode::HeadsUp);
    frame();
    click(centre(toolbarButtons(0)[2]));
    ImGuiWindow* popup = headless::activeWindow("##filter_0");
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->Size.y, 100.0f);
    const auto boxes = headless::clustersIn("##filter_0", ui::toU32(kFrame));
    EXPECT_EQ(boxes.size(), 2u);
    // The funnel's own click closes it.
    click(centre(toolbarButtons(0)[2]));
    EXPECT_FALSE(views[0].toolbar.filterPopupOpen);
}

// The toolbar keeps to its line at every table count in both layouts: nothing of the timer bar,
// the seats or the cards is drawn where its buttons are.
TEST(ToolbarPlace, NeverOverTheTimerBarSeatsOrCards) {
    const ImU32 drawnBelow[] = {
        IM_COL32(38, 191, 89, 255),                               // timer bar, full
        IM_COL32(55, 55, 65, 255),   IM_COL32(160, 70, 30, 255),  // seat plates
        IM_COL32(40, 90, 160, 255),  IM_COL32(90, 40, 140, 255),  // caller, the user's plate
        IM_COL32(70, 70, 80, 255),                                // card backs
        IM_COL32(60, 65, 75, 255),   IM_COL32(190, 50, 55, 255),  // the user's cards
        IM_COL32(65, 145, 190, 255), IM_COL32(55, 150, 85, 255),
    };
    for (bool large : {false, true}) {
        headless::Context ctx(large ? ImVec2(3840, 2160) : ImVec2(1920, 1080), large);
        for (int n = 1; n <= kMaxTables; ++n) {
            testing::ViewRecords r;
            r.rankTable = fixture::makeRankTable(fixture::uniformRows(300));
            r.tableCount = n;
            for (int i = 0; i < n; ++i) {
                r.tables.push_back(std::make_unique<TableSlot>(i, *r.rankTable, r.stats, r.progress,
                                                               steadyNanoClock(), 70u + i));
                r.tables.back()->setDecisionTimer(30.0f);
                r.tables.back()->setManualAdvance(n == 1);
                // Every seat with cards and plates in view: the user in the big blind facing
                // an open from the cutoff.
                r.tables.back()->selectScenario(9);
            }
            ctx.newFrame();
            GridViewContext grid = r.gridViewContext(ctx.gui);
            drawTableGrid(grid);
            ctx.endFrame();
            for (int i = 0; i < n; ++i) {
                char name[24];
                std::snprintf(name, sizeof name, "Table %d", i + 1);
                ImGuiWindow* w = headless::activeWindow(name);
                ASSERT_NE(w, nullptr);
                const float lineHeight = ImGui::GetFrameHeight();
                const ToolbarLayout g =
                    toolbarLayout(r.views[static_cast<std::size_t>(i)].scale, lineHeight);
                const ImVec2 line = w->ContentRegionRect.Min;
                const float right = line.x + w->ContentRegionRect.GetWidth();
                const ImRect bar(right - g.width(), line.y, right, line.y + lineHeight);
                // The shapes looked for are there (else the test would prove nothing).
                for (ImU32 col : {drawnBelow[0], drawnBelow[1], drawnBelow[5]}) {
                    EXPECT_GT(headless::verticesWithColour(w->DrawList, col), 0) << std::hex << col;
                }
                for (const ImDrawVert& v : w->DrawList->VtxBuffer) {
                    for (ImU32 col : drawnBelow) {
                        if (v.col == col && bar.Contains(v.pos)) {
                            ADD_FAILURE() << (large ? "large" : "normal") << ", " << n
                                          << " tables, table " << i + 1 << ": colour " << std::hex
                                          << col << " at " << v.pos.x << "," << v.pos.y;
                        }
                    }
                }
            }
        }
    }
}

TEST(ToolbarSizes, NormalAndLargeLayout) {
    const ToolbarLayout g = toolbarLayout(1.5f, 44.0f);
    EXPECT_FLOAT_EQ(g.replayWidth, 30.0f);
    EXPECT_FLOAT_EQ(g.dropWidth, 15.0f);
    EXPECT_FLOAT_EQ(g.gap, 6.0f);
    EXPECT_FLOAT_EQ(g.buttonHeight, 30.0f);
    EXPECT_FLOAT_EQ(toolbarLayout(2.35f, 44.0f).buttonHeight, 44.0f) << "never above the line";
    const ToolbarPopupSizes large = toolbarPopupSizes(true);
    EXPECT_FLOAT_EQ(large.historyWidth, 595.0f);
    EXPECT_FLOAT_EQ(large.filterWidth, 288.75f);
    EXPECT_FLOAT_EQ(large.filterHeightHeadsUp, 175.0f);
    EXPECT_FLOAT_EQ(large.filterHeightSixMax, 490.0f);
}

// The open and close rules of the toolbar's pop-ups, without a window.
TEST(ToolbarPopups, OpenCloseAndTheFilterGracePeriod) {
    ToolbarState s;
    openHistoryPopup(s);
    EXPECT_TRUE(s.historyPopupOpen);
    toggleFilterPopup(s);  // the filter replaces the history pop-up
    EXPECT_TRUE(s.filterPopupOpen);
    EXPECT_FALSE(s.historyPopupOpen);
    filterPopupFrame(s, true);  // grace frame 1
    filterPopupFrame(s, true);  // grace frame 2
    EXPECT_TRUE(s.filterPopupOpen);
    filterPopupFrame(s, false);
    EXPECT_TRUE(s.filterPopupOpen);
    filterPopupFrame(s, true);
    EXPECT_FALSE(s.filterPopupOpen);

    toggleFilterPopup(s);
    toggleFilterPopup(s);  // the button closes it again
    EXPECT_FALSE(s.filterPopupOpen);
    toggleFilterPopup(s);
    openHistoryPopup(s);
    EXPECT_FALSE(s.filterPopupOpen);
    EXPECT_TRUE(s.historyPopupOpen);
}

}  // namespace
}  // namespace rangedrill
