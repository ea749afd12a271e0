// The "Hand History" window in headless frames through the window list: its size and place in
// both layouts, the empty text, rows whose table label stays clear of the chips, and a row's
// click asking for that hand back on its table and closing the window.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/draw_colour.h"
#include "ui/hand_history_window.h"
#include "ui/view_requests.h"
#include "ui/window_list.h"
#include "unit/training/training_fixture.h"
#include "view/colour_clusters.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

// Sets up three tables and the window under test, then checks the result through ImGui's window
// records and the colours of drawn vertices. A test plays hands with answer(), runs frame() and
// looks windows up by name, so at least one frame must come first. The requests that a click
// leaves behind stay in the fixture and are compared directly, as nothing here carries them out.
class HistoryFixture : public ::testing::Test {
  protected:
    explicit HistoryFixture(bool large = false)
        : ctx(large ? ImVec2(3840, 2160) : ImVec2(1920, 1080), large),
          rankTable(fixture::makeRankTable(fixture::uniformRows(200))) {
        for (int i = 0; i < 3; ++i) {
            tables.push_back(std::make_unique<TableSlot>(i, *rankTable, stats, progress,
                                                         steadyNanoClock(), 60u + i));
        }
        windows.install(WindowId::HandHistory,
                        std::make_unique<HandHistoryWindow>(tables, ctx.gui));
        open.setOpen(WindowId::HandHistory, true);
    }

    void answer(std::size_t t, int n) {
        // Answers alternate, starting with Fold: n = 3 gives Fold, Raise, Fold. Each answer is
        // followed by a deal, so the next submitAnswer meets a fresh hand.
        for (int i = 0; i < n; ++i) {
            tables[t]->submitAnswer(i % 2 == 0 ? Action::Fold : Action::Raise);
            tables[t]->dealNext();
        }
    }

    void frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false) {
        ctx.setMouse(mouse, down);
        ctx.newFrame();
        windows.drawAll(open, requests);
        ctx.endFrame();
    }

    // The child window that holds the rows, or nullptr.
    ImGuiWindow* rowsWindow() { return headless::activeWindow("##history_scroll"); }

    // Members are destroyed in reverse order, so the window list goes before the tables and the
    // ImGui context its window was built with, and the tables go before the rank table and records
    // handed to them.
    headless::Context ctx;
    std::unique_ptr<HandRankTable> rankTable;
    StatsRecord stats;
    ProgressRecord progress;
    TableList tables;
    WindowOpenFlags open;
    ViewRequests requests;
    WindowList windows;
};

TEST_F(HistoryFixture, EmptyTablesShowTheEmptyTextInACentredWindow) {
    frame();
    ImGuiWindow* w = headless::activeWindow("Hand History");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Size.x, 400.0f);
    EXPECT_EQ(w->Size.y, 500.0f);
    // Centred on 1920 x 1080: (1920 - 400) / 2 = 760 and (1080 - 500) / 2 = 290.
    EXPECT_EQ(w->Pos.x, 760.0f);
    EXPECT_EQ(w->Pos.y, 290.0f);
    EXPECT_GT(headless::verticesWithColour(w->DrawList, ui::toU32(kHandHistoryPalette.empty)), 0);
    EXPECT_EQ(rowsWindow(), nullptr) << "no rows without hands";
}

TEST_F(HistoryFixture, ARowAsksForItsHandOnItsTableAndClosesTheWindow) {
    answer(0, 2);
    answer(2, 3);
    frame();
    ImGuiWindow* rows = rowsWindow();
    ASSERT_NE(rows, nullptr);
    const RecentRowPalette& pal = kRecentRowPalette;
    // Correct and wrong answers have bars of different colours, found in two passes; sorting the
    // joined list from top to bottom makes an index in it a row number.
    std::vector<ImRect> bars = headless::colourClusters(*rows->DrawList, pal.correctBar);
    const auto wrong = headless::colourClusters(*rows->DrawList, pal.wrongBar);
    bars.insert(bars.end(), wrong.begin(), wrong.end());
    std::sort(bars.begin(), bars.end(),
              [](const ImRect& a, const ImRect& b) { return a.Min.y < b.Min.y; });
    ASSERT_EQ(bars.size(), 5u) << "two hands of table 1, three of table 3";
    EXPECT_NEAR(bars[0].GetHeight(), 34.0f, 1.5f);

    // Table labels (grey "T1", "T3") end before the chips begin, 36 px into the row.
    const auto labels = headless::colourClusters(*rows->DrawList, pal.tableLabel);
    ASSERT_FALSE(labels.empty());
    for (const ImRect& l : labels) EXPECT_LT(l.Max.x, rows->Pos.x + 36.0f);

    // The fourth row is table 3's second newest hand.
    const ImVec2 p(bars[3].Max.x + 150.0f, bars[3].GetCenter().y);
    // Hover, press, release: the hovering frame lets ImGui see the mouse over the row before the
    // button goes down.
    frame(p, false);
    frame(p, true);
    frame(p, false);
    // Both numbers count from zero: table 3 is index 2 and its second newest hand is 1, since rows
    // 0 and 1 belong to table 1 and rows 2 to 4 to table 3.
    EXPECT_TRUE(requests.contains({RequestKind::RestoreRecentHand, 2, 1}));
    EXPECT_TRUE(requests.contains({RequestKind::CloseWindow, int(WindowId::HandHistory)}));
}

TEST_F(HistoryFixture, AClickRestoresTheRowPressedWhateverRowsArriveBeforeTheRelease) {
    answer(0, 3);
    answer(1, 3);
    frame();
    frame();
    ImGuiWindow* rows = rowsWindow();
    ASSERT_NE(rows, nullptr);
    const RecentRowPalette& pal = kRecentRowPalette;
    auto rowBars = [&] {
        std::vector<ImRect> bars = headless::colourClusters(*rows->DrawList, pal.correctBar);
        const auto wrong = headless::colourClusters(*rows->DrawList, pal.wrongBar);
        bars.insert(bars.end(), wrong.begin(), wrong.end());
        std::sort(bars.begin(), bars.end(),
                  [](const ImRect& a, const ImRect& b) { return a.Min.y < b.Min.y; });
        return bars;
    };
    const std::vector<ImRect> bars = rowBars();
    ASSERT_EQ(bars.size(), 6u);
    // The second row is table 1's second newest hand. A hand answered on table 1 (a timeout)
    // just as the button goes down, and another on table 2 while it is held, push the rows down:
    // the release lands on another row, but the pressed one's hand comes back.
    const Hand pressed = tables[0]->table().recentHand(1)->cards;
    const ImVec2 p(bars[1].Max.x + 150.0f, bars[1].GetCenter().y);
    frame(p, false);
    answer(0, 1);
    frame(p, true);
    answer(1, 1);
    frame(p, true);
    frame(p, false);
    ASSERT_TRUE(requests.contains({RequestKind::RestoreRecentHand, 0, 2}))
        << "the pressed hand is now table 1's third newest";
    EXPECT_EQ(tables[0]->table().recentHand(2)->cards, pressed);
    EXPECT_FALSE(requests.contains({RequestKind::RestoreRecentHand, 0, 1}));
    EXPECT_TRUE(requests.contains({RequestKind::CloseWindow, int(WindowId::HandHistory)}));

    // A press outside the rows holds nothing: its release restores no hand.
    requests.clear();
    const ImVec2 outside(rows->Pos.x + 10.0f, rows->Pos.y - 30.0f);  // the window's heading
    frame(outside, false);
    frame(outside, true);
    frame(p, false);
    EXPECT_FALSE(requests.contains({RequestKind::RestoreRecentHand, 0, 2}));
    EXPECT_FALSE(requests.contains({RequestKind::RestoreRecentHand, 0, 1}));
}

class LargeHistoryFixture : public HistoryFixture {
  protected:
    LargeHistoryFixture() : HistoryFixture(true) {}
};

TEST_F(LargeHistoryFixture, TheLargeWindowAndRowsKeepTheLabelClearOfTheChips) {
    answer(2, 2);
    frame();
    ImGuiWindow* w = headless::activeWindow("Hand History");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Size.x, 700.0f);
    EXPECT_EQ(w->Size.y, 875.0f);
    EXPECT_EQ(w->Pos.x, (3840.0f - 700.0f) / 2.0f);
    ImGuiWindow* rows = rowsWindow();
    ASSERT_NE(rows, nullptr);
    const auto bars = headless::colourClusters(*rows->DrawList, kRecentRowPalette.wrongBar);
    const auto correct = headless::colourClusters(*rows->DrawList, kRecentRowPalette.correctBar);
    ASSERT_EQ(bars.size() + correct.size(), 2u);
    // Either colour may be missing, so the bar comes from a list that has one; the count of two
    // above guarantees it. 51 is 1.5 times the small row's 34.
    EXPECT_NEAR((bars.empty() ? correct : bars)[0].GetHeight(), 51.0f, 1.5f);
    const auto labels = headless::colourClusters(*rows->DrawList, kRecentRowPalette.tableLabel);
    ASSERT_FALSE(labels.empty());
    for (const ImRect& l : labels) {
        EXPECT_LT(l.Max.x, rows->Pos.x + 36.0f) << "T3 reaches the chips";
    }
}

}  // namespace
}  // namespace rangedrill
