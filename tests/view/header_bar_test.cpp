// Headless frames of the header bar: the rating flash, the mode toggle and depth selector acting
// on every table, the session button, the window buttons and the streak box's hot theme.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ui/header_bar.h"
#include "unit/training/training_fixture.h"
#include "view/headless_imgui.h"
#include "view/view_records.h"

namespace rangedrill {
namespace {

class HeaderFixture : public ::testing::Test, protected testing::ViewRecords {
  protected:
    void SetUp() override {
        rankTable = fixture::makeRankTable(fixture::uniformRows(200));
        session.stackDepth = StackDepth::Short50;
        tableCount = 3;
        for (int i = 0; i < 3; ++i) {
            tables.push_back(std::make_unique<TableSlot>(i, *rankTable, stats, progress,
                                                         steadyNanoClock(), 40u + i));
        }
    }

    // One frame of the header, then the requests it made applied, as the frame loop does.
    void frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false, float dt = 1.0f / 60.0f) {
        ctx.setMouse(mouse, down);
        ctx.newFrame(dt);
        HeaderContext c = headerContext(ctx.gui);
        header.draw(c, dt);
        ctx.endFrame();
        TableGridContext grid = gridContext();
        RequestTargets targets{
            .grid = grid, .windows = windows, .store = store, .history = history};
        applyViewRequests(requests, targets);
    }

    void click(ImVec2 p) {
        // A click takes several frames: the pointer arrives, the button goes down, the button
        // comes up. Requests are applied after each of the three.
        frame(p, false);
        frame(p, true);
        frame(p, false);
    }

    // Bounding box of the header window's vertices of an exact colour.
    bool find(ImU32 col, ImVec2& mn, ImVec2& mx) {
        // A colour used in two places gives one box around both, so a test can aim by it only if
        // the colour is unique in the header. On false, mn and mx keep their old values.
        ImGuiWindow* w = ImGui::FindWindowByName("##header");
        if (w == nullptr) return false;
        return headless::colourBounds(*w->DrawList, col, mn, mx);
    }

    headless::Context ctx;
    UserDataStore store;
    HandHistoryStore history{store};
    HeaderBar header;
};

constexpr ImU32 kSelected = IM_COL32(142, 44, 233, 255);

TEST_F(HeaderFixture, RatingFlashesOnceForAChangeAndFades) {
    frame();  // 500 shown after the initial 1200: one flash
    EXPECT_FLOAT_EQ(header.ratingFlash(), 1.0f);
    EXPECT_FLOAT_EQ(header.lastShownRating(), 500.0f);
    // The flash loses 2 per second: 0.1 s takes it from 1 to 0.8, and the next 0.1 s to 0.6.
    frame(ImVec2(-1, -1), false, 0.1f);
    EXPECT_NEAR(header.ratingFlash(), 0.8f, 1e-5f);
    progress.ratings[slotIndex(RatingSlot::SixMax50)] = 500.4f;  // within 0.5: no new flash
    frame(ImVec2(-1, -1), false, 0.1f);
    EXPECT_NEAR(header.ratingFlash(), 0.6f, 1e-5f);
    progress.ratings[slotIndex(RatingSlot::SixMax50)] = 506.0f;
    // The rating is now well beyond 0.5 from the last shown value, so the flash starts again; it
    // reads a full 1 in the frame that notices the change, with no fading yet.
    frame();
    EXPECT_FLOAT_EQ(header.ratingFlash(), 1.0f);
}

TEST_F(HeaderFixture, ModeToggleSwitchesEveryTableAndHeadsUpResetsTheDepth) {
    frame();
    ImVec2 mn, mx;
    ASSERT_TRUE(find(kSelected, mn, mx)) << "the selected 6M segment";
    const ImVec2 sixMax((mn.x + mx.x) / 2, (mn.y + mx.y) / 2);
    // Half a segment past the right edge plus 3 px for the gap lands in the neighbour, taking both
    // segments as equally wide: a selected one from 100 to 140 gives 163.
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
    // The depths run 100, 50, A from left to right, so the segment right of the selected 50 is A.
    // The added 2 px allow for the gap between segments.
    const float seg = mx.x - mn.x + 2;                 // a third of the selector
    click(ImVec2(mx.x + seg / 2, (mn.y + mx.y) / 2));  // "A"
    EXPECT_EQ(session.stackDepth, StackDepth::Ante);
    for (const auto& slot : tables) {
        EXPECT_EQ(slot->table().stackDepth(), StackDepth::Ante);
        EXPECT_EQ(slot->table().current().scenario->stackDepth, StackDepth::Ante);
    }
    // The header of a click's last frame is drawn before its requests are applied, so the new
    // selection is looked for one frame later.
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
    // One below the limit: the hot state ends at once, while the blend has only begun to run back.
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
// In the overflow step the "more" button is then clicked and its pop-up scanned the same way,
// so the window buttons and the table count follow in the order they are reached there.
struct HoverSpan {
    std::string id;
    float from, to;
};

struct HeaderScan {
    HeaderStep step = HeaderStep::Full;
    std::vector<HoverSpan> bar, popup;
    ImVec4 popupRect{};  // min x, min y, max x, max y of the pop-up
};

HeaderScan hoverScan(float width, bool large, GameMode gameMode, int streak) {
    headless::Context ctx(ImVec2(width, 900), large);
    ctx.gui.textures.largeLogo = Texture{1, 512, 512};
    testing::ViewRecords r;
    r.session.gameMode = gameMode;
    HeaderBar header(500.0f);
    const std::size_t slot = slotIndex(slotFor(r.session.gameMode, r.session.stackDepth));
    r.progress.currentStreak[slot] = streak;
    r.progress.bestStreak[slot] = streak + 5;
    const HeaderSizes z = headerSizes(large);
    const char* ids[] = {"##rating_box",   "##accuracy_box", "##streak_box",  "mode_6m",
                         "mode_hu",        "depth_100",      "depth_50",      "depth_A",
                         "##session_btn",  "##mistake_btn",  "##history_btn", "##analytics_btn",
                         "##settings_btn", "##lookup_btn",   "##minus_tbl",   "##plus_tbl",
                         "##more_btn"};
    auto frameAt = [&](ImVec2 mouse, bool down) {
        ctx.setMouse(mouse, down);
        ctx.newFrame();
        HeaderContext c = r.headerContext(ctx.gui);
        header.draw(c, 1.0f / 60.0f);
        ctx.endFrame();
        r.requests.clear();
    };
    auto scan = [&](const char* window, float y, std::vector<HoverSpan>& spans) {
        for (float x = -4.0f; x < width + 8.0f; x += 2.0f) {
            frameAt(ImVec2(x, y), false);
            ImGuiWindow* w = ImGui::FindWindowByName(window);
            std::string hovered;
            for (const char* id : ids) {
                if (w != nullptr && GImGui->HoveredId != 0 && w->GetID(id) == GImGui->HoveredId)
                    hovered = id;
            }
            if (hovered.empty()) continue;
            if (!spans.empty() && spans.back().id == hovered) {
                spans.back().to = x;
            } else {
                spans.push_back({hovered, x, x});
            }
        }
    };
    HeaderScan result;
    scan("##header", z.barHeight / 2.0f, result.bar);
    result.step = header.plan().step;
    if (result.step == HeaderStep::Overflow) {
        const HeaderSpan more = header.plan().more;
        const ImVec2 at(more.x + more.w / 2.0f, z.barHeight / 2.0f);
        frameAt(at, false);
        frameAt(at, true);
        frameAt(at, false);
        ImGuiWindow* popup = ImGui::FindWindowByName("##header_more");
        if (popup == nullptr || !header.morePopupOpen()) return result;
        result.popupRect = ImVec4(popup->Pos.x, popup->Pos.y, popup->Pos.x + popup->Size.x,
                                  popup->Pos.y + popup->Size.y);
        scan("##header_more", popup->Pos.y + popup->Size.y / 2.0f, result.popup);
    }
    return result;
}

TEST(HeaderLayout, EveryControlIsWholeAndReachedAtEveryWidth) {
    struct Case {
        float width;
        bool large;
        GameMode mode;
        int streak;  // from 25 the streak box is the wide one
        HeaderStep step;
    };
    using enum HeaderStep;
    const Case cases[] = {
        {1920, false, GameMode::SixMax, 3, Full},
        {1920, false, GameMode::SixMax, 30, Full},
        {1700, false, GameMode::SixMax, 3, Compact},
        {1536, false, GameMode::SixMax, 30, Compact},
        {1366, false, GameMode::SixMax, 3, Compact},
        {1366, false, GameMode::SixMax, 30, Overflow},
        {1280, false, GameMode::SixMax, 3, Compact},
        {1280, false, GameMode::SixMax, 30, Overflow},
        {1280, false, GameMode::HeadsUp, 30, Compact},
        {1100, false, GameMode::HeadsUp, 3, Overflow},
        {3840, true, GameMode::SixMax, 30, Full},
        {2560, true, GameMode::SixMax, 30, Full},
        {1920, true, GameMode::SixMax, 30, Compact},
        {1600, true, GameMode::SixMax, 3, Compact},
        {1440, true, GameMode::SixMax, 30, Overflow},
    };
    const std::vector<std::string> leftGroup = {"##rating_box", "##accuracy_box", "##streak_box",
                                                "mode_6m",      "mode_hu",        "depth_100",
                                                "depth_50",     "depth_A"};
    const std::vector<std::string> windowGroup = {
        "##mistake_btn", "##history_btn", "##analytics_btn", "##settings_btn",
        "##lookup_btn",  "##minus_tbl",   "##plus_tbl"};
    for (const Case& c : cases) {
        std::ostringstream what;
        what << c.width << " px, " << (c.large ? "large" : "normal") << ", "
             << (c.mode == GameMode::SixMax ? "6-Max" : "Heads-Up") << ", streak " << c.streak;
        const HeaderScan scan = hoverScan(c.width, c.large, c.mode, c.streak);
        EXPECT_EQ(scan.step, c.step) << what.str();
        std::vector<std::string> expected;
        for (const std::string& id : leftGroup) {
            if (c.mode == GameMode::SixMax || id.rfind("depth", 0) != 0) expected.push_back(id);
        }
        expected.push_back("##session_btn");
        std::vector<std::string> expectedPopup;
        if (scan.step == Overflow) {
            expected.push_back("##more_btn");
            expectedPopup = windowGroup;
        } else {
            expected.insert(expected.end(), windowGroup.begin(), windowGroup.end());
        }
        // Every control is reached, once and in its order, and whole inside the window: none is
        // cut at the right edge or pushed over another.
        std::vector<std::string> order, popupOrder;
        for (const HoverSpan& s : scan.bar) order.push_back(s.id);
        for (const HoverSpan& s : scan.popup) popupOrder.push_back(s.id);
        EXPECT_EQ(order, expected) << what.str();
        EXPECT_EQ(popupOrder, expectedPopup) << what.str();
        for (const HoverSpan& s : scan.bar) {
            EXPECT_GE(s.from, 0.0f) << what.str() << " " << s.id;
            EXPECT_LE(s.to, c.width - 12.0f) << what.str() << " " << s.id;
        }
        if (scan.step == Overflow) {
            EXPECT_GE(scan.popupRect.x, 0.0f) << what.str();
            EXPECT_LE(scan.popupRect.z, c.width) << what.str();
        }
    }
}

TEST(HeaderLayout, PlansKeepTheControlsApartAndInsideFromOneWidthToTheNext) {
    // Every width from 1000 px to 4000: the controls shown never overlap, keep their order and
    // end inside the window, and the step only ever gets more compact as the width falls.
    const HeaderMeasures measures{50.0f, 330.0f};
    for (bool large : {false, true}) {
        for (bool wide : {false, true}) {
            for (bool sixMax : {false, true}) {
                HeaderStep before = HeaderStep::Full;
                for (float w = 4000.0f; w >= 1000.0f; w -= 10.0f) {
                    const HeaderPlan p = planHeader(w, large, measures, wide, sixMax);
                    EXPECT_GE(static_cast<int>(p.step), static_cast<int>(before)) << w;
                    before = p.step;
                    std::vector<HeaderSpan> spans = {p.logo,     p.title,   p.rating,
                                                     p.accuracy, p.streak,  p.mode,
                                                     p.depth,    p.session, p.clock};
                    spans.insert(spans.end(), p.windowButtons.begin(), p.windowButtons.end());
                    spans.push_back(p.tableCount);
                    spans.push_back(p.more);
                    float end = 0.0f;
                    for (const HeaderSpan& s : spans) {
                        if (!s.shown) continue;
                        EXPECT_GE(s.x, end) << w << (large ? " large" : "");
                        end = s.right();
                    }
                    if (w >= (large ? 1280.0f : 1100.0f)) {
                        EXPECT_LE(end, w - 12.0f) << w << (large ? " large" : "");
                    }
                    EXPECT_EQ(p.title.shown, p.step == HeaderStep::Full);
                    EXPECT_EQ(p.more.shown, p.step == HeaderStep::Overflow);
                    EXPECT_EQ(p.depth.shown, sixMax);
                }
            }
        }
    }
    // Where the Part's layout fits it is drawn as the Part has it: at 1920 px the right group
    // starts at 1920 - (7 x 6 + 7 x 48 + 95 + 110 + 12).
    const HeaderPlan p = planHeader(1920.0f, false, measures, false, true);
    EXPECT_EQ(p.step, HeaderStep::Full);
    EXPECT_FLOAT_EQ(p.session.x, 1325.0f);
    EXPECT_FLOAT_EQ(p.rating.x, 50.0f + 12.0f + 8.0f + 330.0f + 24.0f);
}

}  // namespace
}  // namespace rangedrill
