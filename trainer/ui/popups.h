#pragma once
// The three overlays drawn after every other trainer window, in this order: the RNG panel (6-Max
// only), the achievement toast and the multi-table notice. Each decides by itself whether it
// shows; none blocks the tables.

#include <imgui.h>

#include <cstdint>

#include "gui/gui_resources.h"
#include "gui/theme.h"
#include "persistence/settings_record.h"
#include "poker/scenarios.h"
#include "ui/popup_rules.h"
#include "ui/window_list.h"

struct ImGuiSettingsHandler;

namespace rangedrill {

// Colours of the popups; the tests read the same table.
struct PopupPalette {
    ImVec4 rngBackground = theme::rngBackground;
    ImU32 rngLabel = theme::rngLabel;
    ImU32 rngLow = theme::rngLow;                     // below 50
    ImU32 rngHigh = theme::rngHigh;                   // 50 and above
    ImVec4 toastBackground = theme::toastBackground;  // alpha times the toast's opacity
    ImVec4 toastBorder = theme::toastBorder;
    ImU32 toastOutline = theme::toastOutline;  // alpha times the opacity
    ImU32 medal = theme::medal;
    ImU32 medalCentre = theme::medalCentre;
    ImVec4 toastTitle = theme::toastTitle;
    ImVec4 toastName = theme::text;
    ImVec4 toastDescription = theme::secondaryText;
    ImVec4 noticeBackground = theme::noticeBackground;
    ImVec4 noticeBorder = theme::noticeBorder;
    ImVec4 noticeTitle = theme::noticeTitle;
    ImVec4 okButton = theme::noticeButton;
    ImVec4 okHovered = theme::noticeButtonHovered;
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
