// Headless frames of the header bar: the rating flash, the mode toggle and depth selector acting
// on every table, the session button, the window buttons and the streak box's hot theme.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ui/header_bar.h"
#include "ui/streak_display.h"
#include "ui/theme_blender.h"
#include "unit/training/training_fixture.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

class HeaderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        rankTable = fixture::makeRankTable(fixture::uniformRows(200));
        session.stackDepth = StackDepth::Short50;
        for (int i = 0; i < 3; ++i) {
            tables.push_back(std::make_unique<TableSlot>(i, *rankTable, stats, progress,
                                                         steadyNanoClock(), 40u + i));
        }
    }

    // One frame of the header, then the requests it made applied, as the frame loop does.
    void frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false, float dt = 1.0f / 60.0f) {
        ctx.setMouse(mouse, down);
        ctx.newFrame(dt);
        HeaderContext c{ctx.gui, session, settings, progress, stats,   3,
                        windows, preview, streak,   blender,  requests};
        header.draw(c, dt);
        ctx.endFrame();
        TableGridContext grid{tables,
                              tableCount,
                              settings,
                              notice,
                              session.gameMode,
                              session.stackDepth,
                              windows.flag(WindowId::MistakeReview),
                              *rankTable,
                              stats,
                              progress,
                              AnswerCallback{}};
        RequestTargets targets{grid, windows, store, history};
        applyViewRequests(requests, targets);
    }

    void click(ImVec2 p) {
        frame(p, false);
        frame(p, true);
        frame(p, false);
    }

    // Bounding box of the header window's vertices of an exact colour.
    bool find(ImU32 col, ImVec2& mn, ImVec2& mx) {
        ImGuiWindow* w = ImGui::FindWindowByName("##header");
        if (w == nullptr) return false;
        return headless::colourBounds(*w->DrawList, col, mn, mx);
    }

    headless::Context ctx;
    std::unique_ptr<HandRankTable> rankTable;
    StatsRecord stats;
    ProgressRecord progress;
    SettingsRecord settings;
    UserDataStore store;
    HandHistoryStore history{store};
    TableList tables;
    int tableCount = 3;
    bool notice = false;
    SessionState session;  // 6-Max at 50bb (SetUp)
    WindowOpenFlags windows;
    int preview = 0;
    HeaderBar header;
    StreakDisplay streak;
    ThemeBlender blender;
    ViewRequests requests;
};

constexpr ImU32 kSelected = IM_COL32(142, 44, 233, 255);

TEST_F(HeaderFixture, RatingFlashesOnceForAChangeAndFades) {
    frame();  // 500 shown after the initial 1200: one flash
    EXPECT_FLOAT_EQ(header.ratingFlash(), 1.0f);
    EXPECT_FLOAT_EQ(header.lastShownRating(), 500.0f);
    frame(ImVec2(-1, -1), false, 0.1f);
    EXPECT_NEAR(header.ratingFlash(), 0.8f, 1e-5f);
    progress.ratings[slotIndex(RatingSlot::SixMax50)] = 500.4f;  // within 0.5: no new flash
    frame(ImVec2(-1, -1), false, 0.1f);
    EXPECT_NEAR(header.ratingFlash(), 0.6f, 1e-5f);
    progress.ratings[slotIndex(RatingSlot::SixMax50)] = 506.0f;
    frame();
    EXPECT_FLOAT_EQ(header.ratingFlash(), 1.0f);
}

TEST_F(HeaderFixture, ModeToggleSwitchesEveryTableAndHeadsUpResetsTheDepth) {
    frame();
    ImVec2 mn, mx;
    ASSERT_TRUE(find(kSelected, mn, mx)) << "the selected 6M segment";
    const ImVec2 sixMax((mn.x + mx.x) / 2, (mn.y + mx.y) / 2);
    const ImVec2 headsUp(mx.x + (mx.x - mn.x) / 2 + 3, sixMax.y);

    // The current mode: nothing happens, the replay queue of a table survives.
    tables[1]->table().setReplayQueue({{7, "AsKsQsJsTs9s", Action::Call, 10.0f}});
    click(sixMax);
    EXPECT_EQ(session.gameMode, GameMode::SixMax);
    EXPECT_EQ(tables[1]->table().replayQueue().size(), 1u);

    click(headsUp);
    EXPECT_EQ(session.gameMode, GameMode::HeadsUp);
    EXPECT_EQ(session.stackDepth, StackDepth::Deep100);
    for (const auto& slot : tables) {
        EXPECT_EQ(slot->table().gameMode(), GameMode::HeadsUp);
        EXPECT_EQ(slot->table().stackDepth(), StackDepth::Deep100);
        EXPECT_TRUE(isHeadsUp(slot->table().current().scenarioId));
        EXPECT_TRUE(slot->table().replayQueue().empty());
        EXPECT_TRUE(slot->isAwaiting());
    }
    // In heads-up the depth selector is absent: no green "100" segment is drawn.
    frame();
    EXPECT_FALSE(find(IM_COL32(100, 180, 100, 255), mn, mx));
}

TEST_F(HeaderFixture, DepthSegmentsDealAtTheirDepth) {
    frame();
    ImVec2 mn, mx;
    ASSERT_TRUE(find(IM_COL32(220, 160, 80, 255), mn, mx)) << "50 is the selected depth";
    const float seg = mx.x - mn.x + 2;                 // a third of the selector
    click(ImVec2(mx.x + seg / 2, (mn.y + mx.y) / 2));  // "A"
    EXPECT_EQ(session.stackDepth, StackDepth::Ante);
    for (const auto& slot : tables) {
        EXPECT_EQ(slot->table().stackDepth(), StackDepth::Ante);
        EXPECT_EQ(slot->table().current().scenario->stackDepth, StackDepth::Ante);
    }
    frame();
    ASSERT_TRUE(find(IM_COL32(100, 150, 220, 255), mn, mx)) << "A now selected";
}

TEST_F(HeaderFixture, SessionButtonActsOnlyOnAStartedSession) {
    // Right group: x = 1920 - (7 * 6 + 7 * 48 + 95 + 110 + 12) = 1325; buttons 48 high from y 6.
    const ImVec2 button(1325 + 24, 30);
    click(button);
    EXPECT_FALSE(session.paused) << "no session before the first hand";
    session.activity.sessionActive = true;
    click(button);
    EXPECT_TRUE(session.paused);
    click(button);
    EXPECT_FALSE(session.paused);
    // The five window buttons follow the clock (95 + 6 after the session button's 48 + 6).
    const float first = 1325 + 48 + 6 + 95 + 6;
    const WindowId order[] = {WindowId::MistakeReview, WindowId::HandHistory, WindowId::Analytics,
                              WindowId::Settings, WindowId::HandLookup};
    for (int i = 0; i < 5; ++i) {
        click(ImVec2(first + static_cast<float>(i) * (48 + 6) + 24, 30));
        EXPECT_TRUE(windows.isOpen(order[i])) << "window button " << i;
    }
    click(ImVec2(first + 24, 30));
    EXPECT_FALSE(windows.isOpen(WindowId::MistakeReview))
        << "a second click hides the window again";
}

TEST_F(HeaderFixture, StreakOfTwoHundredTurnsTheWholeStyleGold) {
    progress.currentStreak[slotIndex(RatingSlot::SixMax50)] = 200;
    for (int i = 0; i < 30; ++i) frame();  // half a second: the 0.4 s blend is complete
    EXPECT_TRUE(blender.hotStreak());
    EXPECT_FLOAT_EQ(blender.blendFactor(), 1.0f);
    EXPECT_FLOAT_EQ(ImGui::GetStyle().Colors[ImGuiCol_Border].x, 212.0f / 255.0f);
    progress.currentStreak[slotIndex(RatingSlot::SixMax50)] = 199;
    frame();
    EXPECT_FALSE(blender.hotStreak());
    EXPECT_LT(blender.blendFactor(), 1.0f);
}

TEST_F(HeaderFixture, AccuracyBoxReadsTheBankOfTheCurrentMode) {
    stats.bankTotals[0].correct = 18;  // six-max: 90 %, green
    stats.bankTotals[0].hands = 20;
    stats.bankTotals[1].correct = 4;  // heads-up: 20 %, red
    stats.bankTotals[1].hands = 20;
    const ImU32 green = IM_COL32(80, 200, 120, 255);
    const ImU32 red = IM_COL32(200, 80, 80, 255);
    ImVec2 mn, mx;
    frame();
    EXPECT_TRUE(find(green, mn, mx)) << "six-max shows the six-max bank";
    EXPECT_FALSE(find(red, mn, mx));
    session.gameMode = GameMode::HeadsUp;
    frame();
    EXPECT_TRUE(find(red, mn, mx)) << "heads-up shows the heads-up bank";
    EXPECT_FALSE(find(green, mn, mx));
}

// The header of a window `width` wide, scanned along the middle of the bar with the mouse: the
// controls in the order a click reaches them, each with the x range over which it is hovered.
struct HoverSpan {
    std::string id;
    float from, to;
};

std::vector<HoverSpan> hoverScan(float width, bool large, GameMode gameMode, int streak) {
    headless::Context ctx(ImVec2(width, 900), large);
    ctx.gui.textures.largeLogo = Texture{1, 512, 512};
    StatsRecord stats;
    ProgressRecord progress;
    SettingsRecord settings;
    SessionState session;
    session.gameMode = gameMode;
    WindowOpenFlags windows;
    HeaderBar header(500.0f);
    StreakDisplay streakDisplay;
    ThemeBlender blender;
    ViewRequests requests;
    const std::size_t slot = slotIndex(slotFor(session.gameMode, session.stackDepth));
    progress.currentStreak[slot] = streak;
    progress.bestStreak[slot] = streak + 5;
    const HeaderSizes z = headerSizes(large);
    const char* ids[] = {"##rating_box",   "##accuracy_box", "##streak_box",  "mode_6m",
                         "mode_hu",        "depth_100",      "depth_50",      "depth_A",
                         "##session_btn",  "##mistake_btn",  "##history_btn", "##analytics_btn",
                         "##settings_btn", "##lookup_btn",   "##minus_tbl",   "##plus_tbl"};
    std::vector<HoverSpan> spans;
    for (float x = -4.0f; x < width; x += 4.0f) {
        ctx.setMouse(ImVec2(x, z.barHeight / 2.0f), false);
        ctx.newFrame();
        HeaderContext c{ctx.gui, session, settings,      progress, stats,   1,
                        windows, 0,       streakDisplay, blender,  requests};
        header.draw(c, 1.0f / 60.0f);
        ctx.endFrame();
        ImGuiWindow* w = ImGui::FindWindowByName("##header");
        std::string hovered;
        for (const char* id : ids) {
            if (GImGui->HoveredId != 0 && w->GetID(id) == GImGui->HoveredId) hovered = id;
        }
        if (hovered.empty() || x < 0.0f) continue;
        if (!spans.empty() && spans.back().id == hovered) {
            spans.back().to = x;
        } else {
            spans.push_back({hovered, x, x});
        }
    }
    return spans;
}

TEST(HeaderLayout, RightGroupNeverStartsLeftOfTheLeftGroupAndIsClippedAtTheRight) {
    struct Case {
        float width;
        bool large;
        GameMode mode;
        int streak;  // from 25 the streak box is the wide one
    };
    const Case cases[] = {
        {1920, false, GameMode::SixMax, 3},  {1920, false, GameMode::SixMax, 30},
        {1700, false, GameMode::SixMax, 3},  {1500, false, GameMode::SixMax, 30},
        {1280, false, GameMode::SixMax, 30}, {1280, false, GameMode::HeadsUp, 3},
        {1100, false, GameMode::HeadsUp, 3}, {3840, true, GameMode::SixMax, 30},
        {2048, true, GameMode::SixMax, 30},  {1600, true, GameMode::SixMax, 3},
    };
    const std::vector<std::string> leftGroup = {"##rating_box", "##accuracy_box", "##streak_box",
                                                "mode_6m",      "mode_hu",        "depth_100",
                                                "depth_50",     "depth_A"};
    const std::vector<std::string> rightGroup = {
        "##session_btn",  "##mistake_btn", "##history_btn", "##analytics_btn",
        "##settings_btn", "##lookup_btn",  "##minus_tbl",   "##plus_tbl"};
    for (const Case& c : cases) {
        std::ostringstream what;
        what << c.width << " px, " << (c.large ? "large" : "normal") << ", "
             << (c.mode == GameMode::SixMax ? "6-Max" : "Heads-Up") << ", streak " << c.streak;
        const std::vector<HoverSpan> spans = hoverScan(c.width, c.large, c.mode, c.streak);
        std::vector<std::string> order;
        for (const HoverSpan& s : spans) order.push_back(s.id);
        std::vector<std::string> expected;
        for (const std::string& id : leftGroup) {
            if (c.mode == GameMode::SixMax || id.rfind("depth", 0) != 0) expected.push_back(id);
        }
        const std::size_t leftCount = expected.size();
        expected.insert(expected.end(), rightGroup.begin(), rightGroup.end());
        // Every control is reached in its place, one span each; what does not fit at the right
        // is cut off the end, never pushed over another control.
        ASSERT_GE(order.size(), leftCount) << what.str();
        expected.resize(std::min(expected.size(), order.size()));
        EXPECT_EQ(order, expected) << what.str();
        const HeaderSizes z = headerSizes(c.large);
        const float rightWidth = 7.0f * z.buttonGap + 7.0f * z.button + z.clockW + z.controlW;
        const float leftEnd = spans[leftCount - 1].to;
        if (order.size() > leftCount) {
            const float rightStart = spans[leftCount].from;
            EXPECT_GE(rightStart, leftEnd + 12.0f - 4.0f) << what.str();
            if (leftEnd + 12.0f + rightWidth + 12.0f < c.width) {
                // Room for both: the group keeps to the right edge.
                EXPECT_NEAR(rightStart, c.width - rightWidth - 12.0f, 4.0f) << what.str();
                EXPECT_EQ(order.size(), expected.size()) << what.str();
            }
        }
        for (const HoverSpan& s : spans) EXPECT_LT(s.to, c.width) << what.str() << " " << s.id;
    }
}

}  // namespace
}  // namespace rangedrill
