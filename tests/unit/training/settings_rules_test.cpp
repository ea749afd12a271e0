// The rules of the settings window: hotkey labels, the timer choice, the in-place key capture of
// the hotkey rows, the repair of hotkeys read from a damaged file, and the copies on the tables.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "training/settings_rules.h"
#include "training_fixture.h"

namespace rangedrill {
namespace {

// Checks the rules behind the settings window against tables of cases: how a key code is labelled,
// which timer choice a number of seconds matches, how a pressed key is captured, how unusable keys
// are repaired and how the settings are copied to the tables. The capture tests carry a hotkey
// array and the number of the capturing row through whole frames, since the order in which the
// rows run decides the outcome. The repair tests compare the keys before and after, first on fixed
// cases and then on random ones.
constexpr int F = 551, C = 548, R = 563, X = 569, Space = 524, T = 565, L = 557;
// Letter codes run in alphabetical order from A at 546, so D is 546 + 3 = 549 and X is 546 + 23 =
// 569.
constexpr int D = 549, G = 552, A = 546, Tab = 512, Escape = 526;
constexpr int LeftCtrl = 527, MouseLeft = 656;

// The cases sit on the edges of the labelled ranges: digits run from 536 to 545 and letters from
// 546 to 571. The other codes tried, among them real keys such as Left Ctrl (527), give a question
// mark rather than an empty or null label.
TEST(HotkeyLabels, NamedDigitsLettersAndEverythingElse) {
    const struct {
        int code;
        const char* label;
    } cases[] = {
        {512, "Tab"}, {524, "Space"}, {536, "0"}, {545, "9"}, {546, "A"}, {551, "F"},
        {571, "Z"},   {526, "?"},     {525, "?"}, {580, "?"}, {527, "?"}, {511, "?"},
        {667, "?"},   {0, "?"},       {-1, "?"},  {999, "?"},
    };
    for (const auto& c : cases) EXPECT_STREQ(hotkeyLabel(c.code), c.label) << c.code;
}

// The half second is inclusive on both sides: 29.5 and 30.5 both match the 30 second choice, while
// 30.6 matches none. A value between two choices, such as 12, is not rounded to the nearer one but
// counts as off, item 0.
TEST(TimerChoice, TheFirstChoiceWithinHalfASecondElseOff) {
    const struct {
        float seconds;
        int item;
    } cases[] = {
        {0.0f, 0},  {30.0f, 1},  {20.0f, 2}, {15.0f, 3},  {10.0f, 4}, {12.0f, 0},
        {45.0f, 0}, {29.5f, 1},  {30.5f, 1}, {30.6f, 0},  {9.6f, 4},  {9.4f, 0},
        {0.4f, 0},  {120.0f, 0}, {-3.0f, 0}, {14.75f, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(timerChoiceIndex(c.seconds), c.item) << c.seconds;
}

// One frame of the settings window's six rows, as the window runs them: row by row, the click
// (if any) on `clickedRow`, the keys pressed in this frame.
void rowsFrame(SettingsRecord& settings, int& captureRow, int clickedRow,
               std::vector<int> pressed) {
    // All rows share one captureRow, so a row sees what the rows above it did in the same frame.
    // With row 4 capturing and a click on row 1, row 1 takes the capture over before row 4 has
    // run.
    for (int row = 0; row < static_cast<int>(hotkeyCount); ++row) {
        hotkeyRowFrame(settings.hotkeys, captureRow, row, row == clickedRow, pressed);
    }
}

// A swap hands the capturing row's old key to the row that held the new one, which keeps the keys
// distinct: Fold (F) taking C leaves Call with F. In the last case row 1 is still capturing when
// it runs, so it binds G; the click on row 3 then starts a capture that must not use the same G.
TEST(HotkeyCapture, KeysBindSwapCancelAndMove) {
    const std::array<std::int32_t, hotkeyCount> defaults{F, C, R, X, Space, T, L};
    const struct {
        const char* what;
        int captureRow;  // capturing when the frame begins
        int clickedRow;  // -1: no click
        std::vector<int> pressed;
        std::array<std::int32_t, hotkeyCount> keys;  // afterwards
        int captureAfter;
    } cases[] = {
        {"a free key binds", 0, -1, {G}, {G, C, R, X, Space, T, L}, -1},
        {"a key held by another row swaps", 0, -1, {C}, {C, F, R, X, Space, T, L}, -1},
        {"the Stats row swaps as well", 5, -1, {R}, {F, C, T, X, Space, R, L}, -1},
        {"the Lookup row binds", 6, -1, {G}, {F, C, R, X, Space, T, G}, -1},
        {"the Lookup row swaps with Fold", 6, -1, {F}, {L, C, R, X, Space, T, F}, -1},
        {"the row's own key changes nothing", 0, -1, {F}, defaults, -1},
        {"Escape cancels", 0, -1, {Escape}, defaults, -1},
        {"Escape wins over a lower key", 2, -1, {Tab, Escape}, defaults, -1},
        {"two keys: the lower code binds", 1, -1, {D, G}, {F, D, R, X, Space, T, L}, -1},
        {"modifiers can be taken", 3, -1, {LeftCtrl}, {F, C, R, LeftCtrl, Space, T, L}, -1},
        {"nothing pressed: still waiting", 4, -1, {}, defaults, 4},
        {"the mouse is no key", 4, -1, {MouseLeft}, defaults, 4},
        {"a click on ... cancels", 2, 2, {}, defaults, -1},
        {"a click on a later row moves the capture", 1, 4, {}, defaults, 4},
        {"a click on an earlier row moves the capture", 4, 1, {}, defaults, 1},
        {"no capture: keys do nothing", -1, -1, {G}, defaults, -1},
        {"a new capture waits for the next frame's keys", -1, 3, {G}, defaults, 3},
        {"the moved capture waits as well", 1, 3, {G}, {F, G, R, X, Space, T, L}, 3},
    };
    for (const auto& c : cases) {
        // A fresh record gives each case the default keys, so a swap in one case cannot leak into
        // the next.
        SettingsRecord settings;
        int captureRow = c.captureRow;
        rowsFrame(settings, captureRow, c.clickedRow, c.pressed);
        EXPECT_EQ(settings.hotkeys, c.keys) << c.what;
        EXPECT_EQ(captureRow, c.captureAfter) << c.what;
    }
}

// Runs the capture over three frames: the click, a frame without keys, and the frame whose key
// ends it. C belongs to Call, so Fold and Call trade keys.
TEST(HotkeyCapture, ACaptureStartedByAClickTakesTheNextFramesKey) {
    SettingsRecord settings;
    int captureRow = -1;
    rowsFrame(settings, captureRow, 0, {});
    EXPECT_EQ(captureRow, 0);
    rowsFrame(settings, captureRow, -1, {});
    EXPECT_EQ(captureRow, 0);  // keeps waiting
    rowsFrame(settings, captureRow, -1, {C});
    EXPECT_EQ(settings.hotkey(HotkeyRow::Fold), C);
    EXPECT_EQ(settings.hotkey(HotkeyRow::Call), F);
    EXPECT_EQ(captureRow, -1);
    // Row 7 is one past the last row. Even a click on it must neither start a capture nor report a
    // change.
    EXPECT_FALSE(hotkeyRowFrame(settings.hotkeys, captureRow, 7, true, std::vector<int>{G}));
    EXPECT_EQ(captureRow, -1);  // no such row
}

// The first row to hold a usable key keeps it; a later repeat or an unusable code gets the row's
// default, or the first free letter if the default is taken. With C on both Fold and Call, Fold
// keeps C, and Call, whose default is that same C, falls to A.
TEST(HotkeyRepair, DamagedKeyLinesBecomeSixUsableKeys) {
    using Keys = std::array<std::int32_t, hotkeyCount>;
    const struct {
        const char* what;
        Keys read;
        Keys repaired;
    } cases[] = {
        {"six equal keys", {F, F, F, F, F, F, L}, {F, C, R, X, Space, T, L}},
        {"codes outside the named keys", {100, C, 900, X, 511, 667, L}, {F, C, R, X, Space, T, L}},
        {"Escape bound", {Escape, C, R, X, Space, T, L}, {F, C, R, X, Space, T, L}},
        {"a mouse button", {F, C, R, X, MouseLeft, T, L}, {F, C, R, X, Space, T, L}},
        {"a default held elsewhere falls to a free letter",
         {C, C, R, X, Space, T, L},
         {C, A, R, X, Space, T, L}},
        {"custom keys stay", {G, D, A, Tab, LeftCtrl, 580, L}, {G, D, A, Tab, LeftCtrl, 580, L}},
        {"a repeat of a custom key", {G, D, G, Tab, D, 580, L}, {G, D, R, Tab, Space, 580, L}},
        // A file of a build before the Lookup key, whose Fold row the user had moved to L: the
        // user's key stays, the Lookup row takes a free letter.
        {"the Lookup default held by an older file's row",
         {L, C, R, X, Space, T, L},
         {L, C, R, X, Space, T, A}},
    };
    for (const auto& c : cases) {
        Keys keys = c.read;
        // The return value tells whether a key changed, so it must be false for the case whose
        // custom keys are all usable.
        EXPECT_EQ(repairHotkeys(keys), c.read != c.repaired) << c.what;
        EXPECT_EQ(keys, c.repaired) << c.what;
    }
}

TEST(HotkeyRepair, TheNoticeNamesTheRowsThatChanged) {
    std::array<std::int32_t, hotkeyCount> read = defaultHotkeys();
    read[1] = -1;  // Call: a code out of range
    read[4] = F;   // Next: Fold's key again
    std::array<std::int32_t, hotkeyCount> keys = read;
    ASSERT_TRUE(repairHotkeys(keys));
    // The notice is built by comparing the two arrays row by row, so it needs the keys as read;
    // repairing the only copy would leave nothing to report. Equal arrays give an empty text.
    EXPECT_EQ(hotkeyRepairNotice(read, keys),
              "rangedrill: settings.dat held hotkeys that cannot be used (a code no key has, "
              "Escape, a mouse button or a key bound twice); Call is now C, Next is now Space");
    EXPECT_EQ(hotkeyRepairNotice(keys, keys), "");
}

// A fixed seed makes a failing round repeatable. The codes reach past both ends of the key range,
// and about one in six is forced to F so that repeats are frequent.
TEST(HotkeyRepair, TheResultIsAlwaysSixDistinctCapturableKeys) {
    std::mt19937 rng(14);
    std::uniform_int_distribution<int> code(-5, 1005);
    std::uniform_int_distribution<int> pick(0, 5);
    for (int round = 0; round < 2000; ++round) {
        std::array<std::int32_t, hotkeyCount> keys{};
        for (auto& k : keys) k = pick(rng) == 0 ? F : code(rng);
        const auto before = keys;
        repairHotkeys(keys);
        for (std::size_t i = 0; i < hotkeyCount; ++i) {
            EXPECT_TRUE(isCapturableKey(keys[i])) << round << " row " << i;
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(keys[i], keys[j]) << round;
            // A row that was usable and unique among the rows before it keeps its key.
            bool usable = isCapturableKey(before[i]);
            // Looks at the keys as read, not as repaired: of two rows with the same code, only the
            // first has a claim to it. A default given to a broken row must therefore also avoid
            // keys held by rows further down.
            for (std::size_t j = 0; j < i; ++j) usable = usable && before[j] != before[i];
            if (usable) {
                EXPECT_EQ(keys[i], before[i]) << round << " row " << i;
            }
        }
    }
}

TEST(SettingsToTables, PlaySettingsAndActionKeysReachEveryTable) {
    // These are declared before the table list so that they outlive the slots built from them;
    // locals are destroyed in reverse order.
    auto rankTable = fixture::makeRankTable(fixture::uniformRows(100));
    StatsRecord stats;
    ProgressRecord progress;
    TableList tables;
    for (int i = 0; i < 3; ++i) {
        tables.push_back(std::make_unique<TableSlot>(i, *rankTable, stats, progress,
                                                     steadyNanoClock(), 30u + i));
    }
    tables.push_back(nullptr);  // a slot being rebuilt is skipped
    SettingsRecord settings;
    settings.decisionTimer = 15.0f;
    settings.sortCards = false;
    settings.manualAdvance = false;
    settings.hotkeys = {G, D, A, Tab, LeftCtrl, X};
    pushPlaySettings(settings, tables);
    pushActionHotkeys(settings, tables);
    for (int i = 0; i < 3; ++i) {
        const TableSlot& slot = *tables[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(slot.decisionTimer(), 15.0f);
        EXPECT_FALSE(slot.sortCards());
        EXPECT_FALSE(slot.manualAdvance());
        // A table takes the first five keys only. X, in the sixth place, is not an action key and
        // must not show up here.
        EXPECT_EQ(slot.hotkeys(), (TableHotkeys{G, D, A, Tab, LeftCtrl}));
    }
}

}  // namespace
}  // namespace rangedrill
