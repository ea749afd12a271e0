/*
 * Puts up three overlay windows that follow one pattern: shows() decides whether to draw, spec()
 * gives window flags, place and style, and drawContent() fills the window. For the RNG panel and
 * the toast, shows() also works out the placement or phase that the other two read, so it has to
 * run first, once per frame. The number, the countdown and the notice's visibility belong to the
 * owner and are changed here through references. The RNG panel also keeps its place in a section
 * of ImGui's settings file.
 */
#include "ui/popups.h"

#include <imgui_internal.h>  // the RNG panel's section of the settings file

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gui/style_scope.h"
#include "progress/achievements.h"
#include "ui/check_box.h"
#include "ui/draw_colour.h"
#include "ui/popup_rules.h"
#include "ui/view_fonts.h"
#include "ui/view_requests.h"

namespace rangedrill {
namespace {

constexpr int kRngLabelSlot = 14;    // Regular 20
constexpr int kRngNumberSlot = 2;    // Bold 28
constexpr int kToastTitleSlot = 10;  // Bold 24
constexpr int kToastNameSlot = 2;    // Bold 28
constexpr int kToastTextSlot = 14;   // Regular 20
constexpr float kToastPadding = 16.0f;
// The RNG panel's section of the settings file: "[RngPanel][Place]".
constexpr const char* kRngSettingsType = "RngPanel";
constexpr const char* kRngSettingsEntry = "Place";

ImVec4 faded(ImVec4 c, float alpha) {
    c.w *= alpha;
    return c;
}

// Centres the next item of width w in the available width.
void centreNext(float w) {
    // An item wider than the room gives a negative indent and stays where the cursor is.
    const float indent = (ImGui::GetContentRegionAvail().x - w) / 2.0f;
    if (indent > 0.0f) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + indent);
}

void centredText(const char* text) {
    centreNext(ImGui::CalcTextSize(text).x);
    ImGui::TextUnformatted(text);
}

}  // namespace

ToastSizes toastSizes(bool large) {
    if (large) return {560.0f, 90.0f * 1.75f, 64.0f};
    return {320.0f, 90.0f, 54.0f};
}

RngPanel::RngPanel(const GameMode& gameMode, int& value, bool& valid, const GuiResources& gui)
    : gameMode_(gameMode), value_(value), valid_(valid), gui_(gui) {
    context_ = ImGui::GetCurrentContext();
    if (context_ == nullptr) return;
    ImGuiSettingsHandler handler;
    handler.TypeName = kRngSettingsType;
    handler.TypeHash = ImHashStr(kRngSettingsType);
    handler.ReadOpenFn = readOpen;
    handler.ReadLineFn = readLine;
    handler.WriteAllFn = writeAll;
    // ImGui copies the handler, so the local may go, but the copy keeps this pointer: the panel
    // has to stay at its address until the destructor removes the handler.
    handler.UserData = this;
    ImGui::RemoveSettingsHandler(kRngSettingsType);  // a panel made before this one
    ImGui::AddSettingsHandler(&handler);
}

// Lookup and removal work on the current context, so they run only when that is the one registered
// with. The UserData test spares the handler of a newer panel that has replaced this one's.
RngPanel::~RngPanel() {
    if (context_ == nullptr || ImGui::GetCurrentContext() != context_) return;
    const ImGuiSettingsHandler* handler = ImGui::FindSettingsHandler(kRngSettingsType);
    if (handler != nullptr && handler->UserData == this)
        ImGui::RemoveSettingsHandler(kRngSettingsType);
}

// A null return makes ImGui skip the lines of an entry with another name; otherwise the panel
// itself is the entry handed to readLine().
void* RngPanel::readOpen(ImGuiContext*, ImGuiSettingsHandler* handler, const char* name) {
    return std::strcmp(name, kRngSettingsEntry) == 0 ? handler->UserData : nullptr;
}

// Called once per line. read_ gathers the values across calls, and the place is taken over only
// when both lines have been read, in either order; a lone Pos line changes nothing yet.
void RngPanel::readLine(ImGuiContext*, ImGuiSettingsHandler*, void* entry, const char* line) {
    auto* panel = static_cast<RngPanel*>(entry);
    if (!readRngPanelLine(line, panel->read_) || !panel->read_.complete()) return;
    panel->left_ = panel->read_.left;
    panel->leftIn_ = panel->read_.leftIn;
    panel->known_ = true;
}

// Saves left_ and leftIn_, not the place worked out for the current window. Until a place is known
// the section is left out.
void RngPanel::writeAll(ImGuiContext*, ImGuiSettingsHandler* handler, ImGuiTextBuffer* out) {
    const auto* panel = static_cast<const RngPanel*>(handler->UserData);
    if (!panel->known_) return;
    out->appendf("[%s][%s]\nPos=%.0f,%.0f\nWindow=%.0f,%.0f\n\n", kRngSettingsType,
                 kRngSettingsEntry, static_cast<double>(panel->left_.x),
                 static_cast<double>(panel->left_.y), static_cast<double>(panel->leftIn_.x),
                 static_cast<double>(panel->leftIn_.y));
}

bool RngPanel::shows() {
    // In Heads-Up nothing happens: a stale number waits for the return to 6-Max.
    if (gameMode_ != GameMode::SixMax) return false;
    if (!valid_) {
        // The remainder by 101 gives 0 to 100; the number then stays until valid_ is cleared or
        // the panel is clicked.
        value_ = std::rand() % static_cast<int>(kRngRange);
        valid_ = true;
    }
    // Worked out again whenever the window has another size than last time (a minimized
    // window reports none and changes nothing).
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const PanelPoint window{display.x, display.y};
    // Placement is asked for in single frames only; left on, it would pull the panel back while
    // the user drags it.
    placeNow_ = false;
    if (window.x > 0.0f && window.y > 0.0f && !(window == shownIn_)) {
        // No place came from the settings file: in a 1280 x 720 window the panel starts at (1202,
        // 662).
        if (!known_) {
            left_ = rngPanelFirstPlace(window);
            leftIn_ = window;
            known_ = true;
        }
        // Worked out from left_, which a resize does not change, so rounding and clamping do not
        // add up over several resizes.
        shown_ = rngPanelPlace(left_, leftIn_, window);
        shownIn_ = window;
        placeNow_ = true;
    }
    return true;
}

WindowSpec RngPanel::spec() const {
    WindowSpec spec;
    // The panel's place is kept in its own section of the settings file, not the window's.
    spec.flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoSavedSettings;
    spec.sizeRule = SizeRule::Always;
    spec.size = ImVec2(kRngPanelSize.x, kRngPanelSize.y);
    spec.style.minSize = spec.size;  // 70 x 50 also where the style is scaled up
    // Between two placements the panel stays where it is, so the user can drag it.
    if (placeNow_) {
        spec.placeRule = PlaceRule::Always;
        spec.position = ImVec2(shown_.x, shown_.y);
    }
    spec.style.padding = ImVec2(8.0f, 6.0f);
    spec.style.rounding = 6.0f;
    spec.style.background = kPopupPalette.rngBackground;
    return spec;
}

void RngPanel::drawContent(ViewRequests&) {
    const PopupPalette& pal = kPopupPalette;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 wp = ImGui::GetWindowPos();
    // Dragged: the new place belongs to this window size.
    if (std::fabs(wp.x - shown_.x) > 0.5f || std::fabs(wp.y - shown_.y) > 0.5f) {
        // With shown_ moved along, the next frame sees no drag unless the panel moves again.
        shown_ = {wp.x, wp.y};
        left_ = shown_;
        leftIn_ = shownIn_;
        // The window has NoSavedSettings, so ImGui does not mark the file for saving when it
        // moves.
        ImGui::MarkIniSettingsDirty();
    }
    const float cx = wp.x + ImGui::GetWindowWidth() / 2.0f;
    const ui::SlotFont label = ui::slotFont(gui_.fonts, kRngLabelSlot);
    const ImVec2 ls = label.measure("RNG");
    dl->AddText(label.font, label.size, ImVec2(cx - ls.x / 2.0f, wp.y + 4.0f), pal.rngLabel, "RNG");
    char number[8];
    std::snprintf(number, sizeof number, "%d", value_ % 1000);
    const ui::SlotFont big = ui::slotFont(gui_.fonts, kRngNumberSlot);
    const ImVec2 ns = big.measure(number);
    dl->AddText(big.font, big.size, ImVec2(cx - ns.x / 2.0f, wp.y + 18.0f),
                rngIsLow(static_cast<std::uint32_t>(value_)) ? pal.rngLow : pal.rngHigh, number);

    if (ImGui::IsWindowHovered()) {
        // A new number even when the click starts a drag.
        if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
            // The old number is already in the draw list, so the new one appears with the next
            // frame. valid_ stays on, which keeps shows() from replacing it.
            value_ = std::rand() % static_cast<int>(kRngRange);
        }
        ImGui::SetTooltip("Auto-refreshes per hand\nClick to reroll, drag to move");
    }
}

// The countdown changes timeLeft_ itself, so a second call in one frame would shorten the toast.
// phase_ is meant for the two methods below only when this returns true.
bool AchievementToast::shows() {
    const bool shown = advanceToast(achievementId_, timeLeft_, ImGui::GetIO().DeltaTime, phase_);
    if (shown) gui_.redraw.animate();  // it slides, stays and fades on the clock
    return shown;
}

WindowSpec AchievementToast::spec() const {
    const ToastSizes z = toastSizes(gui_.largeLayout);
    const float alpha = phase_.alpha;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    WindowSpec spec;
    spec.flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    spec.sizeRule = SizeRule::Always;
    spec.size = ImVec2(z.width, z.height);
    spec.placeRule = PlaceRule::Always;
    // Centred across: x is 480 for a 320 px toast in a 1280 px window. At slide 0.5 a 90 px toast
    // has its top at 60 - 45 = 15 px.
    spec.position = ImVec2((display.x - z.width) / 2.0f, toastTop(phase_.slide, z.height));
    spec.style.rounding = 12.0f;
    spec.style.padding = ImVec2(16.0f, 12.0f);
    spec.style.background = faded(kPopupPalette.toastBackground, alpha);
    spec.style.border = faded(kPopupPalette.toastBorder, alpha);
    return spec;
}

void AchievementToast::drawContent(ViewRequests&) {
    const PopupPalette& pal = kPopupPalette;
    const ToastSizes z = toastSizes(gui_.largeLayout);
    const float alpha = phase_.alpha;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 wp = ImGui::GetWindowPos();
    const ImVec2 ws = ImGui::GetWindowSize();  // whole pixels: 157.5 shows as 157
    dl->AddRect(wp, ImVec2(wp.x + ws.x, wp.y + ws.y),
                ui::withAlpha(pal.toastOutline, static_cast<float>(toastByteAlpha(alpha, 150.0f))),
                12.0f, 0, 3.0f);
    const float f = z.medal;
    const ImVec2 medal(wp.x + kToastPadding + f / 2.0f, wp.y + (ws.y - f) / 2.0f + f / 2.0f);
    const auto medalAlpha = static_cast<float>(toastByteAlpha(alpha, 255.0f));
    dl->AddCircleFilled(medal, 0.45f * f, ui::withAlpha(pal.medal, medalAlpha));
    dl->AddCircleFilled(medal, 0.15f * f, ui::withAlpha(pal.medalCentre, medalAlpha));

    // Relies on shows() having returned true for this id, since ids that name no achievement are
    // turned away there.
    const AchievementDef& def = achievement(achievementId_);
    const float x = wp.x + kToastPadding + f + kToastPadding;
    const ui::SlotFont title = ui::slotFont(gui_.fonts, kToastTitleSlot);
    dl->AddText(title.font, title.size, ImVec2(x, wp.y + 12.0f),
                ui::toU32(faded(pal.toastTitle, alpha)), "Achievement Unlocked!");
    const ui::SlotFont name = ui::slotFont(gui_.fonts, kToastNameSlot);
    dl->AddText(name.font, name.size, ImVec2(x, wp.y + 36.0f),
                ui::toU32(faded(pal.toastName, alpha)), def.name);
    const ui::SlotFont text = ui::slotFont(gui_.fonts, kToastTextSlot);
    // From the text's left edge to the right padding: 320 - 16 - 86 = 218 px in the normal layout.
    const float wrap = wp.x + ws.x - kToastPadding - x;
    dl->AddText(text.font, text.size, ImVec2(x, wp.y + 62.0f),
                ui::toU32(faded(pal.toastDescription, alpha)), def.description, nullptr, wrap);
}

// Gives no size, since AlwaysAutoResize fits the window to its content. Font and font size have to
// come from the same slot.
WindowSpec MultiTableNotice::spec() const {
    const int slot = noticeFontSlot(gui_.largeLayout, gui_.contentScale);
    WindowSpec spec;
    spec.flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
                 ImGuiWindowFlags_NoNav;
    spec.placeRule = PlaceRule::Centre;
    spec.style.rounding = 12.0f;
    spec.style.padding = ImVec2(32.0f, 28.0f);
    spec.style.background = kPopupPalette.noticeBackground;
    spec.style.border = kPopupPalette.noticeBorder;
    spec.style.font = gui_.fonts.font(slot);
    spec.style.fontSize = gui_.fonts.size(slot);
    return spec;
}

void MultiTableNotice::drawContent(ViewRequests& requests) {
    const PopupPalette& pal = kPopupPalette;
    {
        const char* title = "Multi-Table Mode";
        centreNext(ImGui::CalcTextSize(title).x);
        ImGui::TextColored(pal.noticeTitle, "%s", title);
    }
    ImGui::Dummy(ImVec2(0.0f, 12.0f));
    centredText("Settings adjusted for multi-table play:");
    ImGui::Dummy(ImVec2(0.0f, 16.0f));

    static constexpr const char* kLines[] = {"Manual Advance: OFF", "Timer: 30 seconds",
                                             "Filters: Synced across all tables"};
    // The bullets share one indent taken from the widest line, so they stay aligned as a block;
    // centring each alone would leave them ragged. The extra 22 px make room for the bullet.
    float widest = 0.0f;
    for (const char* line : kLines) widest = std::max(widest, ImGui::CalcTextSize(line).x);
    const float blockIndent = (ImGui::GetContentRegionAvail().x - (widest + 22.0f)) / 2.0f;
    for (const char* line : kLines) {
        if (blockIndent > 0.0f) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + blockIndent);
        ImGui::BulletText("%s", line);
    }
    ImGui::Dummy(ImVec2(0.0f, 20.0f));

    const char* boxLabel = "Don't show again";
    centreNext(ImGui::CalcTextSize(boxLabel).x + 26.0f);
    // The box shows the opposite of the stored flag. Only a change writes it back and asks for a
    // save, and the notice stays open until OK is pressed.
    bool dontShow = !settings_.showMultiTableNotice;
    if (ui::checkBox(boxLabel, &dontShow)) {
        settings_.showMultiTableNotice = !dontShow;
        requests.saveAll();
    }
    ImGui::Dummy(ImVec2(0.0f, 20.0f));

    const float okWidth = gui_.largeLayout ? 150.0f : 120.0f;
    centreNext(okWidth);
    StyleColours colours(ImGuiCol_Button, pal.okButton);
    colours.push(ImGuiCol_ButtonHovered, pal.okHovered);
    // Clears the owner's flag, so shows() returns false from its next call until the owner sets it
    // again.
    if (ImGui::Button("OK", ImVec2(okWidth, 0.0f))) visible_ = false;
}

}  // namespace rangedrill
