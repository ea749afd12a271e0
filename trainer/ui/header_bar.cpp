#include "ui/header_bar.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "ui/draw_colour.h"
#include "ui/header_text.h"
#include "ui/icon_painter.h"
#include "ui/streak_display.h"
#include "ui/table_grid_view.h"
#include "ui/theme_blender.h"
#include "ui/view_fonts.h"
#include "ui/window_frame.h"

namespace rangedrill {
namespace {

constexpr double kClockWakeMargin = 0.01;  // seconds past the clock's next second

// A box item of size (w, h) at the cursor: its rectangle, hover state for the tooltip.
struct BoxItem {
    ImVec2 min, max;
    bool hovered;
};

// The invisible button reserves the space and catches the mouse, while the caller paints over its
// rectangle afterwards. The hover state is taken at once because it refers to the last item, and
// callers may add others before they need it.
BoxItem boxItem(const char* id, float w, float h) {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton(id, ImVec2(w, h));
    return {p, ImVec2(p.x + w, p.y + h), ImGui::IsItemHovered()};
}

void centreTextIn(ImDrawList* dl, const ui::SlotFont& f, ImVec2 mn, ImVec2 mx, ImU32 col,
                  const char* text) {
    ui::textCentredAt(dl, f, ImVec2((mn.x + mx.x) / 2.0f, (mn.y + mx.y) / 2.0f), col, text);
}

void drawRatingBox(HeaderContext& c, const HeaderSizes& z, const ui::SlotFont& valueFont, float r,
                   float flash) {
    const float w = z.ratingW;
    const float h = z.boxH;
    const BoxItem box = boxItem("##rating_box", w, h);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const RatingBand band = ratingBand(r);
    const float x = box.min.x;
    const float y = box.min.y;
    dl->AddRectFilled(box.min, box.max, theme::boxFill, 6.0f);
    dl->AddRectFilled(ImVec2(x + 4, y + h - 7), ImVec2(x + w - 4, y + h - 3), theme::headerTrack,
                      2.0f);
    if (band.progress > 0.0f) {
        dl->AddRectFilled(ImVec2(x + 4, y + h - 7),
                          ImVec2(x + 4 + (w - 8) * band.progress, y + h - 3), band.colour, 2.0f);
    }
    if (flash > 0.0f) {
        const int a = static_cast<int>(std::floor(flash * 100.0f));
        dl->AddRectFilled(box.min, box.max, ui::withAlpha(theme::white, static_cast<float>(a)),
                          6.0f);
    }
    dl->AddRect(box.min, box.max, band.colour, 6.0f, 0, 1.5f);
    char text[48];
    const char* tier = tierNameOf(tierOf(r));
    formatRatingText(text, sizeof text, r, tier, w - 8.0f,
                     [&](const char* t) { return valueFont.measure(t).x; });
    const ImVec2 sz = valueFont.measure(text);
    dl->AddText(valueFont.font, valueFont.size,
                ImVec2(x + (w - sz.x) / 2.0f, y + (h - 10.0f - sz.y) / 2.0f), band.colour, text);
    if (box.hovered) {
        ImGui::BeginTooltip();
        ImGui::TextColored(theme::heading, "ELO Rating: %.0f", r);
        ImGui::Separator();
        ImGui::Text("Tier: %s", tier);
        ImGui::Text("Progress to next: %.0f%%", band.progress * 100.0f);
        ImGui::Spacing();
        const float timer = timerMultiplier(c.settings.decisionTimer);
        const float tables = tablesMultiplier(c.tableCount);
        ImGui::TextColored(theme::multipliersHeading, "Multipliers:");
        ImGui::Text("  Timer: %.1fx", timer);
        ImGui::Text("  Tables: %.1fx", tables);
        ImGui::TextColored(theme::multipliersTotal, "  Total: %.2fx", timer * tables);
        ImGui::EndTooltip();
    }
}

void drawAccuracyBox(HeaderContext& c, const HeaderSizes& z, const ui::SlotFont& valueFont) {
    const float w = z.accuracyW;
    const float h = z.boxH;
    const BoxItem box = boxItem("##accuracy_box", w, h);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const int bank = bankFor(c.session.gameMode);
    const float a = c.stats.bankAccuracy(bank);
    const ImU32 col = accuracyColour(a);
    const float x = box.min.x;
    const float y = box.min.y;
    dl->AddRectFilled(box.min, box.max, theme::boxFill, 6.0f);
    dl->AddRectFilled(ImVec2(x + 4, y + h - 10), ImVec2(x + w - 4, y + h - 4), theme::headerTrack,
                      3.0f);
    const float fill = (w - 8.0f) * std::clamp(a, 0.0f, 100.0f) / 100.0f;
    if (fill > 0.0f)
        dl->AddRectFilled(ImVec2(x + 4, y + h - 10), ImVec2(x + 4 + fill, y + h - 4), col, 3.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", a);
    centreTextIn(dl, valueFont, box.min, ImVec2(box.max.x, y + h - 10), col, text);
    dl->AddRect(box.min, box.max, theme::boxBorder, 6.0f, 0, 1.0f);
    if (box.hovered) {
        ImGui::BeginTooltip();
        ImGui::TextColored(theme::heading, "Session Accuracy");
        ImGui::TextUnformatted("Overall correct answers");
        ImGui::Separator();
        ImGui::Text("%d / %d hands", static_cast<int>(c.stats.bankCorrect(bank)),
                    static_cast<int>(c.stats.bankHands(bank)));
        ImGui::EndTooltip();
    }
}

void drawStreakBox(HeaderContext& c, const HeaderSizes& z, RatingSlot slot, float dt) {
    const std::size_t i = slotIndex(slot);
    const int shown = c.streakPreview > 0 ? c.streakPreview : c.progress.currentStreak[i];
    const int best = c.progress.bestStreak[i];
    const StreakTier tier = StreakDisplay::tierOf(shown);
    const float w = tier >= StreakTier::Diamond ? z.streakWideW : z.streakW;
    const BoxItem box = boxItem("##streak_box", w, z.boxH);
    const bool hot = c.streakDisplay.paint(ImGui::GetWindowDrawList(), box.min, w, z.boxH, shown,
                                           best, dt, c.gui.largeLayout);
    c.themeBlender.update(dt, hot);
    c.themeBlender.apply(ImGui::GetStyle());
    if (c.streakDisplay.moving() || c.themeBlender.blending()) c.gui.redraw.animate();
    if (box.hovered) {
        const int bank = bankFor(c.session.gameMode);
        ImGui::BeginTooltip();
        ImGui::TextColored(tierStyle(tier).tooltipHeading, "%s - %d correct in a row",
                           tierDef(tier).name, shown);
        ImGui::Separator();
        ImGui::Text("Best streak: %d hands", best);
        ImGui::Text("Session: %d/%d hands", static_cast<int>(c.stats.bankCorrect(bank)),
                    static_cast<int>(c.stats.bankHands(bank)));
        ImGui::EndTooltip();
    }
}

void drawModeToggle(HeaderContext& c, const HeaderSizes& z, const ui::SlotFont& valueFont) {
    const float w = z.modeW;
    const float h = z.boxH;
    const ImVec2 p = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const bool sixMax = c.session.gameMode == GameMode::SixMax;
    dl->AddRectFilled(p, ImVec2(p.x + w, p.y + h), theme::boxFill, 6.0f);
    const ImVec2 l0(p.x + 2, p.y + 2), l1(p.x + w / 2 - 1, p.y + h - 2);
    const ImVec2 r0(p.x + w / 2 + 1, p.y + 2), r1(p.x + w - 2, p.y + h - 2);
    dl->AddRectFilled(l0, l1, sixMax ? theme::selected : theme::unselected, 4.0f);
    dl->AddRectFilled(r0, r1, sixMax ? theme::unselected : theme::selected, 4.0f);
    centreTextIn(dl, valueFont, l0, l1, sixMax ? theme::white : theme::unselectedText, "6M");
    centreTextIn(dl, valueFont, r0, r1, sixMax ? theme::unselectedText : theme::white, "HU");
    dl->AddRect(p, ImVec2(p.x + w, p.y + h), theme::boxBorder, 6.0f, 0, 1.0f);

    if (ImGui::InvisibleButton("mode_6m", ImVec2(w / 2, h)))
        c.requests.setGameMode(GameMode::SixMax);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("6-Max Mode");
    ImGui::SameLine(0.0f, 0.0f);
    if (ImGui::InvisibleButton("mode_hu", ImVec2(w / 2, h)))
        c.requests.setGameMode(GameMode::HeadsUp);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Heads-Up Mode 2.5%% 3BB cap");
}

void drawDepthSelector(HeaderContext& c, const HeaderSizes& z, const ui::SlotFont& valueFont) {
    const float w = z.depthW;
    const float h = z.boxH;
    const ImVec2 p = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(p, ImVec2(p.x + w, p.y + h), theme::boxFill, 6.0f);
    static constexpr const char* labels[] = {"100", "50", "A"};
    static constexpr const char* ids[] = {"depth_100", "depth_50", "depth_A"};
    static constexpr const char* tips[] = {"100bb Stacks 5%% 2BB cap", "50bb Stacks 5%% 2BB cap",
                                           "100BB stacks, 0.16bb ante, 5%% 2BB cap, 3.5bb open"};
    const float seg = w / 3.0f;
    for (int k = 0; k < 3; ++k) {
        const float fk = static_cast<float>(k);
        const ImVec2 a(k == 0 ? p.x + 2 : p.x + fk * seg + 1, p.y + 2);
        const ImVec2 b(k == 2 ? p.x + w - 2 : p.x + (fk + 1) * seg - 1, p.y + h - 2);
        const auto depth = static_cast<StackDepth>(k);  // the segments in the enum's order
        const bool sel = depth == c.session.stackDepth;
        dl->AddRectFilled(a, b, sel ? depthSegmentColour(depth) : theme::unselected, 4.0f);
        centreTextIn(dl, valueFont, a, b, sel ? theme::white : theme::unselectedText, labels[k]);
    }
    dl->AddRect(p, ImVec2(p.x + w, p.y + h), theme::boxBorder, 6.0f, 0, 1.0f);
    for (int k = 0; k < 3; ++k) {
        if (k > 0) ImGui::SameLine(0.0f, 0.0f);
        if (ImGui::InvisibleButton(ids[k], ImVec2(seg, h))) {
            c.requests.setStackDepth(static_cast<StackDepth>(k));
        }
        if (ImGui::IsItemHovered()) ImGui::SetTooltip(tips[k]);
    }
}

// A square button of the right group with its icon; true when clicked.
bool iconButton(const char* id, float size, float iconSize, float inset, bool active,
                void (*icon)(ImDrawList*, ImVec2, float, ImU32), const char* tip) {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const bool clicked = ImGui::Button(id, ImVec2(size, size));
    const bool hovered = ImGui::IsItemHovered();
    icon(ImGui::GetWindowDrawList(), ImVec2(p.x + inset, p.y + inset), iconSize,
         active ? theme::selected : theme::inactiveIcon);
    if (hovered && tip != nullptr) ImGui::SetTooltip("%s", tip);
    return clicked;
}

// The window buttons of the right group, in their order on screen.
struct WindowButton {
    const char* id;
    WindowId window;
    void (*icon)(ImDrawList*, ImVec2, float, ImU32);
    const char* tip;
};
constexpr WindowButton kWindowButtons[] = {
    {"##mistake_btn", WindowId::MistakeReview, IconPainter::DrawReviewIcon, "Mistake Review"},
    {"##history_btn", WindowId::HandHistory, IconPainter::DrawHistoryIcon, "Hand History"},
    {"##analytics_btn", WindowId::Analytics, IconPainter::DrawAnalyticsIcon, "Analytics"},
    {"##settings_btn", WindowId::Settings, IconPainter::DrawSettingsIcon, "Settings"},
    {"##lookup_btn", WindowId::HandLookup, IconPainter::DrawLookupIcon, "Hand Lookup"},
};
static_assert(std::size(kWindowButtons) == kHeaderWindowButtons, "the layout plans every button");

// The number of hands due for review in a small disc at the button's upper right corner.
void drawDueBadge(ImVec2 buttonMin, float size, int due, const GuiResources& gui) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", std::clamp(due, 0, 99));
    ImDrawList* dl = ImGui::GetWindowDrawList();
    ImFont* font = ImGui::GetFont();
    const float fontSize = ImGui::GetFontSize() * (gui.largeLayout ? 0.8f : 0.7f);
    const ImVec2 t = font->CalcTextSizeA(fontSize, FLT_MAX, 0.0f, text);
    const float r = std::max(t.x, t.y) / 2.0f + 2.0f;
    const ImVec2 c(buttonMin.x + size - r + 1.0f, buttonMin.y + r - 1.0f);
    dl->AddCircleFilled(c, r, theme::selected);
    dl->AddText(font, fontSize, ImVec2(c.x - t.x / 2.0f, c.y - t.y / 2.0f), theme::white, text);
}

// The right group's frame rounding and square-button colours, for a scope.
struct SquareButtonStyle {
    StyleVars vars{ImGuiStyleVar_FrameRounding, 6.0f};
    StyleColours colours;
    SquareButtonStyle() {
        colours.push(ImGuiCol_Button, theme::toolButton)
            .push(ImGuiCol_ButtonHovered, theme::toolButtonHovered)
            .push(ImGuiCol_ButtonActive, theme::toolButtonPressed);
    }
    void pop() {
        colours.pop();
        vars.pop();
    }
};

// The session button and the clock at their places in the plan.
void drawSession(HeaderContext& c, const HeaderPlan& plan, float y) {
    const HeaderSizes& z = plan.sizes;
    const bool active = c.session.activity.sessionActive;
    const bool paused = c.session.paused;
    const bool running = !paused && active;
    StyleColours stateColours;
    if (paused) {
        stateColours.push(ImGuiCol_Button, theme::pauseButton)
            .push(ImGuiCol_ButtonHovered, theme::pauseButtonHovered);
    } else if (running) {
        stateColours.push(ImGuiCol_Button, theme::resumeButton)
            .push(ImGuiCol_ButtonHovered, theme::resumeButtonHovered);
    }
    const ImU32 stateColour =
        paused ? theme::clockPaused : (running ? theme::clockRunning : theme::clockIdle);
    ImGui::SetCursorPos(ImVec2(plan.session.x, y));
    const ImVec2 sp = ImGui::GetCursorScreenPos();
    if (ImGui::Button("##session_btn", ImVec2(z.button, z.button)) && active) {
        c.session.paused = !c.session.paused;
    }
    const bool sessionHovered = ImGui::IsItemHovered();
    stateColours.pop();
    const ImVec2 ip(sp.x + z.sessionInset, sp.y + z.sessionInset);
    if (paused) {
        IconPainter::DrawPauseIcon(ImGui::GetWindowDrawList(), ip, z.sessionIcon, stateColour);
    } else {
        IconPainter::DrawPlayIcon(ImGui::GetWindowDrawList(), ip, z.sessionIcon, stateColour);
    }
    if (sessionHovered) {
        ImGui::SetTooltip("%s", !active ? "Session starts on first hand"
                                        : (paused ? "Resume Session" : "Pause Session"));
    }

    // The clock: at the Part's size 2 px below the button's top; smaller and centred on the
    // button's height in the compact steps.
    char clock[16];
    formatSessionClock(clock, sizeof clock, c.session.timer);
    // A running clock shows its next second by itself (a little after it, so that the frame's
    // time has certainly passed it).
    if (running) {
        const float t = c.session.timer;
        c.gui.redraw.wakeIn(std::floor(t) + 1.0 - static_cast<double>(t) + kClockWakeMargin);
    }
    ImFont* font = c.gui.fonts.font(21);
    if (font == nullptr) font = c.gui.fonts.font(2);
    if (font == nullptr) font = ImGui::GetFont();
    ImGui::SetCursorPos(ImVec2(plan.clock.x, y));
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const float size = plan.clockFontSize;
    const float top = plan.step == HeaderStep::Full ? 2.0f : (z.button - size) / 2.0f;
    ImGui::GetWindowDrawList()->AddText(font, size, ImVec2(p.x, p.y + top), stateColour, clock);
    ImGui::Dummy(ImVec2(plan.clock.w, z.button));
}

// The window buttons and the table-count control, at the spans given (in the bar, or in
// the overflow pop-up). True when a window button was clicked.
bool drawWindowButtons(HeaderContext& c, const HeaderPlan& plan, float y) {
    const HeaderSizes& z = plan.sizes;
    SquareButtonStyle style;
    bool clicked = false;
    for (std::size_t i = 0; i < std::size(kWindowButtons); ++i) {
        const WindowButton& b = kWindowButtons[i];
        ImGui::SetCursorPos(ImVec2(plan.windowButtons[i].x, y));
        const bool review = b.window == WindowId::MistakeReview && c.reviewDue > 0;
        char tip[64];
        if (review) {
            std::snprintf(tip, sizeof tip, "%s - %d %s due for review", b.tip, c.reviewDue,
                          c.reviewDue == 1 ? "hand" : "hands");
        }
        const ImVec2 at = ImGui::GetCursorScreenPos();
        if (iconButton(b.id, z.button, z.windowIcon, z.windowInset, c.windows.isOpen(b.window),
                       b.icon, review ? tip : b.tip)) {
            c.requests.toggleWindow(b.window);
            clicked = true;
        }
        if (review) drawDueBadge(at, z.button, c.reviewDue, c.gui);
    }
    style.pop();  // the control draws in the theme's own style
    ImGui::SetCursorPos(ImVec2(plan.tableCount.x, y));
    drawTableCountControl(z.button, z.controlW, c.tableCount, c.gui.largeLayout, c.gui.fonts,
                          c.requests);
    ImGui::Dummy(ImVec2(z.controlW, z.button));
    return clicked;
}

void drawRightGroup(HeaderContext& c, const HeaderPlan& plan, float y, bool& moreOpen) {
    {
        SquareButtonStyle style;
        drawSession(c, plan, y);
    }
    if (plan.step != HeaderStep::Overflow) {
        drawWindowButtons(c, plan, y);
    } else {
        SquareButtonStyle style;
        // The "more" button lights while its pop-up or any of the windows it holds is open.
        bool anyOpen = moreOpen;
        for (const WindowButton& b : kWindowButtons)
            anyOpen = anyOpen || c.windows.isOpen(b.window);
        ImGui::SetCursorPos(ImVec2(plan.more.x, y));
        if (iconButton("##more_btn", plan.sizes.button, plan.sizes.windowIcon,
                       plan.sizes.windowInset, anyOpen, IconPainter::DrawMoreIcon,
                       moreOpen ? nullptr : "Windows and tables")) {
            moreOpen = !moreOpen;
        }
    }
}

// Everything inside the header window, left to right, at the places of the plan.
void drawContent(HeaderContext& c, const HeaderPlan& plan, float r, float flash, float dt,
                 bool& moreOpen) {
    const HeaderSizes& z = plan.sizes;
    const ImVec2 wp = ImGui::GetWindowPos();
    const float y = ImGui::GetCursorPosY();
    const Texture& logo = c.gui.textures.largeLogo;
    if (plan.logo.shown) {
        const float hl = z.logoHeight;
        const ImVec2 p(wp.x + plan.logo.x, wp.y + (z.barHeight - hl) / 2.0f);
        ImGui::GetWindowDrawList()->AddImage(ImTextureRef(static_cast<ImTextureID>(logo.id)), p,
                                             ImVec2(p.x + plan.logo.w, p.y + hl));
    }

    if (plan.title.shown) {
        c.gui.fonts.push(c.gui.largeLayout ? 3 : 4);
        ImGui::SetCursorPos(ImVec2(plan.title.x, y));
        ImGui::TextColored(theme::heading, "PLO6");
        ImGui::SameLine(0.0f, 6.0f);
        ImGui::TextColored(theme::headerTitle, "TRAINER");
        FontSet::pop();
    }

    const RatingSlot slot = slotFor(c.session.gameMode, c.session.stackDepth);
    const ui::SlotFont valueFont = ui::slotFont(c.gui.fonts, c.gui.largeLayout ? 19 : 20);
    ImGui::SetCursorPos(ImVec2(plan.rating.x, y));
    drawRatingBox(c, z, valueFont, r, flash);
    ImGui::SetCursorPos(ImVec2(plan.accuracy.x, y));
    drawAccuracyBox(c, z, valueFont);
    ImGui::SetCursorPos(ImVec2(plan.streak.x, y));
    drawStreakBox(c, z, slot, dt);
    ImGui::SetCursorPos(ImVec2(plan.mode.x, y));
    drawModeToggle(c, z, valueFont);
    if (plan.depth.shown) {
        ImGui::SetCursorPos(ImVec2(plan.depth.x, y));
        drawDepthSelector(c, z, valueFont);
    }
    drawRightGroup(c, plan, y, moreOpen);
}

// The overflow step's pop-up below the "more" button: the window buttons and the table
// count in one row. A window button closes it; so does a click outside it.
void drawMorePopup(HeaderContext& c, const HeaderPlan& plan, bool& moreOpen) {
    HeaderPlan row = plan;
    const float pad = 8.0f;
    float x = pad - row.sizes.buttonGap;
    for (HeaderSpan& b : row.windowButtons) {
        b = {x + row.sizes.buttonGap, row.sizes.button, true};
        x = b.right();
    }
    row.tableCount = {x + 12.0f, row.sizes.controlW, true};

    WindowSpec spec{"##header_more"};
    spec.flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    spec.sizeRule = SizeRule::Always;
    spec.size = ImVec2(row.tableCount.right() + pad, row.sizes.button + 2.0f * pad);
    spec.placeRule = PlaceRule::Always;
    spec.position = ImVec2(plan.more.right(), plan.sizes.barHeight + 2.0f);
    spec.pivot = ImVec2(1.0f, 0.0f);
    spec.style.padding = ImVec2(pad, pad);
    spec.style.background = theme::headerBackground;
    spec.style.border = ImGui::ColorConvertU32ToFloat4(theme::boxBorder);
    spec.style.borderSize = 1.0f;
    spec.closeOnOutsideClick = true;
    bool picked = false;
    const bool stays = drawWindow(spec, [&] { picked = drawWindowButtons(c, row, pad); });
    if (!stays || picked) moreOpen = false;
}

}  // namespace

void HeaderBar::draw(HeaderContext& c, float dt) {
    const bool large = c.gui.largeLayout;
    const RatingSlot slot = slotFor(c.session.gameMode, c.session.stackDepth);
    const float r = c.progress.ratings[slotIndex(slot)];
    ratingFlash_ = std::max(0.0f, ratingFlash_ - 2.0f * dt);
    if (std::fabs(r - lastShownRating_) > 0.5f) ratingFlash_ = 1.0f;
    lastShownRating_ = r;
    if (ratingFlash_ > 0.0f) c.gui.redraw.animate();

    // The plan of the bar at this width, from the logo's and the title's measured widths.
    const HeaderSizes full = headerSizes(large);
    HeaderMeasures measures;
    const Texture& logo = c.gui.textures.largeLogo;
    if (logo.id != 0 && logo.height > 0) {
        measures.logoW =
            full.logoHeight * static_cast<float>(logo.width) / static_cast<float>(logo.height);
    }
    {
        const ui::SlotFont title = ui::slotFont(c.gui.fonts, large ? 3 : 4);
        measures.titleW = title.measure("PLO6").x + 6.0f + title.measure("TRAINER").x;
    }
    const std::size_t i = slotIndex(slot);
    const int shown = c.streakPreview > 0 ? c.streakPreview : c.progress.currentStreak[i];
    const bool wideStreak = StreakDisplay::tierOf(shown) >= StreakTier::Diamond;
    const float width = ImGui::GetIO().DisplaySize.x;
    plan_ = planHeader(width, large, measures, wideStreak, c.session.gameMode == GameMode::SixMax);
    if (plan_.step != HeaderStep::Overflow) moreOpen_ = false;

    WindowSpec spec{"##header"};
    spec.flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBringToFrontOnFocus;
    spec.sizeRule = SizeRule::Always;
    spec.size = ImVec2(width, full.barHeight);
    spec.placeRule = PlaceRule::Always;
    spec.position = ImVec2(0, 0);
    spec.style.padding = ImVec2(12, 6);
    spec.style.background = theme::headerBackground;
    drawWindow(spec, [&] { drawContent(c, plan_, r, ratingFlash_, dt, moreOpen_); });
    if (moreOpen_) drawMorePopup(c, plan_, moreOpen_);
}

}  // namespace rangedrill
