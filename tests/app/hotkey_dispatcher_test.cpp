// The hotkey dispatcher in a headless GUI frame: the text-input guard, the Stats and developer
// keys, and where the action keys go.

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hotkey_dispatcher.h"
#include "poker/cards.h"
#include "poker/hand_rank_table.h"
#include "progress/achievements.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

std::unique_ptr<HandRankTable> smallRankTable() {
    const std::vector<std::string> notations{"[KQ][JT][98]", "[AKQ]JT9", "[QJ][T9]87", "[A9][K8]Q7",
                                             "[T9][87][65]"};
    std::vector<HandClassEntry> entries;
    for (std::size_t i = 0; i < 50; ++i) {
        HandClassEntry entry;
        entry.index = static_cast<std::uint32_t>(i + 1);
        entry.notation = notations[i % notations.size()];
        entry.ranks = *parseRanks(entry.notation);
        entry.suitGroups = *parseSuitGroups(entry.notation);
        entry.combos = 1.0f;
        entry.percentile = 2.0f * static_cast<float>(i + 1);
        entries.push_back(std::move(entry));
    }
    auto table = std::make_unique<HandRankTable>();
    table->assign(std::move(entries));
    return table;
}

class Dispatcher : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::createBareContext(ImVec2(1920, 1080));
        rankTable_ = smallRankTable();
    }
    void TearDown() override {
        tables_.clear();
        ImGui::DestroyContext();
    }

    void addTables(int n) {
        for (int i = 0; i < n; ++i) {
            // The index continues from the current table count, so a second call appends instead
            // of restarting at 0. The clock is fixed at 0 and the seeds are 7, 8, 9 and so on,
            // which keeps the deals repeatable.
            auto index = static_cast<int>(tables_.size());
            tables_.push_back(std::make_unique<TableSlot>(
                index, *rankTable_, stats_, progress_, [] { return std::int64_t{0}; },
                static_cast<std::uint32_t>(7 + index)));
        }
    }

    // One frame in which `keys` go down (released again before the next frame), with the
    // dispatcher run; textInput simulates a focused text field, capture a hotkey row waiting
    // for a key in the settings window.
    void frame(std::initializer_list<ImGuiKey> keys, bool textInput = false, bool capture = false) {
        ImGuiIO& io = ImGui::GetIO();
        for (ImGuiKey k : keys) io.AddKeyEvent(k, true);
        ImGui::NewFrame();
        io.WantTextInput = textInput;
        HotkeyContext context = contextFor(capture);
        runHotkeyDispatcher(context);
        applyWindowRequests();
        ImGui::EndFrame();
        for (ImGuiKey k : keys) io.AddKeyEvent(k, false);
        ImGui::NewFrame();  // the release frame: nothing is pressed in it
        ImGui::EndFrame();
    }

    HotkeyContext contextFor(bool capture) {
        return HotkeyContext{.settings = settings_,
                             .windows = windows_,
                             .requests = requests_,
                             .toastAchievement = toast_,
                             .toastSeconds = toastSeconds_,
                             .streakPreview = preview_,
                             .tables = tables_,
                             .focusedTable = focused_,
                             .hotkeyCapture = capture};
    }

    // The window changes the keys asked for, as the frame loop applies them after the windows.
    void applyWindowRequests() {
        for (const ViewRequest& request : requests_.pending()) {
            applyWindowRequest(request, windows_);
        }
        requests_.clear();
        showAnalytics_ = windows_.isOpen(WindowId::Analytics);
        showLookup_ = windows_.isOpen(WindowId::HandLookup);
    }

    std::unique_ptr<HandRankTable> rankTable_;
    StatsRecord stats_;
    ProgressRecord progress_;
    SettingsRecord settings_;
    TableList tables_;
    WindowOpenFlags windows_;
    ViewRequests requests_;
    bool showAnalytics_ = false;
    bool showLookup_ = false;
    std::uint8_t toast_ = noAchievement;
    float toastSeconds_ = 0.0f;
    int preview_ = 0;
    int focused_ = -1;
};

TEST(StreakPreview, F10Steps) {
    struct Case {
        int from, to;
    };
    // The stops are 10, 15, 20, 25, 51 and then back to 0. Zero and negative values go to 10,
    // while 1 to 14 already go to 15. A value on a stop moves to the next one, so 15 gives 20, and
    // anything from 51 up returns to 0.
    for (Case c : {Case{0, 10}, Case{-3, 10}, Case{1, 15}, Case{10, 15}, Case{14, 15}, Case{15, 20},
                   Case{19, 20}, Case{20, 25}, Case{24, 25}, Case{25, 51}, Case{50, 51},
                   Case{51, 0}, Case{300, 0}}) {
        EXPECT_EQ(nextStreakPreview(c.from), c.to) << "from " << c.from;
    }
}

TEST_F(Dispatcher, StatsKeyTogglesAnalyticsAndDeveloperKeysDriveThePreview) {
    frame({ImGuiKey_T});
    EXPECT_TRUE(showAnalytics_);
    frame({ImGuiKey_T});
    EXPECT_FALSE(showAnalytics_);

    // The toast starts as noAchievement, so a value of 0 here means the first achievement was
    // chosen, with four seconds on its timer.
    frame({ImGuiKey_F9});
    EXPECT_EQ(toast_, 0);
    EXPECT_FLOAT_EQ(toastSeconds_, 4.0f);

    frame({ImGuiKey_F10});
    EXPECT_EQ(preview_, 10);
    frame({ImGuiKey_F12});
    EXPECT_EQ(preview_, 15);
    frame({ImGuiKey_F11});
    frame({ImGuiKey_F11});
    frame({ImGuiKey_F11});
    EXPECT_EQ(preview_, 0) << "F11 clamps at 0";
}

// The Lookup key opens and closes the hand lookup (typing into its field is a text field, which
// takes every key); the hand it shows comes from the focused table's feedback, else the first
// table's that shows one.
TEST_F(Dispatcher, LookupKeyTogglesTheLookupOverTheAnsweredHand) {
    addTables(3);
    frame({ImGuiKey_L});
    EXPECT_TRUE(showLookup_);
    frame({ImGuiKey_L}, true);
    EXPECT_TRUE(showLookup_) << "an L typed into the field";
    frame({ImGuiKey_L});
    EXPECT_FALSE(showLookup_);

    EXPECT_EQ(feedbackTableForLookup(tables_, -1), -1) << "no table shows its feedback";
    focused_ = 1;
    frame({ImGuiKey_R});
    EXPECT_EQ(feedbackTableForLookup(tables_, -1), 1);
    EXPECT_EQ(feedbackTableForLookup(tables_, 2), 1) << "the focused table waits: the first";
    focused_ = 2;
    frame({ImGuiKey_R});
    EXPECT_EQ(feedbackTableForLookup(tables_, 2), 2);
    EXPECT_EQ(feedbackTableForLookup(tables_, 7), 1);
}

TEST_F(Dispatcher, ATextFieldOrAHotkeyCaptureTakesEveryKey) {
    addTables(1);
    for (bool textInput : {true, false}) {
        // The two passes set one guard at a time: first a focused text field without a capture,
        // then a capture without a text field. Each guard must therefore block the keys by itself.
        frame({ImGuiKey_T, ImGuiKey_F10, ImGuiKey_R, ImGuiKey_C}, textInput, !textInput);
        EXPECT_FALSE(showAnalytics_) << textInput;
        EXPECT_EQ(preview_, 0) << textInput;
        EXPECT_TRUE(tables_[0]->isAwaiting()) << textInput;
    }
}

TEST_F(Dispatcher, ActionKeysGoToTheFocusedTable) {
    addTables(3);
    // focused_ is an index into tables_, so 2 is the third table; the fixture's default of -1
    // means no table has focus.
    focused_ = 2;
    frame({ImGuiKey_R});  // Raise/3B answers in every scenario type
    EXPECT_TRUE(tables_[0]->isAwaiting());
    EXPECT_TRUE(tables_[1]->isAwaiting());
    EXPECT_EQ(tables_[2]->state(), SlotState::Feedback);
}

TEST_F(Dispatcher, WithoutFocusTheFirstAwaitingTableAnswers) {
    addTables(3);
    frame({ImGuiKey_R});
    // The first press moved table 0 to feedback, so the same key now finds table 1 as the first
    // one still waiting. Two presses answer two tables and leave the third alone.
    frame({ImGuiKey_R});
    EXPECT_EQ(tables_[0]->state(), SlotState::Feedback);
    EXPECT_EQ(tables_[1]->state(), SlotState::Feedback);
    EXPECT_TRUE(tables_[2]->isAwaiting());
}

TEST_F(Dispatcher, NextWithNoTableWaitingDealsOnEveryTable) {
    addTables(2);
    // One press is needed per table, as a press answers a single table. The assertions below make
    // sure that nobody is waiting before Space is tried.
    frame({ImGuiKey_R});
    frame({ImGuiKey_R});
    ASSERT_FALSE(tables_[0]->isAwaiting());
    ASSERT_FALSE(tables_[1]->isAwaiting());
    frame({ImGuiKey_R});  // an action key with nobody waiting is ignored
    EXPECT_FALSE(tables_[0]->isAwaiting());
    frame({ImGuiKey_Space});
    EXPECT_TRUE(tables_[0]->isAwaiting());
    EXPECT_TRUE(tables_[1]->isAwaiting());
}

TEST_F(Dispatcher, RemappedKeysAreUsedAndDamagedCodesNeverFire) {
    addTables(1);
    // Hotkeys are stored as plain integers indexed by row, so a settings file can hold values that
    // are not ImGui keys at all. The dispatcher has to cope with both a too large and a negative
    // code.
    settings_.hotkeys[static_cast<std::size_t>(HotkeyRow::RaiseThreeBet)] = ImGuiKey_Q;
    settings_.hotkeys[static_cast<std::size_t>(HotkeyRow::Stats)] = 99999;  // from a bad file
    settings_.hotkeys[static_cast<std::size_t>(HotkeyRow::Fold)] = -5;
    // R was the key for Raise/3B and T the key for Stats before the change, so pressing both shows
    // that the old bindings are gone.
    frame({ImGuiKey_R, ImGuiKey_T});
    EXPECT_TRUE(tables_[0]->isAwaiting()) << "R is no longer the Raise/3B key";
    EXPECT_FALSE(showAnalytics_);
    frame({ImGuiKey_Q});
    EXPECT_EQ(tables_[0]->state(), SlotState::Feedback);
    EXPECT_FALSE(hotkeyPressed(99999, false));
    EXPECT_FALSE(hotkeyPressed(-1, false));
}

// A button that has the navigation cursor, as the Fold button has after a click and an arrow
// key: a hotkey press must not press it too, while a key the dispatcher leaves alone still does.
TEST_F(Dispatcher, NavigationNeverSeesAHotkey) {
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    struct Case {
        ImGuiKey key;
        bool pressesTheButton;
    };
    for (Case c : {Case{ImGuiKey_Space, false}, Case{ImGuiKey_Enter, true}}) {
        bool pressed = false;
        auto buttonFrame = [&](bool focus) {
            ImGui::NewFrame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::Begin("table");
            if (focus) ImGui::SetKeyboardFocusHere();
            pressed |= ImGui::Button("Fold");
            ImGui::End();
            HotkeyContext context = contextFor(false);
            runHotkeyDispatcher(context);
            applyWindowRequests();
            ImGui::EndFrame();
        };
        auto press = [&](ImGuiKey key) {
            ImGui::GetIO().AddKeyEvent(key, true);
            buttonFrame(false);
            ImGui::GetIO().AddKeyEvent(key, false);
            buttonFrame(false);
        };
        buttonFrame(true);
        press(ImGuiKey_DownArrow);  // shows the navigation cursor on the button
        ASSERT_TRUE(ImGui::GetCurrentContext()->NavCursorVisible);
        ASSERT_NE(ImGui::GetCurrentContext()->NavId, 0u);
        ASSERT_FALSE(pressed);
        press(c.key);
        EXPECT_EQ(pressed, c.pressesTheButton) << ImGui::GetKeyName(c.key);
    }
}

}  // namespace
}  // namespace rangedrill
