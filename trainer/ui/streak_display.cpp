/*
 * Paints the header's streak box from scratch each frame with ImGui draw-list calls, back to
 * front. StreakDisplay::paint picks the tier from the streak, advances the animation clock, lets
 * layOut turn both into one BoxLayout, and hands that to the layer functions, which keep no state
 * and only read it. What lasts between frames is the clock, the tier-change progress and the
 * sparks, which have their own seeded generator. The order of the calls in paint is the stacking
 * order on screen, so moving a call changes what covers what.
 */
#include "ui/streak_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/theme.h"
#include "ui/draw_colour.h"

namespace rangedrill {
namespace {

constexpr float kPi = 3.14159265358979f;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// sin(f * T) * 0.5 + 0.5: the shared oscillator of the animations.
float osc(float f, float t) {
    return std::sin(f * t) * 0.5f + 0.5f;
}

// An oscillator rate of 0 marks a steady colour, so only `from` is used then. StreakDisplay::paint
// makes the same test on the rates when it decides whether the box still moves.
ImU32 blend(const ColourBlend& c, float t) {
    return c.osc > 0.0f ? ui::lerpColour(c.from, c.to, osc(c.osc, t)) : c.from;
}

// Used in pairs with growMax: this one moves a top left corner outwards by g, the other a bottom
// right corner, so a rectangle passed through both is 2g wider and higher.
ImVec2 grow(ImVec2 p, float g) {
    return ImVec2(p.x - g, p.y - g);
}
ImVec2 growMax(ImVec2 p, float g) {
    return ImVec2(p.x + g, p.y + g);
}

// One-pixel steps to the eight surrounding positions. Drawing a text once at each of them and then
// once in the middle gives it an outline.
constexpr ImVec2 kNeighbours[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// Where everything of one frame's box goes, worked out once before the layers are drawn.
struct BoxLayout {
    StreakTier tier;
    float t;      // the animation clock
    float pulse;  // the tier's pulse, 0..1
    float n;      // Diamond's intensity: how far the streak is into the tier, 0..1; else 0
    int slots, lit;
    float boxH, pipW, pipH, rowW, mainW;
    ImVec2 origin;  // the box's top left, shaken in Diamond
    ImVec2 mn, mx;  // the main box
    float rowTop, left;

    ImVec2 pipMin(int i) const {
        // The 2 px gap between pips also stands in layOut's row width, in drawSweep's span and in
        // the point where paint emits sparks. Change them together.
        return ImVec2(left + static_cast<float>(i) * (pipW + 2.0f), rowTop);
    }
    ImVec2 pipMax(int i) const {
        const ImVec2 p = pipMin(i);
        return ImVec2(p.x + pipW, p.y + pipH);
    }
    ImVec2 pipCentre(int i) const {
        const ImVec2 p = pipMin(i);
        return ImVec2(p.x + pipW / 2.0f, p.y + pipH / 2.0f);
    }
    // Relies on the order of the enum, in which Diamond and Master come last.
    bool top() const { return tier >= StreakTier::Diamond; }
};

BoxLayout layOut(ImVec2 topLeft, float w, StreakTier tier, int s, float t, bool largeLayout) {
    BoxLayout b{};
    const StreakTierDef& def = tierDef(tier);
    b.tier = tier;
    b.t = t;
    // A full pulse takes 2 / pulseSpeed seconds: 0.8 s for Diamond's 2.5, 4 s for Iron's 0.5.
    b.pulse = (std::sin(t * def.pulseSpeed * kPi) + 1.0f) / 2.0f;
    b.boxH = largeLayout ? 60.0f : 50.0f;
    b.slots = def.pipSlots;
    // Narrower pips make room for the long row: 10 slots take 10 * 9 + 9 * 2 = 108 px, 25 slots
    // take 25 * 6 + 24 * 2 = 198 px. With 8 px at either side the box is then 124 or 214 px wide,
    // if w allows it.
    b.pipW = b.slots == 10 ? 9.0f : 6.0f;
    b.pipH = 8.0f;
    b.rowW = static_cast<float>(b.slots) * b.pipW + static_cast<float>(b.slots - 1) * 2.0f;
    b.mainW = std::min(w - 10.0f, b.rowW + 16.0f);
    b.lit = StreakDisplay::litPips(s);
    // Runs from 0 at a streak of 25 to 1 at 50, the last one before Master; 40 gives 15 / 25 =
    // 0.6. Many of Diamond's effects start at a threshold of this value.
    b.n = tier == StreakTier::Diamond ? clamp01(static_cast<float>(s - 25) / 25.0f) : 0.0f;
    b.origin = topLeft;
    // The offset grows with the square of n, up to 3 px sideways and 1.5 px vertically; at n = 0.6
    // it is about 1.1 px sideways. It has to be added before the corners, the row and the left
    // edge are derived from the origin, so that the box and its contents shake as one.
    if (tier == StreakTier::Diamond) {  // the box shakes harder as the streak grows
        const float a = (12.0f * b.n + 8.0f) * t;
        b.origin.x += std::sin(a) * 3.0f * b.n * b.n;
        b.origin.y += std::cos(1.3f * a) * 3.0f * b.n * b.n * 0.5f;
    }
    b.mn = b.origin;
    b.mx = ImVec2(b.origin.x + b.mainW, b.origin.y + b.boxH);
    // The 8 px pips start 12 px above the bottom edge, which leaves 4 px under them.
    b.rowTop = b.origin.y + b.boxH - 12.0f;
    b.left = b.origin.x + (b.mainW - b.rowW) / 2.0f;
    return b;
}

// ---- Layers, in the order they are painted ---------------------------------------------------

// Layered soft glow around the box rectangle.
void glow(ImDrawList* dl, const BoxLayout& b, ImU32 c, float d) {
    // Goes from the tightest rectangle to the widest, and the alpha rises with the size. For d =
    // 1, n = 3 has alpha 0 and is skipped, then come 3.3 px at alpha 49, 6.7 px at 79 and 10 px at
    // 89. A larger d widens and strengthens the glow together.
    for (int n = 3; n >= 0; --n) {
        const float f = static_cast<float>(n) / 3.0f;
        const float g = 10.0f * d * (1.0f - f);
        const float a = std::floor(d * 0.35f * (1.0f - f * f) * 255.0f);
        if (a <= 0.0f) continue;
        dl->AddRectFilled(grow(b.mn, g), growMax(b.mx, g), ui::withAlpha(c, a),
                          (g + b.boxH) / 2.0f);
    }
}

// Diamond's aura: a halo rectangle, then rays and corner bursts as the streak nears Master.
void aura(ImDrawList* dl, const BoxLayout& b) {
    const float n = b.n;
    const float t = b.t;
    // The three parts join in one after another: the halo from a streak of 33 (n = 0.32), the rays
    // from 38 (0.52) and the corner bursts above n = 0.7.
    if (n <= 0.3f) return;
    const float a = std::floor((n - 0.3f) / 0.7f * osc(4.0f * n + 4.0f, t) * 0.15f * 255.0f);
    dl->AddRectFilled(grow(b.mn, 10.0f), growMax(b.mx, 10.0f),
                      ui::withAlpha(kDiamondColours.aura, a), 11.0f);
    const ImVec2 centre((b.mn.x + b.mx.x) / 2.0f, (b.mn.y + b.mx.y) / 2.0f);
    if (n > 0.5f) {
        const float l = (n - 0.5f) * 2.0f;
        // This is 4 plus 4l rounded up, because the floor of a negative number rounds away from
        // zero. A streak of 38 has l = 0.04 and gets 5 rays, 50 has l = 1 and gets 8.
        const int rays = 4 - static_cast<int>(std::floor(-4.0f * l));
        for (int i = 0; i < rays; ++i) {
            // Spreads the rays evenly over the circle and turns them all by 2 radians a second.
            const float ang =
                2.0f * kPi * static_cast<float>(i) / static_cast<float>(rays) + 2.0f * t;
            const float u = std::sin(6.0f * t + static_cast<float>(i)) * 0.5f + 0.5f;
            const ImU32 col = ui::withAlphaUnit(
                ui::lerpColour(kDiamondColours.auraRay, kDiamondColours.auraRayTo, u),
                0.2f + 0.3f * l);
            const float r1 = 25.0f * l + 15.0f;
            dl->AddLine(ImVec2(centre.x + std::cos(ang) * 5.0f, centre.y + std::sin(ang) * 5.0f),
                        ImVec2(centre.x + std::cos(ang) * r1, centre.y + std::sin(ang) * r1), col,
                        l + 2.0f);
        }
    }
    if (n > 0.7f) {
        // Three bursts a second, each growing while it fades, cut off once its alpha is down to
        // 0.1. A streak of 43 has m of about 0.07 and peaks at 0.04, so nothing shows; 44 has m =
        // 0.2, peaks at 0.12 and is the first with visible corners.
        const float phi = std::fmod(3.0f * t, 1.0f);
        const float m = (n - 0.7f) / 0.3f;
        const float a2 = (1.0f - phi) * m * 0.6f;
        if (a2 > 0.1f) {
            const float r = 15.0f * phi * m + 5.0f;
            const ImU32 col = ui::withAlphaUnit(kDiamondColours.auraCorner, a2);
            dl->AddCircleFilled(ImVec2(b.mn.x - 5.0f, b.mn.y - 5.0f), r, col, 12);
            dl->AddCircleFilled(ImVec2(b.mx.x + 5.0f, b.mn.y - 5.0f), r, col, 12);
            dl->AddCircleFilled(ImVec2(b.mn.x - 5.0f, b.mx.y + 5.0f), r, col, 12);
            dl->AddCircleFilled(ImVec2(b.mx.x + 5.0f, b.mx.y + 5.0f), r, col, 12);
        }
    }
}

// The glows under the box of the top tiers.
void drawUnderlay(ImDrawList* dl, const BoxLayout& b) {
    // Each of the two tiers gets a wide glow that breathes with the pulse and a tighter one over
    // it. Master's wide glow reaches 15 to 20 px out; Diamond's starts at 12 to 16 px and grows
    // 2.5 times as n goes to 1. The glows fill the box's own area too, so drawBox has to come
    // after them.
    if (b.tier == StreakTier::Master) {
        const float v = osc(3.0f, b.t);
        glow(dl, b, ui::lerpColour(kMasterColours.glow, kMasterColours.glowTo, v),
             b.pulse * 0.5f + 1.5f);
        glow(dl, b, ui::lerpColour(kMasterColours.innerGlow, kMasterColours.innerGlowTo, 0.7f * v),
             0.8f);
    } else if (b.tier == StreakTier::Diamond) {
        const float o = osc(3.0f, b.t);
        glow(dl, b, ui::lerpColour(kDiamondColours.glow, kDiamondColours.glowTo, o),
             (b.pulse * 0.4f + 1.2f) * (1.5f * b.n + 1.0f));
        glow(dl, b, ui::lerpColour(kDiamondColours.innerGlow, theme::white, 0.5f * o),
             (1.5f * b.n + 1.0f) * 0.5f);
        aura(dl, b);
    }
}

void drawBox(ImDrawList* dl, const BoxLayout& b) {
    // Only the fill. The border is drawn by drawBorder after the pips and the count, so that it
    // lies over them.
    dl->AddRectFilled(b.mn, b.mx, theme::boxFill, 6.0f);
}

// Colour of lit pip i: the tier's own, or Diamond's and Master's shimmer running along the row.
ImU32 pipColour(const BoxLayout& b, int i) {
    const float fi = static_cast<float>(i);
    const float t = b.t;
    if (b.tier == StreakTier::Diamond) {
        const float u = b.n;
        // The phase grows by 0.2 per pip, so neighbours differ slightly and the wave travels along
        // the row from right to left, faster as the streak grows.
        const float sv = std::sin(t * (4.0f * u + 4.0f) + 0.2f * fi) * 0.5f + 0.5f;
        const ImU32 a = ui::lerpColour(kDiamondColours.pip, kDiamondColours.pipBright, u);
        ImU32 col;
        // Two ramps that meet in colour a at sv = 0.6: (sv - 0.6) * 2.5 covers 0..1 above it and
        // sv / 0.6 covers 0..1 below it. If the split moves, both factors must follow, or the
        // colour jumps there.
        if (sv > 0.6f) {
            col = ui::lerpColour(a, ui::lerpColour(kDiamondColours.pipPeak, theme::white, u),
                                 (sv - 0.6f) * 2.5f);
        } else {
            col = ui::lerpColour(
                ui::lerpColour(kDiamondColours.pipLow, kDiamondColours.pipLowBright, u), a,
                sv / 0.6f);
        }
        // A second, quicker wave adds glints on its crests. The threshold d falls from 0.8 to 0.5
        // as n grows, so glints last longer late in the tier. The added brightness starts at 0 on
        // the threshold, which avoids a visible step.
        const float q = std::sin((4.0f * u + 7.0f) * t + 0.4f * fi) * 0.5f + 0.5f;
        const float d = 0.8f - 0.3f * u;
        if (q > d) col = ui::brighten(col, (q - d) / (1.0f - d) * (0.3f * u + 0.5f));
        return col;
    }
    if (b.tier == StreakTier::Master) {
        const float sv = std::sin(4.0f * t + 0.2f * fi) * 0.5f + 0.5f;
        ImU32 col =
            sv <= 0.6f
                ? ui::lerpColour(kMasterColours.pipLow, kMasterColours.pipMid, sv / 0.6f)
                : ui::lerpColour(kMasterColours.pipMid, kMasterColours.pipHigh, (sv - 0.6f) * 2.5f);
        // Master's glints are fainter: at the crest (1 - 0.75) * 0.4 = 0.1 is added.
        const float q = std::sin(6.0f * t + 0.3f * fi) * 0.5f + 0.5f;
        if (q > 0.75f) col = ui::brighten(col, (q - 0.75f) * 0.4f);
        return col;
    }
    return tierStyle(b.tier).pip;
}

// Halo rings, core glow and rays of Diamond's leading pip, under the pip itself.
void drawDiamondLeadUnder(ImDrawList* dl, const BoxLayout& b, int i, float o5) {
    const float n = b.n;
    const float t = b.t;
    // Three rings at first, a fourth from a streak of 34 (3 * 0.36 = 1.08) and six only at 50.
    // They are painted from the outermost inwards, and the alpha drops by 0.02 per ring outwards,
    // so the overlapping fills are strongest near the pip.
    const int rings = 3 + static_cast<int>(std::floor(3.0f * n));
    for (int k = rings; k >= 1; --k) {
        const float fk = static_cast<float>(k);
        const float sv = std::sin(4.0f * t + 0.5f * fk) * 0.5f + 0.5f;
        const float g = (3.0f * o5 + 6.0f) * (1.5f * n + 1.0f) * (0.25f * fk + 1.0f);
        const ImU32 rc = ui::withAlphaUnit(
            ui::lerpColour(kDiamondColours.leadHalo, kDiamondColours.leadHaloTo, sv),
            0.1f * n + 0.15f - 0.02f * fk);
        dl->AddRectFilled(grow(b.pipMin(i), g), growMax(b.pipMax(i), g), rc, fk + 4.0f);
    }
    const float cg = 3.0f * (1.5f * n + 1.0f);
    dl->AddRectFilled(grow(b.pipMin(i), cg), growMax(b.pipMax(i), cg),
                      ui::withAlphaUnit(kDiamondColours.leadCore,
                                        std::min(0.8f, (0.2f * o5 + 0.3f) * (1.5f * n + 1.0f))),
                      4.0f);
    // From a streak of 41 on, six rays 60 degrees apart turn around the pip, 8 px long at the
    // threshold and 20 px at n = 1.
    if (n > 0.6f) {
        const float m = (n - 0.6f) / 0.4f;
        const ImVec2 c = b.pipCentre(i);
        const ImU32 rayCol = ui::withAlphaUnit(kDiamondColours.leadRay, m * 0.4f * o5 + 0.3f);
        for (int r = 0; r < 6; ++r) {
            const float ang = static_cast<float>(r) * kPi / 3.0f + 3.0f * t;
            const float len = 12.0f * m + 8.0f;
            dl->AddLine(c, ImVec2(c.x + std::cos(ang) * len, c.y + std::sin(ang) * len), rayCol,
                        m + 1.5f);
        }
    }
}

// The leading pip of Iron to Gold: pulsing fill and two fading outlines.
void drawLeadPip(ImDrawList* dl, const BoxLayout& b, int i) {
    const StreakTierStyle& st = tierStyle(b.tier);
    const float o4 = osc(4.0f, b.t);
    // Covers the plain fill drawPipRow has just drawn for this pip, so it must be called after it.
    dl->AddRectFilled(b.pipMin(i), b.pipMax(i), ui::lerpColour(st.leadFill, st.leadGlow, o4), 2.0f);
    const float a = 0.5f + 0.4f * o4;
    dl->AddRect(grow(b.pipMin(i), 1.5f), growMax(b.pipMax(i), 1.5f),
                ui::withAlphaUnit(st.leadRing, a), 3.0f, 0, 2.0f);
    dl->AddRect(grow(b.pipMin(i), 3.0f), growMax(b.pipMax(i), 3.0f),
                ui::withAlphaUnit(st.leadRing, 0.4f * a), 4.0f, 0, 1.5f);
}

// Diamond's leading pip redrawn brighter, with its outline.
void drawDiamondLeadOver(ImDrawList* dl, const BoxLayout& b, int i, ImU32 col, float o5) {
    const float n = b.n;
    // Adds between 0.25 and 0.6 of brightness to the pip's current shimmer colour, so the leading
    // pip keeps the rhythm of the row while standing out from it.
    const float add = (0.15f * o5 + 0.25f) * (0.5f * n + 1.0f);
    dl->AddRectFilled(b.pipMin(i), b.pipMax(i), ui::brighten(col, add), 2.0f);
    dl->AddRect(grow(b.pipMin(i), 1.0f), growMax(b.pipMax(i), 1.0f),
                ui::withAlphaUnit(kDiamondColours.leadOutline,
                                  std::min(1.0f, (0.3f * n + 1.0f) * (0.3f * o5 + 0.7f))),
                3.0f, 0, 1.5f * n + 2.0f);
}

// Pips are painted from left to right, which decides how Diamond's halo overlaps: it lies over the
// lit pips to the left of the leading one, while the unlit pips to the right are painted over it.
void drawPipRow(ImDrawList* dl, const BoxLayout& b) {
    const float o5 = osc(5.0f * b.n + 5.0f, b.t);
    for (int i = 0; i < b.slots; ++i) {
        if (i >= b.lit) {
            dl->AddRectFilled(b.pipMin(i), b.pipMax(i), theme::streakUnlitPip, 2.0f);
            continue;
        }
        const ImU32 col = pipColour(b, i);
        // The last lit pip. With nothing lit, as at a streak of 0 or 25, no pip gets here and none
        // leads.
        const bool lead = i == b.lit - 1;
        if (b.tier == StreakTier::Diamond && lead) drawDiamondLeadUnder(dl, b, i, o5);
        dl->AddRectFilled(b.pipMin(i), b.pipMax(i), col, 2.0f);
        if (!b.top() && lead) drawLeadPip(dl, b, i);
        if (b.tier == StreakTier::Diamond && lead) drawDiamondLeadOver(dl, b, i, col, o5);
    }
}

// Short flashes that run over the lit pips of the top tiers.
void drawSparkles(ImDrawList* dl, const BoxLayout& b) {
    if (!b.top()) return;
    const float t = b.t;
    for (int i = 0; i < b.lit; ++i) {
        const float fi = static_cast<float>(i);
        // Each pip repeats every 2 / 8 = 0.25 s and flashes for the first 0.3 of those 2 units,
        // about 0.04 s. The offset of 1.3 per pip scatters the flashes instead of lighting
        // neighbours in turn.
        const float hh = std::fmod(1.3f * fi + 8.0f * t, 2.0f);
        if (hh >= 0.3f) continue;
        // Starts at 1 and falls to 0 during the flash, so a sparkle appears at full size and
        // shrinks. Master's cross shows in the first half only.
        const float k = 1.0f - hh / 0.3f;
        const ImVec2 c = b.pipCentre(i);
        if (b.tier == StreakTier::Diamond) {
            const ImU32 col = ui::lerpColour(kDiamondColours.sparkle, theme::white,
                                             std::sin(5.0f * t + 0.8f * fi) * 0.5f + 0.5f);
            dl->AddCircleFilled(c, 2.5f * k, ui::withAlphaUnit(col, 0.9f * k), 8);
        } else {
            const ImU32 col = ui::lerpColour(kMasterColours.sparkle, kMasterColours.sparkleTo,
                                             std::sin(0.9f * fi + 6.0f * t) * 0.5f + 0.5f);
            dl->AddCircleFilled(c, 3.5f * k, ui::withAlphaUnit(col, 0.9f * k), 8);
            if (k > 0.5f) {
                const ImU32 cross = ui::withAlphaUnit(col, 0.6f * k);
                const float hl = 7.0f * k;
                dl->AddLine(ImVec2(c.x - hl, c.y), ImVec2(c.x + hl, c.y), cross, 1.5f);
                dl->AddLine(ImVec2(c.x, c.y - hl), ImVec2(c.x, c.y + hl), cross, 1.5f);
            }
        }
    }
}

// Text centred horizontally on cx with its top at y.
void centredText(ImDrawList* dl, float cx, float y, ImU32 col, const char* text) {
    const ImVec2 sz = ImGui::CalcTextSize(text);
    // Whole pixel positions keep the glyphs sharp.
    dl->AddText(ImVec2(std::floor(cx - sz.x / 2.0f), std::floor(y)), col, text);
}

// Master's title: "MASTER LEVEL" for two seconds of every five, the count the rest of the time,
// each fading in and out, with a layered halo and an outline.
void drawMasterTitle(ImDrawList* dl, const BoxLayout& b, int s) {
    const float t = b.t;
    const float phi = std::fmod(t, 5.0f);
    char buf[24];
    const bool title = phi < 2.0f;
    if (title) {
        std::snprintf(buf, sizeof buf, "MASTER LEVEL");
    } else {
        std::snprintf(buf, sizeof buf, "%d", s);
    }
    // Each text fades in and out over 0.2 s; at phi = 1.9 the title is at half strength. The fade
    // reaches 0 at phi = 2 and at the wrap from 5 to 0, just where the text is swapped, so the
    // swap itself is not seen. These limits must move together with the 2 s in `title`.
    float fade = 1.0f;
    if (phi < 0.2f) {
        fade = phi / 0.2f;
    } else if (phi > 1.8f && phi < 2.0f) {
        fade = (2.0f - phi) / 0.2f;
    } else if (phi >= 2.0f && phi < 2.2f) {
        fade = (phi - 2.0f) / 0.2f;
    } else if (phi > 4.8f) {
        fade = (5.0f - phi) / 0.2f;
    }
    const float v = osc(3.0f, t);
    const ImU32 textCol = ui::lerpColour(kMasterColours.title, kMasterColours.titleTo, v);
    const ImU32 haloBase = ui::lerpColour(kMasterColours.halo, kMasterColours.haloTo, v);
    const ImVec2 sz = ImGui::CalcTextSize(buf);
    const ImVec2 pos(std::floor(b.origin.x + (b.mainW - sz.x) / 2.0f),
                     std::floor(b.origin.y + (b.rowTop - b.origin.y - sz.y) / 2.0f));
    const int layers = title ? 5 : 3;
    // The title's halo has constant strength, the count's swings between 0.2 and 0.8.
    const float e = title ? 1.0f : 0.3f * std::sin(2.0f * t) + 0.5f;
    for (int n = layers; n >= 1; --n) {
        const float k = static_cast<float>(n) / static_cast<float>(layers);
        const ImU32 c = ui::lerpColour(haloBase, kMasterColours.haloFar, k);
        // The outermost copy has 0.12 and each one further in 0.06 more, so the title's five
        // layers, 10 px to 2 px away, go from 0.12 to 0.36 before e and the fade apply. The
        // outline and the text come after the loop to stay readable over the halo.
        const float a = (static_cast<float>(layers - n) * 0.06f + 0.12f) * e * fade;
        const ImU32 col = ui::withAlphaUnit(c, a);
        const float d = 2.0f * static_cast<float>(n);
        dl->AddText(ImVec2(pos.x - d, pos.y), col, buf);
        dl->AddText(ImVec2(pos.x + d, pos.y), col, buf);
        dl->AddText(ImVec2(pos.x, pos.y - d), col, buf);
        dl->AddText(ImVec2(pos.x, pos.y + d), col, buf);
    }
    const ImU32 outline = ui::withAlphaUnit(kMasterColours.outline, 0.9f * fade);
    for (const ImVec2& o : kNeighbours) dl->AddText(ImVec2(pos.x + o.x, pos.y + o.y), outline, buf);
    dl->AddText(pos, ui::withAlphaUnit(textCol, fade), buf);
}

// The streak count between the box top and the pip row, or Master's title.
void drawCount(ImDrawList* dl, const BoxLayout& b, int s) {
    if (b.tier == StreakTier::Master) {
        drawMasterTitle(dl, b, s);
        return;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", s);
    const float textH = ImGui::GetTextLineHeight();
    // The vertical middle of the space above the pips: in the 50 px box the row starts at 38, so a
    // 16 px line begins 11 px below the top.
    centredText(dl, b.origin.x + b.mainW / 2.0f,
                b.origin.y + (b.rowTop - b.origin.y - textH) / 2.0f,
                blend(tierStyle(b.tier).count, b.t), buf);
}

void drawTierChangeOutline(ImDrawList* dl, const BoxLayout& b, float flash) {
    if (flash <= 0.0f) return;
    // Fades with the same value as the white flash, from an alpha of 60 at most, and lasts after
    // that flash has already gone.
    dl->AddRect(b.mn, b.mx, ui::withAlpha(theme::streakTierChange, std::floor(flash * 60.0f)), 6.0f,
                0, 2.0f);
}

// The border; Diamond and Master first draw their rings outside it.
void drawBorder(ImDrawList* dl, const BoxLayout& b) {
    const StreakTierStyle& st = tierStyle(b.tier);
    const float t = b.t;
    const float n = b.n;
    if (b.tier == StreakTier::Diamond) {
        // Two rings, three from a streak of 38 and four at 50, spaced 1 to 1.5 px apart and
        // fainter outwards.
        const int rings = 2 + static_cast<int>(std::floor(2.0f * n));
        for (int k = rings; k >= 1; --k) {
            const float fk = static_cast<float>(k);
            const float sv = std::sin((3.0f * n + 3.0f) * t + 0.5f * fk) * 0.5f + 0.5f;
            const float off = (0.5f * n + 1.0f) * fk;
            dl->AddRect(
                grow(b.mn, off), growMax(b.mx, off),
                ui::withAlphaUnit(ui::lerpColour(kDiamondColours.ring, kDiamondColours.ringTo, sv),
                                  0.15f * n + 0.25f - 0.05f * fk),
                fk + 6.0f, 0, n + 1.5f);
        }
        // Diamond's border cannot go through blend, because its rate and its width also grow with
        // n; hence the return before the shared border below.
        dl->AddRect(b.mn, b.mx,
                    ui::lerpColour(st.border.from, st.border.to, osc(3.0f * n + st.border.osc, t)),
                    6.0f, 0, 1.5f * n + st.borderWidth);
        return;
    }
    if (b.tier == StreakTier::Master) {
        // Master adds three rings and then falls through to the common border.
        for (int k = 3; k >= 1; --k) {
            const float fk = static_cast<float>(k);
            const float sv = std::sin(3.0f * t + 0.4f * fk) * 0.5f + 0.5f;
            dl->AddRect(grow(b.mn, fk), growMax(b.mx, fk),
                        ui::lerpColour(kMasterColours.ring, kMasterColours.ringTo, sv), fk + 6.0f,
                        0, 2.0f);
        }
    }
    dl->AddRect(b.mn, b.mx, blend(st.border, t), 6.0f, 0, st.borderWidth);
}

// The top tiers' light sweeping along the lit pips (Diamond adds a trailing second one).
void drawSweep(ImDrawList* dl, const BoxLayout& b) {
    if (!b.top() || b.lit <= 0) return;
    const bool diamond = b.tier == StreakTier::Diamond;
    // Master sweeps as if at full intensity, since its own n is 0.
    const float l = diamond ? b.n : 1.0f;
    const float speed = 0.8f * l + 0.8f;
    const float span = static_cast<float>(b.lit) * (b.pipW + 2.0f);
    // The light runs over the lit part only and jumps back to its left end. At a Diamond streak of
    // 35, n is 0.4 and 10 pips are lit, so it covers 10 * 8 = 80 px at 1.12 passes a second.
    const float x = std::fmod(speed * b.t, 1.0f) * span + b.left;
    const float reach = 20.0f * l + 30.0f;
    const float k = diamond ? 0.3f * l + 0.5f : 0.4f;
    const ImU32 sweepCol = diamond ? kDiamondColours.sweep : kMasterColours.sweep;
    const float g = 2.0f * l + 2.0f;
    for (int i = 0; i < b.lit; ++i) {
        const float dist = std::fabs(b.pipCentre(i).x - x);
        if (dist > reach) continue;
        // Falls in a straight line from 1 at the light to 0 at its reach and is squared for the
        // alpha, so a pip at half the reach gets a quarter of the strength.
        const float q = 1.0f - dist / reach;
        dl->AddRectFilled(grow(b.pipMin(i), g), growMax(b.pipMax(i), g),
                          ui::withAlphaUnit(sweepCol, q * q * (0.5f * l + 1.0f) * k), 3.0f);
    }
    // Half a pass behind the first light, with 0.7 of its reach. Its strength starts from 0 at l =
    // 0.6, so it fades in with the streak from 41 on.
    if (diamond && l > 0.6f) {
        const float x2 = std::fmod(speed * b.t + 0.5f, 1.0f) * span + b.left;
        const float reach2 = 0.7f * reach;
        for (int i = 0; i < b.lit; ++i) {
            const float dist = std::fabs(b.pipCentre(i).x - x2);
            if (dist > reach2) continue;
            const float q = 1.0f - dist / reach2;
            dl->AddRectFilled(
                grow(b.pipMin(i), 1.0f), growMax(b.pipMax(i), 1.0f),
                ui::withAlphaUnit(kDiamondColours.sweepTrail, (l - 0.6f) / 0.4f * q * q * 0.4f),
                2.0f);
        }
    }
}

// The white flash of a tier change, over the box as it was given (not shaken).
void drawTierChangeFlash(ImDrawList* dl, ImVec2 topLeft, float w, float h, float flash) {
    if (flash <= 0.01f) return;
    const float r = flash;
    // Drops much faster than the flash value: 200 at r = 1, about 59 at 0.8, and negative below
    // about 0.63, hence the test of the alpha before drawing. The flash value loses 5 a second, so
    // the white is visible for less than 0.1 s.
    const float a = 200.0f * (2.70158f * r * r * r - 1.70158f * r * r);
    if (ui::alphaByte(a) > 0) {
        dl->AddRectFilled(topLeft, ImVec2(topLeft.x + w, topLeft.y + h),
                          ui::withAlpha(theme::white, a), 6.0f);
    }
}

// The best streak in a square beside the box, framed in the colours of its own tier.
void drawBestBadge(ImDrawList* dl, const BoxLayout& b, int best) {
    // No badge until there is a best streak. Its tier is independent of the box's: with a best of
    // 30 and a current streak of 3 it has Diamond's colours beside an Iron box. It is placed from
    // the shaken origin and so moves with the box.
    if (best <= 0) return;
    const StreakTierStyle& st = tierStyle(StreakDisplay::tierOf(best));
    const ImVec2 bmn(b.origin.x + b.mainW + 12.0f, b.origin.y);
    const ImVec2 bmx(bmn.x + b.boxH, bmn.y + b.boxH);
    dl->AddRectFilled(bmn, bmx, theme::boxFill, 6.0f);
    dl->AddRect(bmn, bmx, st.badgeBorder, 6.0f, 0, 1.0f);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", best);
    const ImVec2 sz = ImGui::CalcTextSize(buf);
    const ImVec2 pos(std::floor(bmn.x + (b.boxH - sz.x) / 2.0f),
                     std::floor(bmn.y + (b.boxH - sz.y) / 2.0f));
    for (const ImVec2& o : kNeighbours) {
        dl->AddText(ImVec2(pos.x + o.x, pos.y + o.y), theme::streakBadgeShadow, buf);
    }
    dl->AddText(pos, st.badgeText, buf);
}

}  // namespace

// ---- SparkRandom -------------------------------------------------------------------------

SparkRandom::SparkRandom(std::uint32_t seed) {
    // x[0] = seed (0 counts as 1), x[1..30] by the minimal standard generator, x[31..33] copy
    // x[0..2], and the outputs start after x[343]. The ring keeps the last 31 values.
    std::array<std::int32_t, 31> x{};
    // A state of 0 would stay 0 under the multiplication below, hence the replacement by 1.
    x[0] = static_cast<std::int32_t>(seed == 0 ? 1 : seed);
    for (std::size_t i = 1; i < 31; ++i) {
        // The product needs 64 bits. A seed of 2^31 or more makes x[0] negative, and % keeps the
        // sign, so the modulus is added to bring the value back into range. Seed 1 gives x[1] =
        // 16807.
        const std::int64_t v = (16807 * static_cast<std::int64_t>(x[i - 1])) % 2147483647;
        x[i] = static_cast<std::int32_t>(v < 0 ? v + 2147483647 : v);
    }
    for (std::size_t i = 0; i < 31; ++i) ring_[i] = static_cast<std::uint32_t>(x[i]);
    // The first call of next() then computes x[34] from slot 3, which is x[3], and slot 0, which
    // is x[31].
    pos_ = 3;  // x[31..33] are x[0..2], which the ring's slots 0..2 already hold
    // Discards 310 values, ten full turns of the ring. A different number would shift the whole
    // sequence for every seed.
    for (int i = 34; i < 344; ++i) next();
}

int SparkRandom::next() {
    // The ring's size is added first because pos_ is unsigned: at pos_ = 1 the slot is (1 + 31 -
    // 3) % 31 = 29, where 1 - 3 would wrap.
    const std::size_t lag3 = (pos_ + ring_.size() - 3) % ring_.size();
    const std::uint32_t v = ring_[pos_] + ring_[lag3];
    ring_[pos_] = v;
    pos_ = (pos_ + 1) % ring_.size();
    // Dropping the lowest bit leaves 31 bits, which fit a non-negative int.
    return static_cast<int>(v >> 1);
}

// ---- StreakSparks ------------------------------------------------------------------------

void StreakSparks::emit(ImVec2 point, int n, ImU32 colour) {
    // Sparks beyond the capacity are dropped without drawing random numbers, so the generator
    // advances by three values only for a spark that is stored.
    for (int i = 0; i < n && count_ < capacity; ++i) {
        // Separate statements fix the order of the three draws. As arguments of one call their
        // order would be up to the compiler, and a seed would no longer reproduce the paths.
        const int a = random_.next();
        const int b = random_.next();
        const int c = random_.next();
        // Screen y points down, so -90 degrees is up; a % 40 gives -110 to -71 degrees.
        const float angle = static_cast<float>(a % 40 - 20 - 90) * kPi / 180.0f;
        const float speed = static_cast<float>(b % 380 + 520);
        Spark& s = sparks_[static_cast<std::size_t>(count_++)];
        s.x = point.x;
        s.y = point.y;
        s.vx = std::cos(angle) * speed;
        s.vy = std::sin(angle) * speed;
        s.life = s.lifeTotal = static_cast<float>(c % 70) * 0.01f + 0.9f;
        s.colour = colour;
    }
}

void StreakSparks::update(float dt) {
    int i = 0;
    while (i < count_) {
        Spark& s = sparks_[static_cast<std::size_t>(i)];
        s.life -= dt;
        if (s.life <= 0.0f) {
            // The last spark takes the place of the expired one and i stays, because the moved
            // spark has not been aged in this step yet. If the expired one is itself the last, it
            // is copied onto itself and dropped by the smaller count.
            s = sparks_[static_cast<std::size_t>(count_ - 1)];
            --count_;
            continue;
        }
        // Velocity first, then position with the new velocity. For dt = 0.01 a vy of -600 becomes
        // (-600 + 8) * 0.994, about -588, and the spark rises 5.9 px. The sideways drag is twice
        // the vertical one.
        s.vx = s.vx * (1.0f - 1.2f * dt);
        s.vy = (s.vy + 800.0f * dt) * (1.0f - 0.6f * dt);
        s.x += s.vx * dt;
        s.y += s.vy * dt;
        ++i;
    }
}

void StreakSparks::draw(ImDrawList* dl) const {
    for (int i = 0; i < count_; ++i) {
        const Spark& s = sparks_[static_cast<std::size_t>(i)];
        const float a = s.lifeTotal > 0.0f ? s.life / s.lifeTotal : 0.0f;
        // With a the share of life left, a spark fades in during the first 30 percent, stays full,
        // and fades out during the last 30. At a = 0.85 the fade is 0.5 and, squared, a quarter of
        // the alpha. The radius shrinks from 3 px towards 1.8 px meanwhile.
        const float fade = a > 0.7f ? (1.0f - a) / 0.3f : (a > 0.3f ? 1.0f : a / 0.3f);
        const float r = (0.4f * a + 0.6f) * 3.0f;
        const ImVec2 p(s.x, s.y);
        dl->AddCircleFilled(p, 1.5f * r, ui::withAlphaUnit(s.colour, fade * fade * 0.3f), 8);
        dl->AddCircleFilled(p, r, ui::withAlpha(s.colour, ui::channelA(s.colour) * fade * fade), 8);
    }
}

// ---- StreakDisplay -----------------------------------------------------------------------

StreakTier StreakDisplay::tierOf(int streak) {
    // Searches from the highest tier down and takes the first whose lowest streak is reached, so
    // the table must stay in ascending order and match the enum. 22 fails 51 and 25 and passes 20:
    // Gold. Iron is not tested, so it also takes negative counts.
    for (int t = kStreakTierCount - 1; t > 0; --t) {
        if (streak >= kStreakTiers[t].lowest) return static_cast<StreakTier>(t);
    }
    return StreakTier::Iron;
}

int StreakDisplay::litPips(int streak) {
    const StreakTier w = tierOf(streak);
    const StreakTierDef& t = tierDef(w);
    // Master needs its own case: it has no pips that are always lit, so the formula below would
    // start it at 0 for a streak of 51.
    if (w == StreakTier::Master) return t.pipSlots;
    // Silver at 17 lights 5 + min(2, 5) = 7 pips, Diamond at 25 none. The clamp turns a negative
    // streak into 0.
    const int lit = t.alwaysLit + std::min(streak - t.lowest, t.pipSlots - t.alwaysLit);
    return std::clamp(lit, 0, t.pipSlots);
}

void StreakDisplay::advanceState(StreakTier tier, float dt) {
    clock_ += dt;
    // Any change of tier restarts the flash, downwards as well and also during a running
    // transition. Since lastTier_ starts as Iron, a display first painted at a higher tier flashes
    // too.
    if (tier != lastTier_) {
        transitionActive_ = true;
        transitionProgress_ = 0.0f;
        tierFlash_ = 1.0f;
        lastTier_ = tier;
    }
    if (transitionActive_) {
        // The flash fades only while the transition is active. It needs 0.2 s and the transition
        // 0.25 s, so it is at 0 before the transition ends; with a fade slower than the 4 a second
        // below it would stop part way and remain on screen.
        tierFlash_ = std::max(0.0f, tierFlash_ - 5.0f * dt);
        transitionProgress_ += 4.0f * dt;
        if (transitionProgress_ >= 1.0f) {
            transitionProgress_ = 1.0f;
            transitionActive_ = false;
        }
    }
}

bool StreakDisplay::paint(ImDrawList* dl, ImVec2 topLeft, float w, float h, int s, int b, float dt,
                          bool largeLayout) {
    const StreakTier tier = tierOf(s);
    // Comes before layOut, which takes the clock already advanced for this frame.
    advanceState(tier, dt);
    const BoxLayout box = layOut(topLeft, w, tier, s, clock_, largeLayout);

    drawUnderlay(dl, box);
    drawBox(dl, box);
    drawPipRow(dl, box);
    drawSparkles(dl, box);
    drawCount(dl, box, s);
    drawTierChangeOutline(dl, box, tierFlash_);
    drawBorder(dl, box);
    drawSweep(dl, box);
    if (box.top() && box.lit > 0) {  // sparks fly off the end of the lit row
        const float period = tier == StreakTier::Diamond ? 0.12f : 0.08f;
        // Emits in each frame whose clock lies in the first 0.02 s of a period, so the number of
        // sparks depends on how many frames fall there: about two per period with frames of 0.01
        // s.
        if (std::fmod(box.t, period) < 0.02f) {
            // The right end of the last lit pip, without the gap after it, at half the pip's
            // height. For Master that is left + 25 * 8 - 2 = left + 198, the end of the row.
            const ImVec2 at(box.left + static_cast<float>(box.lit) * (box.pipW + 2.0f) - 2.0f,
                            box.rowTop + 4.0f);
            const float o = osc(5.0f, box.t);
            if (tier == StreakTier::Diamond) {
                sparks_.emit(at, 1,
                             ui::lerpColour(kDiamondColours.spark, kDiamondColours.sparkTo, o));
            } else {
                sparks_.emit(at, 2,
                             ui::lerpColour(kMasterColours.spark, kMasterColours.sparkTo, o));
            }
        }
    }
    drawTierChangeFlash(dl, topLeft, w, h, tierFlash_);
    // Outside the condition above, so that sparks already in flight finish their paths after the
    // streak has dropped to a lower tier.
    sparks_.update(dt);
    sparks_.draw(dl);
    drawBestBadge(dl, box, b);
    const StreakTierStyle& style = tierStyle(tier);
    // Evaluated last, when the sparks that expired in this frame are gone. A lit pip counts
    // because the leading one pulses in the lower tiers too, and the transition counts because its
    // progress advances only in paint.
    moving_ = box.top() || box.lit > 0 || style.count.osc > 0.0f || style.border.osc > 0.0f ||
              transitionActive_ || tierFlash_ > 0.0f || sparks_.count() > 0;
    return s >= 200;
}

}  // namespace rangedrill
