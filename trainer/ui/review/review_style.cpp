#include "ui/review/review_style.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "ui/review/review_views.h"

namespace rangedrill {
namespace review {

PanelChild::PanelChild(const char* id, ImVec2 size) : origin_(ImGui::GetCursorScreenPos()) {
    StyleVars noPadding;
    noPadding.push(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    // Flattened for the keyboard: the arrow keys move between the buttons of every panel, and
    // Enter presses the one under the navigation cursor.
    open_ = ImGui::BeginChild(id, size, ImGuiChildFlags_NavFlattened,
                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                  ImGuiWindowFlags_NoBackground);
    noPadding.pop();
}

void drawBadge(ImDrawList* dl, ImFont* font, float fontSize, float right, float centreY, int count,
               ImU32 colour, bool large) {
    const ReviewSizes z = reviewSizes(large);
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    const float textSize = std::min(fontSize, z.badgeHeight);
    const ImVec2 t = font->CalcTextSizeA(textSize, FLT_MAX, 0.0f, text);
    const float w = std::max(z.badgeMinWidth, t.x + 10.0f);
    const ImVec2 a(right - 4.0f - w, centreY - z.badgeHeight / 2.0f);
    const ImVec2 b(right - 4.0f, centreY + z.badgeHeight / 2.0f);
    dl->AddRectFilled(a, b, colour, z.badgeRadius);
    dl->AddText(font, textSize, ImVec2((a.x + b.x - t.x) / 2.0f, centreY - t.y / 2.0f),
                theme::white, text);
}

void textCentredX(ImDrawList* dl, ImFont* font, float size, float x, float y, ImU32 colour,
                  const char* text) {
    const ImVec2 t = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text);
    dl->AddText(font, size, ImVec2(x - t.x / 2.0f, y), colour, text);
}

ReviewLayout reviewLayout(ImVec2 size, const ReviewSizes& z, float fontSize) {
    ReviewLayout l{};
    // Training options: 4 modes, 2 drill kinds and "Review Due", 4 severities, "TRAIN",
    // 3 labels, the padding.
    l.leastTop =
        11.0f * (z.buttonHeight + 2.0f) + z.trainMinHeight + 3.0f * (fontSize + 2.0f) + 28.0f;
    // The lower row: the preview table with its plates, zone bar and boxes, and beside it the
    // list's title and five rows.
    l.leastBottom = 420.0f * (z.rowHeight / 62.0f);
    const float leastWidth = 1000.0f * (z.optionsWidth / 180.0f);
    l.content.x = std::max(size.x, leastWidth);
    l.content.y = std::max(size.y, l.leastTop + l.leastBottom + 24.0f);
    l.columnWidth = std::max(1.0f, (l.content.x - 24.0f) / 2.0f);
    const float h = std::max(1.0f, l.content.y - 24.0f);
    l.topHeight = std::max(0.45f * h, l.leastTop);
    l.bottomHeight = h - l.topHeight;
    return l;
}

}  // namespace review

void drawCenteredText(const char* text, ImU32 colour, ImFont* font, float size) {
    const float width = ImGui::GetContentRegionAvail().x;
    const ImVec2 t = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddText(font, size, ImVec2(at.x + (width - t.x) / 2.0f, at.y),
                                        colour, text);
    // Drawing on the draw list leaves the layout cursor where it was; this reserves the line so
    // that the next item lands below the text.
    ImGui::Dummy(ImVec2(width, t.y));
}

}  // namespace rangedrill
