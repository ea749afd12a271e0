#pragma once
// The "Settings" window: the decision timer, "Sort Cards", "Manual Advance" and the six hotkeys
// with in-place key capture, and "Save Settings". Every change reaches the tables in the frame it
// is made; the rules are in training/settings_rules.

#include <imgui.h>

#include "gui/gui_resources.h"
#include "gui/theme.h"
#include "persistence/settings_record.h"
#include "ui/window_list.h"

namespace rangedrill {

// Sizes of the window in the normal or the large layout (k = 1.75).
struct SettingsWindowSizes {
    float width;        // 280 k, fixed; the height fits the content
    float labelDrop;    // the row label sits this much lower than its button
    float buttonX;      // hotkey buttons start here, from the content's left edge
    float buttonWidth;  // 65, large 130
    int fontSlot;       // Regular 24, large Regular 36
};
SettingsWindowSizes settingsWindowSizes(bool largeLayout);

// Colours of the window; the tests read the same table.
struct SettingsPalette {
    ImVec4 hotkeysHeading = theme::heading;
    ImVec4 capturing = theme::capturing;
    ImVec4 capturingHovered = theme::capturingHovered;
    ImVec4 save = theme::saveButton;
    ImVec4 saveHovered = theme::saveButtonHovered;
    ImVec4 savePressed = theme::saveButtonPressed;
};
inline constexpr SettingsPalette kSettingsPalette{};

// The texts of the timer combo, by timerChoiceIndex.
inline constexpr const char* kTimerItems[] = {"Off", "30s", "20s", "15s", "10s"};
static_assert(std::size(kTimerItems) == decisionTimerChoices.size());

// The window, opened and closed by the header's settings button. It edits the record in place;
// the tables get its values through the request queue in the same frame ("Save Settings" asks
// for every file to be saved, then closes the window).
class SettingsWindow : public TrainerWindow {
  public:
    SettingsWindow(SettingsRecord& settings, const GuiResources& gui)
        : settings_(settings), gui_(gui) {}

    WindowSpec spec() const override;
    void drawContent(ViewRequests& requests) override;

    // True while a hotkey row waits for a key and the rows were drawn in the previous frame, so
    // the capture reads this frame's keys (the hotkey dispatcher then leaves them alone). A
    // collapsed or closed window reads no keys, and the keys stay with the tables.
    bool capturesKeys() const;
    // The hotkey row waiting for a key press, -1 none; a row may be set waiting as its click
    // would.
    int captureRow() const { return captureRow_; }
    void setCaptureRow(int row) { captureRow_ = row; }

  private:
    SettingsRecord& settings_;
    const GuiResources& gui_;
    int captureRow_ = -1;
    int rowsDrawnFrame_ = -1;  // the GUI frame in which the content was last drawn
};

}  // namespace rangedrill
