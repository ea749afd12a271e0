/*
 * Works out where each part of a poker table goes and then paints it with ImGui draw-list calls.
 * layoutTable turns scenario, stack depth and geometry into a TableLayout without drawing
 * anything, and drawTable feeds that layout to the painting helpers from back to front. Positions
 * derive from the centre, radii and scale in the TableViewContext, so liveTableGeometry and
 * placeTable, or a caller's own values, must fill these first. Several measurements appear once in
 * the layout code and again in the drawing code, and the two have to agree for the dealer button
 * to stay clear of plates, cards and labels.
 */
#include "ui/table_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gui/theme.h"
#include "ui/card_colours.h"
#include "ui/draw_colour.h"
#include "ui/theme_blender.h"
#include "ui/view_fonts.h"

namespace rangedrill {
namespace {

constexpr float kPi = 3.14159265358979f;
// Angles of the opponents j = 1..5 seats after the user, clockwise from the user's left.
constexpr float kSeatAngles[5] = {2.576106f, -2.576106f, -kPi / 2.0f, -0.5654867f, 0.5654867f};
// Shared by the shadow, rail, felt and glow, so that their outlines have corners at the same
// angles and run parallel.
constexpr int kEllipseSegments = 48;

// A true result implies a non-null themeBlender. drawCards relies on that and dereferences the
// blender without a check of its own whenever hot is set.
bool isHot(const TableViewContext& ctx) {
    return ctx.themeBlender != nullptr && ctx.themeBlender->hotStreak();
}

// Depths other than Short50 start from 100, the ante one included.
float baseStack(StackDepth d) {
    return d == StackDepth::Short50 ? 50.0f : 100.0f;
}

// The seat ellipse is wider than the rail but flatter. With s = 1 and a rail of 8 its radii are
// radiusX + 24 and radiusY - 2, so side seats stand outside the rail while a seat at the top sits
// just inside the felt's edge.
ImVec2 seatPoint(const TableViewContext& c, float a) {
    return ImVec2(std::cos(a) * (c.radiusX + c.rail + 16.0f * c.s) + c.centreX,
                  std::sin(a) * (c.radiusY + c.rail - 10.0f * c.s) + c.centreY);
}

// Bets of lower seats are pulled further towards the centre (0.65 against 0.82 of the vertical
// radius), which keeps them above the user's cards at the bottom edge.
ImVec2 betPoint(const TableViewContext& c, float a, bool top) {
    return ImVec2(std::cos(a) * 0.72f * c.radiusX + c.centreX,
                  std::sin(a) * c.radiusY * (top ? 0.82f : 0.65f) + c.centreY);
}

// keepDealerClear repeats this slot choice to measure the labels, so the 1.8 threshold and both
// slots must change together.
ui::SlotFont betFont(const TableViewContext& c) {
    return ui::slotFont(*c.fonts, c.s > 1.8f ? 22 : 21);
}

void formatAmount(char* buf, int size, float v) {
    std::snprintf(buf, static_cast<std::size_t>(size), "%.1f", v);
}

// drawTable paints the disc with its own literal 14, so a new radius has to be set there too, or
// the clearance test would use another size than the one drawn.
constexpr float kDealerRadius = 14.0f;  // times s

// Height of the text line of a position plate (font slot 18; its designed 24 px without fonts).
float plateTextHeight(const TableViewContext& c) {
    return c.fonts != nullptr ? ui::slotFont(*c.fonts, 18).size : 24.0f;
}

struct Box {
    ImVec2 min, max;
};

// Whether a disc comes within `margin` of a box.
bool discTouches(ImVec2 centre, float radius, const Box& b, float margin) {
    // Distance from the centre to the box along x, or 0 while the centre is within the box's
    // width. For a box from 10 to 20 and a centre at 4 it is max(6, 0, -16) = 6. Comparing squares
    // below avoids a root, and an exact touch at the margin does not count.
    const float dx = std::max({b.min.x - centre.x, 0.0f, centre.x - b.max.x});
    const float dy = std::max({b.min.y - centre.y, 0.0f, centre.y - b.max.y});
    return dx * dx + dy * dy < (radius + margin) * (radius + margin);
}

// The plate of an opponent's seat and the row of its card backs, as drawn.
Box seatPlateBox(const TableViewContext& c, const SeatView& v) {
    // Repeats the plate geometry of drawSeat: 88 s wide, above the seat point for top seats and
    // below it for the others. With s = 1 and 24 px text a top plate spans from 42 to 6 above the
    // point.
    const float s = c.s;
    const float h = 12.0f * s + plateTextHeight(c);
    const float top = v.top ? v.point.y - (6.0f * s + h) : v.point.y + 8.0f * s;
    return {ImVec2(v.point.x - 44.0f * s, top), ImVec2(v.point.x + 44.0f * s, top + h)};
}

Box cardBacksBox(const TableViewContext& c, const SeatView& v) {
    const float s = c.s;
    // Same place as in drawCardBacks: 61 s is the 24 s + 3 s offset plus the 34 s card height, and
    // the half width 42 s comes from five steps of 12 s plus one card of 24 s.
    const float top = v.top ? v.point.y - 61.0f * s : v.point.y + 8.0f * s - 0.85f * 34.0f * s;
    return {ImVec2(v.point.x - 42.0f * s, top), ImVec2(v.point.x + 42.0f * s, top + 34.0f * s)};
}

// A line of text in a font slot centred on a point (without fonts, an estimate at the slot's
// designed size).
Box textBox(const TableViewContext& c, int slot, ImVec2 centre, const char* text) {
    // The estimate allows 16.8 px per character, so "3.5" counts as 50.4 by 28. It lets the layout
    // run without fonts.
    ImVec2 size(0.6f * 28.0f * static_cast<float>(std::strlen(text)), 28.0f);
    if (c.fonts != nullptr) size = ui::slotFont(*c.fonts, slot).measure(text);
    return {ImVec2(centre.x - size.x / 2.0f, centre.y - size.y / 2.0f),
            ImVec2(centre.x + size.x / 2.0f, centre.y + size.y / 2.0f)};
}

// The dealer button of a user on the button: beside the user's position plate, right of the
// frames around the cards, where nothing else is drawn. (Just above the cards it would lie under
// them and under the result frame.)
ImVec2 heroDealerPoint(const TableViewContext& c, float handTop) {
    const float s = c.s;
    // The result frame reaches 6 s + 4 beyond the cards, the hot hand frame 8 s.
    const float frames = std::max(6.0f * s + 4.0f, 8.0f * s);
    // Half the width of the fanned hand: five steps of 20 s plus one full card, 70 at s = 1 with
    // 40 px cards. The button centre then lies 70 + 10 + 4 + 14 = 98 right of the table centre,
    // level with the middle of the user's plate.
    const float handHalf = (20.0f * s * 5.0f + c.cardWidth) / 2.0f;
    const float plateH = 12.0f * s + plateTextHeight(c);
    return ImVec2(c.centreX + handHalf + frames + 4.0f * s + kDealerRadius * s,
                  handTop + c.cardHeight + 6.0f * s + plateH / 2.0f);
}

// At middle and small scales the seats' plates, card backs and bet labels, whose text keeps its
// size, reach onto the felt where the dealer button sits in front of the button seat. The button
// then takes the nearest place on the felt that is clear of all of them and of the pot; without
// one within reach it stays where it was.
void keepDealerClear(const TableViewContext& c, TableLayout& t) {
    const float s = c.s;
    // Room for the worst case: five seats with plate, card backs and bet make 15, plus the button
    // seat's bet and the pot. Another kind of obstacle needs a larger array, since n is not
    // checked against its size.
    std::array<Box, 17> boxes{};
    std::size_t n = 0;
    char buf[32];
    const int betSlot = s > 1.8f ? 22 : 21;
    for (int i = 0; i < t.seatCount; ++i) {
        const SeatView& v = t.seats[static_cast<std::size_t>(i)];
        boxes[n++] = seatPlateBox(c, v);
        if (v.cardBacks) boxes[n++] = cardBacksBox(c, v);
        if (v.hasBet) {
            formatAmount(buf, sizeof buf, v.bet);
            boxes[n++] = textBox(c, betSlot, v.betAt, buf);
        }
    }
    if (t.buttonSeatBet) boxes[n++] = textBox(c, betSlot, t.buttonSeatBetAt, "3.5");
    // Must be the same text and font slot as drawTable uses for the pot, or the box would not
    // match what is on screen.
    std::snprintf(buf, sizeof buf, "Pot: %.1f", t.pot);
    boxes[n++] = textBox(c, s > 1.8f ? 23 : 21, t.potCentre, buf);

    const float r = kDealerRadius * s;
    // Tests the whole disc against each collected box, so one overlap is enough to reject a place.
    auto clear = [&](ImVec2 p, float margin) {
        for (std::size_t i = 0; i < n; ++i) {
            if (discTouches(p, r, boxes[i], margin)) return false;
        }
        return true;
    };
    const ImVec2 designed = t.dealer;
    // The designed place only has to avoid overlap, while a replacement must also keep a 2 s gap.
    // A button that already fits is therefore not moved for the sake of spacing.
    if (clear(designed, 0.0f)) return;
    const float step = 2.0f * s;
    // Searches in rings of growing radius, so the first hit is the nearest to within one step. At
    // s = 1 the rings run from 2 to 42 px, three button radii.
    for (float d = step; d <= 3.0f * r; d += step) {
        // Keeps neighbouring points about one step apart on every ring: 6 points on the first, 31
        // on the fifth.
        const int points = static_cast<int>(2.0f * kPi * d / step);
        for (int i = 0; i < points; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
            const ImVec2 p(designed.x + d * std::cos(a), designed.y + d * std::sin(a));
            // Scales the offset by the radii, so that the felt's edge becomes the unit circle and
            // one comparison covers the ellipse.
            const float ex = (p.x - c.centreX) / c.radiusX;
            const float ey = (p.y - c.centreY) / c.radiusY;
            if (ex * ex + ey * ey > 0.85f * 0.85f) continue;  // no further out than designed
            if (clear(p, 2.0f * s)) {
                t.dealer = p;
                return;
            }
        }
    }
}

}  // namespace

LiveTableGeometry liveTableGeometry(float availW, float availH, float left, float top, float s,
                                    bool manualAdvance) {
    LiveTableGeometry g{};
    // The table takes 88 % of the width up to a cap of 340 s. At s = 1, a width of 300 gives 264
    // and a width of 500 gives 340.
    const float base = std::min(0.88f * availW, 340.0f * s);
    g.radiusX = 0.46f * base;
    // Works out as a fifth of the base: 340 gives radiusY 68 beside radiusX 156.4.
    g.radiusY = base / 2.2f * 0.44f;
    g.rail = 8.0f * s;
    g.cardWidth = 40.0f * s;
    g.cardHeight = 56.0f * s;
    // Height in units of s set aside under the table. Half of it, with the 9.4 added, lifts the
    // centre: at s = 1 by 54.7, or by 84.7 with manual advance.
    const float k = manualAdvance ? 160.0f : 100.0f;
    g.centreX = left + availW / 2.0f;
    g.centreY = top + availH / 2.0f - s * (k + 9.4f) / 2.0f;
    // The 72.4 s adds up from 36.4 s of card below the felt (0.65 of 56 s), the 6 s gap to the
    // user's plate and 30 s from the plate's top downwards.
    g.cursorAfterY = g.centreY + g.radiusY + 72.4f * s;
    return g;
}

// The scale is not part of the geometry, so c.s must already hold the s it was computed with.
// Otherwise offsets in s would not fit the radii and card sizes.
void placeTable(TableViewContext& c, const LiveTableGeometry& g) {
    c.centreX = g.centreX;
    c.centreY = g.centreY;
    c.radiusX = g.radiusX;
    c.radiusY = g.radiusY;
    c.rail = g.rail;
    c.cardWidth = g.cardWidth;
    c.cardHeight = g.cardHeight;
}

void formatSeatLabel(char* buf, int size, const char* name, float stack) {
    // Whole stacks drop the decimal: 99 after "BB" prints as "BB  99", 96.5 as "BB  96.5".
    // snprintf cuts a long name to fit the buffer and still terminates it.
    const bool whole = std::floor(stack) == stack;
    std::snprintf(buf, static_cast<std::size_t>(size), whole ? "%s  %.0f" : "%s  %.1f", name,
                  stack);
}

// Needs a non-null scenario but works without fonts or a draw list. The hand position and the
// seats come first, because placing the dealer button depends on them.
TableLayout layoutTable(const TableViewContext& c) {
    TableLayout out;
    const ScenarioDef& sc = *c.scenario;
    using enum ScenarioType;
    const ScenarioType type = sc.type;
    const float stack = baseStack(c.stackDepth);
    const float s = c.s;

    // The pot is fixed by scenario type and not summed from the seats. 1.5 is the two blinds; one
    // raise of 3.5 on top makes 5.0, and a raise with a call 8.5.
    out.pot = (type == CallThreeBet || type == HeadsUpCallThreeBet)
                  ? 5.0f
                  : (type == CallSqueeze ? 8.5f : 1.5f);
    // The ante shows only in the pot, so a 5.0 pot becomes 6.0 while the stacks still start from
    // 100.
    if (c.stackDepth == StackDepth::Ante) out.pot += 1.0f;
    out.potCentre = ImVec2(c.centreX, c.centreY - 0.15f * c.radiusY);

    out.handLeft = c.centreX - (20.0f * s * 5.0f + c.cardWidth) / 2.0f;
    // The cards overlap the felt's lower edge by 35 % of their height, 19.6 px for a 56 px card.
    out.handTop = c.centreY + c.radiusY - 0.35f * c.cardHeight;
    out.heroStack = stack;
    // A blind the user has posted comes off the displayed stack and is kept in heroBlind, from
    // which drawTable paints its label.
    if (sc.hero == Position::SB) {
        out.heroStack -= 0.5f;
        out.heroBlind = 0.5f;
    } else if (sc.hero == Position::BB) {
        out.heroStack -= 1.0f;
        out.heroBlind = 1.0f;
    }

    // The single opponent sits at the top centre, and the early return skips both the six-seat
    // loop and keepDealerClear.
    if (c.headsUp) {
        SeatView& v = out.seats[0];
        out.seatCount = 1;
        const bool heroSB = sc.hero == Position::SB;
        v.seat = heroSB ? Position::BB : Position::SB;
        v.angle = -kPi / 2.0f;
        v.point = seatPoint(c, v.angle);
        v.top = true;
        v.cardBacks = true;
        v.hasBet = true;
        v.betAt = betPoint(c, v.angle, true);
        // With a stack of 100 and the user on the BB, the opener shows 96.5 behind a bet of 3.5.
        // In the other heads-up cases the opponent has just posted a blind, such as 99 behind 1
        // for the BB.
        if (type == HeadsUpCallThreeBet && !heroSB) {
            v.role = SeatRole::Opener;
            v.stack = stack - 3.5f;
            v.bet = 3.5f;
            v.betColour = theme::openerBet;
        } else {
            v.stack = stack - (heroSB ? 1.0f : 0.5f);
            v.bet = heroSB ? 1.0f : 0.5f;
            v.betColour = theme::blindBet;
        }
        // Heads-up the small blind holds the button.
        out.dealer = heroSB
                         ? heroDealerPoint(c, out.handTop)
                         : ImVec2(std::cos(-kPi / 2.0f) * 0.75f * c.radiusX + c.centreX + 50.0f * s,
                                  std::sin(-kPi / 2.0f) * 0.75f * c.radiusY + c.centreY);
        out.dealerShown = out.dealer.x > 0.0f;
        return out;
    }

    const int h = static_cast<int>(sc.hero);
    bool haveButton = false;
    float buttonAngle = 0.0f;
    for (int j = 1; j <= 5; ++j) {
        SeatView& v = out.seats[static_cast<std::size_t>(out.seatCount++)];
        // Counts on from the user's seat and wraps round: with h = 4, j = 1 gives 5 and j = 2
        // gives 0. This relies on the positions being numbered 0 to 5 in seating order.
        v.seat = static_cast<Position>((h + j) % 6);
        v.angle = kSeatAngles[j - 1];
        v.point = seatPoint(c, v.angle);
        // Screen y grows downwards, so a negative angle means above the centre.
        v.top = v.angle < 0.0f;
        if (v.seat == Position::BTN) {
            haveButton = true;
            buttonAngle = v.angle;
        }
        // In the types excluded here nobody has opened before the user, so firstVillain is ignored
        // and each seat stays neutral.
        const bool opener = type != RaiseFirstIn && type != HeadsUpRaiseFirstIn &&
                            type != RaiseLimp && v.seat == sc.firstVillain;
        // Excluding the opener first means that a seat has at most one role, even if both villains
        // name the same position.
        const bool caller = !opener && type == CallSqueeze && v.seat == sc.secondVillain;
        v.role = opener ? SeatRole::Opener : (caller ? SeatRole::Caller : SeatRole::Neutral);
        if (opener || caller) {
            v.stack = stack - 3.5f;
        } else {
            v.stack = stack - (v.seat == Position::SB ? 0.5f : 0.0f) -
                      (v.seat == Position::BB ? 1.0f : 0.0f);
        }
        // Opponents numbered above the user still hold cards; lower ones do so only as opener or
        // caller. With h = 3, seats 4 and 5 show backs in any case.
        v.cardBacks = opener || caller || static_cast<int>(v.seat) > h;
        v.betAt = betPoint(c, v.angle, v.top);
        if (opener || caller) {
            // An opener or caller on the BTN gets its label from buttonSeatBet after the loop.
            // Setting hasBet here as well would draw the amount twice.
            if (v.seat != Position::BTN) {
                v.hasBet = true;
                if (opener) {
                    v.bet = type == CheckRaise ? 1.0f : 3.5f;
                    v.betColour = type == CheckRaise ? theme::callerBet : theme::openerBet;
                } else {
                    v.bet = 3.5f;
                    v.betColour = theme::callerBet;
                }
            }
        } else if (v.seat == Position::BB) {
            v.hasBet = true;
            v.bet = 1.0f;
            v.betColour = theme::blindBet;
        } else if (v.seat == Position::SB) {
            v.hasBet = true;
            v.bet = type == CheckRaise ? 1.0f : 0.5f;
            v.betColour = theme::blindBet;
        }
    }

    // The loop visits only opponents, so with the user on the BTN no button angle was found and
    // the button goes beside the user's plate. For any other position one of the five seats was
    // the BTN and buttonAngle is valid.
    if (sc.hero == Position::BTN) {
        out.dealer = heroDealerPoint(c, out.handTop);
    } else {
        // The 0.85 is also the outer limit of the search in keepDealerClear, so a moved button
        // lies no nearer the rail than this one.
        out.dealer = ImVec2(std::cos(buttonAngle) * 0.85f * c.radiusX + c.centreX,
                            std::sin(buttonAngle) * 0.85f * c.radiusY + c.centreY);
    }
    out.dealerShown = out.dealer.x > 0.0f;

    if (haveButton) {
        if (sc.firstVillain == Position::BTN) {
            out.buttonSeatBet = true;
            out.buttonSeatBetColour = theme::openerBet;
        } else if (type == CallSqueeze && sc.secondVillain == Position::BTN) {
            out.buttonSeatBet = true;
            out.buttonSeatBetColour = theme::callerBet;
        }
        // Left of and slightly below the line from the centre to the button seat, which leaves
        // room for the disc further out.
        out.buttonSeatBetAt =
            ImVec2(std::cos(buttonAngle) * 0.7f * c.radiusX + c.centreX - 20.0f * s,
                   std::sin(buttonAngle) * 0.6f * c.radiusY + c.centreY + 8.0f * s);
    }
    // Has to come last, since it measures the finished seats, the pot and the button seat's bet.
    if (sc.hero != Position::BTN) keepDealerClear(c, out);
    return out;
}

namespace {

void drawFelt(const TableViewContext& c, bool hot) {
    ImDrawList* dl = c.drawList;
    const float s = c.s;
    ImU32 felt = theme::felt;
    ImU32 rail = theme::rail;
    ImU32 railEdge = theme::railEdge;
    if (c.themeBlender != nullptr) {
        const ImVec4 f = c.themeBlender->entry(ThemePalette::felt);
        const ImVec4 r = c.themeBlender->entry(ThemePalette::rail);
        felt = ImGui::ColorConvertFloat4ToU32(f);
        rail = ImGui::ColorConvertFloat4ToU32(r);
        // The edge colour is the rail's brightened by 30 % and capped at full: 0.5 becomes 0.65,
        // and 0.9 would be 1.17 and stays at 1.
        railEdge = ImGui::ColorConvertFloat4ToU32(ImVec4(std::min(1.0f, r.x * 1.3f),
                                                         std::min(1.0f, r.y * 1.3f),
                                                         std::min(1.0f, r.z * 1.3f), r.w));
    }
    const ImVec2 centre(c.centreX, c.centreY);
    const ImVec2 radii(c.radiusX, c.radiusY);
    const ImVec2 withRail(c.radiusX + c.rail, c.radiusY + c.rail);
    // Later shapes cover earlier ones, so the order is shadow, rail, rail edge, felt, glow, image.
    // Offset and enlarged, the shadow shows mainly at the lower right.
    dl->AddEllipseFilled(ImVec2(centre.x + 3.0f * s, centre.y + 3.0f * s),
                         ImVec2(withRail.x + 2.0f * s, withRail.y + 2.0f * s), theme::tableShadow,
                         0.0f, kEllipseSegments);
    dl->AddEllipseFilled(centre, withRail, rail, 0.0f, kEllipseSegments);
    dl->AddEllipse(centre, ImVec2(withRail.x - s, withRail.y - s), railEdge, 0.0f, kEllipseSegments,
                   2.0f * s);
    dl->AddEllipseFilled(centre, radii, felt, 0.0f, kEllipseSegments);
    if (c.themeBlender != nullptr) {
        const ImVec4 g = c.themeBlender->entry(ThemePalette::glow);
        // An all but transparent glow would not be visible, so its ellipse is left out.
        if (g.w > 0.01f) {
            dl->AddEllipseFilled(centre, ImVec2(0.6f * radii.x, 0.6f * radii.y),
                                 ImGui::ColorConvertFloat4ToU32(g), 0.0f, kEllipseSegments);
        }
    }
    // The height check also protects the division for the aspect ratio. A 200 by 100 image is
    // drawn 180 s by 90 s.
    if (c.feltImage.id != 0 && c.feltImage.width > 0 && c.feltImage.height > 0) {
        const float ih = 90.0f * s;
        const float iw =
            static_cast<float>(c.feltImage.width) / static_cast<float>(c.feltImage.height) * ih;
        dl->AddImage(ImTextureRef(static_cast<ImTextureID>(c.feltImage.id)),
                     ImVec2(centre.x - iw / 2.0f, centre.y - ih / 2.0f),
                     ImVec2(centre.x + iw / 2.0f, centre.y + ih / 2.0f), ImVec2(0, 0), ImVec2(1, 1),
                     ui::withAlpha(theme::white, hot ? 50.0f : 35.0f));
    }
}

void drawCardBacks(const TableViewContext& c, const SeatView& v, bool hot) {
    ImDrawList* dl = c.drawList;
    const float s = c.s;
    const float w = 24.0f * s;
    const float h = 34.0f * s;
    // Six cards of 24 s at steps of 12 s, each covering half of the one before, 84 s in all and
    // centred on the seat. cardBacksBox must follow any change here.
    const float left0 = v.point.x - (12.0f * s * 5.0f + w) / 2.0f;
    const float top =
        v.top ? v.point.y - 24.0f * s - 3.0f * s - h : v.point.y + 8.0f * s - 0.85f * h;
    const ImU32 fill = hot ? theme::cardBackFillHot : theme::cardBackFill;
    const ImU32 border = hot ? theme::gold : theme::cardBackBorder;
    const float th = hot ? 1.5f * s : s;
    const ImU32 tint = hot ? theme::cardBackTintHot : theme::cardBackTint;
    for (int i = 0; i < 6; ++i) {
        const ImVec2 mn(left0 + 12.0f * s * static_cast<float>(i), top);
        const ImVec2 mx(mn.x + w, mn.y + h);
        dl->AddRectFilled(mn, mx, fill, 2.5f * s);
        dl->AddRect(mn, mx, border, 2.5f * s, 0, th);
        if (c.cardBackImage != 0) {
            const float side = 0.7f * w;
            const ImVec2 ic((mn.x + mx.x) / 2.0f, (mn.y + mx.y) / 2.0f);
            dl->AddImage(ImTextureRef(static_cast<ImTextureID>(c.cardBackImage)),
                         ImVec2(ic.x - side / 2.0f, ic.y - side / 2.0f),
                         ImVec2(ic.x + side / 2.0f, ic.y + side / 2.0f), ImVec2(0, 0), ImVec2(1, 1),
                         tint);
        }
    }
}

void drawPlate(ImDrawList* dl, const ui::SlotFont& f, float cx, float top, float width,
               float height, float rounding, ImU32 fill, ImU32 border, float th, ImU32 textCol,
               const char* text) {
    const ImVec2 mn(cx - width / 2.0f, top);
    const ImVec2 mx(cx + width / 2.0f, top + height);
    dl->AddRectFilled(mn, mx, fill, rounding);
    dl->AddRect(mn, mx, border, rounding, 0, th);
    ui::textCentredAt(dl, f, ImVec2(cx, top + height / 2.0f), textCol, text);
}

void drawSeat(const TableViewContext& c, const SeatView& v, bool hot) {
    const float s = c.s;
    // The backs go first so that the plate covers their lower edge, which makes the cards look
    // tucked in behind it.
    if (v.cardBacks) drawCardBacks(c, v, hot);
    char label[32];
    formatSeatLabel(label, sizeof label, positionName(v.seat), v.stack);
    const ui::SlotFont f = ui::slotFont(*c.fonts, 18);
    // Two paddings of 6 s around the measured text. seatPlateBox uses the same 12 s with the
    // font's size in place of the measured height.
    const float plateH = 2.0f * 6.0f * s + f.measure(label).y;
    const float top = v.top ? v.point.y - (6.0f * s + plateH) : v.point.y + 8.0f * s;
    ImU32 fill = theme::seatFill;
    ImU32 border = theme::seatBorder;
    float th = 2.0f * s;
    if (v.role == SeatRole::Opener) {
        fill = theme::openerSeatFill;
        border = theme::openerSeatBorder;
        th = 3.0f * s;
    } else if (v.role == SeatRole::Caller) {
        fill = theme::callerSeatFill;
        border = theme::callerSeatBorder;
        th = 3.0f * s;
    }
    drawPlate(c.drawList, f, v.point.x, top, 88.0f * s, plateH, 6.0f * s, fill, border, th,
              theme::white, label);
    if (v.hasBet) {
        char bet[16];
        formatAmount(bet, sizeof bet, v.bet);
        ui::textCentredAt(c.drawList, betFont(c), v.betAt, v.betColour, bet);
    }
}

void drawCards(const TableViewContext& c, const TableLayout& layout, bool hot) {
    ImDrawList* dl = c.drawList;
    const float s = c.s;
    const float L = layout.handLeft;
    const float T = layout.handTop;
    const float cw = c.cardWidth;
    const float ch = c.cardHeight;
    // Frame and glow are painted before the cards, so the cards lie on top and only the border
    // around them stays visible. The 100 s is the five card steps.
    if (hot) {
        dl->AddRect(ImVec2(L - 6.0f * s, T - 6.0f * s),
                    ImVec2(L + 100.0f * s + cw + 6.0f * s, T + ch + 6.0f * s),
                    c.themeBlender->entryU32(ThemePalette::handFrame), 4.0f * s + 2.0f, 0,
                    4.0f * s);
        dl->AddRectFilled(ImVec2(L - 6.0f * s - 2.0f, T - 6.0f * s - 2.0f),
                          ImVec2(L + 100.0f * s + cw + 6.0f * s + 2.0f, T + ch + 6.0f * s + 2.0f),
                          theme::handGlowHot, 4.0f * s + 4.0f);
    }
    const ImU32 cardBorder = hot ? c.themeBlender->entryU32(ThemePalette::cardBorder) : 0;
    // Text on a drawn card is sized for a card 56 units wide. At a width of 40 the rank is about
    // 17 px high and the suit 10.
    const float unit = cw / 56.0f;
    ImFont* faceFont = c.fonts->font(12);
    for (int i = 0; i < 6; ++i) {
        const Card card = c.cards[static_cast<std::size_t>(i)];
        // Rounds to whole pixels, 100.6 to 101, so that face textures and text are not blurred by
        // lying between pixels.
        const float x = std::floor(L + 20.0f * s * static_cast<float>(i) + 0.5f);
        const float y = std::floor(T + 0.5f);
        const ImVec2 mn(x, y);
        const ImVec2 mx(x + cw, y + ch);
        dl->AddRectFilled(ImVec2(x + 2.0f * s, y + 2.0f * s),
                          ImVec2(mx.x + 2.0f * s, mx.y + 2.0f * s),
                          hot ? theme::cardShadowHot : theme::cardShadow, 4.0f * s);
        const int suit = static_cast<int>(card.suit);
        // Rank 2 maps to column 0 and rank 14 to column 12. The clamp keeps other values inside
        // the face table.
        const int rank = std::clamp(static_cast<int>(card.rank) - 2, 0, 12);
        std::uint32_t tex = 0;
        // Without a face set, or with a suit outside 0 to 3, tex stays 0 and the card is drawn as
        // a coloured rectangle with text.
        if (c.cardFaces != nullptr && suit >= 0 && suit < 4) {
            tex = (*c.cardFaces)[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)].id;
        }
        if (tex != 0) {
            dl->AddImage(ImTextureRef(static_cast<ImTextureID>(tex)), mn, mx);
            if (hot) dl->AddRect(mn, mx, cardBorder, 0.0f, 0, 2.0f * s);
            continue;
        }
        dl->AddRectFilled(
            mn, mx,
            hot ? c.themeBlender->entryU32(ThemePalette::cardFill) : ui::suitColour(card.suit),
            4.0f * s);
        if (hot) {
            dl->AddRect(mn, mx, cardBorder, 4.0f * s, 0, 2.0f * s);
        } else {
            dl->AddRect(mn, mx, theme::cardOutline, 4.0f * s, 0, 1.0f);
        }
        const char rankText[2] = {rankToChar(card.rank), 0};
        const char suitText[2] = {suitToChar(card.suit), 0};
        const ImU32 ink = theme::cardRank;
        if (faceFont != nullptr) {
            const float rankSize = unit * 24.0f;
            const float suitSize = unit * 14.0f;
            const ImVec2 rs = faceFont->CalcTextSizeA(rankSize, FLT_MAX, 0.0f, rankText);
            const ImVec2 ss = faceFont->CalcTextSizeA(suitSize, FLT_MAX, 0.0f, suitText);
            const float gap = 2.0f * unit;
            // Centres rank, gap and suit as one block in the card's height.
            const float top = y + (ch - (rs.y + gap + ss.y)) / 2.0f;
            dl->AddText(faceFont, rankSize, ImVec2(x + (cw - rs.x) / 2.0f, top), ink, rankText);
            dl->AddText(faceFont, suitSize, ImVec2(x + (cw - ss.x) / 2.0f, top + rs.y + gap), ink,
                        suitText);
        } else {
            // Without the face font, ImGui's current font is used at fixed pixel offsets that do
            // not follow the scale.
            dl->AddText(ImVec2(x + 4.0f, y + 2.0f), ink, rankText);
            dl->AddText(ImVec2(x + 4.0f, y + 14.0f), ink, suitText);
        }
    }
}

}  // namespace

void drawTable(const TableViewContext& c, bool showingResult, float resultCountdown,
               bool displayCorrect) {
    // Nothing is drawn without a draw list or fonts. The scenario is not checked, so it must not
    // be null.
    if (c.drawList == nullptr || c.fonts == nullptr) return;
    ImDrawList* dl = c.drawList;
    const float s = c.s;
    const bool hot = isHot(c);
    const TableLayout layout = layoutTable(c);

    drawFelt(c, hot);

    char buf[32];
    std::snprintf(buf, sizeof buf, "Pot: %.1f", layout.pot);
    ui::textCentredAt(dl, ui::slotFont(*c.fonts, s > 1.8f ? 23 : 21), layout.potCentre,
                      theme::potText, buf);

    for (int i = 0; i < layout.seatCount; ++i)
        drawSeat(c, layout.seats[static_cast<std::size_t>(i)], hot);

    // Drawn after the seats, so the button lies on top of them, but before the user's cards, which
    // would cover it.
    if (layout.dealerShown) {
        dl->AddCircleFilled(layout.dealer, 14.0f * s, theme::dealerButton);
        dl->AddCircle(layout.dealer, 14.0f * s, theme::dealerButtonEdge, 0, 2.0f * s);
        ui::textCentredAt(dl, ui::slotFont(*c.fonts, 21), layout.dealer, theme::dealerButtonText,
                          "D");
    }
    if (layout.buttonSeatBet) {
        ui::textCentredAt(dl, betFont(c), layout.buttonSeatBetAt, layout.buttonSeatBetColour,
                          "3.5");
    }

    drawCards(c, layout, hot);

    if (layout.heroBlind > 0.0f) {
        formatAmount(buf, sizeof buf, layout.heroBlind);
        const ui::SlotFont f = betFont(c);
        const ImVec2 sz = f.measure(buf);
        // 20 s above the cards; at small scales, where the text keeps its size, its baseline
        // stays 2 s above them instead of running into the cards.
        const float ascent = f.font->GetFontBaked(f.size)->Ascent;
        // The smaller y is the higher place. With an ascent of 22, s = 1 gives 24 above the cards
        // and s = 2 gives 40.
        const float top = std::min(layout.handTop - 20.0f * s, layout.handTop - 2.0f * s - ascent);
        dl->AddText(f.font, f.size, ImVec2(c.centreX - sz.x / 2.0f, top), theme::blindBet, buf);
    }

    formatSeatLabel(buf, sizeof buf, positionName(c.scenario->hero), layout.heroStack);
    const ui::SlotFont plateFont = ui::slotFont(*c.fonts, 18);
    // heroDealerPoint assumes this top and padding when it centres the dealer button beside the
    // plate.
    drawPlate(dl, plateFont, c.centreX, layout.handTop + c.cardHeight + 6.0f * s, 88.0f * s,
              12.0f * s + plateFont.measure(buf).y, 6.0f * s,
              hot ? theme::heroPlateFillHot : theme::heroPlateFill,
              hot ? theme::gold : theme::heroPlateBorder, 3.0f * s,
              hot ? theme::heroPlateTextHot : theme::white, buf);

    if (showingResult) {
        // Fades the frame as the countdown runs from 1.5 to 0, and stays at full strength for
        // larger values. At 0.75 seconds k is 0.5, giving alpha 30 for the wide outer frame and
        // 127 for the inner one.
        const float k = std::clamp(resultCountdown / 1.5f, 0.0f, 1.0f);
        const ImU32 col = displayCorrect ? theme::feedbackCorrect : theme::feedbackWrong;
        const ImVec2 mn(layout.handLeft, layout.handTop);
        const ImVec2 mx(layout.handLeft + 100.0f * s + c.cardWidth, layout.handTop + c.cardHeight);
        const float outer = 4.0f * s + 2.0f;
        const float inner = 4.0f * s;
        // The fainter, thicker frame goes underneath as a soft halo; at alpha 0 the call is
        // skipped.
        if (const std::uint32_t a = ui::alphaByte(std::floor(k * 60.0f)); a > 0) {
            dl->AddRect(ImVec2(mn.x - outer, mn.y - outer), ImVec2(mx.x + outer, mx.y + outer),
                        ui::withAlpha(col, static_cast<float>(a)), 6.0f * s + 2.0f, 0,
                        4.0f * s + 4.0f);
        }
        if (const std::uint32_t a = ui::alphaByte(std::floor(k * 255.0f)); a > 0) {
            dl->AddRect(ImVec2(mn.x - inner, mn.y - inner), ImVec2(mx.x + inner, mx.y + inner),
                        ui::withAlpha(col, static_cast<float>(a)), 6.0f * s, 0, 4.0f * s);
        }
    }
}

}  // namespace rangedrill
