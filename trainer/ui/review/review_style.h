#pragma once
// The review dashboard's sizes in the normal and the large layout, its panel colours and the
// small drawing helpers its panels share (badges, panel backgrounds, centred text).

#include <imgui.h>

#include "gui/font_set.h"
#include "gui/theme.h"
#include "ui/draw_colour.h"

namespace rangedrill::review {

// Sizes that the large layout scales by 1.5, as it does the list rows, the cards and the graph.
struct ReviewSizes {
    float rowHeight;  // a mistakes list row
    float stripe;     // its severity stripe
    float cardW, cardH, cardGap;
    float optionsWidth;    // the training options column
    float buttonHeight;    // mode and severity buttons
    float trainMinHeight;  // "TRAIN (%d)" at least
    float spotRow;         // a spot list row (plus 1 between rows)
    float badgeHeight, badgeMinWidth, badgeRadius;
    float zoneBarHeight, zoneBarInset;  // inset: panel width minus the bar width
    float boxHeight;                    // "Correct Action:" and "Practice Spot"
    float tableShare;                   // the preview table's share of the panel height
    int bodySlot;                       // the dashboard's text
    int titleSlot;                      // list title and a row's first line
    int detailSlot;                     // a row's second line
};

// The dashboard's four panels in a content area of `size`: the column width and the heights of
// the upper and the lower row. The upper row is 45 % of the height but never less than the
// training options column needs (its ten buttons, three labels and "TRAIN"); the lower row takes
// the rest, down to its own least height (a few mistakes rows, the preview table). `content` is
// the size the dashboard takes: larger than `size` when the window is smaller than the least
// dashboard, which then scrolls.
struct ReviewLayout {
    float columnWidth, topHeight, bottomHeight;
    float leastTop, leastBottom;
    ImVec2 content;
};
ReviewLayout reviewLayout(ImVec2 size, const ReviewSizes& z, float fontSize);

inline ReviewSizes reviewSizes(bool large) {
    if (large) {
        return {93.0f, 6.0f,  48.0f, 67.5f, 4.5f,  270.0f, 33.0f, 48.0f, 30.0f, 24.0f,
                24.0f, 12.0f, 36.0f, 24.0f, 39.0f, 0.78f,  16,    11,    16};
    }
    return {62.0f, 4.0f, 32.0f, 45.0f, 3.0f,  180.0f, 22.0f, 32.0f, 20.0f, 16.0f,
            16.0f, 8.0f, 24.0f, 16.0f, 26.0f, 0.60f,  14,    10,    14};
}

// A child region of the dashboard at the cursor, without padding, scrolling or a background of
// its own (the panels paint theirs); it ends with the scope. open() is false while it is not
// visible, and origin() is its top left corner on the screen.
class PanelChild {
  public:
    PanelChild(const char* id, ImVec2 size);
    ~PanelChild() { ImGui::EndChild(); }
    PanelChild(const PanelChild&) = delete;
    PanelChild& operator=(const PanelChild&) = delete;

    bool open() const { return open_; }
    ImVec2 origin() const { return origin_; }

  private:
    ImVec2 origin_;
    bool open_;
};

// A rounded filled rectangle with a 1-pixel border.
inline void panelRect(ImDrawList* dl, ImVec2 a, ImVec2 b, ImU32 fill, ImU32 border,
                      float rounding) {
    dl->AddRectFilled(a, b, fill, rounding);
    dl->AddRect(a, b, border, rounding, 0, 1.0f);
}

// A count badge: radius-8 rounded rectangle 16 high, at least 16 wide (text width + 10), its
// right edge 4 pixels inside `right`, vertically centred on `centreY`; the number in white.
void drawBadge(ImDrawList* dl, ImFont* font, float fontSize, float right, float centreY, int count,
               ImU32 colour, bool large);

// Text centred horizontally on x with its top at y.
void textCentredX(ImDrawList* dl, ImFont* font, float size, float x, float y, ImU32 colour,
                  const char* text);

}  // namespace rangedrill::review
