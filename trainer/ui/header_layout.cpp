#include "ui/header_layout.h"

#include <algorithm>

namespace rangedrill {
namespace {

constexpr float kBoxGap = 12.0f;      // between the boxes, and before the right group
constexpr float kTitleGap = 24.0f;    // after the title
constexpr float kLogoGap = 8.0f;      // from the logo to the title
constexpr float kClockGap = 6.0f;     // from the session button to the clock
constexpr float kControlGap = 12.0f;  // before the table-count control

// The compact steps' narrower boxes, clock, gaps and table-count control.
struct CompactSizes {
    float ratingW, accuracyW, modeW, depthW, clockW, clockFont, buttonGap, controlW;
};
CompactSizes compactSizes(bool large) {
    if (large) return {160, 100, 106, 138, 88, 36, 5, 120};
    return {140, 84, 90, 120, 70, 28, 4, 100};
}

// Lays the left group out from x: rating, accuracy, streak, mode, depth. Returns its end.
float layLeftBoxes(HeaderPlan& p, float x, bool wideStreak, bool sixMax) {
    const HeaderSizes& z = p.sizes;
    p.rating = {x, z.ratingW, true};
    p.accuracy = {p.rating.right() + kBoxGap, z.accuracyW, true};
    p.streak = {p.accuracy.right() + kBoxGap, wideStreak ? z.streakWideW : z.streakW, true};
    p.mode = {p.streak.right() + kBoxGap, z.modeW, true};
    p.depth = {p.mode.right() + kBoxGap, z.depthW, sixMax};
    return sixMax ? p.depth.right() : p.mode.right();
}

// The session button and the clock from x; returns the clock's end.
float laySession(HeaderPlan& p, float x) {
    p.session = {x, p.sizes.button, true};
    p.clock = {p.session.right() + kClockGap, p.sizes.clockW, true};
    return p.clock.right();
}

// The window buttons and the table-count control after the clock; returns the control's end.
float layWindowButtons(HeaderPlan& p, float clockEnd) {
    float x = clockEnd;
    for (HeaderSpan& b : p.windowButtons) {
        b = {x + p.sizes.buttonGap, p.sizes.button, true};
        x = b.right();
    }
    p.tableCount = {x + kControlGap, p.sizes.controlW, true};
    return p.tableCount.right();
}

// Width of the right group from the session button to its last control.
float rightGroupWidth(const HeaderSizes& z, bool overflow) {
    const float session = z.button + kClockGap + z.clockW;
    if (overflow) return session + z.buttonGap + z.button;
    return session + static_cast<float>(kHeaderWindowButtons) * (z.buttonGap + z.button) +
           kControlGap + z.controlW;
}

}  // namespace

HeaderSizes headerSizes(bool large) {
    if (large) return {70, 60, 200, 130, 220, 320, 130, 170, 60, 58, 7, 115, 130, 44, 7, 40, 10};
    return {60, 50, 180, 110, 200, 300, 110, 150, 50, 48, 6, 95, 110, 36, 5, 32, 8};
}

float HeaderPlan::end() const {
    float e = 0.0f;
    for (const HeaderSpan* s : {&logo, &title, &rating, &accuracy, &streak, &mode, &depth, &session,
                                &clock, &tableCount, &more}) {
        if (s->shown) e = std::max(e, s->right());
    }
    for (const HeaderSpan& b : windowButtons) {
        if (b.shown) e = std::max(e, b.right());
    }
    return e;
}

HeaderPlan planHeader(float width, bool large, const HeaderMeasures& m, bool wideStreak,
                      bool sixMax) {
    const HeaderSizes full = headerSizes(large);
    const float limit = width - kHeaderPadding;  // nothing may reach past this
    const bool hasLogo = m.logoW > 0.0f;

    // Full: the title after the logo, the right group at its place from the right edge (which
    // leaves a button's room beyond the table count), or just after the left group when the
    // window is a little narrower than that but still holds the whole group.
    HeaderPlan p;
    p.sizes = full;
    p.clockFontSize = full.button - 4.0f;
    p.logo = {kHeaderPadding, m.logoW, hasLogo};
    p.title = {hasLogo ? m.logoW + kHeaderPadding + kLogoGap : kHeaderPadding, m.titleW, true};
    const float leftEnd = layLeftBoxes(p, p.title.right() + kTitleGap, wideStreak, sixMax);
    const float slots = static_cast<float>(kHeaderWindowButtons) + 2.0f;
    const float aligned = width - (slots * full.buttonGap + slots * full.button + full.clockW +
                                   full.controlW + 12.0f);
    const float groupX = std::max(leftEnd + kBoxGap, aligned);
    if (groupX + rightGroupWidth(full, false) <= limit) {
        layWindowButtons(p, laySession(p, groupX));
        return p;
    }

    // Compact: the logo alone, the narrower boxes, the smaller clock, the right group flush with
    // the right edge.
    const CompactSizes c = compactSizes(large);
    p = HeaderPlan{};
    p.step = HeaderStep::Compact;
    p.sizes = full;
    p.sizes.ratingW = c.ratingW;
    p.sizes.accuracyW = c.accuracyW;
    p.sizes.modeW = c.modeW;
    p.sizes.depthW = c.depthW;
    p.sizes.clockW = c.clockW;
    p.sizes.buttonGap = c.buttonGap;
    p.sizes.controlW = c.controlW;
    p.clockFontSize = c.clockFont;
    p.logo = {kHeaderPadding, m.logoW, hasLogo};
    const float compactLeft =
        layLeftBoxes(p, hasLogo ? p.logo.right() + kBoxGap : kHeaderPadding, wideStreak, sixMax);
    const float compactGroup = rightGroupWidth(p.sizes, false);
    if (compactLeft + kBoxGap + compactGroup <= limit) {
        layWindowButtons(p, laySession(p, limit - compactGroup));
        return p;
    }

    // Overflow: the window buttons and the table count move into the "more" pop-up.
    p.step = HeaderStep::Overflow;
    const float overflowGroup = rightGroupWidth(p.sizes, true);
    const float clockEnd = laySession(p, std::max(compactLeft + kBoxGap, limit - overflowGroup));
    p.more = {clockEnd + p.sizes.buttonGap, p.sizes.button, true};
    return p;
}

}  // namespace rangedrill
