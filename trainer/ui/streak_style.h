#pragma once
// The streak box's own style table: how each tier's box looks, and the colours of the Diamond and
// Master tiers' glows, rings and sparks. The box's other colours are the trainer's theme roles.

#include <imgui.h>

namespace rangedrill {

// A colour that blends from `from` to `to` by the oscillator sin(osc * T) * 0.5 + 0.5 of the
// animation clock T; osc 0 means the colour stands still at `from`.
struct ColourBlend {
    ImU32 from;
    ImU32 to;
    float osc;
};

// How each tier's box looks, beside the tier table. The top tiers animate their pips and add
// glows, rings and sparks whose colours are the painter's own; their rows hold what they share
// with the others.
struct StreakTierStyle {
    ImU32 pip;       // a lit pip (Iron to Gold; 0 where the pips are animated)
    ImU32 leadFill;  // the leading pip blends from its fill to its glow by osc(4)
    ImU32 leadGlow;
    ImU32 leadRing;      // the leading pip's two outlines
    ColourBlend count;   // the streak count (Master shows its title instead)
    ColourBlend border;  // Diamond's oscillator also speeds up with the streak
    float borderWidth;   // Diamond's grows with the streak from this
    ImU32 badgeBorder;   // the best-streak badge, in the tier of the best streak
    ImU32 badgeText;
    ImVec4 tooltipHeading;  // the header's tooltip of the box
};

inline constexpr ImU32 streakRgb(int r, int g, int b) {
    return IM_COL32(r, g, b, 255);
}
inline constexpr ImU32 streakRgba(int r, int g, int b, int a = 255) {
    return IM_COL32(r, g, b, a);
}

// clang-format off
inline constexpr StreakTierStyle kStreakTierStyles[] = {
    {streakRgb(120, 115, 130), streakRgb(150, 145, 160), streakRgb(180, 175, 190),
     streakRgb(170, 165, 180),
     {streakRgb(150, 145, 160), streakRgb(150, 145, 160), 0.0f},
     {streakRgb(70, 60, 90), streakRgb(70, 60, 90), 0.0f}, 1.0f,
     streakRgb(70, 60, 90), streakRgb(160, 160, 170), {0.4f, 0.4f, 0.45f, 1.0f}},
    {streakRgb(180, 130, 80), streakRgb(210, 160, 100), streakRgb(240, 190, 130),
     streakRgb(220, 170, 110),
     {streakRgb(200, 150, 100), streakRgb(200, 150, 100), 0.0f},
     {streakRgb(160, 120, 80), streakRgb(160, 120, 80), 0.0f}, 1.0f,
     streakRgb(140, 100, 70), streakRgb(200, 160, 120), {0.75f, 0.5f, 0.3f, 1.0f}},
    {streakRgb(170, 180, 195), streakRgb(200, 210, 225), streakRgb(230, 240, 255),
     streakRgb(215, 225, 240),
     {streakRgb(180, 190, 210), streakRgb(220, 230, 245), 1.5f},
     {streakRgb(160, 170, 190), streakRgb(200, 210, 230), 1.5f}, 1.2f,
     streakRgb(150, 160, 180), streakRgb(200, 210, 225), {0.75f, 0.8f, 0.85f, 1.0f}},
    {streakRgb(255, 200, 80), streakRgb(255, 200, 90), streakRgb(255, 215, 110),
     streakRgb(255, 190, 70),
     {streakRgb(255, 200, 80), streakRgb(255, 230, 150), 2.0f},
     {streakRgb(255, 200, 80), streakRgb(255, 200, 80), 0.0f}, 1.5f,
     streakRgb(200, 160, 60), streakRgb(255, 220, 120), {1.0f, 0.85f, 0.3f, 1.0f}},
    {0, 0, 0, 0,
     {streakRgb(150, 210, 255), streakRgb(240, 250, 255), 3.0f},
     {streakRgb(100, 180, 255), streakRgb(220, 250, 255), 3.0f}, 2.0f,
     streakRgb(100, 160, 220), streakRgb(200, 235, 255), {0.7f, 0.9f, 1.0f, 1.0f}},
    {0, 0, 0, 0,
     {0, 0, 0.0f},
     {streakRgb(160, 80, 220), streakRgb(220, 140, 255), 3.0f}, 2.5f,
     streakRgb(140, 80, 200), streakRgb(220, 160, 255), {0.7f, 0.5f, 1.0f, 1.0f}},
};
// clang-format on

// The Diamond tier's own colours. A pair (x, xTo) is blended by the layer's oscillator or by the
// streak's intensity; a colour without a partner blends towards white.
struct DiamondColours {
    ImU32 glow, glowTo;  // the outer glow, by osc(3)
    ImU32 innerGlow;     // the inner glow, towards white by half of osc(3)
    ImU32 aura, auraRay, auraRayTo, auraCorner;
    ImU32 pip, pipBright;        // a lit pip's base, by intensity
    ImU32 pipPeak;               // its crest, towards white by intensity
    ImU32 pipLow, pipLowBright;  // its trough, by intensity
    ImU32 leadHalo, leadHaloTo, leadCore, leadRay, leadOutline;
    ImU32 sparkle;  // towards white
    ImU32 ring, ringTo;
    ImU32 sweep, sweepTrail;
    ImU32 spark, sparkTo;
};
inline constexpr DiamondColours kDiamondColours{
    streakRgba(100, 180, 255), streakRgba(200, 240, 255), streakRgba(150, 220, 255),
    streakRgba(100, 180, 255), streakRgba(150, 220, 255), streakRgba(255, 255, 255),
    streakRgba(200, 239, 255), streakRgba(140, 200, 255), streakRgba(180, 220, 255),
    streakRgba(230, 245, 255), streakRgba(170, 230, 250), streakRgba(200, 245, 255),
    streakRgba(100, 180, 255), streakRgba(220, 250, 255), streakRgba(180, 230, 255),
    streakRgba(200, 240, 255), streakRgba(220, 250, 255), streakRgba(180, 220, 255),
    streakRgba(120, 200, 255), streakRgba(240, 255, 255), streakRgba(200, 240, 255),
    streakRgba(180, 230, 255), streakRgba(140, 210, 255), streakRgba(230, 250, 255),
};

// The Master tier's own colours, paired like Diamond's.
struct MasterColours {
    ImU32 glow, glowTo, innerGlow, innerGlowTo;
    ImU32 pipLow, pipMid, pipHigh;
    ImU32 sparkle, sparkleTo;
    ImU32 ring, ringTo;
    ImU32 sweep;
    ImU32 spark, sparkTo;
    ImU32 title, titleTo, halo, haloTo, haloFar, outline;
};
inline constexpr MasterColours kMasterColours{
    streakRgba(140, 50, 200),     streakRgba(200, 100, 255),     streakRgba(180, 80, 220),
    streakRgba(255, 150, 255),    streakRgba(120, 50, 180),      streakRgba(180, 100, 255),
    streakRgba(200, 80, 220),     streakRgba(200, 150, 255),     streakRgba(255, 220, 255),
    streakRgba(140, 60, 200, 76), streakRgba(200, 120, 255, 76), streakRgba(220, 150, 255),
    streakRgba(180, 100, 255),    streakRgba(255, 180, 255),     streakRgba(180, 80, 255),
    streakRgba(255, 150, 255),    streakRgba(140, 50, 220),      streakRgba(200, 100, 255),
    streakRgba(100, 30, 150),     streakRgba(20, 5, 30),
};

}  // namespace rangedrill
