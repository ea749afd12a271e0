/*
 * Draws one fixed, undecorated ImGui window over the given area from its arguments alone, so
 * nothing is kept between frames. The entry point picks a layout, describes the window and hands
 * over a drawing function that runs inside it. Every item is centred on half the width and offset
 * from half the height by the layout. Loading and failure share the two title lines and differ
 * below them; a failure's reason is escaped before it is measured and wrapped.
 */
#include "app/loading_screen.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "gui/font_set.h"
#include "gui/style_scope.h"
#include "gui/theme.h"
#include "ui/window_frame.h"

namespace rangedrill {
namespace {

// One line of text centred on x = w / 2 with its top at y, in the given slot and colour.
void centredText(const FontSet& fonts, int slot, const char* text, float w, float y,
                 const ImVec4& colour) {
    // The font is chosen before the text is measured, because CalcTextSize uses the current one. A
    // text 100 wide with w = 1920 starts at 960 - 50 = 910.
    FontScope font(fonts, slot);
    float width = ImGui::CalcTextSize(text).x;
    ImGui::SetCursorPos(ImVec2(w / 2 - width / 2, y));
    StyleColours textColour;
    textColour.push(ImGuiCol_Text, colour);
    ImGui::TextUnformatted(text);
    textColour.pop();
}

// The reason of a failure in a block centred on w / 2, at most w - 2 * margin wide and wrapped
// within it (a quoted row can be longer than the window is wide).
void centredReason(const FontSet& fonts, int slot, const std::string& text, float w, float y) {
    constexpr float margin = 40.0f;
    FontScope font(fonts, slot);
    // With w = 1920 the block is at most 1840 wide. The floor of 1 keeps the width positive when w
    // is 80 or less.
    const float width =
        std::min(ImGui::CalcTextSize(text.c_str()).x, std::max(w - 2 * margin, 1.0f));
    ImGui::SetCursorPos(ImVec2(w / 2 - width / 2, y));
    // The wrap position is a window-local x, not a width, so it is taken from the cursor just set:
    // the block's left edge plus its width.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    StyleColours textColour;
    textColour.push(ImGuiCol_Text, theme::secondaryText);
    ImGui::TextUnformatted(text.c_str());
    textColour.pop();
    ImGui::PopTextWrapPos();
}

// The titles and either the progress bar with its text or the failure lines with the reason.
void drawContent(const LoadingScreenLayout& l, const FontSet& fonts, float w, float h,
                 float progress, bool loadFailed, std::string_view failureReason) {
    centredText(fonts, l.titleSlot, loadingTitle, w, h / 2 + l.titleDy, theme::heading);
    centredText(fonts, l.subtitleSlot, loadingSubtitle, w, h / 2 + l.subtitleDy,
                theme::secondaryText);

    if (loadFailed) {
        centredText(fonts, l.subtitleSlot, loadingErrorLine, w, h / 2 + l.errorDy,
                    theme::loadingError);
        centredText(fonts, l.subtitleSlot, loadingHintLine, w, h / 2 + l.hintDy,
                    theme::secondaryText);
        if (!failureReason.empty()) {
            centredReason(fonts, l.progressTextSlot, visibleText(failureReason), w,
                          h / 2 + l.reasonDy);
        }
    } else {
        // The draw list works in screen coordinates, while SetCursorPos is window-local, so the
        // window's position is added here.
        ImDrawList* draw = ImGui::GetWindowDrawList();
        ImVec2 origin = ImGui::GetWindowPos();
        ImVec2 barMin(origin.x + w / 2 - l.barHalfWidth, origin.y + h / 2 + l.barDy);
        draw->AddRectFilled(barMin, ImVec2(barMin.x + l.barWidth, barMin.y + l.barHeight),
                            theme::loadingBarTrack, l.barRounding);
        // With the 300-wide bar, a progress of 0.25 fills 75 and the text below reads 25%.
        float filled = std::clamp(progress, 0.0f, 1.0f) * l.barWidth;
        if (filled > 0) {
            draw->AddRectFilled(barMin, ImVec2(barMin.x + filled, barMin.y + l.barHeight),
                                theme::selected, l.barRounding);
        }
        char text[64];
        std::snprintf(text, sizeof text, "Loading hand rankings... %.0f%%",
                      static_cast<double>(progress * 100.0f));
        centredText(fonts, l.progressTextSlot, text, w, h / 2 + l.progressTextDy,
                    theme::secondaryText);
    }
}

}  // namespace

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and below 0x20; UTF-8
        // text therefore passes through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    // Room for the backslash, the x, two hex digits and the terminator: byte 0x1B
                    // becomes \x1b.
                    char escaped[5];
                    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

void drawLoadingScreen(bool largeLayout, const FontSet& fonts, float w, float h, float progress,
                       bool loadFailed, std::string_view failureReason) {
    const LoadingScreenLayout& l = largeLayout ? loadingLayoutLarge : loadingLayoutNormal;
    WindowSpec spec("##loading");
    spec.flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse;
    spec.sizeRule = SizeRule::Always;
    spec.size = ImVec2(w, h);
    spec.placeRule = PlaceRule::Always;
    spec.position = ImVec2(0, 0);
    // The lambda holds references to this call's arguments, so it must run before the function
    // returns.
    drawWindow(spec, [&] { drawContent(l, fonts, w, h, progress, loadFailed, failureReason); });
}

}  // namespace rangedrill
