// The views of failed saves in headless frames: the notice line sits along the bottom edge, left
// of the RNG panel's corner, takes no input and wraps inside its width; the close dialog is
// centred over everything and its two buttons answer.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include "persistence/save_status.h"
#include "ui/draw_colour.h"
#include "ui/save_views.h"
#include "view/colour_clusters.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

// Runs the save notice and the close dialog through whole ImGui frames, once per window size, and
// checks where they sit and what choice comes back. The fixture starts from a status with three
// failed files; its frame helper draws the views from that status, and its click helper builds a
// press and release out of such frames. The test measures the notice alone, swaps in an empty
// status and back, and only then opens the dialog, whose buttons it finds by fill colour.
SaveStatus fullDisk() {
    SaveStatus status;
    SaveReport report;
    report.failed = {{"history.dat", "the disk is full"},
                     {"freq_stats.dat", waitsForHistoryReason},
                     {"progress.dat", waitsForHistoryReason}};
    status.take(report);
    return status;
}

class SaveViews : public ::testing::TestWithParam<ImVec2> {
  protected:
    SaveViews() : ctx(GetParam()) {}

    CloseChoice frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false, bool dialog = true) {
        ctx.setMouse(mouse, down);
        ctx.newFrame();
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        drawSaveNotice(ctx.gui, status.noticeLine(), size.x, size.y);
        CloseChoice choice = CloseChoice::None;
        if (dialog) choice = drawCloseDialog(ctx.gui, status.closeDialog(12));
        ctx.endFrame();
        return choice;
    }

    // The first frame only moves the pointer there with the button up, so the press comes on an
    // item already hovered. A choice reported on either the press or the release is returned.
    CloseChoice click(ImVec2 p) {
        frame(p, false);
        CloseChoice pressed = frame(p, true);
        CloseChoice released = frame(p, false);
        return released != CloseChoice::None ? released : pressed;
    }

    headless::Context ctx;
    SaveStatus status = fullDisk();
};

TEST_P(SaveViews, TheNoticeKeepsToTheBottomEdgeAndTheDialogAnswers) {
    const ImVec2 display = GetParam();
    frame(ImVec2(-1, -1), false, false);
    frame(ImVec2(-1, -1), false, false);  // fitted to its content from the second frame on
    const ImGuiWindow* notice = headless::activeWindow("##save_notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_NEAR(notice->Pos.x, 0.0f, 0.5f);
    EXPECT_NEAR(notice->Pos.y + notice->Size.y, display.y, 0.5f) << "on the bottom edge";
    // At 1280 x 720 the right edge must stay under 1024 and the height under 72.
    EXPECT_LT(notice->Pos.x + notice->Size.x, display.x * 0.8f) << "clear of the RNG corner";
    EXPECT_LT(notice->Size.y, display.y * 0.1f) << "a line, not a panel";
    EXPECT_NE(notice->Flags & ImGuiWindowFlags_NoInputs, 0) << "it takes no click";

    // Nothing pending: no notice.
    SaveStatus none;
    // The failed status waits in none, so the second swap restores it for the dialog.
    std::swap(status, none);
    frame(ImVec2(-1, -1), false, false);
    EXPECT_EQ(headless::activeWindow("##save_notice"), nullptr);
    std::swap(status, none);

    frame();
    frame();
    const ImGuiWindow* dialog = headless::activeWindow("##close_dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NEAR(dialog->Pos.x + dialog->Size.x / 2.0f, display.x / 2.0f, 1.0f) << "centred";
    EXPECT_NEAR(dialog->Pos.y + dialog->Size.y / 2.0f, display.y / 2.0f, 1.0f);
    EXPECT_LE(dialog->Size.x, display.x);
    const auto retry =
        headless::clustersIn("##close_dialog", ui::toU32(kSaveViewPalette.retryButton));
    const auto quit =
        headless::clustersIn("##close_dialog", ui::toU32(kSaveViewPalette.quitButton));
    // These asserts stop the test before an empty list is indexed.
    ASSERT_EQ(retry.size(), 1u);
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_LT(retry[0].Max.x, quit[0].Min.x) << "Retry first, side by side";
    EXPECT_EQ(click(retry[0].GetCenter()), CloseChoice::Retry);
    // The default position takes the pointer off the buttons, and Quit is then located afresh in
    // the frame just drawn.
    frame();
    const auto quitAgain =
        headless::clustersIn("##close_dialog", ui::toU32(kSaveViewPalette.quitButton));
    ASSERT_EQ(quitAgain.size(), 1u);
    EXPECT_EQ(click(quitAgain[0].GetCenter()), CloseChoice::QuitWithoutSaving);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SaveViews,
                         ::testing::Values(ImVec2(1280, 720), ImVec2(1366, 768),
                                           ImVec2(1920, 1080)));

}  // namespace
}  // namespace rangedrill
