#include "ui/streak_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ui/draw_colour.h"

namespace rangedrill {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr ImU32 kWhite = ui::rgba(255, 255, 255);
constexpr ImU32 kBoxFill = ui::rgba(25, 20, 35);
constexpr ImU32 kUnlitPip = ui::rgba(50, 45, 65);

struct TierColours {
    ImU32 pip;
    ImU32 leadFill;
    ImU32 leadGlow;
    ImU32 leadRing;
};

// Pip and leading-pip colours of the first four tiers.
constexpr TierColours kLowTierColours[] = {
    {ui::rgba(120, 115, 130), ui::rgba(150, 145, 160), ui::rgba(180, 175, 190),
     ui::rgba(170, 165, 180)},
    {ui::rgba(180, 130, 80), ui::rgba(210, 160, 100), ui::rgba(240, 190, 130),
     ui::rgba(220, 170, 110)},
    {ui::rgba(170, 180, 195), ui::rgba(200, 210, 225), ui::rgba(230, 240, 255),
     ui::rgba(215, 225, 240)},
    {ui::rgba(255, 200, 80), ui::rgba(255, 200, 90), ui::rgba(255, 215, 110),
     ui::rgba(255, 190, 70)},
};

struct BadgeColours {
    ImU32 border;
    ImU32 text;
};
constexpr BadgeColours kBadgeColours[] = {
    {ui::rgba(70, 60, 90), ui::rgba(160, 160, 170)},
    {ui::rgba(140, 100, 70), ui::rgba(200, 160, 120)},
    {ui::rgba(150, 160, 180), ui::rgba(200, 210, 225)},
    {ui::rgba(200, 160, 60), ui::rgba(255, 220, 120)},
    {ui::rgba(100, 160, 220), ui::rgba(200, 235, 255)},
    {ui::rgba(140, 80, 200), ui::rgba(220, 160, 255)},
};
static_assert(std::size(kBadgeColours) == kStreakTierCount);

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// sin(f * T) * 0.5 + 0.5: the shared oscillator of the animations.
float osc(float f, float t) {
    return std::sin(f * t) * 0.5f + 0.5f;
}

ImVec2 grow(ImVec2 p, float g) {
    return ImVec2(p.x - g, p.y - g);
}
ImVec2 growMax(ImVec2 p, float g) {
    return ImVec2(p.x + g, p.y + g);
}

// Layered soft glow around the box rectangle.
void glow(ImDrawList* dl, ImVec2 mn, ImVec2 mx, float boxH, ImU32 c, float d) {
    for (int n = 3; n >= 0; --n) {
        const float f = static_cast<float>(n) / 3.0f;
        const float g = 10.0f * d * (1.0f - f);
        const float a = std::floor(d * 0.35f * (1.0f - f * f) * 255.0f);
        if (a <= 0.0f) continue;
        dl->AddRectFilled(grow(mn, g), growMax(mx, g), ui::withAlpha(c, a), (g + boxH) / 2.0f);
    }
}

void aura(ImDrawList* dl, ImVec2 mn, ImVec2 mx, float n, float t) {
    if (n <= 0.3f) return;
    const float a = std::floor((n - 0.3f) / 0.7f * osc(4.0f * n + 4.0f, t) * 0.15f * 255.0f);
    dl->AddRectFilled(grow(mn, 10.0f), growMax(mx, 10.0f),
                      ui::withAlpha(ui::rgba(100, 180, 255), a), 11.0f);
    const ImVec2 centre((mn.x + mx.x) / 2.0f, (mn.y + mx.y) / 2.0f);
    if (n > 0.5f) {
        const float l = (n - 0.5f) * 2.0f;
        const int rays = 4 - static_cast<int>(std::floor(-4.0f * l));
        for (int i = 0; i < rays; ++i) {
            const float ang =
                2.0f * kPi * static_cast<float>(i) / static_cast<float>(rays) + 2.0f * t;
            const float u = std::sin(6.0f * t + static_cast<float>(i)) * 0.5f + 0.5f;
            const ImU32 col = ui::withAlphaUnit(
                ui::rgba(static_cast<int>(150 + 105 * u), static_cast<int>(220 + 35 * u), 255),
                0.2f + 0.3f * l);
            const float r1 = 25.0f * l + 15.0f;
            dl->AddLine(ImVec2(centre.x + std::cos(ang) * 5.0f, centre.y + std::sin(ang) * 5.0f),
                        ImVec2(centre.x + std::cos(ang) * r1, centre.y + std::sin(ang) * r1), col,
                        l + 2.0f);
        }
    }
    if (n > 0.7f) {
        const float phi = std::fmod(3.0f * t, 1.0f);
        const float m = (n - 0.7f) / 0.3f;
        const float a2 = (1.0f - phi) * m * 0.6f;
        if (a2 > 0.1f) {
            const float r = 15.0f * phi * m + 5.0f;
            const ImU32 col = ui::withAlphaUnit(ui::rgba(200, 239, 255), a2);
            dl->AddCircleFilled(ImVec2(mn.x - 5.0f, mn.y - 5.0f), r, col, 12);
            dl->AddCircleFilled(ImVec2(mx.x + 5.0f, mn.y - 5.0f), r, col, 12);
            dl->AddCircleFilled(ImVec2(mn.x - 5.0f, mx.y + 5.0f), r, col, 12);
            dl->AddCircleFilled(ImVec2(mx.x + 5.0f, mx.y + 5.0f), r, col, 12);
        }
    }
}

// Text centred horizontally on cx with its top at y.
void centredText(ImDrawList* dl, float cx, float y, ImU32 col, const char* text) {
    const ImVec2 sz = ImGui::CalcTextSize(text);
    dl->AddText(ImVec2(std::floor(cx - sz.x / 2.0f), std::floor(y)), col, text);
}

constexpr ImVec2 kNeighbours[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

}  // namespace

// ---- StreakSparks ------------------------------------------------------------------------

void StreakSparks::emit(ImVec2 point, int n, ImU32 colour) {
    for (int i = 0; i < n && count_ < capacity; ++i) {
        const int a = std::rand();
        const int b = std::rand();
        const int c = std::rand();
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
            s = sparks_[static_cast<std::size_t>(count_ - 1)];
            --count_;
            continue;
        }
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
        const float fade = a > 0.7f ? (1.0f - a) / 0.3f : (a > 0.3f ? 1.0f : a / 0.3f);
        const float r = (0.4f * a + 0.6f) * 3.0f;
        const ImVec2 p(s.x, s.y);
        dl->AddCircleFilled(p, 1.5f * r, ui::withAlphaUnit(s.colour, fade * fade * 0.3f), 8);
        dl->AddCircleFilled(p, r, ui::withAlpha(s.colour, ui::channelA(s.colour) * fade * fade), 8);
    }
}

// ---- StreakDisplay -----------------------------------------------------------------------

int StreakDisplay::tierOf(int streak) {
    for (int t = kStreakTierCount - 1; t > 0; --t) {
        if (streak >= kStreakTiers[t].lowest) return t;
    }
    return 0;
}

int StreakDisplay::litPips(int streak) {
    const int w = tierOf(streak);
    const StreakTier& t = kStreakTiers[w];
    if (w == 5) return t.pipSlots;
    const int lit = t.alwaysLit + std::min(streak - t.lowest, t.pipSlots - t.alwaysLit);
    return std::clamp(lit, 0, t.pipSlots);
}

void StreakDisplay::advanceState(int tier, float dt) {
    clock_ += dt;
    if (tier != lastTier_) {
        transitionActive_ = true;
        transitionProgress_ = 0.0f;
        tierFlash_ = 1.0f;
        lastTier_ = tier;
    }
    if (transitionActive_) {
        tierFlash_ = std::max(0.0f, tierFlash_ - 5.0f * dt);
        transitionProgress_ += 4.0f * dt;
        if (transitionProgress_ >= 1.0f) {
            transitionProgress_ = 1.0f;
            transitionActive_ = false;
        }
    }
}

void StreakDisplay::drawMasterTitle(ImDrawList* dl, ImVec2 boxMin, float boxW, float textBottom,
                                    int s) const {
    const float t = clock_;
    const float phi = std::fmod(t, 5.0f);
    char buf[24];
    const bool title = phi < 2.0f;
    if (title) {
        std::snprintf(buf, sizeof buf, "MASTER LEVEL");
    } else {
        std::snprintf(buf, sizeof buf, "%d", s);
    }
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
    const ImU32 textCol = ui::lerpColour(ui::rgba(180, 80, 255), ui::rgba(255, 150, 255), v);
    const ImU32 haloBase = ui::lerpColour(ui::rgba(140, 50, 220), ui::rgba(200, 100, 255), v);
    const ImVec2 sz = ImGui::CalcTextSize(buf);
    const ImVec2 pos(std::floor(boxMin.x + (boxW - sz.x) / 2.0f),
                     std::floor(boxMin.y + (textBottom - boxMin.y - sz.y) / 2.0f));
    const int layers = title ? 5 : 3;
    const float e = title ? 1.0f : 0.3f * std::sin(2.0f * t) + 0.5f;
    for (int n = layers; n >= 1; --n) {
        const float k = static_cast<float>(n) / static_cast<float>(layers);
        const ImU32 c = ui::lerpColour(haloBase, ui::rgba(100, 30, 150), k);
        const float a = (static_cast<float>(layers - n) * 0.06f + 0.12f) * e * fade;
        const ImU32 col = ui::withAlphaUnit(c, a);
        const float d = 2.0f * static_cast<float>(n);
        dl->AddText(ImVec2(pos.x - d, pos.y), col, buf);
        dl->AddText(ImVec2(pos.x + d, pos.y), col, buf);
        dl->AddText(ImVec2(pos.x, pos.y - d), col, buf);
        dl->AddText(ImVec2(pos.x, pos.y + d), col, buf);
    }
    const ImU32 outline = ui::withAlphaUnit(ui::rgba(20, 5, 30), 0.9f * fade);
    for (const ImVec2& o : kNeighbours) dl->AddText(ImVec2(pos.x + o.x, pos.y + o.y), outline, buf);
    dl->AddText(pos, ui::withAlphaUnit(textCol, fade), buf);
}

bool StreakDisplay::paint(ImDrawList* dl, ImVec2 topLeft, float w, float h, int s, int b, float dt,
                          bool largeLayout) {
    const float boxH = largeLayout ? 60.0f : 50.0f;
    const int tier = tierOf(s);
    advanceState(tier, dt);
    const float t = clock_;
    const StreakTier& def = kStreakTiers[tier];
    const float pulse = (std::sin(t * def.pulseSpeed * kPi) + 1.0f) / 2.0f;

    const int slots = def.pipSlots;
    const float pipW = slots == 10 ? 9.0f : 6.0f;
    const float pipH = 8.0f;
    const float rowW = static_cast<float>(slots) * pipW + static_cast<float>(slots - 1) * 2.0f;
    const float mainW = std::min(w - 10.0f, rowW + 16.0f);
    const int lit = litPips(s);
    const float n = tier == 4 ? clamp01(static_cast<float>(s - 25) / 25.0f) : 0.0f;

    ImVec2 origin = topLeft;
    if (tier == 4) {
        const float a = (12.0f * n + 8.0f) * t;
        origin.x += std::sin(a) * 3.0f * n * n;
        origin.y += std::cos(1.3f * a) * 3.0f * n * n * 0.5f;
    }
    const ImVec2 mn = origin;
    const ImVec2 mx(origin.x + mainW, origin.y + boxH);

    // Underlays of the top tiers.
    if (tier == 5) {
        const float v = osc(3.0f, t);
        glow(dl, mn, mx, boxH, ui::lerpColour(ui::rgba(140, 50, 200), ui::rgba(200, 100, 255), v),
             pulse * 0.5f + 1.5f);
        glow(dl, mn, mx, boxH,
             ui::lerpColour(ui::rgba(180, 80, 220), ui::rgba(255, 150, 255), 0.7f * v), 0.8f);
    } else if (tier == 4) {
        const float o = osc(3.0f, t);
        glow(dl, mn, mx, boxH, ui::lerpColour(ui::rgba(100, 180, 255), ui::rgba(200, 240, 255), o),
             (pulse * 0.4f + 1.2f) * (1.5f * n + 1.0f));
        glow(dl, mn, mx, boxH, ui::lerpColour(ui::rgba(150, 220, 255), kWhite, 0.5f * o),
             (1.5f * n + 1.0f) * 0.5f);
        aura(dl, mn, mx, n, t);
    }

    dl->AddRectFilled(mn, mx, kBoxFill, 6.0f);

    // Pip row.
    const float rowTop = origin.y + boxH - 12.0f;
    const float left = origin.x + (mainW - rowW) / 2.0f;
    auto pipMin = [&](int i) {
        return ImVec2(left + static_cast<float>(i) * (pipW + 2.0f), rowTop);
    };
    auto pipMax = [&](int i) {
        const ImVec2 p = pipMin(i);
        return ImVec2(p.x + pipW, p.y + pipH);
    };
    auto pipCentre = [&](int i) {
        const ImVec2 p = pipMin(i);
        return ImVec2(p.x + pipW / 2.0f, p.y + pipH / 2.0f);
    };
    const float o5 = osc(5.0f * n + 5.0f, t);
    for (int i = 0; i < slots; ++i) {
        if (i >= lit) {
            dl->AddRectFilled(pipMin(i), pipMax(i), kUnlitPip, 2.0f);
            continue;
        }
        const float fi = static_cast<float>(i);
        ImU32 col;
        if (tier <= 3) {
            col = kLowTierColours[tier].pip;
        } else if (tier == 4) {
            const float u = n;
            const float sv = std::sin(t * (4.0f * u + 4.0f) + 0.2f * fi) * 0.5f + 0.5f;
            const ImU32 a = ui::lerpColour(ui::rgba(140, 200, 255), ui::rgba(180, 220, 255), u);
            if (sv > 0.6f) {
                col = ui::lerpColour(a, ui::lerpColour(ui::rgba(230, 245, 255), kWhite, u),
                                     (sv - 0.6f) * 2.5f);
            } else {
                col = ui::lerpColour(
                    ui::lerpColour(ui::rgba(170, 230, 250), ui::rgba(200, 245, 255), u), a,
                    sv / 0.6f);
            }
            const float q = std::sin((4.0f * u + 7.0f) * t + 0.4f * fi) * 0.5f + 0.5f;
            const float d = 0.8f - 0.3f * u;
            if (q > d) col = ui::brighten(col, (q - d) / (1.0f - d) * (0.3f * u + 0.5f));
        } else {
            const float sv = std::sin(4.0f * t + 0.2f * fi) * 0.5f + 0.5f;
            col = sv <= 0.6f
                      ? ui::lerpColour(ui::rgba(120, 50, 180), ui::rgba(180, 100, 255), sv / 0.6f)
                      : ui::lerpColour(ui::rgba(180, 100, 255), ui::rgba(200, 80, 220),
                                       (sv - 0.6f) * 2.5f);
            const float q = std::sin(6.0f * t + 0.3f * fi) * 0.5f + 0.5f;
            if (q > 0.75f) col = ui::brighten(col, (q - 0.75f) * 0.4f);
        }
        const bool last = i == lit - 1;
        if (tier == 4 && last) {
            // Halo, core glow and rays of the leading diamond pip, under the pip itself.
            const int rings = 3 + static_cast<int>(std::floor(3.0f * n));
            for (int k = rings; k >= 1; --k) {
                const float fk = static_cast<float>(k);
                const float sv = std::sin(4.0f * t + 0.5f * fk) * 0.5f + 0.5f;
                const float g = (3.0f * o5 + 6.0f) * (1.5f * n + 1.0f) * (0.25f * fk + 1.0f);
                const ImU32 rc = ui::withAlphaUnit(ui::rgba(static_cast<int>(100 + 120 * sv),
                                                            static_cast<int>(180 + 70 * sv), 255),
                                                   0.1f * n + 0.15f - 0.02f * fk);
                dl->AddRectFilled(grow(pipMin(i), g), growMax(pipMax(i), g), rc, fk + 4.0f);
            }
            const float cg = 3.0f * (1.5f * n + 1.0f);
            dl->AddRectFilled(
                grow(pipMin(i), cg), growMax(pipMax(i), cg),
                ui::withAlphaUnit(ui::rgba(180, 230, 255),
                                  std::min(0.8f, (0.2f * o5 + 0.3f) * (1.5f * n + 1.0f))),
                4.0f);
            if (n > 0.6f) {
                const float m = (n - 0.6f) / 0.4f;
                const ImVec2 c = pipCentre(i);
                const ImU32 rayCol =
                    ui::withAlphaUnit(ui::rgba(200, 240, 255), m * 0.4f * o5 + 0.3f);
                for (int r = 0; r < 6; ++r) {
                    const float ang = static_cast<float>(r) * kPi / 3.0f + 3.0f * t;
                    const float len = 12.0f * m + 8.0f;
                    dl->AddLine(c, ImVec2(c.x + std::cos(ang) * len, c.y + std::sin(ang) * len),
                                rayCol, m + 1.5f);
                }
            }
        }
        dl->AddRectFilled(pipMin(i), pipMax(i), col, 2.0f);
        if (tier <= 3 && last) {
            const TierColours& tc = kLowTierColours[tier];
            const float o4 = osc(4.0f, t);
            dl->AddRectFilled(pipMin(i), pipMax(i), ui::lerpColour(tc.leadFill, tc.leadGlow, o4),
                              2.0f);
            const float a = 0.5f + 0.4f * o4;
            dl->AddRect(grow(pipMin(i), 1.5f), growMax(pipMax(i), 1.5f),
                        ui::withAlphaUnit(tc.leadRing, a), 3.0f, 0, 2.0f);
            dl->AddRect(grow(pipMin(i), 3.0f), growMax(pipMax(i), 3.0f),
                        ui::withAlphaUnit(tc.leadRing, 0.4f * a), 4.0f, 0, 1.5f);
        }
        if (tier == 4 && last) {
            const float add = (0.15f * o5 + 0.25f) * (0.5f * n + 1.0f);
            dl->AddRectFilled(pipMin(i), pipMax(i), ui::brighten(col, add), 2.0f);
            dl->AddRect(grow(pipMin(i), 1.0f), growMax(pipMax(i), 1.0f),
                        ui::withAlphaUnit(ui::rgba(220, 250, 255),
                                          std::min(1.0f, (0.3f * n + 1.0f) * (0.3f * o5 + 0.7f))),
                        3.0f, 0, 1.5f * n + 2.0f);
        }
    }
    if (tier >= 4) {
        for (int i = 0; i < lit; ++i) {
            const float fi = static_cast<float>(i);
            const float hh = std::fmod(1.3f * fi + 8.0f * t, 2.0f);
            if (hh >= 0.3f) continue;
            const float k = 1.0f - hh / 0.3f;
            const ImVec2 c = pipCentre(i);
            if (tier == 4) {
                const ImU32 col = ui::lerpColour(ui::rgba(180, 220, 255), kWhite,
                                                 std::sin(5.0f * t + 0.8f * fi) * 0.5f + 0.5f);
                dl->AddCircleFilled(c, 2.5f * k, ui::withAlphaUnit(col, 0.9f * k), 8);
            } else {
                const ImU32 col = ui::lerpColour(ui::rgba(200, 150, 255), ui::rgba(255, 220, 255),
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

    // Count, or the Master title.
    if (tier == 5) {
        drawMasterTitle(dl, origin, mainW, rowTop, s);
    } else {
        ImU32 col;
        switch (tier) {
            case 0:
                col = ui::rgba(150, 145, 160);
                break;
            case 1:
                col = ui::rgba(200, 150, 100);
                break;
            case 2:
                col =
                    ui::lerpColour(ui::rgba(180, 190, 210), ui::rgba(220, 230, 245), osc(1.5f, t));
                break;
            case 3:
                col = ui::lerpColour(ui::rgba(255, 200, 80), ui::rgba(255, 230, 150), osc(2.0f, t));
                break;
            default:
                col =
                    ui::lerpColour(ui::rgba(150, 210, 255), ui::rgba(240, 250, 255), osc(3.0f, t));
                break;
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d", s);
        const float textH = ImGui::GetTextLineHeight();
        centredText(dl, origin.x + mainW / 2.0f, origin.y + (rowTop - origin.y - textH) / 2.0f, col,
                    buf);
    }

    if (tierFlash_ > 0.0f) {
        dl->AddRect(mn, mx, ui::withAlpha(ui::rgba(100, 255, 150), std::floor(tierFlash_ * 60.0f)),
                    6.0f, 0, 2.0f);
    }

    // Border.
    switch (tier) {
        case 0:
            dl->AddRect(mn, mx, ui::rgba(70, 60, 90), 6.0f, 0, 1.0f);
            break;
        case 1:
            dl->AddRect(mn, mx, ui::rgba(160, 120, 80), 6.0f, 0, 1.0f);
            break;
        case 2:
            dl->AddRect(
                mn, mx,
                ui::lerpColour(ui::rgba(160, 170, 190), ui::rgba(200, 210, 230), osc(1.5f, t)),
                6.0f, 0, 1.2f);
            break;
        case 3:
            dl->AddRect(mn, mx, ui::rgba(255, 200, 80), 6.0f, 0, 1.5f);
            break;
        case 4: {
            const int rings = 2 + static_cast<int>(std::floor(2.0f * n));
            for (int k = rings; k >= 1; --k) {
                const float fk = static_cast<float>(k);
                const float sv = std::sin((3.0f * n + 3.0f) * t + 0.5f * fk) * 0.5f + 0.5f;
                const float off = (0.5f * n + 1.0f) * fk;
                dl->AddRect(grow(mn, off), growMax(mx, off),
                            ui::withAlphaUnit(ui::rgba(static_cast<int>(120 + 120 * sv),
                                                       static_cast<int>(200 + 55 * sv), 255),
                                              0.15f * n + 0.25f - 0.05f * fk),
                            fk + 6.0f, 0, n + 1.5f);
            }
            dl->AddRect(mn, mx,
                        ui::lerpColour(ui::rgba(100, 180, 255), ui::rgba(220, 250, 255),
                                       osc(3.0f * n + 3.0f, t)),
                        6.0f, 0, 1.5f * n + 2.0f);
            break;
        }
        default: {
            for (int k = 3; k >= 1; --k) {
                const float fk = static_cast<float>(k);
                const float sv = std::sin(3.0f * t + 0.4f * fk) * 0.5f + 0.5f;
                dl->AddRect(
                    grow(mn, fk), growMax(mx, fk),
                    ui::rgba(static_cast<int>(140 + 60 * sv), static_cast<int>(60 + 60 * sv),
                             static_cast<int>(200 + 55 * sv), 76),
                    fk + 6.0f, 0, 2.0f);
            }
            dl->AddRect(
                mn, mx,
                ui::lerpColour(ui::rgba(160, 80, 220), ui::rgba(220, 140, 255), osc(3.0f, t)), 6.0f,
                0, 2.5f);
            break;
        }
    }

    // Sweep and spark emission of the top tiers.
    if (tier >= 4 && lit > 0) {
        const float l = tier == 4 ? n : 1.0f;
        const float speed = 0.8f * l + 0.8f;
        const float span = static_cast<float>(lit) * (pipW + 2.0f);
        const float x = std::fmod(speed * t, 1.0f) * span + left;
        const float reach = 20.0f * l + 30.0f;
        const float k = tier == 5 ? 0.4f : 0.3f * l + 0.5f;
        const ImU32 sweepCol = tier == 5 ? ui::rgba(220, 150, 255) : ui::rgba(200, 240, 255);
        const float g = 2.0f * l + 2.0f;
        for (int i = 0; i < lit; ++i) {
            const float dist = std::fabs(pipCentre(i).x - x);
            if (dist > reach) continue;
            const float q = 1.0f - dist / reach;
            dl->AddRectFilled(grow(pipMin(i), g), growMax(pipMax(i), g),
                              ui::withAlphaUnit(sweepCol, q * q * (0.5f * l + 1.0f) * k), 3.0f);
        }
        if (tier == 4 && l > 0.6f) {
            const float x2 = std::fmod(speed * t + 0.5f, 1.0f) * span + left;
            const float reach2 = 0.7f * reach;
            for (int i = 0; i < lit; ++i) {
                const float dist = std::fabs(pipCentre(i).x - x2);
                if (dist > reach2) continue;
                const float q = 1.0f - dist / reach2;
                dl->AddRectFilled(
                    grow(pipMin(i), 1.0f), growMax(pipMax(i), 1.0f),
                    ui::withAlphaUnit(ui::rgba(180, 230, 255), (l - 0.6f) / 0.4f * q * q * 0.4f),
                    2.0f);
            }
        }
        const float period = tier == 4 ? 0.12f : 0.08f;
        if (std::fmod(t, period) < 0.02f) {
            const ImVec2 at(left + static_cast<float>(lit) * (pipW + 2.0f) - 2.0f, rowTop + 4.0f);
            const float o = osc(5.0f, t);
            if (tier == 4) {
                sparks_.emit(at, 1,
                             ui::lerpColour(ui::rgba(140, 210, 255), ui::rgba(230, 250, 255), o));
            } else {
                sparks_.emit(at, 2,
                             ui::lerpColour(ui::rgba(180, 100, 255), ui::rgba(255, 180, 255), o));
            }
        }
    }

    // Tier-change white flash over the box as it was given (not shaken).
    if (tierFlash_ > 0.01f) {
        const float r = tierFlash_;
        const float a = 200.0f * (2.70158f * r * r * r - 1.70158f * r * r);
        if (ui::alphaByte(a) > 0) {
            dl->AddRectFilled(topLeft, ImVec2(topLeft.x + w, topLeft.y + h),
                              ui::withAlpha(kWhite, a), 6.0f);
        }
    }

    sparks_.update(dt);
    sparks_.draw(dl);

    if (b > 0) {
        const BadgeColours& bc = kBadgeColours[tierOf(b)];
        const ImVec2 bmn(origin.x + mainW + 12.0f, origin.y);
        const ImVec2 bmx(bmn.x + boxH, bmn.y + boxH);
        dl->AddRectFilled(bmn, bmx, kBoxFill, 6.0f);
        dl->AddRect(bmn, bmx, bc.border, 6.0f, 0, 1.0f);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d", b);
        const ImVec2 sz = ImGui::CalcTextSize(buf);
        const ImVec2 pos(std::floor(bmn.x + (boxH - sz.x) / 2.0f),
                         std::floor(bmn.y + (boxH - sz.y) / 2.0f));
        const ImU32 shadow = ui::rgba(10, 5, 20, 220);
        for (const ImVec2& o : kNeighbours)
            dl->AddText(ImVec2(pos.x + o.x, pos.y + o.y), shadow, buf);
        dl->AddText(pos, bc.text, buf);
    }
    (void)def;
    return s >= 200;
}

}  // namespace rangedrill
