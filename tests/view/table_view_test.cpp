// Seats, roles, stacks, bets and the draw output of the table view, per scenario.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "poker/cards.h"
#include "poker/scenarios.h"
#include "ui/draw_colour.h"
#include "ui/table_view.h"
#include "ui/theme_blender.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

// The packed colours below are compared exactly, alpha included, so each must equal the value the
// layout gives: gold for an open, blue for a call or limp, translucent white for a posted blind.
constexpr float kPi = 3.14159265358979f;
constexpr ImU32 kGold = IM_COL32(255, 200, 100, 255);
constexpr ImU32 kBlue = IM_COL32(100, 180, 255, 255);
constexpr ImU32 kBlind = IM_COL32(255, 255, 255, 200);

// Builds the smallest context layoutTable needs: no draw list, fonts or cards, so the layout tests
// run without an ImGui frame. Depth and heads-up come from the caller, not from the scenario, so a
// test must pass the pair that suits its id. At s = 1 the expected pixel offsets can be written
// without a scale factor.
TableViewContext contextFor(int scenarioId, bool headsUp = false,
                            StackDepth depth = StackDepth::Deep100) {
    const LiveTableGeometry g = liveTableGeometry(800, 500, 0, 0, 1.0f, false);
    TableViewContext c;
    c.scenario = &scenario(scenarioId);
    c.s = 1.0f;
    placeTable(c, g);
    c.headsUp = headsUp;
    c.stackDepth = depth;
    return c;
}

// One expected opponent. A bet of 0 means hasBet must be false, and betColour is then not
// compared; the stack is still checked, so a seat can have chips in and yet no label of its own.
struct SeatExpect {
    Position seat;
    float angle;
    SeatRole role;
    float stack;
    bool cardBacks;
    float bet;  // 0 = no label of its own
    ImU32 betColour;
};

// Seats are looked up by position, so the order of the list does not matter, while the count check
// catches a seat too many. The ASSERT lines leave only this helper: the calling test goes on with
// its own checks.
void expectSeats(int id, const TableLayout& t, std::initializer_list<SeatExpect> expected) {
    ASSERT_EQ(t.seatCount, static_cast<int>(expected.size())) << "scenario " << id;
    for (const SeatExpect& e : expected) {
        const SeatView* v = t.find(e.seat);
        ASSERT_NE(v, nullptr) << "scenario " << id << " seat " << positionName(e.seat);
        const char* name = positionName(e.seat);
        EXPECT_NEAR(v->angle, e.angle, 1e-5f) << id << " " << name;
        // Screen y grows downwards, so a negative angle has a negative sine and lies above the
        // centre: j4 = -0.565 is a top seat, j5 = +0.565 is not.
        EXPECT_EQ(v->top, e.angle < 0.0f) << id << " " << name;
        EXPECT_EQ(v->role, e.role) << id << " " << name;
        EXPECT_FLOAT_EQ(v->stack, e.stack) << id << " " << name;
        EXPECT_EQ(v->cardBacks, e.cardBacks) << id << " " << name;
        EXPECT_EQ(v->hasBet, e.bet > 0.0f) << id << " " << name;
        if (e.bet > 0.0f) {
            EXPECT_FLOAT_EQ(v->bet, e.bet) << id << " " << name;
            EXPECT_EQ(v->betColour, e.betColour) << id << " " << name;
        }
    }
}

// Opponents' angles in seat order from the user's left, clockwise on screen: lower left, upper
// left, straight up, upper right, lower right. The user sits at the bottom and has no entry. j1 is
// 0.82 pi and j5 is 0.18 pi, mirror images across the vertical axis.
const float j1 = 2.576106f, j2 = -2.576106f, j3 = -kPi / 2.0f, j4 = -0.5654867f, j5 = 0.5654867f;
using enum Position;
using R = SeatRole;

// With the user under the gun nobody has folded, so all five opponents keep their card backs. Only
// the blinds have chips in: 0.5 + 1.0 gives the pot of 1.5 and leaves stacks of 99.5 and 99.
TEST(TableLayout, UtgRaiseFirstInEveryoneStillToActBlindsPosted) {
    const TableViewContext c = contextFor(0);
    const TableLayout t = layoutTable(c);
    expectSeats(0, t,
                {{MP, j1, R::Neutral, 100, true, 0, 0},
                 {CO, j2, R::Neutral, 100, true, 0, 0},
                 {BTN, j3, R::Neutral, 100, true, 0, 0},
                 {SB, j4, R::Neutral, 99.5f, true, 0.5f, kBlind},
                 {BB, j5, R::Neutral, 99, true, 1.0f, kBlind}});
    EXPECT_FLOAT_EQ(t.pot, 1.5f);
    EXPECT_FALSE(t.buttonSeatBet);
    EXPECT_FLOAT_EQ(t.heroStack, 100.0f);
    EXPECT_FLOAT_EQ(t.heroBlind, 0.0f);
    // The dealer button sits along the BTN seat's direction (straight up) at 0.85 of the radii.
    EXPECT_NEAR(t.dealer.x, c.centreX, 1e-3f);
    EXPECT_NEAR(t.dealer.y, c.centreY - 0.85f * c.radiusY, 1e-3f);
    // Seat points: the rail ellipse widened by 16 s and narrowed by 10 s vertically.
    const SeatView* btn = t.find(BTN);
    EXPECT_NEAR(btn->point.y, c.centreY - (c.radiusY + c.rail - 10.0f), 1e-3f);
    const SeatView* bb = t.find(BB);
    EXPECT_NEAR(bb->point.x, std::cos(j5) * (c.radiusX + c.rail + 16.0f) + c.centreX, 1e-3f);
    // The height of a bet label depends on the half of the table: 0.65 of the vertical radius for
    // a lower seat such as j5, 0.82 for an upper one such as j4. With a sine of about 0.536 that
    // is 0.35 radii below the centre against 0.44 above it.
    EXPECT_NEAR(bb->betAt.y, std::sin(j5) * c.radiusY * 0.65f + c.centreY, 1e-3f);
    EXPECT_NEAR(t.find(SB)->betAt.y, std::sin(j4) * c.radiusY * 0.82f + c.centreY, 1e-3f);

    // The ante depth puts 1.0 more into the pot than the 1.5 of the blinds alone.
    EXPECT_FLOAT_EQ(layoutTable(contextFor(47, false, StackDepth::Ante)).pot, 2.5f);
}

// Seats between the opener and the user have folded and lose their card backs, but the small
// blind's 0.5 stays in front of it and in the pot: 3.5 + 0.5 + 1.0 = 5.0. The user's own blind
// appears only in heroBlind and heroStack, never as a seat.
TEST(TableLayout, BigBlindFacingUtgOpen) {
    const TableLayout t = layoutTable(contextFor(7));
    expectSeats(7, t,
                {{UTG, j1, R::Opener, 96.5f, true, 3.5f, kGold},
                 {MP, j2, R::Neutral, 100, false, 0, 0},
                 {CO, j3, R::Neutral, 100, false, 0, 0},
                 {BTN, j4, R::Neutral, 100, false, 0, 0},
                 {SB, j5, R::Neutral, 99.5f, false, 0.5f, kBlind}});
    EXPECT_FLOAT_EQ(t.pot, 5.0f);
    EXPECT_FLOAT_EQ(t.heroStack, 99.0f);
    EXPECT_FLOAT_EQ(t.heroBlind, 1.0f);
}

// The user holds the button: it sits at the height of the user's position plate (24 px text
// without fonts), right of the frames around the cards (the result frame reaches 6 s + 4 beyond
// them, the hot frame 8 s), 4 s apart.
void expectBesideTheUsersPlate(const TableViewContext& c, const TableLayout& t) {
    // The last card starts 100 s right of the first, hence the hand's right edge. With s = 1 the
    // frames reach max(10, 8) = 10 px, the gap adds 4 and the disc's radius 14, so the button's
    // centre is 28 px right of the hand.
    const float s = c.s;
    const float handRight = t.handLeft + 100.0f * s + c.cardWidth;
    EXPECT_NEAR(t.dealer.x - 14.0f * s, handRight + std::max(6.0f * s + 4.0f, 8.0f * s) + 4.0f * s,
                1e-3f);
    // The plate starts 6 s under the cards and is 12 s + 24 high. With s = 1 its middle, and so
    // the button's centre, is 6 + 18 = 24 px below the cards.
    EXPECT_NEAR(t.dealer.y, t.handTop + c.cardHeight + 6.0f * s + (12.0f * s + 24.0f) / 2.0f,
                1e-3f);
}

// Opener and caller each have 3.5 in, so the pot is 3.5 + 3.5 + 0.5 + 1.0 = 8.5. MP sits between
// them and has folded, so it alone has no card backs.
TEST(TableLayout, SqueezeOpenerAndCallerOnTheButtonUser) {
    const TableViewContext c = contextFor(21);
    const TableLayout t = layoutTable(c);
    expectSeats(21, t,
                {{SB, j1, R::Neutral, 99.5f, true, 0.5f, kBlind},
                 {BB, j2, R::Neutral, 99, true, 1.0f, kBlind},
                 {UTG, j3, R::Opener, 96.5f, true, 3.5f, kGold},
                 {MP, j4, R::Neutral, 100, false, 0, 0},
                 {CO, j5, R::Caller, 96.5f, true, 3.5f, kBlue}});
    EXPECT_FLOAT_EQ(t.pot, 8.5f);
    expectBesideTheUsersPlate(c, t);
    EXPECT_FALSE(t.buttonSeatBet);
}

// When the opponent on the button has bet, the label moves from the seat to the buttonSeatBet
// fields. That is why the BTN row expects a bet of 0 although its stack is down to 96.5.
TEST(TableLayout, OpenerOnTheButtonGetsTheShiftedLabel) {
    const TableViewContext c = contextFor(14);  // SB vs BTN
    const TableLayout t = layoutTable(c);
    expectSeats(14, t,
                {{BB, j1, R::Neutral, 99, true, 1.0f, kBlind},
                 {UTG, j2, R::Neutral, 100, false, 0, 0},
                 {MP, j3, R::Neutral, 100, false, 0, 0},
                 {CO, j4, R::Neutral, 100, false, 0, 0},
                 {BTN, j5, R::Opener, 96.5f, true, 0, 0}});
    ASSERT_TRUE(t.buttonSeatBet);
    EXPECT_EQ(t.buttonSeatBetColour, kGold);
    // The shifted label uses its own fractions of the radii, 0.7 across and 0.6 down, and is then
    // moved 20 px left and 8 px down.
    EXPECT_NEAR(t.buttonSeatBetAt.x, std::cos(j5) * 0.7f * c.radiusX + c.centreX - 20.0f, 1e-3f);
    EXPECT_NEAR(t.buttonSeatBetAt.y, std::sin(j5) * 0.6f * c.radiusY + c.centreY + 8.0f, 1e-3f);
    EXPECT_FLOAT_EQ(t.heroBlind, 0.5f);

    // A caller on the button ("SB vs CO+BTN") is labelled blue by the same rule.
    const TableLayout sq = layoutTable(contextFor(22));
    ASSERT_TRUE(sq.buttonSeatBet);
    EXPECT_EQ(sq.buttonSeatBetColour, kBlue);
    EXPECT_EQ(sq.find(BTN)->role, R::Caller);
    EXPECT_FALSE(sq.find(BTN)->hasBet);
}

// The limper keeps the Opener role but gets the caller's blue, so the label colour cannot be
// derived from the role alone.
TEST(TableLayout, CheckRaiseLimperShowsOneInBlue) {
    const TableLayout t = layoutTable(contextFor(6));  // BB Iso: the SB limped
    const SeatView* sb = t.find(SB);
    ASSERT_NE(sb, nullptr);
    EXPECT_EQ(sb->role, R::Opener);
    EXPECT_FLOAT_EQ(sb->bet, 1.0f);
    EXPECT_EQ(sb->betColour, kBlue);
    EXPECT_FLOAT_EQ(t.pot, 1.5f);
}

// The single opponent always takes the straight-up angle j3, whichever blind it holds.
TEST(TableLayout, HeadsUp) {
    const TableViewContext bb = contextFor(26, true);
    const TableLayout t = layoutTable(bb);
    expectSeats(26, t, {{SB, j3, R::Opener, 96.5f, true, 3.5f, kGold}});
    // With the only opponent on the button, the disc is moved 50 px right of the centre line and
    // sits at 0.75 of the vertical radius. The six-max BTN seat at the same angle has it on the
    // line at 0.85.
    EXPECT_NEAR(t.dealer.x, bb.centreX + 50.0f, 1e-3f);
    EXPECT_NEAR(t.dealer.y, bb.centreY - 0.75f * bb.radiusY, 1e-3f);
    EXPECT_FLOAT_EQ(t.pot, 5.0f);
    // The same spot with another depth in the context: 50 - 3.5 = 46.5, so the starting stack
    // follows the context's stackDepth.
    expectSeats(26, layoutTable(contextFor(26, true, StackDepth::Short50)),
                {{SB, j3, R::Opener, 46.5f, true, 3.5f, kGold}});

    const TableViewContext sb = contextFor(25, true);
    const TableLayout u = layoutTable(sb);
    expectSeats(25, u, {{BB, j3, R::Neutral, 99, true, 1.0f, kBlind}});
    expectBesideTheUsersPlate(sb, u);  // heads-up the small blind holds the button
    EXPECT_FLOAT_EQ(u.heroStack, 99.5f);
}

TEST(TableLayout, FiftyBigBlindStacks) {
    const TableLayout t = layoutTable(contextFor(32, false, StackDepth::Short50));  // BB vs UTG
    EXPECT_FLOAT_EQ(t.find(UTG)->stack, 46.5f);
    EXPECT_FLOAT_EQ(t.find(MP)->stack, 50.0f);
    EXPECT_FLOAT_EQ(t.find(SB)->stack, 49.5f);
    EXPECT_FLOAT_EQ(t.heroStack, 49.0f);
}

TEST(TableLayout, SeatLabelsDropTheDecimalOfWholeStacks) {
    char buf[32];
    formatSeatLabel(buf, sizeof buf, "UTG", 96.5f);
    EXPECT_STREQ(buf, "UTG  96.5");
    formatSeatLabel(buf, sizeof buf, "MP", 100.0f);
    EXPECT_STREQ(buf, "MP  100");
}

TEST(LiveTableGeometry, ManualAdvanceLiftsTheTable) {
    const LiveTableGeometry a = liveTableGeometry(954, 513, 10, 20, 1.2825f, false);
    // base = min(0.88 * 954, 340 * 1.2825) = 436.05
    EXPECT_NEAR(a.radiusX, 0.46f * 436.05f, 1e-2f);
    // 436.05 / 2.2 * 0.44 is about 87.2 px, against a horizontal radius of about 200.6.
    EXPECT_NEAR(a.radiusY, 436.05f / 2.2f * 0.44f, 1e-2f);
    EXPECT_NEAR(a.centreX, 10 + 477, 1e-3f);
    // The middle of the free area is 20 + 256.5 = 276.5. Half of 109.4 s, about 70.2 px, is taken
    // off, which puts the centre near 206.3.
    EXPECT_NEAR(a.centreY, 20 + 256.5f - 1.2825f * 109.4f / 2.0f, 1e-3f);
    const LiveTableGeometry m = liveTableGeometry(954, 513, 10, 20, 1.2825f, true);
    // Manual advance raises the centre by half of a further 60 s, here about 38.5 px.
    EXPECT_NEAR(a.centreY - m.centreY, 1.2825f * 60.0f / 2.0f, 1e-3f);
    EXPECT_NEAR(a.cursorAfterY, a.centreY + a.radiusY + 72.4f * 1.2825f, 1e-3f);
}

// One drawing of the table into a foreground list.
const ImDrawList* drawOnce(headless::Context& ctx, TableViewContext c, bool showing = false,
                           float countdown = 0.0f, bool correct = true,
                           const ThemeBlender* blender = nullptr) {
    // The context is a copy, so the caller's stays without a draw list. The list must be fetched
    // after newFrame, and the next drawing on this ImGui context refills it: read the returned
    // pointer before calling drawOnce again.
    ctx.newFrame();
    c.drawList = ImGui::GetForegroundDrawList();
    c.fonts = &ctx.fonts;
    c.themeBlender = blender;
    drawTable(c, showing, countdown, correct);
    ctx.endFrame();
    return ImGui::GetForegroundDrawList();
}

TEST(TableDraw, PlatesAndCardBacksFollowTheRoles) {
    headless::Context ctx;
    const ImU32 back = IM_COL32(70, 70, 80, 255);
    const ImU32 opener = IM_COL32(160, 70, 30, 255);
    const ImU32 caller = IM_COL32(40, 90, 160, 255);
    const int rfiBacks = headless::verticesWithColour(drawOnce(ctx, contextFor(0)), back);
    EXPECT_EQ(headless::verticesWithColour(drawOnce(ctx, contextFor(0)), opener), 0);
    const int bbBacks = headless::verticesWithColour(drawOnce(ctx, contextFor(7)), back);
    EXPECT_GT(headless::verticesWithColour(drawOnce(ctx, contextFor(7)), opener), 0);
    EXPECT_EQ(headless::verticesWithColour(drawOnce(ctx, contextFor(7)), caller), 0);
    // Without this guard the ratio checks would also pass with no card backs drawn at all, since 0
    // equals 5 * 0.
    ASSERT_GT(bbBacks, 0);
    EXPECT_EQ(rfiBacks, 5 * bbBacks) << "five seats of backs against one";
    const ImDrawList* sq = drawOnce(ctx, contextFor(21));
    // Each seat's backs add the same number of vertices, so the count gives the number of live
    // seats: SB, BB, the opener and the caller, but not the folded MP.
    EXPECT_EQ(headless::verticesWithColour(sq, back), 4 * bbBacks);
    EXPECT_GT(headless::verticesWithColour(sq, caller), 0);
}

TEST(TableDraw, ResultFrameFadesWithTheCountdown) {
    headless::Context ctx;
    const TableViewContext c = contextFor(0);
    const ImU32 green = IM_COL32(38, 191, 89, 255);
    const ImU32 red = IM_COL32(217, 51, 51, 255);
    EXPECT_GT(headless::verticesWithColour(drawOnce(ctx, c, true, 1.5f, true), green), 0);
    EXPECT_GT(headless::verticesWithColour(drawOnce(ctx, c, true, 1.5f, false), red), 0);
    EXPECT_EQ(headless::verticesWithColour(drawOnce(ctx, c, false, 1.5f, true), green), 0);
    // Half-way: inner outline at alpha floor(0.5 * 255) = 127.
    EXPECT_GT(headless::verticesWithColour(drawOnce(ctx, c, true, 0.75f, true),
                                           IM_COL32(38, 191, 89, 127)),
              0);
    // Past zero (manual advance keeps the feedback): nothing of either colour is drawn.
    const ImDrawList* gone = drawOnce(ctx, c, true, -0.5f, true);
    // Only the low three bytes hold the RGB, the top byte is the alpha. A vertex in either frame
    // colour may remain as long as it is fully transparent.
    for (const ImDrawVert& v : gone->VtxBuffer) {
        EXPECT_FALSE((v.col & 0x00FFFFFF) == (green & 0x00FFFFFF) && (v.col >> 24) > 0);
    }
}

TEST(TableDraw, HotStreakRecoloursTheTable) {
    headless::Context ctx;
    ThemeBlender blender;
    // This one update must bring the blend all the way to the hot theme, because the checks below
    // look for exact colours and a half-blended table would match neither set.
    blender.update(1.0f, true);
    const TableViewContext c = contextFor(7);
    const ImDrawList* dl = drawOnce(ctx, c, false, 0, true, &blender);
    EXPECT_GT(headless::verticesWithColour(dl, IM_COL32(48, 10, 77, 255)), 0) << "hot felt";
    EXPECT_GT(headless::verticesWithColour(dl, IM_COL32(26, 10, 42, 255)), 0) << "hot card backs";
    EXPECT_GT(headless::verticesWithColour(dl, IM_COL32(42, 24, 64, 255)), 0) << "hot user plate";
    EXPECT_EQ(headless::verticesWithColour(dl, IM_COL32(70, 70, 80, 255)), 0);
    // A blender that was never updated gives the base colours. It is drawn only after the hot list
    // has been read, since both drawings share one foreground list.
    ThemeBlender cold;
    const ImDrawList* base = drawOnce(ctx, c, false, 0, true, &cold);
    EXPECT_GT(headless::verticesWithColour(base, IM_COL32(70, 40, 140, 255)), 0) << "base felt";
    EXPECT_GT(headless::verticesWithColour(base, IM_COL32(90, 40, 140, 255)), 0) << "user plate";
}

// These colours serve as markers for finding the button, the cards and the pot text in the
// triangle list, so they have to change together with the drawing code.
constexpr ImU32 kDealerFill = IM_COL32(245, 245, 240, 255);
constexpr ImU32 kDealerRing = IM_COL32(0, 0, 0, 100);
constexpr ImU32 kDealerText = IM_COL32(30, 30, 35, 255);
constexpr ImU32 kCardText = IM_COL32(240, 240, 235, 255);
constexpr ImU32 kPotText = IM_COL32(255, 255, 255, 230);

// Ignores alpha, because anti-aliased edges carry the shape's RGB with an alpha of zero.
bool sameRgb(ImU32 a, ImU32 b) {
    return (a & 0x00FFFFFFu) == (b & 0x00FFFFFFu);
}

// An exact match, alpha included, on any corner: an edge triangle may have just one or two
// vertices in the full colour.
bool hasColour(const headless::DrawnTriangle& t, ImU32 col) {
    return t.v[0].col == col || t.v[1].col == col || t.v[2].col == col;
}

// The first triangle in [from, to) that inks one of the points, as "colour at (x, y)"; empty when
// none does.
std::string inkOver(const std::vector<headless::DrawnTriangle>& tris, std::size_t from,
                    std::size_t to, const std::vector<ImVec2>& points) {
    for (std::size_t i = from; i < to && i < tris.size(); ++i) {
        for (const ImVec2& p : points) {
            // Ink of 25 or less does not count, so faint edge pixels that touch a point are not
            // reported. The message gives the colour of the triangle's first vertex.
            if (headless::inkAt(tris[i], p) > 25.0f) {
                char buf[96];
                const ImU32 c = tris[i].v[0].col;
                std::snprintf(buf, sizeof buf, "rgba(%u, %u, %u, %u) at (%.0f, %.0f)", c & 0xFF,
                              c >> 8 & 0xFF, c >> 16 & 0xFF, c >> 24, p.x, p.y);
                return buf;
            }
        }
    }
    return {};
}

// Cells a live table is drawn in: the free size under the toolbar line and the view scale.
struct Cell {
    float availW, availH, s;
};
// The scales lie on both sides of s = 2, where the wider frame around the cards changes: 6 s + 4
// is larger below it, 8 s above it. At 2.35 that is 18.1 against 18.8.
constexpr Cell kCells[] = {
    {700, 360, 1.0f},     // four tables in a 1600 x 900 window
    {624, 450, 1.2825f},  // six tables at 1920 x 1080
    {943, 450, 1.2825f},  // four tables at 1920 x 1080
    {1900, 960, 2.35f},   // one table at 1920 x 1080
};

// Unlike contextFor, this takes heads-up and depth from the scenario itself, so a loop over all
// ids gets matching values. The cards are needed for drawing, and their text must parse because
// the result is dereferenced unchecked.
TableViewContext liveContext(int id, const Cell& cell) {
    const ScenarioDef& sc = scenario(id);
    const bool headsUp = isHeadsUpType(sc.type);
    const LiveTableGeometry g = liveTableGeometry(cell.availW, cell.availH, 4, 60, cell.s, false);
    TableViewContext c;
    c.scenario = &sc;
    c.s = cell.s;
    placeTable(c, g);
    c.headsUp = headsUp;
    c.stackDepth = sc.stackDepth;
    c.cards = *handFromText("AsKhQdJc9s8h");
    return c;
}

// Every spot, every cell, with the hot theme and without, the result frame at full strength:
// the dealer button lies on the felt alone, nothing drawn after it covers it, and it covers
// nothing drawn before it but the felt.
TEST(TableDraw, DealerButtonIsSeenWholeAndCoversNothing) {
    headless::Context ctx;
    ThemeBlender hot;
    hot.update(1.0f, true);
    for (int id = 0; id < static_cast<int>(scenarioCount); ++id) {
        for (const Cell& cell : kCells) {
            for (const ThemeBlender* blender : {static_cast<const ThemeBlender*>(nullptr),
                                                static_cast<const ThemeBlender*>(&hot)}) {
                const TableViewContext c = liveContext(id, cell);
                drawOnce(ctx, c, true, 1.5f, false, blender);  // glyphs baked, atlas settled
                const ImDrawList* dl = drawOnce(ctx, c, true, 1.5f, false, blender);
                // Triangles come in drawing order, so a higher index means painted later. The two
                // checks below rest on this: what follows the button could hide it, what precedes
                // it could be hidden by it.
                const auto tris = headless::drawnTriangles(*dl);
                // The list's size stands for "not found yet" and keeps the first match only. The
                // pot text marks where the felt is finished, so the felt under the button is not
                // counted as covered.
                std::size_t potStart = tris.size(), d0 = tris.size(), d1 = tris.size();
                for (std::size_t i = 0; i < tris.size(); ++i) {
                    if (potStart == tris.size() && hasColour(tris[i], kPotText)) potStart = i;
                    if (d0 == tris.size() && hasColour(tris[i], kDealerFill)) d0 = i;
                }
                std::ostringstream what;
                what << "scenario " << id << " \"" << scenario(id).name << "\" at s " << cell.s
                     << (blender ? ", hot" : "");
                ASSERT_LT(d0, tris.size()) << what.str() << ": no dealer button";
                // Extends d1 over the button's own fill, ring and letter, so that they are not
                // taken for something drawn on top. RGB alone is compared because the ring's faded
                // edges differ in alpha.
                for (d1 = d0; d1 < tris.size(); ++d1) {
                    const ImU32 col = tris[d1].v[0].col;
                    if (!sameRgb(col, kDealerFill) && !sameRgb(col, kDealerRing) &&
                        !sameRgb(col, kDealerText)) {
                        break;
                    }
                }
                // The disc as drawn: its fill's vertices, 2 px inside their outer edge.
                ImVec2 mn, mx;
                ASSERT_TRUE(headless::colourBounds(*dl, kDealerFill, mn, mx)) << what.str();
                const ImVec2 centre((mn.x + mx.x) / 2.0f, (mn.y + mx.y) / 2.0f);
                const float r = (mx.x - mn.x) / 2.0f - 2.0f;
                // Confirms that the bounds belong to the disc and not to something else in the
                // same colour: a radius of 14 s less the 2 px, so about 12 px at s = 1.
                EXPECT_NEAR(r, 14.0f * c.s - 2.0f, 1.5f) << what.str();
                std::vector<ImVec2> disc;
                // Samples a square grid every 2 px and keeps the points inside the circle, so ink
                // beside the disc, in the corners of its bounding box, is no failure.
                for (float y = -r; y <= r; y += 2.0f) {
                    for (float x = -r; x <= r; x += 2.0f) {
                        if (x * x + y * y <= r * r) disc.emplace_back(centre.x + x, centre.y + y);
                    }
                }
                EXPECT_EQ(inkOver(tris, d1, tris.size(), disc), "")
                    << what.str() << ": drawn over the dealer button";
                EXPECT_EQ(inkOver(tris, potStart, d0, disc), "")
                    << what.str() << ": the dealer button covers it";
            }
        }
    }
}

// Nothing drawn after the user's six cards (the blind, the position plate, the result frame)
// lays ink on them.
TEST(TableDraw, UsersCardsAreCoveredByNothing) {
    headless::Context ctx;
    for (int id = 0; id < static_cast<int>(scenarioCount); ++id) {
        for (const Cell& cell : kCells) {
            const TableViewContext c = liveContext(id, cell);
            // This drawing only warms up the glyphs; the triangles are taken from the second one.
            drawOnce(ctx, c, true, 1.5f, true);
            const auto tris = headless::drawnTriangles(*drawOnce(ctx, c, true, 1.5f, true));
            std::size_t lastCard = 0;
            for (std::size_t i = 0; i < tris.size(); ++i) {
                // Keeps overwriting, so it ends at the last triangle of card text. What comes
                // after that index was painted after the cards.
                if (hasColour(tris[i], kCardText)) lastCard = i;
            }
            ASSERT_GT(lastCard, 0u) << "scenario " << id;
            const TableLayout layout = layoutTable(c);
            std::vector<ImVec2> hand;
            const float right = layout.handLeft + 100.0f * c.s + c.cardWidth;
            // The points span all six cards but stay 1.5 px inside the outer edge, where a frame
            // drawn around the hand may touch the border without covering a card.
            for (float y = layout.handTop + 1.5f; y < layout.handTop + c.cardHeight - 1.5f; y += 2)
                for (float x = layout.handLeft + 1.5f; x < right - 1.5f; x += 2)
                    hand.emplace_back(x, y);
            EXPECT_EQ(inkOver(tris, lastCard + 1, tris.size(), hand), "")
                << "scenario " << id << " \"" << scenario(id).name << "\" at s " << cell.s
                << ": drawn over the user's cards";
        }
    }
}

}  // namespace
}  // namespace rangedrill
