// The three overlays in headless frames: the toast's slide and fade at chosen times (and ids that
// only count down), the RNG panel's number, colour and click, and the multi-table notice's
// "Don't show again" and "OK".
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "progress/achievements.h"
#include "ui/check_box.h"
#include "ui/draw_colour.h"
#include "ui/popup_rules.h"
#include "ui/popups.h"
#include "ui/window_list.h"
#include "view/colour_clusters.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

// Draws the toast, the RNG panel and the multi-table notice through a window list in a headless
// ImGui context, then reads back window positions, sizes and vertex colours. The fixture's fields
// are the state shared with the popups: a test changes a field, runs a frame, and checks both what
// was drawn and what the popup wrote back. Most tests therefore follow the order set state, frame,
// inspect. The placement, settings-line, toast-phase and font-slot rules are checked as plain
// functions without a frame. The colour here is one the check box alone should have, so that its
// vertices can be found by colour.
constexpr ImVec4 kFrame{0.1f, 0.9f, 0.2f, 1.0f};

TEST(ToastPhase, SlidesInAndFadesOutOverTheFirstAndLastSixTenths) {
    const struct {
        // With a four second toast, slide is (4 - timeLeft) / 0.6 held to 0..1, so 3.7 s left
        // gives 0.3 / 0.6 = 0.5. Alpha rises in the same way, and at the end it falls as timeLeft
        // / 0.6, so 0.3 s left gives 0.5 again.
        float timeLeft, slide, alpha;
    } cases[] = {
        {4.0f, 0.0f, 0.0f}, {3.7f, 0.5f, 0.5f}, {3.4f, 1.0f, 1.0f}, {2.0f, 1.0f, 1.0f},
        {0.6f, 1.0f, 1.0f}, {0.3f, 1.0f, 0.5f}, {0.0f, 1.0f, 0.0f}, {-0.1f, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const ToastPhase p = toastPhase(c.timeLeft);
        // The plain fraction is not clamped: -0.1 s left must give -0.025, while the alpha for the
        // same time stops at 0.
        EXPECT_NEAR(p.a, c.timeLeft / 4.0f, 1e-5f) << c.timeLeft;
        EXPECT_NEAR(p.slide, c.slide, 1e-4f) << c.timeLeft;
        EXPECT_NEAR(p.alpha, c.alpha, 1e-4f) << c.timeLeft;
    }
}

// The three popups installed in a window list, drawn as the frame loop draws them.
class PopupFixture : public ::testing::Test {
  protected:
    // The tests change these fields after the popups are built and expect the next frame to see
    // the change, and they read the popups' results from the same fields. The popups must
    // therefore work on the fixture's own fields, not on copies.
    PopupFixture() {
        windows.install(WindowId::RngPanel,
                        std::make_unique<RngPanel>(mode, rngValue, rngValid, ctx.gui));
        windows.install(WindowId::AchievementToast,
                        std::make_unique<AchievementToast>(toastId, toastLeft, ctx.gui));
        windows.install(WindowId::MultiTableNotice,
                        std::make_unique<MultiTableNotice>(notice, settings, ctx.gui));
        // The theme's frame colour is also its border colour: the check box gets its own.
        ImGui::GetStyle().Colors[ImGuiCol_FrameBg] = kFrame;
    }

    // By default the mouse is at (-1, -1), outside the window, so nothing is hovered. The mouse is
    // set before the new frame starts because ImGui takes in its input there; set later, it would
    // count one frame late.
    void frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false, float dt = 1.0f / 60.0f) {
        ctx.setMouse(mouse, down);
        ctx.newFrame(dt);
        windows.drawAll(open, requests);
        ctx.endFrame();
    }

    // Hover, press and release each need a frame of their own, because ImGui finds a click by
    // comparing the button with the frame before. A click therefore also moves time on by three
    // frames of 1/60 s.
    void click(ImVec2 p) {
        frame(p, false);
        frame(p, true);
        frame(p, false);
    }

    headless::Context ctx;
    GameMode mode = GameMode::SixMax;
    int rngValue = 0;
    bool rngValid = true;
    std::uint8_t toastId = noAchievement;
    float toastLeft = 0.0f;
    bool notice = false;
    SettingsRecord settings;
    WindowOpenFlags open;
    ViewRequests requests;
    // Declared last so that it is destroyed first, while the context and the fields the popups
    // refer to still exist.
    WindowList windows;
};

TEST_F(PopupFixture, TheToastSitsWhereItsPhaseSaysAndFadesItsOutline) {
    const PopupPalette& pal = kPopupPalette;
    // Time left after the frame, and the frame length that leads there from a full toast.
    const struct {
        float after;
        float top;
        // At 3.73 s the slide is 0.27 / 0.6 = 0.45. The toast moves from -30 to its resting top of
        // 60, so its top is -30 + 90 x 0.45 = 10.5. The outline's full alpha is 150, and 150 x
        // 0.45 = 67.5 is cut to 67; 0.27 s before the end gives the same alpha.
        int outlineAlpha;
    } cases[] = {{3.73f, 10.5f, 67}, {2.0f, 60.0f, 150}, {0.27f, 60.0f, 67}};
    for (const auto& c : cases) {
        toastId = 3;
        toastLeft = 4.0f;
        // The countdown is taken off before the toast is drawn, so one long frame from 4.0 lands
        // on the wanted time and draws that very phase.
        frame(ImVec2(-1, -1), false, 4.0f - c.after);
        EXPECT_NEAR(toastLeft, c.after, 1e-5f);
        ImGuiWindow* w = headless::activeWindow("##achievement_popup");
        ASSERT_NE(w, nullptr);
        EXPECT_FLOAT_EQ(w->Pos.x, (1920.0f - 320.0f) / 2.0f);
        EXPECT_NEAR(w->Pos.y, c.top, 1.0f) << c.after;
        EXPECT_FLOAT_EQ(w->Size.x, 320.0f);
        EXPECT_FLOAT_EQ(w->Size.y, 90.0f);
        const ImU32 outline = ui::withAlpha(pal.toastOutline, static_cast<float>(c.outlineAlpha));
        EXPECT_GT(headless::verticesWithColour(w->DrawList, outline), 0) << c.after;
    }
}

TEST_F(PopupFixture, IdsThatAreNoAchievementOnlyCountDown) {
    // The time runs down although no window appears, from 4.0 to 3.5 in a half second frame, so an
    // unusable id cannot leave a toast pending for good.
    for (std::uint8_t id : {std::uint8_t{255}, std::uint8_t{32}}) {
        toastId = id;
        toastLeft = 4.0f;
        frame(ImVec2(-1, -1), false, 0.5f);
        EXPECT_FLOAT_EQ(toastLeft, 3.5f);
        EXPECT_EQ(headless::activeWindow("##achievement_popup"), nullptr) << int(id);
    }
    // Id 0 is a real achievement, as the large toast test shows, so here only the missing time
    // keeps the window away.
    toastId = 0;
    toastLeft = 0.0f;  // nothing running: no countdown below zero either
    frame(ImVec2(-1, -1), false, 0.5f);
    EXPECT_FLOAT_EQ(toastLeft, 0.0f);
    EXPECT_EQ(headless::activeWindow("##achievement_popup"), nullptr);
}

TEST(ToastLarge, TheLargeToastIsWiderAndTaller) {
    headless::Context ctx(ImVec2(3840, 2160), true);
    std::uint8_t id = 0;
    // One second into the toast the slide is over, so the size and the horizontal centre are those
    // of the resting toast.
    float timeLeft = 3.0f;
    WindowList windows;
    windows.install(WindowId::AchievementToast,
                    std::make_unique<AchievementToast>(id, timeLeft, ctx.gui));
    WindowOpenFlags open;
    ViewRequests requests;
    ctx.newFrame();
    windows.drawAll(open, requests);
    ctx.endFrame();
    ImGuiWindow* w = headless::activeWindow("##achievement_popup");
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->Size.x, 560.0f);
    EXPECT_NEAR(w->Size.y, 157.5f, 0.5f) << "90 x 1.75, in whole pixels";
    EXPECT_FLOAT_EQ(w->Pos.x, (3840.0f - 560.0f) / 2.0f);
}

TEST_F(PopupFixture, TheRngNumberIsGreenBelowFiftyAndPurpleFromFifty) {
    const PopupPalette& pal = kPopupPalette;
    // 49 and 50 are the two sides of the colour change; 0 and 100 are the ends of the range that
    // the panel draws from.
    for (int value : {49, 50, 0, 100}) {
        rngValue = value;
        frame();
        ImGuiWindow* w = headless::activeWindow("##rng_panel");
        ASSERT_NE(w, nullptr);
        EXPECT_FLOAT_EQ(w->Size.x, 70.0f);
        EXPECT_FLOAT_EQ(w->Size.y, 50.0f);
        const bool low = value < 50;
        EXPECT_GT(headless::verticesWithColour(w->DrawList, low ? pal.rngLow : pal.rngHigh), 0)
            << value;
        EXPECT_EQ(headless::verticesWithColour(w->DrawList, low ? pal.rngHigh : pal.rngLow), 0)
            << value;
    }
}

TEST_F(PopupFixture, TheRngPanelDrawsAfterAnAnswerAndOnAClickAndRestsInHeadsUp) {
    // The same seed is used twice: first to note the next two numbers, then to let the panel draw
    // them itself. This holds only while the panel takes one std::rand() % 101 per new number and
    // nothing else in a frame calls std::rand().
    std::srand(7);
    const int first = std::rand() % 101;
    const int second = std::rand() % 101;
    std::srand(7);
    rngValid = false;  // an answer marked the number stale
    frame();
    EXPECT_TRUE(rngValid);
    EXPECT_EQ(rngValue, first);
    ImGuiWindow* w = headless::activeWindow("##rng_panel");
    ASSERT_NE(w, nullptr);
    // The panel is 70 x 50 and keeps 8 px from both edges: 1920 - 70 - 8 = 1842 and 1080 - 50 - 8
    // = 1022.
    EXPECT_FLOAT_EQ(w->Pos.x, 1920.0f - 78.0f) << "first use: the bottom right corner";
    EXPECT_FLOAT_EQ(w->Pos.y, 1080.0f - 58.0f);
    const ImVec2 inside(w->Pos.x + 35.0f, w->Pos.y + 25.0f);
    click(inside);
    EXPECT_EQ(rngValue, second) << "one new number per click";

    // Heads-up: nothing drawn, and a stale mark waits for the return to 6-Max.
    mode = GameMode::HeadsUp;
    rngValid = false;
    frame();
    EXPECT_FALSE(rngValid);
    EXPECT_EQ(rngValue, second);
    EXPECT_EQ(headless::activeWindow("##rng_panel"), nullptr);
    mode = GameMode::SixMax;
    frame();
    EXPECT_TRUE(rngValid);
}

TEST(RngPanelPlace, KeepsToTheNearerEdgesInAnotherWindowSizeAndStaysInside) {
    const struct {
        // The place the panel was left at, the size of the window it was left in, the size of the
        // window now, and the resulting top left corner.
        PanelPoint left, leftIn, window, expected;
    } cases[] = {
        // The first place of a 1920 x 1080 window, then maximized on a 4K screen, and back.
        {{1842, 1022}, {1920, 1080}, {3840, 2160}, {3762, 2102}},
        {{3762, 2102}, {3840, 2160}, {1920, 1080}, {1842, 1022}},
        {{100, 100}, {3840, 2160}, {1920, 1080}, {100, 100}},      // top left: stays
        {{3700, 1000}, {3840, 2160}, {1920, 1080}, {1780, 1000}},  // right edge, upper half
        {{400, 975}, {1920, 1080}, {1920, 1080}, {400, 975}},      // the same size
        {{2500, -40}, {1920, 1080}, {1920, 1080}, {1850, 0}},      // off the window: inside
        {{10.6f, 10.2f}, {1920, 1080}, {1920, 1080}, {10, 10}},    // whole pixels
        {{10, 10}, {1920, 1080}, {50, 30}, {0, 0}},                // smaller than the panel
    };
    // Each axis keeps its distance to the nearer edge, judged by the panel's middle. For (3700,
    // 1000) in 3840 x 2160 the right edge is nearer, 140 px from the panel's left side, so x
    // becomes 1920 - 140 = 1780. The middle at y 1025 is above 1080, so y stays 1000. The result
    // is then held inside the window, as with 1920 - 70 = 1850, and cut to whole pixels.
    for (const auto& c : cases) {
        const PanelPoint p = rngPanelPlace(c.left, c.leftIn, c.window);
        EXPECT_EQ(p, c.expected) << c.left.x << "," << c.left.y << " left in " << c.leftIn.x
                                 << " shown in " << c.window.x << ": " << p.x << "," << p.y;
    }
    EXPECT_EQ(rngPanelFirstPlace({1920, 1080}), (PanelPoint{1842, 1022}));
}

TEST(RngPanelPlace, TheSettingsLinesTakeOnlyFiniteValuesAndAWindowSize) {
    const struct {
        const char* line;
        // Whether the line is accepted, and which half of the memory it fills. A refused line must
        // leave both flags unset. A negative position is accepted, since placing the panel moves
        // it back inside anyway, but a window width of 0 is not.
        bool taken, left, leftIn;
    } cases[] = {
        {"Pos=3762,2102", true, true, false}, {"Window=3840,2160", true, false, true},
        {"Pos=-20,5", true, true, false},     {"Window=0,2160", false, false, false},
        {"Pos=nan,4", false, false, false},   {"Window=inf,9", false, false, false},
        {"Pos=12", false, false, false},      {"Size=70,50", false, false, false},
    };
    for (const auto& c : cases) {
        RngPanelMemory m;
        EXPECT_EQ(readRngPanelLine(c.line, m), c.taken) << c.line;
        EXPECT_EQ(m.hasLeft, c.left) << c.line;
        EXPECT_EQ(m.hasLeftIn, c.leftIn) << c.line;
    }
    RngPanelMemory m;
    ASSERT_TRUE(readRngPanelLine("Pos=3762,2102", m));
    // A position means nothing without the window size it belongs to, so the memory counts as
    // complete only after both lines.
    EXPECT_FALSE(m.complete());
    ASSERT_TRUE(readRngPanelLine("Window=3840,2160", m));
    ASSERT_TRUE(m.complete());
    EXPECT_EQ(m.left, (PanelPoint{3762, 2102}));
    EXPECT_EQ(m.leftIn, (PanelPoint{3840, 2160}));
}

TEST_F(PopupFixture, TheRngPanelKeepsItsSizeWhereTheStyleIsScaledUp) {
    // At content scale 2 the style's sizes are doubled, the smallest window size with them.
    ImGui::GetStyle().ScaleAllSizes(2.0f);
    ImGui::GetIO().DisplaySize = ImVec2(3840, 2160);
    frame();
    const ImGuiWindow* w = headless::activeWindow("##rng_panel");
    ASSERT_NE(w, nullptr);
    // Compared exactly, not nearly: a minimum size of 32 px, ImGui's default, doubles to 64 and
    // would stretch the 50 px height.
    EXPECT_EQ(w->Size.x, 70.0f);
    EXPECT_EQ(w->Size.y, 50.0f);
    EXPECT_EQ(w->Pos.y + w->Size.y, 2160.0f - 8.0f) << "whole, 8 px above the bottom edge";
}

TEST_F(PopupFixture, TheRngPanelFollowsAMaximizedWindowAndKeepsWhereItIsDragged) {
    // Gives (-1, -1) when the panel was not drawn, a place that no expectation here uses.
    auto panelAt = [] {
        const ImGuiWindow* w = headless::activeWindow("##rng_panel");
        return w != nullptr ? PanelPoint{w->Pos.x, w->Pos.y} : PanelPoint{-1, -1};
    };
    ImGuiIO& io = ImGui::GetIO();
    frame();
    EXPECT_EQ(panelAt(), (PanelPoint{1842, 1022})) << "first use, in the window as created";
    io.DisplaySize = ImVec2(3840, 2160);  // maximized on a large screen
    frame();
    EXPECT_EQ(panelAt(), (PanelPoint{3762, 2102})) << "still in the bottom right corner";

    // Dragged to the middle of the right edge.
    const ImVec2 grab(3762 + 35, 2102 + 25);
    frame(grab, false);
    frame(grab, true);
    // Four steps of 15 px left and 275 px up add up to (60, 1100), so the panel goes from (3762,
    // 2102) to (3702, 1002). The release comes at the last step's position and moves it no
    // further.
    for (int i = 1; i <= 4; ++i) frame(ImVec2(grab.x - 15.0f * i, grab.y - 275.0f * i), true);
    frame(ImVec2(grab.x - 60, grab.y - 1100), false);
    const PanelPoint dragged = panelAt();
    ASSERT_EQ(dragged, (PanelPoint{3702, 1002}));
    const std::string ini = ImGui::SaveIniSettingsToMemory();
    EXPECT_NE(ini.find("[RngPanel][Place]\nPos=3702,1002\nWindow=3840,2160\n"), std::string::npos)
        << ini;
    // A second entry written by ImGui for the same window could disagree with the panel's own
    // place on the next start.
    EXPECT_EQ(ini.find("[Window][##rng_panel]"), std::string::npos) << "one place only";
}

TEST_F(PopupFixture, TheNextRunFindsTheRngPanelWhereItWasLeftOnceTheWindowIsMaximizedAgain) {
    // Left at the middle of the right edge of a maximized 4K window; the next run opens its
    // window at 1920 x 1080 first.
    const char ini[] = "[RngPanel][Place]\nPos=3702,1002\nWindow=3840,2160\n\n";
    // The length leaves out the terminating zero of the array. The text is loaded before the first
    // frame, so the panel's first placement already uses it.
    ImGui::LoadIniSettingsFromMemory(ini, sizeof ini - 1);
    frame();
    const ImGuiWindow* w = headless::activeWindow("##rng_panel");
    ASSERT_NE(w, nullptr);
    // The right edge was 3840 - 3702 = 138 px away, so x is 1920 - 138 = 1782. Vertically the
    // panel was nearer the top, so y stays 1002, and its lower end at 1052 still fits into 1080.
    EXPECT_EQ((PanelPoint{w->Pos.x, w->Pos.y}), (PanelPoint{1782, 1002}))
        << "inside the small window, by its right edge";
    ImGui::GetIO().DisplaySize = ImVec2(3840, 2160);
    frame();
    // The fit to the small window must not replace the remembered place. Worked out from (1782,
    // 1002) in 1920 x 1080, the panel would count as nearer the bottom and land at y 2160 - 78 =
    // 2082 instead of 1002.
    EXPECT_EQ((PanelPoint{w->Pos.x, w->Pos.y}), (PanelPoint{3702, 1002})) << "where it was left";
}

TEST_F(PopupFixture, AnUntickedBoxHasAFrameThatStandsOutFromTheWindow) {
    // The theme's frame fill (26, 20, 37) on the notice's (31, 26, 46): the box itself all but
    // vanishes, so it is drawn with a frame line of its own role around it.
    ImGui::GetStyle().Colors[ImGuiCol_FrameBg] = ImVec4(26 / 255.0f, 20 / 255.0f, 37 / 255.0f, 1);
    notice = true;
    settings.showMultiTableNotice = true;  // unticked
    frame();
    frame();
    ImGuiWindow* w = headless::activeWindow("##multitable_warning");
    ASSERT_NE(w, nullptr);
    const auto fill = headless::colourClusters(*w->DrawList, IM_COL32(26, 20, 37, 255));
    const auto line = headless::colourClusters(*w->DrawList, ui::toU32(ui::kCheckBoxPalette.frame));
    ASSERT_EQ(fill.size(), 1u) << "the box";
    ASSERT_EQ(line.size(), 1u) << "its frame line";
    EXPECT_NEAR(line[0].GetCenter().x, fill[0].GetCenter().x, 1.0f);
    EXPECT_NEAR(line[0].GetCenter().y, fill[0].GetCenter().y, 1.0f);
    EXPECT_GE(line[0].GetWidth(), fill[0].GetWidth() - 1.0f) << "around the box";
    // The frame line differs from the window's background by far more than the box does.
    const ImU32 background = ui::toU32(kPopupPalette.noticeBackground);
    const ImU32 frameLine = ui::toU32(ui::kCheckBoxPalette.frame);
    // The largest difference over the three channels. The box's own fill is only 9 away from the
    // background, in blue (46 - 37), so the required 80 is clearly the frame line's doing.
    const int apart = std::max({std::abs(ui::channelR(frameLine) - ui::channelR(background)),
                                std::abs(ui::channelG(frameLine) - ui::channelG(background)),
                                std::abs(ui::channelB(frameLine) - ui::channelB(background))});
    EXPECT_GE(apart, 80);
}

TEST_F(PopupFixture, DontShowAgainSavesAtOnceAndStaysOpenUntilOk) {
    notice = true;
    frame();
    frame();  // fitted to its content from the second frame on
    ImGuiWindow* w = headless::activeWindow("##multitable_warning");
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->Pos.x + w->Size.x / 2.0f, 960.0f, 1.0f) << "centred";
    EXPECT_NEAR(w->Pos.y + w->Size.y / 2.0f, 540.0f, 1.0f);

    const ImU32 box = ui::toU32(kFrame);
    const auto boxes = headless::colourClusters(*w->DrawList, box);
    ASSERT_EQ(boxes.size(), 1u) << "the check box";
    // The click runs three frames and the requests are not cleared between them, so the single
    // pending entry checked below also shows that saving is asked for once and not in every frame.
    click(boxes[0].GetCenter());
    EXPECT_FALSE(settings.showMultiTableNotice);
    EXPECT_TRUE(requests.contains({RequestKind::SaveAll}));
    EXPECT_EQ(requests.pending().size(), 1u);
    EXPECT_TRUE(notice);
    // Emptied here so that the check after OK sees only what OK itself asked for.
    requests.clear();

    frame();
    const auto ok = headless::clustersIn("##multitable_warning", ui::toU32(kPopupPalette.okButton));
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_NEAR(ok[0].GetWidth(), 120.0f, 1.5f);
    click(ok[0].GetCenter());
    EXPECT_FALSE(notice);
    EXPECT_TRUE(requests.empty()) << "OK saves nothing";
    frame();
    EXPECT_EQ(headless::activeWindow("##multitable_warning"), nullptr);
}

TEST(NoticeFont, LargeLayoutThenContentScale) {
    EXPECT_EQ(noticeFontSlot(true, 1.0f), 7);
    EXPECT_EQ(noticeFontSlot(false, 2.0f), 9);
    EXPECT_EQ(noticeFontSlot(false, 1.5f), 9);
    EXPECT_EQ(noticeFontSlot(false, 1.25f), 8);
    EXPECT_EQ(noticeFontSlot(false, 1.2f), 6);
}

}  // namespace
}  // namespace rangedrill
