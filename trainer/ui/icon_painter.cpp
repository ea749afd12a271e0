/*
 * Draws each icon from shapes added to the caller's draw list. Positions, lengths and stroke
 * widths are fractions of the side s, so an icon scales with it; only the 2 px corner rounding is
 * fixed. y grows downward, and later shapes cover earlier ones, so the order of calls matters
 * where a second colour goes on top.
 */
#include "ui/icon_painter.h"

#include <cmath>
#include <initializer_list>

#include "gui/theme.h"

namespace rangedrill::IconPainter {

void DrawAnalyticsIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    const float bottom = p.y + s;
    const float offsets[] = {0.0f, 0.30f, 0.60f};
    const float heights[] = {0.40f, 0.65f, 0.90f};
    // The bars share the bottom edge and grow upwards. With s = 20 they start at 0, 6 and 12 px
    // and are 4.4 px wide, which leaves gaps of 1.6 px.
    for (int i = 0; i < 3; ++i) {
        const float x = p.x + offsets[i] * s;
        dl->AddRectFilled(ImVec2(x, bottom - heights[i] * s), ImVec2(x + 0.22f * s, bottom), col,
                          2.0f);
    }
}

void DrawFilterIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    const float top = p.y + 0.15f * s;
    dl->AddTriangleFilled(ImVec2(p.x + 0.1f * s, top), ImVec2(p.x + 0.9f * s, top),
                          ImVec2(p.x + s / 2.0f, top + 0.385f * s), col);
    // The stem starts at 0.35 s, above the funnel's tip at 0.385 s, so the two overlap and no thin
    // point shows between them.
    const float half = 0.144f * s / 2.0f;
    dl->AddRectFilled(ImVec2(p.x + s / 2.0f - half, top + 0.35f * s),
                      ImVec2(p.x + s / 2.0f + half, top + 0.7f * s), col);
}

void DrawSettingsIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    constexpr float pi = 3.14159f;
    const ImVec2 c(p.x + s / 2.0f, p.y + s / 2.0f);
    const float r = 0.45f * s;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 2.0f * pi / 8.0f;
        auto at = [&](float radius, float angle) {
            return ImVec2(c.x + std::cos(angle) * radius, c.y + std::sin(angle) * radius);
        };
        // The corners run clockwise on screen, the order ImGui's anti-aliased fill expects.
        dl->AddQuadFilled(at(0.75f * r, a - 0.15f), at(r, a - 0.15f), at(r, a + 0.15f),
                          at(0.75f * r, a + 0.15f), col);
    }
    dl->AddCircleFilled(c, 0.65f * r, col);
    // Not a real hole but a disc in the cutout colour, so it has to come after the body. It leaves
    // a ring from 0.22 s to 0.2925 s.
    dl->AddCircleFilled(c, 0.22f * s, theme::iconCutout);
}

void DrawHistoryIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    const ImVec2 c(p.x + s / 2.0f, p.y + s / 2.0f);
    const float r = 0.4f * s;
    const float th = 0.08f * s;
    dl->AddCircle(c, r, col, 0, th);
    dl->AddLine(c, ImVec2(c.x + 0.35f * r, c.y - 0.35f * r), col, th);
    dl->AddLine(c, ImVec2(c.x, c.y - 0.55f * r), col, th);
    const float ax = c.x + 0.7f * r;
    const float ay = c.y - 0.3f * r;
    dl->AddTriangleFilled(ImVec2(ax, ay - 0.12f * s), ImVec2(ax + 0.1f * s, ay + 0.05f * s),
                          ImVec2(ax - 0.05f * s, ay + 0.08f * s), col);
}

void DrawLookupIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    // A magnifying glass: the lens in the upper left, the handle to the lower right corner.
    const float r = 0.28f * s;
    const ImVec2 c(p.x + 0.42f * s, p.y + 0.42f * s);
    const float th = 0.09f * s;
    dl->AddCircle(c, r, col, 0, th);
    // 0.7071 is the cosine of 45 degrees, so the handle starts on the middle of the ring's stroke.
    const float d = r * 0.7071f;
    dl->AddLine(ImVec2(c.x + d, c.y + d), ImVec2(p.x + 0.88f * s, p.y + 0.88f * s), col, 0.16f * s);
}

void DrawReviewIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    const float h = 0.65f * s;
    const float w = 0.85f * s;
    const float gap = 0.07f * s;
    const float top = p.y + (s - h) / 2.0f;
    const float left = p.x + (s - w) / 2.0f;
    const float pageW = (w - gap) / 2.0f;
    const float spineX = left + pageW + gap / 2.0f;
    dl->AddRectFilled(ImVec2(left, top), ImVec2(left + pageW, top + h), col, 2.0f);
    dl->AddRectFilled(ImVec2(left + pageW + gap, top), ImVec2(left + w, top + h), col, 2.0f);
    // The spine is 0.105 s thick over a gap of 0.07 s, so it overlaps each page by 0.0175 s and
    // leaves no seam.
    dl->AddLine(ImVec2(spineX, top - 0.05f * s), ImVec2(spineX, top + h + 0.05f * s), col,
                0.105f * s);
    const ImU32 ink = theme::iconInk;
    const float lineTh = 0.042f * s;
    // The text lines come last because the pages would cover them.
    for (float f : {0.25f, 0.45f, 0.65f}) {
        const float y = top + f * h;
        dl->AddLine(ImVec2(left + 0.08f * s, y), ImVec2(left + pageW - 0.1f * s, y), ink, lineTh);
        dl->AddLine(ImVec2(left + pageW + gap + 0.1f * s, y), ImVec2(left + w - 0.08f * s, y), ink,
                    lineTh);
    }
}

void DrawPauseIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    const float barW = 0.22f * s;
    const float barH = 0.6f * s;
    const float total = 2.0f * barW + 0.14f * s;
    const float left = p.x + (s - total) / 2.0f;
    const float top = p.y + (s - barH) / 2.0f;
    dl->AddRectFilled(ImVec2(left, top), ImVec2(left + barW, top + barH), col, 2.0f);
    const float right = left + barW + 0.14f * s;
    dl->AddRectFilled(ImVec2(right, top), ImVec2(right + barW, top + barH), col, 2.0f);
}

void DrawPlayIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    const float w = 0.55f * s;
    const float h = 0.65f * s;
    const float left = p.x + (s - w) / 2.0f;
    const float top = p.y + (s - h) / 2.0f;
    dl->AddTriangleFilled(ImVec2(left, top), ImVec2(left + w, top + h / 2.0f),
                          ImVec2(left, top + h), col);
}

void DrawRerollIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    const ImVec2 c(p.x + s / 2.0f, p.y + s / 2.0f);
    const float r = 0.35f * s;
    // Angles grow clockwise on screen, so the arc's gap is on the right. PathStroke draws the
    // collected points and empties the path for the next shape.
    dl->PathArcTo(c, r, 0.4f, 5.6f, 20);
    dl->PathStroke(col, ImDrawFlags_None, 0.11f * s);
    const ImVec2 e(c.x + std::cos(5.6f) * r, c.y + std::sin(5.6f) * r);
    // 7.17 is 5.6 plus a quarter turn, the direction in which the arc runs at its end. The tip
    // lies 0.8 d ahead and the base 0.3 d behind, so the head overlaps the stroke.
    const ImVec2 d(0.18f * s * std::cos(7.17f), 0.18f * s * std::sin(7.17f));
    const ImVec2 side(0.5f * d.y, -0.5f * d.x);
    dl->AddTriangleFilled(ImVec2(e.x + 0.8f * d.x, e.y + 0.8f * d.y),
                          ImVec2(e.x - 0.3f * d.x + side.x, e.y - 0.3f * d.y + side.y),
                          ImVec2(e.x - 0.3f * d.x - side.x, e.y - 0.3f * d.y - side.y), col);
}

void DrawMoreIcon(ImDrawList* dl, ImVec2 p, float s, ImU32 col) {
    const float r = 0.1f * s;
    // The centres lie at 0.18 s, 0.5 s and 0.82 s.
    for (int k = -1; k <= 1; ++k) {
        dl->AddCircleFilled(
            ImVec2(p.x + s / 2.0f + static_cast<float>(k) * 0.32f * s, p.y + s / 2.0f), r, col);
    }
}

}  // namespace rangedrill::IconPainter
