// The one window frame and the window list in headless frames: size and placement rules, style
// overrides that stay with the window, the close button and outside clicks, and the list drawing
// its windows in order with their names and queuing their close requests.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/window_frame.h"
#include "ui/window_list.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

// Draws windows through drawWindow and WindowList in headless ImGui frames and reads the outcome
// from ImGui's own window records. A test fills a WindowSpec, runs one or more calls of frame() or
// click(), and checks position, size, style or whether the window asked to close. ImGui keeps a
// window's state under its name from frame to frame, so a test's frames build on one another and a
// fresh start needs a new name. Content and pop-up code runs inside the callback given to
// drawWindow, and it leaves what it saw in the fixture's fields.
class FrameFixture : public ::testing::Test {
  protected:
    // One frame with the mouse at `mouse`; true while the window stays open.
    bool frame(const WindowSpec& spec, ImVec2 mouse = ImVec2(-1, -1), bool down = false,
               float contentHeight = 120.0f) {
        // The mouse is set before the frame begins, because ImGui works out hovering and clicks in
        // NewFrame.
        ctx.setMouse(mouse, down);
        ctx.newFrame();
        const bool open = drawWindow(spec, [&] {
            // Read while the content draws, this shows whether the window's own padding is still
            // pushed at that point.
            paddingInContent = ImGui::GetStyle().WindowPadding;
            ImGui::Dummy(ImVec2(50.0f, contentHeight));
            if (popupAt) {
                // The pop-up is asked for in one frame only. After that BeginPopup alone keeps
                // drawing it while it is open, so a pop-up that has been closed is not opened
                // again.
                if (ImGui::GetFrameCount() == popupFrame) ImGui::OpenPopup("##choices");
                ImGui::SetNextWindowPos(*popupAt);
                if (ImGui::BeginPopup("##choices")) {
                    popupRect = ImGui::GetCurrentWindow()->Rect();
                    ImGui::Dummy(ImVec2(80.0f, 80.0f));
                    ImGui::EndPopup();
                }
            }
        });
        ctx.endFrame();
        return open;
    }

    // Press and release at p (with a hovering frame first); false once the window asked to close.
    bool click(const WindowSpec& spec, ImVec2 p) {
        bool open = frame(spec, p, false);
        // frame() stands on the left of && so that it runs even when the window has already asked
        // to close. The other way round, the press or the release would be skipped.
        open = frame(spec, p, true) && open;
        return frame(spec, p, false) && open;
    }

    // The result is null for a name that has not been drawn yet. ImGui keeps its window records
    // until the context goes, so a test may hold the pointer across frames.
    ImGuiWindow* window(const char* name) { return ImGui::FindWindowByName(name); }

    // The box covers 100 to 500 across and 100 to 400 down. The tests count on this: (300, 250) is
    // inside it and (1000, 800) is outside.
    static WindowSpec boxAt100() {
        WindowSpec spec("Box");
        spec.flags = ImGuiWindowFlags_NoSavedSettings;
        spec.sizeRule = SizeRule::Always;
        spec.size = ImVec2(400, 300);
        spec.placeRule = PlaceRule::Always;
        spec.position = ImVec2(100, 100);
        return spec;
    }

    headless::Context ctx;
    ImVec2 paddingInContent{};
    // While this is empty the content draws no pop-up.
    std::optional<ImVec2> popupAt;
    int popupFrame = -1;
    ImRect popupRect;  // where the pop-up was last drawn
};

TEST_F(FrameFixture, SizeAndPlacementRulesHoldOrYieldToTheUser) {
    struct Case {
        SizeRule size;
        PlaceRule place;
        ImVec2 firstPos, firstSize;  // after the first frame
        ImVec2 laterPos, laterSize;  // after the user moved it to (700, 500) and sized it 200 x 150
    };
    // The middle of a 1920 x 1080 display less half of the 400 x 300 window, which gives (760,
    // 390).
    const ImVec2 centred(960 - 200, 540 - 150);
    const Case cases[] = {
        {SizeRule::Always, PlaceRule::Always, {100, 100}, {400, 300}, {100, 100}, {400, 300}},
        {SizeRule::FirstUse, PlaceRule::FirstUse, {100, 100}, {400, 300}, {700, 500}, {200, 150}},
        {SizeRule::Always,
         PlaceRule::CentreOnAppearing,
         centred,
         {400, 300},
         {700, 500},
         {400, 300}},
        {SizeRule::Always, PlaceRule::Centre, centred, {400, 300}, centred, {400, 300}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each row gives a window ImGui has not seen, so the first-use rules start
        // afresh.
        const std::string name = "Rules " + std::to_string(n++);
        WindowSpec spec(name.c_str());
        spec.sizeRule = c.size;
        spec.size = ImVec2(400, 300);
        spec.placeRule = c.place;
        spec.position = ImVec2(100, 100);
        frame(spec);
        ImGuiWindow* w = window(spec.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Pos.x, c.firstPos.x) << name;
        EXPECT_EQ(w->Pos.y, c.firstPos.y) << name;
        EXPECT_EQ(w->Size.x, c.firstSize.x) << name;
        EXPECT_EQ(w->Size.y, c.firstSize.y) << name;
        // These calls stand in for the user's drag and resize. The frames after them show which
        // rules put their own values back and which leave the user's.
        ImGui::SetWindowPos(spec.name, ImVec2(700, 500));
        ImGui::SetWindowSize(spec.name, ImVec2(200, 150));
        frame(spec);
        frame(spec);
        EXPECT_EQ(w->Pos.x, c.laterPos.x) << name;
        EXPECT_EQ(w->Pos.y, c.laterPos.y) << name;
        EXPECT_EQ(w->Size.x, c.laterSize.x) << name;
        EXPECT_EQ(w->Size.y, c.laterSize.y) << name;
    }
}

TEST_F(FrameFixture, FixedWidthFitsTheHeightToTheContent) {
    WindowSpec spec("Fitted");
    spec.flags = ImGuiWindowFlags_NoTitleBar;
    spec.sizeRule = SizeRule::FixedWidth;
    spec.size = ImVec2(280, 0);
    spec.style.padding = ImVec2(10, 10);
    // ImGui fits a window to the content size measured in the frame before, so the height needs
    // more than one frame to settle.
    for (int i = 0; i < 3; ++i) frame(spec, ImVec2(-1, -1), false, 200.0f);
    ImGuiWindow* w = window("Fitted");
    EXPECT_EQ(w->Size.x, 280.0f);
    EXPECT_EQ(w->Size.y, 220.0f) << "200 of content and the padding above and below";
    for (int i = 0; i < 3; ++i) frame(spec, ImVec2(-1, -1), false, 90.0f);
    EXPECT_EQ(w->Size.x, 280.0f);
    // The same sum as before with less content: 90 and twice the padding of 10.
    EXPECT_EQ(w->Size.y, 110.0f) << "the height follows the content";
    // With 200 of content the window would want 220 again, so the limit of 150 is what decides.
    spec.size.y = 150.0f;
    for (int i = 0; i < 3; ++i) frame(spec, ImVec2(-1, -1), false, 200.0f);
    EXPECT_EQ(w->Size.y, 150.0f) << "a height above 0 is the most it grows to";
}

TEST_F(FrameFixture, WindowsKeptInsideShrinkToTheRoomAndComeBackInAfterAResize) {
    struct Case {
        const char* name;
        SizeRule size;
        PlaceRule place;
        ImVec2 wanted;   // the window's own size
        float content;   // its content's height
        ImVec2 movedTo;  // where the user left it in the large window (x < 0: not moved)
    };
    // The moved positions suit the large display but not the small one. Analytics ends at 1880 x
    // 1060 there and must come back to at most (400, 80) in 1280 x 720. Free does not fit even the
    // large display, since its 200 of content from 900 down already reaches 1100.
    const Case cases[] = {
        {"Review", SizeRule::Always, PlaceRule::CentreOnAppearing, {1280, 920}, 1000, {-1, -1}},
        {"Analytics", SizeRule::FirstUse, PlaceRule::FirstUse, {880, 640}, 500, {1000, 420}},
        {"History", SizeRule::Always, PlaceRule::CentreOnAppearing, {400, 500}, 300, {1500, 560}},
        {"Settings", SizeRule::FixedWidth, PlaceRule::FirstUse, {490, 0}, 900, {1400, 100}},
        {"Free", SizeRule::Free, PlaceRule::Free, {0, 0}, 200, {1700, 900}},
    };
    auto draw = [&](const Case& c, bool inside) {
        WindowSpec spec(c.name);
        spec.flags = ImGuiWindowFlags_NoSavedSettings;
        spec.sizeRule = c.size;
        spec.size = c.wanted;
        spec.placeRule = c.place;
        spec.position = ImVec2(60, 60);
        spec.keepInside = inside;
        drawWindow(spec, [&] { ImGui::Dummy(ImVec2(100.0f, c.content)); });
    };
    auto frames = [&](ImVec2 display, bool inside, int n) {
        // ImGui reads the display size when a frame begins, so it is set before newFrame.
        ImGui::GetIO().DisplaySize = display;
        for (int i = 0; i < n; ++i) {
            ctx.newFrame();
            for (const Case& c : cases) draw(c, inside);
            ctx.endFrame();
        }
    };
    frames(ImVec2(1920, 1080), true, 3);
    for (const Case& c : cases) {
        // Review has a negative x and stays where its centring rule put it.
        if (c.movedTo.x >= 0) ImGui::SetWindowPos(c.name, c.movedTo);
    }
    frames(ImVec2(1920, 1080), true, 2);
    for (const Case& c : cases) {
        ImGuiWindow* w = window(c.name);
        EXPECT_LE(w->Pos.x + w->Size.x, 1920.0f) << c.name << " in the large window";
        EXPECT_LE(w->Pos.y + w->Size.y, 1080.0f) << c.name << " in the large window";
    }
    EXPECT_EQ(window("Review")->Size.y, 920.0f) << "room enough: the window's own size";

    // The trainer's window shrinks to 1280 x 720: every window is whole inside it, the larger
    // ones shrunk to it, and what no longer fits scrolls.
    frames(ImVec2(1280, 720), true, 3);
    for (const Case& c : cases) {
        ImGuiWindow* w = window(c.name);
        EXPECT_GE(w->Pos.x, 0.0f) << c.name;
        EXPECT_GE(w->Pos.y, 0.0f) << c.name;
        EXPECT_LE(w->Pos.x + w->Size.x, 1280.0f) << c.name;
        EXPECT_LE(w->Pos.y + w->Size.y, 720.0f) << c.name;
    }
    // Review wants 1280 x 920. Its width just fits, its height is cut to 720, and its 1000 of
    // content is then more than it can show.
    EXPECT_EQ(window("Review")->Size.x, 1280.0f);
    EXPECT_EQ(window("Review")->Size.y, 720.0f);
    EXPECT_TRUE(window("Review")->ScrollbarY) << "its content scrolls";
    EXPECT_EQ(window("Settings")->Size.x, 490.0f);
    // The content is 900 high, so the fitted height has to stop at the room there is, between 700
    // and 720.
    EXPECT_GE(window("Settings")->Size.y, 700.0f) << "fitted to its content up to the room";
    EXPECT_TRUE(window("Settings")->ScrollbarY);
    EXPECT_EQ(window("History")->Size.y, 500.0f) << "a window that fits keeps its size";

    // A window that does not ask to be kept inside keeps only the GUI layer's own rule (a part
    // of it in view).
    frames(ImVec2(1920, 1080), false, 2);
    // The earlier frames had pulled this window inside, so it is moved out again before the
    // display shrinks.
    ImGui::SetWindowPos("Free", ImVec2(1700, 900));
    frames(ImVec2(1280, 720), false, 2);
    EXPECT_GT(window("Free")->Pos.x + window("Free")->Size.x, 1280.0f);
}

TEST_F(FrameFixture, StyleOverridesStayWithTheWindow) {
    WindowSpec spec = boxAt100();
    spec.style.padding = ImVec2(3, 4);
    spec.style.rounding = 12.0f;
    spec.style.borderSize = 0.0f;
    spec.style.background = ImVec4(0.2f, 0.4f, 0.6f, 1.0f);
    // Taken before the window is drawn, as the value the content should see in place of the 3 and
    // 4 set above.
    const ImVec2 themePadding = ImGui::GetStyle().WindowPadding;
    frame(spec);
    ImGuiWindow* w = window("Box");
    EXPECT_EQ(w->WindowPadding.x, 3.0f);
    EXPECT_EQ(w->WindowPadding.y, 4.0f);
    EXPECT_EQ(w->WindowRounding, 12.0f);
    EXPECT_EQ(w->WindowBorderSize, 0.0f);
    // The background's parts times 255 give the colour looked for: 0.2 is 51, 0.4 is 102 and 0.6
    // is 153.
    EXPECT_GT(headless::verticesWithColour(w->DrawList, IM_COL32(51, 102, 153, 255)), 0)
        << "the background in the window's own colour";
    EXPECT_EQ(paddingInContent.x, themePadding.x) << "the content draws with the theme";
    EXPECT_EQ(paddingInContent.y, themePadding.y);
    EXPECT_EQ(GImGui->StyleVarStack.Size, 0) << "nothing left pushed";
    EXPECT_EQ(GImGui->ColorStack.Size, 0);
}

TEST_F(FrameFixture, TheSpecsFontDrawsTheTitleAndTheContent) {
    WindowSpec spec = boxAt100();
    // The font is fetched with 14 while the spec asks for 20, so the two numbers cannot be
    // mistaken for each other in the checks.
    spec.style.font = ctx.fonts.font(14);
    spec.style.fontSize = 20.0f;
    float contentFont = 0.0f;
    ctx.newFrame();
    drawWindow(spec, [&] { contentFont = ImGui::GetFontSize(); });
    ctx.endFrame();
    EXPECT_EQ(contentFont, 20.0f);
    // ImGui sets the title bar's height from the font in force when the window begins, so the
    // spec's font has to be pushed before that and not just around the content.
    EXPECT_EQ(window("Box")->TitleBarHeight, 20.0f + 2.0f * ImGui::GetStyle().FramePadding.y);
    EXPECT_EQ(GImGui->FontStack.Size, 0) << "nothing left pushed";
}

TEST_F(FrameFixture, OutsideClicksCloseOnlyWindowsThatAskForIt) {
    WindowSpec spec = boxAt100();
    spec.closeOnOutsideClick = true;
    // The mouse rests at (-1, -1), outside the box. Without a press that must not close it.
    EXPECT_TRUE(frame(spec));
    EXPECT_TRUE(click(spec, ImVec2(300, 250))) << "a click inside";
    EXPECT_FALSE(click(spec, ImVec2(1000, 800))) << "a click outside";

    // A drag that starts inside and ends outside is no outside click.
    EXPECT_TRUE(frame(spec, ImVec2(300, 250), false));
    // The button goes down inside the box and comes up at (1000, 800). Where the press began
    // decides, so none of the four frames may ask to close.
    EXPECT_TRUE(frame(spec, ImVec2(300, 250), true));
    EXPECT_TRUE(frame(spec, ImVec2(1000, 800), true));
    EXPECT_TRUE(frame(spec, ImVec2(1000, 800), false));

    // A click in the window's own pop-up, far outside its rectangle, is inside.
    popupAt = ImVec2(1400, 600);
    // ImGui raises its frame count when a frame begins, so the next call of frame() sees the
    // present count plus one and opens the pop-up.
    popupFrame = ImGui::GetFrameCount() + 1;
    EXPECT_TRUE(frame(spec));
    EXPECT_TRUE(frame(spec));
    // Without an open pop-up under this point, the click below would be an ordinary outside click
    // and would test something else.
    ASSERT_TRUE(popupRect.Contains(ImVec2(1440, 640))) << "the pop-up is open";
    EXPECT_TRUE(click(spec, ImVec2(1440, 640))) << "a click in the window's pop-up";
    popupAt.reset();

    // Another window may ignore outside clicks altogether.
    WindowSpec plain = boxAt100();
    // Under its own name the window gets its own ImGui state and shares none with Box.
    plain.name = "Plain";
    EXPECT_TRUE(click(plain, ImVec2(1000, 800)));
}

TEST_F(FrameFixture, TheCloseButtonAsksToClose) {
    WindowSpec spec = boxAt100();
    spec.closeButton = true;
    frame(spec);
    const ImGuiStyle& style = ImGui::GetStyle();
    const float fontSize = ImGui::GetFontSize();
    // ImGui draws the cross at the right end of the title bar, inside the frame padding and one
    // font size wide. This is its centre, measured from the box's right edge at 500 and its top at
    // 100.
    const ImVec2 cross(100 + 400 - style.FramePadding.x - fontSize / 2,
                       100 + style.FramePadding.y + fontSize / 2);
    EXPECT_TRUE(click(spec, ImVec2(300, 250)));
    EXPECT_FALSE(click(spec, cross));
}

// A window of the list that records when it is drawn.
class LoggingWindow : public TrainerWindow {
  public:
    LoggingWindow(std::vector<std::string>& log, std::string tag, bool popupShows = true)
        : log_(log), tag_(std::move(tag)), shows_(popupShows) {}
    WindowSpec spec() const override {
        WindowSpec s("ignored: the list names it");
        s.flags = ImGuiWindowFlags_NoSavedSettings;
        s.sizeRule = SizeRule::Always;
        s.size = ImVec2(200, 100);
        s.placeRule = PlaceRule::Always;
        s.position = ImVec2(10, 10);
        s.closeOnOutsideClick = true;
        return s;
    }
    void drawContent(ViewRequests&) override {
        // The name of the ImGui window being drawn into is logged too, so the test sees which name
        // the list gave it.
        log_.push_back(tag_ + " in " + ImGui::GetCurrentWindow()->Name);
    }
    bool shows() override { return shows_; }

  private:
    // A reference, so the vector has to outlive the window. The test declares log before list,
    // which means the list and its windows are destroyed first.
    std::vector<std::string>& log_;
    std::string tag_;
    bool shows_;
};

TEST_F(FrameFixture, TheListDrawsOpenWindowsAndShowingPopupsInItsOrder) {
    std::vector<std::string> log;
    WindowList list;
    WindowOpenFlags open;
    ViewRequests requests;
    // The windows are installed in another order than the one expected below, so the drawing order
    // cannot come from the order of these calls.
    list.install(WindowId::MultiTableNotice, std::make_unique<LoggingWindow>(log, "notice"));
    list.install(WindowId::AchievementToast, std::make_unique<LoggingWindow>(log, "toast", false));
    list.install(WindowId::Settings, std::make_unique<LoggingWindow>(log, "settings"));
    list.install(WindowId::MistakeReview, std::make_unique<LoggingWindow>(log, "review"));
    auto listFrame = [&](ImVec2 mouse, bool down) {
        ctx.setMouse(mouse, down);
        ctx.newFrame();
        list.drawAll(open, requests);
        ctx.endFrame();
    };

    listFrame(ImVec2(-1, -1), false);
    // No flag is open yet. The notice is drawn because shows() returns true, the toast is left out
    // because it returns false, and for settings and review a true shows() does not replace the
    // open flag.
    EXPECT_EQ(log, (std::vector<std::string>{"notice in ##multitable_warning"}))
        << "closed windows and a popup that does not show are not drawn";
    // The log grows with each frame, so it is emptied to hold the next frame alone.
    log.clear();
    open.setOpen(WindowId::Settings, true);
    open.setOpen(WindowId::MistakeReview, true);
    open.setOpen(WindowId::HandHistory, true);  // open, but nothing is installed for it
    listFrame(ImVec2(-1, -1), false);
    EXPECT_EQ(log, (std::vector<std::string>{"review in Mistake Review", "settings in Settings",
                                             "notice in ##multitable_warning"}));

    // An outside click closes through the queue: each window asks for its own close.
    for (bool down : {false, true, false}) listFrame(ImVec2(1000, 800), down);
    EXPECT_TRUE(open.isOpen(WindowId::Settings)) << "the flags change only when applied";
    EXPECT_TRUE(requests.contains({RequestKind::CloseWindow, int(WindowId::Settings)}));
    EXPECT_TRUE(requests.contains({RequestKind::CloseWindow, int(WindowId::MistakeReview)}));
}

}  // namespace
}  // namespace rangedrill
