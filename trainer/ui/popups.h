#pragma once
// The three overlays drawn after every other trainer window, in this order: the RNG panel (6-Max
// only), the achievement toast and the multi-table notice. Each decides by itself whether it
// shows; none blocks the tables.

#include <imgui.h>

#include <cstdint>

#include "gui/gui_resources.h"
#include "persistence/settings_record.h"
#include "poker/scenarios.h"
#include "ui/popup_rules.h"
#include "ui/window_list.h"

struct ImGuiSettingsHandler;

namespace rangedrill {

// Colours of the popups; the tests read the same table.
struct PopupPalette {
    ImVec4 rngBackground{0.055f, 0.045f, 0.075f, 0.94f};
    ImU32 rngLabel = IM_COL32(140, 140, 160, 255);
    ImU32 rngLow = IM_COL32(100, 200, 130, 255);         // below 50
    ImU32 rngHigh = IM_COL32(180, 120, 220, 255);        // 50 and above
    ImVec4 toastBackground{0.15f, 0.10f, 0.25f, 0.95f};  // alpha times the toast's opacity
    ImVec4 toastBorder{0.6f, 0.4f, 0.9f, 1.0f};
    ImU32 toastOutline = IM_COL32(255, 215, 0, 150);  // alpha times the opacity
    ImU32 medal = IM_COL32(255, 215, 0, 255);
    ImU32 medalCentre = IM_COL32(30, 20, 50, 255);
    ImVec4 toastTitle{1.0f, 0.85f, 0.2f, 1.0f};
    ImVec4 toastName{1.0f, 1.0f, 1.0f, 1.0f};
    ImVec4 toastDescription{0.7f, 0.7f, 0.75f, 1.0f};
    ImVec4 noticeBackground{0.12f, 0.10f, 0.18f, 0.98f};
    ImVec4 noticeBorder{0.5f, 0.4f, 0.7f, 1.0f};
    ImVec4 noticeTitle{0.9f, 0.8f, 0.4f, 1.0f};
    ImVec4 okButton{0.4f, 0.3f, 0.6f, 1.0f};
    ImVec4 okHovered{0.5f, 0.4f, 0.7f, 1.0f};
};
inline constexpr PopupPalette kPopupPalette{};

// Toast sizes: 320 x 90, or 560 x 157.5 in the large layout; the medal's size.
struct ToastSizes {
    float width, height, medal;
};
ToastSizes toastSizes(bool largeLayout);

// The RNG panel: a small movable window in 6-Max. Draws a new number when `valid` is off (every
// answer clears it) and on a click. Where the user leaves it is kept across runs in the GUI
// layer's settings file (its own section, with the window size it was left in), and in a window
// of another size it keeps to the nearer edges (rngPanelPlace).
class RngPanel : public TrainerWindow {
  public:
    // Registers the panel's section of the settings file with the current GUI context, which
    // must not have read its file yet (it reads it in its first frame).
    RngPanel(const GameMode& gameMode, int& value, bool& valid, const GuiResources& gui);
    ~RngPanel() override;
    RngPanel(const RngPanel&) = delete;
    RngPanel& operator=(const RngPanel&) = delete;

    bool shows() override;
    WindowSpec spec() const override;
    void drawContent(ViewRequests& requests) override;

  private:
    static void* readOpen(ImGuiContext*, ImGuiSettingsHandler* handler, const char* name);
    static void readLine(ImGuiContext*, ImGuiSettingsHandler*, void* entry, const char* line);
    static void writeAll(ImGuiContext*, ImGuiSettingsHandler* handler, ImGuiTextBuffer* out);

    const GameMode& gameMode_;
    int& value_;  // 0..100
    bool& valid_;
    const GuiResources& gui_;
    ImGuiContext* context_ = nullptr;  // where the settings section is registered

    RngPanelMemory read_;    // what the settings file holds
    bool known_ = false;     // a place to keep: read from the file, or the first one
    PanelPoint left_;        // where the user left the panel (top-left corner)
    PanelPoint leftIn_;      // the size of the window it was left in
    PanelPoint shown_;       // where it stands in the current window
    PanelPoint shownIn_;     // the window size shown_ was worked out for
    bool placeNow_ = false;  // this frame puts the panel at shown_
};

// The achievement toast: counts its time down by the frame's delta time and draws while it
// runs (ids of 32 and more only count down).
class AchievementToast : public TrainerWindow {
  public:
    AchievementToast(const std::uint8_t& achievementId, float& timeLeft, const GuiResources& gui)
        : achievementId_(achievementId), timeLeft_(timeLeft), gui_(gui) {}

    bool shows() override;
    WindowSpec spec() const override;
    void drawContent(ViewRequests& requests) override;

  private:
    const std::uint8_t& achievementId_;
    float& timeLeft_;
    const GuiResources& gui_;
    ToastPhase phase_;  // of the current frame
};

// The multi-table notice while `visible`: "Don't show again" clears or sets the settings' notice
// flag and saves every user file at once; "OK" closes it.
class MultiTableNotice : public TrainerWindow {
  public:
    MultiTableNotice(bool& visible, SettingsRecord& settings, const GuiResources& gui)
        : visible_(visible), settings_(settings), gui_(gui) {}

    bool shows() override { return visible_; }
    WindowSpec spec() const override;
    void drawContent(ViewRequests& requests) override;

  private:
    bool& visible_;
    SettingsRecord& settings_;
    const GuiResources& gui_;
};

}  // namespace rangedrill
