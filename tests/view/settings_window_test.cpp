// The settings window's content in headless frames with real key events: the capture scans the
// keyboard (two keys in one frame bind the lower code, a held key swaps, Escape cancels, a click
// is no key), "..." in the capture colours, the check boxes reaching every table in the same
// frame, and "Save Settings".
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "persistence/hand_history_store.h"
#include "persistence/user_data_store.h"
#include "support/table_records.h"
#include "ui/draw_colour.h"
#include "ui/header_bar.h"
#include "ui/settings_window.h"
#include "ui/view_requests.h"
#include "ui/window_list.h"
#include "unit/persistence/temp_folder.h"
#include "unit/training/training_fixture.h"
#include "view/colour_clusters.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

constexpr int C = 548, D = 549;
constexpr ImVec4 kFrame{0.1f, 0.9f, 0.2f, 1.0f};
constexpr ImVec4 kChosen{0.9f, 0.1f, 0.8f, 1.0f};

// The window in a window list over two tables, with the frame's requests applied after it as
// the frame loop applies them.
class SettingsFixture : public ::testing::Test, protected testing::TableRecords {
  protected:
    SettingsFixture() {
        rankTable = fixture::makeRankTable(fixture::uniformRows(100));
        tableCount = 2;
        store.setDataFolder(folder.path());  // Save Settings writes the user files there
        for (int i = 0; i < 2; ++i) {
            tables.push_back(std::make_unique<TableSlot>(i, *rankTable, stats, progress,
                                                         steadyNanoClock(), 90u + i));
        }
        windows.install(WindowId::Settings, std::make_unique<SettingsWindow>(settings, ctx.gui));
        open.setOpen(WindowId::Settings, true);
        // The theme shares its deep purple among frames, borders and separators; the tests find
        // the check boxes and the combo by a frame colour of their own.
        ImGui::GetStyle().Colors[ImGuiCol_FrameBg] = kFrame;
        ImGui::GetStyle().Colors[ImGuiCol_Header] = kChosen;  // the combo's current item
    }

    // One frame of the window with `keys` going down in it (released before the next frame).
    void frame(std::initializer_list<ImGuiKey> keys = {}, ImVec2 mouse = ImVec2(-1, -1),
               bool down = false) {
        ImGuiIO& io = ImGui::GetIO();
        for (ImGuiKey k : keys) io.AddKeyEvent(k, true);
        ctx.setMouse(mouse, down);
        ctx.newFrame();
        // Where the frame loop runs the hotkey dispatcher: before the windows.
        captureTakesKeys = window().capturesKeys();
        if (beforeWindows) beforeWindows();
        windows.drawAll(open, requests);
        ctx.endFrame();
        TableGridContext grid = gridContext();
        saves += static_cast<int>(std::count(requests.pending().begin(), requests.pending().end(),
                                             ViewRequest{RequestKind::SaveAll}));
        RequestTargets targets{.grid = grid, .windows = open, .store = store, .history = history};
        applyViewRequests(requests, targets);
        for (ImGuiKey k : keys) io.AddKeyEvent(k, false);
    }

    void click(ImVec2 p) {
        frame({}, p, false);
        frame({}, p, true);
        frame({}, p, false);
    }

    std::vector<ImRect> clusters(ImU32 col) { return headless::clustersIn("Settings", col); }

    SettingsWindow& window() {
        return *static_cast<SettingsWindow*>(windows.window(WindowId::Settings));
    }

    headless::Context ctx;
    int saves = 0;
    rangedrill::testing::TempFolder folder;
    UserDataStore store;
    HandHistoryStore history{store};
    WindowOpenFlags open;
    ViewRequests requests;
    WindowList windows;
    bool captureTakesKeys = false;        // the window's answer as the dispatcher asks it
    std::function<void()> beforeWindows;  // runs in each frame before the windows draw
};

TEST_F(SettingsFixture, TheCaptureReadsTheKeyboardAndTheTablesFollowInTheSameFrame) {
    window().setCaptureRow(0);  // Fold waits for a key
    frame();
    frame();  // the window fits itself to its content in its first, hidden frame
    const ImU32 waiting = ui::toU32(kSettingsPalette.capturing);
    ASSERT_EQ(clusters(waiting).size(), 1u) << "the waiting row's button";
    const ImGuiWindow* w = headless::activeWindow("Settings");
    EXPECT_NEAR(clusters(waiting)[0].Min.x, w->Pos.x + w->WindowPadding.x + 120.0f, 1.0f)
        << "120 px from the content's left edge";
    EXPECT_NEAR(clusters(waiting)[0].GetWidth(), 65.0f, 1.5f);  // less the fill's smoothing

    frame({ImGuiKey_G, ImGuiKey_D});
    EXPECT_EQ(settings.hotkey(HotkeyRow::Fold), D) << "the lower code of two";
    EXPECT_EQ(window().captureRow(), -1);
    for (const auto& t : tables) EXPECT_EQ(t->hotkeys().fold, D);
    frame();
    EXPECT_TRUE(clusters(waiting).empty()) << "the row shows its key again";

    window().setCaptureRow(0);
    frame({ImGuiKey_C});  // held by Call: the two rows swap
    EXPECT_EQ(settings.hotkey(HotkeyRow::Fold), C);
    EXPECT_EQ(settings.hotkey(HotkeyRow::Call), D);
    for (const auto& t : tables) EXPECT_EQ(t->hotkeys().call, D);

    window().setCaptureRow(1);
    frame({ImGuiKey_Escape});
    EXPECT_EQ(window().captureRow(), -1);
    EXPECT_EQ(settings.hotkey(HotkeyRow::Call), D);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(open.isOpen(WindowId::Settings));
}

TEST_F(SettingsFixture, AClickIsNoKeyAndAClickOnTheDotsCancels) {
    window().setCaptureRow(2);
    frame();
    click(ImVec2(30, 1000));  // outside the window
    EXPECT_EQ(window().captureRow(), 2) << "the mouse is not scanned";
    frame();
    const auto dots = clusters(ui::toU32(kSettingsPalette.capturing));
    ASSERT_EQ(dots.size(), 1u);
    click(dots[0].GetCenter());
    EXPECT_EQ(window().captureRow(), -1);
    EXPECT_EQ(settings.hotkeys, defaultHotkeys());
}

TEST_F(SettingsFixture, CheckBoxesReachEveryTableAtOnceAndSaveIsReported) {
    frame();
    frame();
    // Frames of the default style: the timer combo, then "Sort Cards", then "Manual Advance".
    const auto frames = clusters(ui::toU32(kFrame));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_GT(frames[0].GetWidth(), 200.0f) << "the combo spans the window";
    click(frames[1].GetCenter());
    EXPECT_FALSE(settings.sortCards);
    for (const auto& t : tables) EXPECT_FALSE(t->sortCards());
    click(frames[2].GetCenter());
    EXPECT_FALSE(settings.manualAdvance);
    for (const auto& t : tables) EXPECT_FALSE(t->manualAdvance());

    const auto save = clusters(ui::toU32(kSettingsPalette.save));
    ASSERT_EQ(save.size(), 1u);
    EXPECT_GT(save[0].GetWidth(), 200.0f) << "full width";
    click(save[0].GetCenter());
    EXPECT_EQ(saves, 1) << "Save Settings asks for the saves";
    EXPECT_FALSE(open.isOpen(WindowId::Settings)) << "and closes the window";
}

TEST_F(SettingsFixture, ATimerNoChoiceMatchesShowsOffAndStaysUntilAChoice) {
    settings.decisionTimer = 12.0f;  // from the file: no item of the combo
    frame();
    frame();
    const auto frames = clusters(ui::toU32(kFrame));
    ASSERT_EQ(frames.size(), 3u);
    click(frames[0].GetCenter());
    frame();
    // The open list marks "Off", its first item, as the current one.
    ImGuiWindow* list = headless::activeWindow("##Combo_");
    ASSERT_NE(list, nullptr);
    const auto chosen = headless::colourClusters(*list->DrawList, ui::toU32(kChosen));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_LT(chosen[0].Min.y - list->Pos.y, chosen[0].GetHeight()) << "the first item";

    click(ImVec2(1500, 900));  // closed without a choice
    frame();
    EXPECT_EQ(headless::activeWindow("##Combo_"), nullptr);
    EXPECT_FLOAT_EQ(settings.decisionTimer, 12.0f);
    for (const auto& t : tables) EXPECT_FLOAT_EQ(t->decisionTimer(), 0.0f) << "nothing pushed";

    click(frames[0].GetCenter());
    frame();
    const auto off = headless::clustersIn("##Combo_", ui::toU32(kChosen));
    ASSERT_EQ(off.size(), 1u);
    click(off[0].GetCenter());  // "Off" chosen: a choice like any other
    EXPECT_FLOAT_EQ(settings.decisionTimer, 0.0f);
    for (const auto& t : tables) EXPECT_FLOAT_EQ(t->decisionTimer(), 0.0f);
}

TEST_F(SettingsFixture, OnlyAWaitingRowOnScreenKeepsTheKeysFromTheTables) {
    frame();
    frame();
    EXPECT_FALSE(captureTakesKeys) << "no row waits";
    window().setCaptureRow(0);
    frame();
    frame();
    EXPECT_TRUE(captureTakesKeys) << "the waiting row reads this frame's keys";

    // Collapsed, the rows are not drawn and read nothing: the keys must reach the tables.
    beforeWindows = [] { ImGui::SetWindowCollapsed("Settings", true); };
    frame();
    beforeWindows = nullptr;
    frame({ImGuiKey_G});
    EXPECT_FALSE(captureTakesKeys);
    EXPECT_EQ(settings.hotkey(HotkeyRow::Fold), hotkeyDefaults[0].keyCode);
    EXPECT_EQ(window().captureRow(), 0) << "the row waits again once the window is expanded";

    beforeWindows = [] { ImGui::SetWindowCollapsed("Settings", false); };
    frame();
    beforeWindows = nullptr;
    frame();
    EXPECT_TRUE(captureTakesKeys);

    open.setOpen(WindowId::Settings, false);  // closed with the row still waiting
    frame();
    frame();
    EXPECT_FALSE(captureTakesKeys);
    EXPECT_EQ(window().captureRow(), 0);
}

TEST(SettingsPlace, FirstOpenedBelowTheHeaderInBothLayouts) {
    for (const bool large : {false, true}) {
        headless::Context ctx(large ? ImVec2(3840, 2160) : ImVec2(1920, 1080), large);
        SettingsRecord settings;
        WindowList windows;
        windows.install(WindowId::Settings, std::make_unique<SettingsWindow>(settings, ctx.gui));
        WindowOpenFlags open;
        open.setOpen(WindowId::Settings, true);
        ViewRequests requests;
        for (int i = 0; i < 2; ++i) {
            ctx.newFrame();
            windows.drawAll(open, requests);
            ctx.endFrame();
        }
        const ImGuiWindow* w = headless::activeWindow("Settings");
        ASSERT_NE(w, nullptr);
        EXPECT_GE(w->Pos.y, headerSizes(large).barHeight) << "large " << large;
        EXPECT_LE(w->Pos.y, headerSizes(large).barHeight + 20.0f) << "large " << large;
    }
}

TEST(SettingsSizes, NormalAndLarge) {
    const SettingsWindowSizes n = settingsWindowSizes(false);
    const SettingsWindowSizes l = settingsWindowSizes(true);
    EXPECT_FLOAT_EQ(n.width, 280.0f);
    EXPECT_FLOAT_EQ(l.width, 490.0f);
    EXPECT_FLOAT_EQ(n.buttonX, 120.0f);
    EXPECT_FLOAT_EQ(l.buttonX, 210.0f);
    EXPECT_FLOAT_EQ(n.buttonWidth, 65.0f);
    EXPECT_FLOAT_EQ(l.buttonWidth, 130.0f);
    EXPECT_FLOAT_EQ(n.labelDrop, 3.0f);
    EXPECT_FLOAT_EQ(l.labelDrop, 6.0f);
    EXPECT_EQ(n.fontSlot, 6);
    EXPECT_EQ(l.fontSlot, 8);
}

}  // namespace
}  // namespace rangedrill
