// The font slots and their fallbacks when a face file is missing.

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "gui/font_set.h"

namespace rangedrill {
namespace {

// Returns a when that path exists and b otherwise, without checking b. The error_code overload
// keeps a failed lookup from throwing: it counts as not found, so b is used.
std::string existing(const char* a, const char* b) {
    std::error_code ec;
    return std::filesystem::exists(a, ec) ? a : b;
}

// Both paths are picked during static initialisation, before any test body runs, and serve as the
// faces that are present.
const std::string regularFile = existing("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const std::string boldFile = existing("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");

// Every test gets its own ImGui context and therefore an empty atlas, which is what lets the tests
// check exact font counts and positions.
class Fonts : public ::testing::Test {
  protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working folder
    }
    void TearDown() override { ImGui::DestroyContext(); }
    ImFontAtlas& atlas() { return *ImGui::GetIO().Fonts; }
};

TEST_F(Fonts, EverySlotIsItsFaceAtItsOwnSizeAndEachFaceIsParsedOnce) {
    FontSet fonts;
    fonts.load(atlas(), regularFile, boldFile, false);
    ASSERT_EQ(atlas().Fonts.Size, 2) << "one atlas font per face";
    ASSERT_EQ(atlas().Sources.Size, 2) << "each face file added once";
    // The bold face comes first in the atlas because slot 0 uses it, and ImGui takes the first
    // atlas font as its default when none is set.
    ImFont* bold = atlas().Fonts[0];
    ImFont* regular = atlas().Fonts[1];
    for (int slot = 0; slot < fontSlotCount; ++slot) {
        const FontSlotSpec& spec = fontSlotSpecs[static_cast<std::size_t>(slot)];
        EXPECT_EQ(fonts.font(slot), spec.face == FontFace::Bold ? bold : regular)
            << "slot " << slot;
        EXPECT_FLOAT_EQ(fonts.size(slot), spec.size) << "slot " << slot;
    }
    EXPECT_FLOAT_EQ(bold->LegacySize, 32.0f) << "slot 0 is the default font at its size";
    EXPECT_FLOAT_EQ(regular->LegacySize, 24.0f);
}

TEST_F(Fonts, EachSlotDrawsAtItsOwnSize) {
    FontSet fonts;
    fonts.load(atlas(), regularFile, boldFile, false);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(800, 600);
    // With this flag ImGui rasterises glyphs on demand, so one atlas font can be drawn at several
    // sizes. A display size and this flag are set before NewFrame, as no real backend supplies
    // them here.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasTextures;
    ImGui::NewFrame();
    EXPECT_EQ(ImGui::GetFont(), fonts.font(0));
    EXPECT_FLOAT_EQ(ImGui::GetFontSize(), 32.0f) << "the default is slot 0 at its size";
    float widths[3] = {};
    int i = 0;
    for (int slot : {1, 10, 14}) {  // Bold 60, Bold 24, Regular 20
        // The scope ends with each pass of the loop, so every slot is measured from the default
        // font and not on top of the previous slot.
        FontScope scope(fonts, slot);
        EXPECT_FLOAT_EQ(ImGui::GetFontSize(), fonts.size(slot)) << "slot " << slot;
        widths[i++] = ImGui::CalcTextSize("Raise 3-Bet").x;
    }
    // The same text at 60 and 24 should differ by about 60 / 24 = 2.5, so a factor of 2 leaves
    // room for rounding of the glyph widths.
    EXPECT_GT(widths[0], 2.0f * widths[1]) << "Bold 60 draws larger than Bold 24";
    EXPECT_GT(widths[1], widths[2]) << "Bold 24 draws larger than Regular 20";
    ImGui::EndFrame();
}

TEST_F(Fonts, LargeLayoutOnlyEnlargesSlotZero) {
    FontSet fonts;
    // The last argument selects the large layout: slot 0 goes from 32 to 36, while slots 1 and 6
    // are checked to keep 60 and 24.
    fonts.load(atlas(), regularFile, boldFile, true);
    EXPECT_FLOAT_EQ(fonts.size(0), 36.0f);
    EXPECT_FLOAT_EQ(fonts.size(1), 60.0f);
    EXPECT_FLOAT_EQ(fonts.size(6), 24.0f);
}

TEST_F(Fonts, MissingBoldFallsBackToRegular24OrLeavesTheSlotEmpty) {
    FontSet fonts;
    fonts.load(atlas(), regularFile, "/nonexistent/bold.ttf", false);
    // These slots share the regular font at 24 whatever size they had before; slot 0, for example,
    // drops from 32 to 24.
    for (int slot : {0, 2, 10, 12, 18, 21, 22, 23}) {
        EXPECT_EQ(fonts.font(slot), fonts.font(6)) << "slot " << slot;
        EXPECT_FLOAT_EQ(fonts.size(slot), 24.0f) << "slot " << slot;
    }
    for (int slot : {1, 3, 4, 5, 11, 19, 20}) {
        EXPECT_TRUE(fonts.empty(slot)) << "slot " << slot;
    }
    EXPECT_EQ(atlas().Fonts[0], fonts.font(6)) << "Regular 24 becomes the default font";
}

TEST_F(Fonts, BothFacesMissingLeaveTheBuiltInFont) {
    FontSet fonts;
    // An empty path and a path that does not exist are both treated as a missing face. Regular
    // slots such as 6 and 14 now fall back too.
    fonts.load(atlas(), "", "/nonexistent/bold.ttf", false);
    ASSERT_EQ(atlas().Fonts.Size, 1);
    for (int slot : {0, 2, 6, 10, 12, 13, 14, 18, 21, 22, 23}) {
        EXPECT_EQ(fonts.font(slot), atlas().Fonts[0]) << "slot " << slot;
    }
    for (int slot : {1, 3, 4, 5, 7, 8, 9, 11, 15, 16, 17, 19, 20}) {
        EXPECT_TRUE(fonts.empty(slot)) << "slot " << slot;
    }
}

TEST_F(Fonts, PushingAnEmptySlotGivesTheDefaultFont) {
    FontSet fonts;
    fonts.load(atlas(), regularFile, "", false);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(800, 600);
    io.BackendFlags |= ImGuiBackendFlags_RendererHasTextures;
    ImGui::NewFrame();
    // A push on an empty slot still adds an entry to ImGui's font stack, so it needs its matching
    // pop before the next scope.
    fonts.push(1);  // Bold 60, empty without the bold face
    EXPECT_EQ(ImGui::GetFont(), atlas().Fonts[0]);
    EXPECT_FLOAT_EQ(ImGui::GetFontSize(), 24.0f);
    FontSet::pop();
    {
        FontScope scope(fonts, 9);  // Regular 48
        EXPECT_EQ(ImGui::GetFont(), fonts.font(9));
        EXPECT_FLOAT_EQ(ImGui::GetFontSize(), 48.0f);
    }
    EXPECT_EQ(ImGui::GetFont(), atlas().Fonts[0]);
    ImGui::EndFrame();
}

}  // namespace
}  // namespace rangedrill
