// The loading screen drawn in a headless GUI frame: where the bar, its fill and the texts land
// in both layouts, and which lines a failed load shows.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <string>

#include "app/loading_screen.h"
#include "gui/font_set.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

// One size serves both as ImGui's display size and as the size passed to the screen, so expected
// positions can be written relative to the centre at 960, 540.
constexpr float w = 1920, h = 1080;
constexpr ImU32 barBackground = IM_COL32(34, 10, 59, 255);
constexpr ImU32 barFill = IM_COL32(142, 44, 233, 255);
// Shapes are found by exact vertex colour, so these values must equal the float colours after
// rounding to bytes: 0.631 * 255 = 160.9 gives 161 and 0.286 * 255 = 72.9 gives 73.
constexpr ImU32 titleColour = IM_COL32(161, 73, 255, 255);  // (0.631, 0.286, 1.0)
constexpr ImU32 errorColour = IM_COL32(255, 77, 77, 255);   // (1.0, 0.3, 0.3)
constexpr ImU32 greyColour = IM_COL32(179, 179, 191, 255);  // (0.70, 0.70, 0.75)

// Starts inside out, so the first vertex sets both corners. Testing x alone is enough for empty(),
// because boxOf updates x and y together.
struct Box {
    float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
    bool empty() const { return x0 > x1; }
};

// Gives the first path if it exists and the second one otherwise; a lookup error counts as not
// existing.
std::string existing(const char* a, const char* b) {
    std::error_code ec;
    return std::filesystem::exists(a, ec) ? a : b;
}

class LoadingScreen : public ::testing::Test {
  protected:
    void SetUp() override { headless::createBareContext(ImVec2(w, h)); }
    void TearDown() override { ImGui::DestroyContext(); }

    // Draws one frame of the screen; keeps its text (through the GUI log) and its vertices.
    void draw(bool large, float progress, bool failed, std::string_view reason = {}) {
        // The fonts are loaded into the atlas on every call, which is why tests that draw twice
        // clear the atlas in between.
        fonts_.load(*ImGui::GetIO().Fonts,
                    existing("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                    existing("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
                    large);
        ImGui::NewFrame();
        // The log must start inside the frame and before the screen is drawn, and its text must be
        // copied before LogFinish, which empties the buffer.
        ImGui::LogToBuffer();
        drawLoadingScreen(large, fonts_, w, h, progress, failed, reason);
        text_ = ImGui::GetCurrentContext() != nullptr ? logText() : "";
        ImGui::LogFinish();
        // Render builds the draw data that boxOf reads. The data stays valid until the next
        // NewFrame, so boxes are taken before another draw.
        ImGui::Render();
    }

    static std::string logText();

    // Bounding box of every vertex drawn in colour c.
    static Box boxOf(ImU32 c) {
        // Collects over all draw lists, so text is measured by the quads of its glyphs, and
        // everything in one colour shares a single box. If nothing has the colour, the box stays
        // empty.
        Box box;
        ImDrawData* data = ImGui::GetDrawData();
        for (ImDrawList* list : data->CmdLists) {
            for (const ImDrawVert& v : list->VtxBuffer) {
                if (v.col != c) continue;
                box.x0 = std::min(box.x0, v.pos.x);
                box.y0 = std::min(box.y0, v.pos.y);
                box.x1 = std::max(box.x1, v.pos.x);
                box.y1 = std::max(box.y1, v.pos.y);
            }
        }
        return box;
    }

    FontSet fonts_;
    std::string text_;
};

std::string LoadingScreen::logText() {
    // The log buffer lives in the context; its text is what the screen wrote this frame.
    ImGuiContext& g = *ImGui::GetCurrentContext();
    return std::string(g.LogBuffer.c_str());
}

// Anti-aliased fills add a half-pixel fringe around a rectangle.
constexpr float fringe = 1.0f;

TEST_F(LoadingScreen, HalfProgressFillsHalfTheBarAndSays50Percent) {
    draw(false, 0.5f, false);
    Box back = boxOf(barBackground);
    Box fill = boxOf(barFill);
    ASSERT_FALSE(back.empty());
    ASSERT_FALSE(fill.empty());
    // The bar is 300 wide and starts 20 below the centre: x from 810 to 1110 and y from 560 to
    // 566. Half progress ends the fill at 960.
    EXPECT_NEAR(back.x0, w / 2 - 150, fringe);
    EXPECT_NEAR(back.x1, w / 2 + 150, fringe);
    EXPECT_NEAR(back.y0, h / 2 + 20, fringe);
    EXPECT_NEAR(back.y1, h / 2 + 26, fringe);
    EXPECT_NEAR(fill.x0, w / 2 - 150, fringe);
    EXPECT_NEAR(fill.x1, w / 2, fringe);
    EXPECT_NE(text_.find("RANGEDRILL"), std::string::npos) << text_;
    EXPECT_NE(text_.find("Brasswick"), std::string::npos) << text_;
    EXPECT_NE(text_.find("Loading hand rankings... 50%"), std::string::npos) << text_;
}

TEST_F(LoadingScreen, NoProgressDrawsOnlyTheBackground) {
    draw(false, 0.0f, false);
    EXPECT_FALSE(boxOf(barBackground).empty());
    EXPECT_TRUE(boxOf(barFill).empty());
    EXPECT_NE(text_.find("Loading hand rankings... 0%"), std::string::npos) << text_;
}

TEST_F(LoadingScreen, LargeLayoutDoublesEveryOffsetAndSize) {
    draw(true, 0.25f, false);
    Box back = boxOf(barBackground);
    Box fill = boxOf(barFill);
    // Twice the normal offsets give x from 660 to 1260 and y from 580 to 592. A quarter of the 600
    // width is 150, so the fill ends at 810.
    EXPECT_NEAR(back.x0, w / 2 - 300, fringe);
    EXPECT_NEAR(back.x1, w / 2 + 300, fringe);
    EXPECT_NEAR(back.y0, h / 2 + 40, fringe);
    EXPECT_NEAR(back.y1, h / 2 + 52, fringe);
    EXPECT_NEAR(fill.x1, w / 2 - 300 + 150, fringe);
    EXPECT_NE(text_.find("Loading hand rankings... 25%"), std::string::npos) << text_;
}

TEST_F(LoadingScreen, TitleIsCentredBelowItsAnchorInBothLayouts) {
    struct Case {
        bool large;
        float top;  // the text's top; the glyphs start a little below it
    };
    // The anchors are y = 480 in the normal layout and 420 in the large one. The room allowed
    // between anchor and glyphs doubles as well, from 15 to 30, because the font does.
    for (Case c : {Case{false, h / 2 - 60}, Case{true, h / 2 - 120}}) {
        draw(c.large, 0.5f, false);
        Box title = boxOf(titleColour);
        ASSERT_FALSE(title.empty());
        EXPECT_NEAR((title.x0 + title.x1) / 2, w / 2, 2.0f) << "large " << c.large;
        EXPECT_GE(title.y0, c.top) << "large " << c.large;
        EXPECT_LT(title.y0, c.top + (c.large ? 30 : 15)) << "large " << c.large;
        ImGui::GetIO().Fonts->Clear();
    }
}

TEST_F(LoadingScreen, FailedLoadShowsTheTwoLinesAndNoBar) {
    // Progress is passed as a half on purpose: the bar would be visible at that value, so its
    // absence comes from the failure flag.
    draw(false, 0.5f, true);
    EXPECT_TRUE(boxOf(barBackground).empty());
    EXPECT_TRUE(boxOf(barFill).empty());
    Box error = boxOf(errorColour);
    ASSERT_FALSE(error.empty());
    // The red line has to lie between y = 560 and 589, which keeps it in the place where the bar
    // would have been.
    EXPECT_GE(error.y0, h / 2 + 20);
    EXPECT_LT(error.y1, h / 2 + 45 + 4);
    EXPECT_NE(text_.find("Error: Failed to load handranks"), std::string::npos) << text_;
    EXPECT_NE(text_.find("Please ensure the data file exists in the data folder."),
              std::string::npos)
        << text_;
    EXPECT_EQ(text_.find("Loading hand rankings"), std::string::npos) << text_;
}

TEST(VisibleText, WritesOutControlCharactersOnly) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // The length of 3 keeps the zero byte inside the string, as a plain literal would end there. A
    // backslash already in the text stays single, so the result is meant for reading and cannot be
    // turned back unambiguously.
    const Case cases[] = {
        {"12.5\r", "12.5\\r"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"1\tAAKKQQ\t6\t0.1\n", "1\\tAAKKQQ\\t6\\t0.1\\n"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"/home/Zoë/C:\\data 100%", "/home/Zoë/C:\\data 100%"},  // text and UTF-8 unchanged
    };
    for (const Case& c : cases) EXPECT_EQ(visibleText(c.text), c.shown);
}

TEST_F(LoadingScreen, FailedLoadShowsTheReasonBelowTheLinesWithItsControlCharactersVisible) {
    constexpr char raw[] = "Parse error at line 3: 1\tAA\r\0z";
    // Taking the length from the array keeps the embedded zero byte and drops just the terminator,
    // so the z after it must still reach the screen.
    const std::string reason(raw, sizeof raw - 1);
    draw(false, 0.5f, true, reason);
    EXPECT_NE(text_.find("Parse error at line 3: 1\\tAA\\r\\x00z"), std::string::npos) << text_;
    EXPECT_NE(text_.find("Please ensure the data file exists in the data folder."),
              std::string::npos)
        << text_;
    Box grey = boxOf(greyColour);
    EXPECT_GE(grey.y1, h / 2 + 75);  // the reason's glyphs, below the hint line

    // A reason wider than the window wraps inside it.
    ImGui::GetIO().Fonts->Clear();
    // The 400 letters contain no space, so wrapping has to break inside the word. The text must
    // stay between x = 40 and 1880, and reaching below y = 655 shows that there is more than one
    // line.
    draw(false, 0.5f, true, "Failed to open file: /" + std::string(400, 'x'));
    grey = boxOf(greyColour);
    EXPECT_GE(grey.x0, 40 - fringe);
    EXPECT_LE(grey.x1, w - 40 + fringe);
    EXPECT_GT(grey.y1, h / 2 + 75 + 40) << "no second line";
}

}  // namespace
}  // namespace rangedrill
