/*
 * Draws a table's replay, history and filter buttons at the right end of one line, and the two
 * pop-ups beneath them. The buttons come first in each frame, because their clicks change the open
 * flags in ToolbarState and their hover results tell a pop-up which presses belong to its own
 * button. A pop-up is submitted as a window only while its flag is set, so closing it means
 * clearing the flag. The pop-ups' contents act on the TableSlot directly, and the next frame reads
 * the new state back from the table.
 */
#include "ui/table_toolbar.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "training/scenario_filter.h"
#include "ui/check_box.h"
#include "ui/draw_colour.h"
#include "ui/icon_painter.h"
#include "ui/window_frame.h"

namespace rangedrill {
namespace {

constexpr float kLargeFactor = 1.75f;
constexpr float kPopupOffset = 2.0f;  // pop-ups open this far below the toolbar
constexpr int kPopupFontSlot = 14;    // Regular 20, drawn at the pop-up's size

// The pop-ups get their place and size from the toolbar in each frame, so there is nothing worth
// keeping in ImGui's settings file.
constexpr ImGuiWindowFlags kPopupFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings;

// A left click in this frame that hit neither the current window (or its children) nor the
// toolbar button that owns the pop-up.
bool clickedOutside(bool ownerButtonHovered) {
    // A button reports its click on release, but this test fires on the press. Without the owner
    // check the press would close the pop-up and the release would toggle it open again.
    if (!ImGui::IsMouseClicked(ImGuiMouseButton_Left) || ownerButtonHovered) return false;
    // A press on a widget makes it the active item, which normally blocks the hover test. The
    // second flag keeps a press on a row or check box inside the pop-up from counting as outside.
    return !ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows |
                                   ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

// An icon square of side `icon` centred in the button rectangle.
ImVec2 iconCorner(ImVec2 min, ImVec2 size, float icon) {
    // In a 20 by 20 button a 16-pixel icon gets a margin of 2 on every side.
    return ImVec2(min.x + (size.x - icon) / 2.0f, min.y + (size.y - icon) / 2.0f);
}

struct ButtonHit {
    bool clicked;
    bool hovered;
    ImVec2 min, max;
};

// Moves the cursor to `pos` and returns the rectangle, from which the caller places the icon and
// the next button. Hover is reported for a disabled button too, so the caller must check that
// state before showing a tooltip.
ButtonHit toolbarButton(const char* id, ImVec2 pos, ImVec2 size) {
    ImGui::SetCursorScreenPos(pos);
    const bool clicked = ImGui::Button(id, size);
    return {clicked, ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled), pos,
            ImVec2(pos.x + size.x, pos.y + size.y)};
}

// The history pop-up's heading and rows; a row puts its hand back on the table.
void drawHistoryRows(TableSlot& slot, ToolbarState& state, const SlotDrawRefs& refs,
                     const ToolbarPopupSizes& z, bool dropHovered) {
    const ToolbarPalette& pal = kToolbarPalette;
    const TrainingTable& table = slot.table();
    StyleVars spacing;
    spacing.push(ImGuiStyleVar_ItemSpacing, ImVec2(6.0f, 3.0f));
    ImGui::PushFont(refs.fonts.font(kPopupFontSlot), z.historyRows.textSize);

    ImGui::TextColored(pal.heading, "Hand History");
    const std::size_t count = table.recentCount();
    if (count == 0) ImGui::TextDisabled("No hands played yet.");
    const float width = ImGui::GetContentRegionAvail().x;
    // A click restores the hand of the row under the pointer when the button went down, however
    // the rows moved before it came up (HeldRowPick).
    HeldRowPick& pick = state.historyRows;
    if (ImGui::IsWindowAppearing()) pick.reset();  // rows of an earlier opening are gone
    const ImGuiIO& io = ImGui::GetIO();
    // Only a press over the pop-up itself is recorded, not one that began elsewhere.
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && ImGui::IsWindowHovered()) {
        pick.press(io.MousePos.x, io.MousePos.y);
    }
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < count; ++i) {
        ImGui::PushID(static_cast<int>(i));
        const bool clicked =
            drawRecentHandRow("##recent", *table.recentHand(i), table.recentCorrect(i), width,
                              z.historyRows, refs.fonts, 0);
        // These calls describe the last item submitted, so they must directly follow the row.
        const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
        // The key uses the hand's serial and not `i`, because a row's index can change between
        // press and release.
        pick.shown({slot.index(), table.recentSerial(i)}, a.x, a.y, b.x, b.y);
        // A click in a frame where the mouse button came up is left to the pick below; otherwise
        // the row now under the pointer could win over the one that was pressed.
        if (clicked && !io.MouseReleased[ImGuiMouseButton_Left]) chosen = i;  // from the keyboard
        ImGui::PopID();
    }
    // Runs after the loop so that the pick has been shown all of this frame's rows. The serial is
    // then turned back into the row's current index.
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
        if (const std::optional<RowKey> key = pick.release())
            chosen = table.recentIndexOf(key->serial);
    }
    pick.endFrame();
    // The hand is restored only after the loop, so the list is not changed while its rows are
    // being drawn.
    if (chosen) {
        slot.restoreRecent(*chosen);
        state.historyPopupOpen = false;
    }
    if (clickedOutside(dropHovered)) state.historyPopupOpen = false;

    ImGui::PopFont();
    spacing.pop();
}

void drawHistoryPopup(TableSlot& slot, ToolbarState& state, const SlotDrawRefs& refs, ImVec2 anchor,
                      bool dropHovered) {
    const ToolbarPalette& pal = kToolbarPalette;
    const ToolbarPopupSizes z = toolbarPopupSizes(refs.largeLayout);
    // The space left below the toolbar, but at least three rows: a display 1080 high with the
    // anchor at 300 leaves 778.
    const float maxHeight = std::max(z.historyRows.height * 3.0f,
                                     ImGui::GetIO().DisplaySize.y - anchor.y - kPopupOffset);
    char name[32];
    std::snprintf(name, sizeof name, "##history_popup_%d", slot.index());
    WindowSpec spec(name);
    spec.flags = kPopupFlags;
    spec.sizeRule = SizeRule::FixedWidth;  // as tall as its rows, up to the window's bottom
    spec.size = ImVec2(z.historyWidth, maxHeight);
    spec.placeRule = PlaceRule::Always;
    // The pivot makes this the top right corner. The lower bound keeps the left edge on the
    // screen: with a width of 340 and an anchor at 200, the corner moves to 340 and the left edge
    // to 0.
    spec.position = ImVec2(std::max(anchor.x, z.historyWidth), anchor.y + kPopupOffset);
    spec.pivot = ImVec2(1.0f, 0.0f);
    spec.style.background = pal.historyBackground;
    spec.style.padding = ImVec2(8.0f, 8.0f);
    drawWindow(spec, [&] { drawHistoryRows(slot, state, refs, z, dropHovered); });
}

const ImVec4& scoreColour(ScoreBand band) {
    const ToolbarPalette& pal = kToolbarPalette;
    switch (band) {
        case ScoreBand::Good:
            return pal.scoreGood;
        case ScoreBand::Fair:
            return pal.scoreFair;
        case ScoreBand::Poor:
            break;
    }
    // Poor leaves the switch to end here, so the function returns a colour for any value.
    return pal.scorePoor;
}

void scenarioCheckBoxes(TableSlot& slot, std::span<const std::uint8_t> ids) {
    for (std::uint8_t id : ids) {
        // The text after ## is not shown but is part of the widget's ID, so two scenarios with the
        // same name stay separate.
        char label[48];
        std::snprintf(label, sizeof label, "%s##scenario%u", scenarioCatalogue[id].name,
                      static_cast<unsigned>(id));
        // A fresh copy for the widget. The table's selection changes only through
        // filterClickScenario, so what the box shows next frame is whatever that call decided.
        bool ticked = slot.table().isSelected(id);
        if (ui::checkBox(label, &ticked)) filterClickScenario(slot, id);
    }
}

// The filter pop-up's buttons, score and check boxes.
void drawFilterContent(TableSlot& slot, ToolbarState& state, const SlotDrawRefs& refs,
                       const ToolbarPopupSizes& z, const ScenarioFilterLists& lists,
                       bool filterHovered) {
    const ToolbarPalette& pal = kToolbarPalette;
    const TrainingTable& table = slot.table();
    StyleVars vars;
    vars.push(ImGuiStyleVar_FramePadding, ImVec2(4.0f, 2.0f));
    vars.push(ImGuiStyleVar_ItemSpacing, ImVec2(6.0f, 3.0f));
    vars.push(ImGuiStyleVar_ItemInnerSpacing, ImVec2(5.0f, 4.0f));
    ImGui::PushFont(refs.fonts.font(kPopupFontSlot), z.filterFontSize);

    if (ImGui::Button("All")) filterSelectAll(slot);
    ImGui::SameLine();
    if (ImGui::Button("Clear")) filterSelectNone(slot);
    // The score belongs to the bank of the game mode, not to this table alone.
    const int bank = bankFor(table.gameMode());
    const std::uint32_t hands = refs.stats.bankHands(bank);
    const std::uint32_t correct = refs.stats.bankCorrect(bank);
    ImGui::SameLine();
    // Lowers the text by the frame padding so that it lines up with the buttons beside it.
    ImGui::AlignTextToFramePadding();
    ImGui::TextColored(scoreColour(scoreBand(correct, hands)), "%u/%u", correct, hands);
    // The button's width is its text plus the padding on both sides, so an 8-pixel X takes 16 with
    // the padding of 4 set above.
    const float closeWidth = ImGui::CalcTextSize("X").x + 2.0f * ImGui::GetStyle().FramePadding.x;
    ImGui::SameLine(
        std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - closeWidth));
    StyleColours closeColours;
    closeColours.push(ImGuiCol_Button, theme::invisible);
    closeColours.push(ImGuiCol_Text, pal.close);
    if (ImGui::Button("X")) state.filterPopupOpen = false;
    // Popped at once, or the check boxes' labels would take the colour of the X.
    closeColours.pop();

    ImGui::TextColored(pal.depthHeading, lists.heading);
    // Heads-up has a single group and needs no group headings.
    if (lists.headsUp) {
        scenarioCheckBoxes(slot, lists.facingOpen.view());
    } else {
        ImGui::TextColored(pal.heading, "RFI");
        scenarioCheckBoxes(slot, lists.raiseFirstIn.view());
        ImGui::TextColored(pal.heading, "Facing Open");
        scenarioCheckBoxes(slot, lists.facingOpen.view());
    }
    // The outside test asks about the current window, so it has to run here, inside the pop-up's
    // own content.
    filterPopupFrame(state, clickedOutside(filterHovered));

    ImGui::PopFont();
    vars.pop();
}

void drawFilterPopup(TableSlot& slot, ToolbarState& state, const SlotDrawRefs& refs, ImVec2 anchor,
                     bool filterHovered) {
    const ToolbarPalette& pal = kToolbarPalette;
    const ToolbarPopupSizes z = toolbarPopupSizes(refs.largeLayout);
    const TrainingTable& table = slot.table();
    const ScenarioFilterLists& lists = scenarioFilterLists(table.gameMode(), table.stackDepth());
    // Unlike the history pop-up, the height is fixed by the kind of game: 100 or 280 in the normal
    // layout, 175 or 490 in the large one.
    const float height = lists.headsUp ? z.filterHeightHeadsUp : z.filterHeightSixMax;
    char name[32];
    std::snprintf(name, sizeof name, "##filter_%d", slot.index());
    WindowSpec spec(name);
    spec.flags = kPopupFlags;
    spec.sizeRule = SizeRule::Always;
    spec.size = ImVec2(z.filterWidth, height);
    spec.placeRule = PlaceRule::Always;
    spec.position = ImVec2(std::max(anchor.x, z.filterWidth), anchor.y + kPopupOffset);
    spec.pivot = ImVec2(1.0f, 0.0f);
    spec.style.background = pal.filterBackground;
    spec.style.borderSize = 0.0f;
    spec.style.padding = ImVec2(8.0f, 6.0f);
    drawWindow(spec, [&] { drawFilterContent(slot, state, refs, z, lists, filterHovered); });
}

}  // namespace

ToolbarLayout toolbarLayout(float s, float lineHeight) {
    return {20.0f * s, 10.0f * s, 4.0f * s, 20.0f * s, std::min(20.0f * s, lineHeight)};
}

// The values are matched to the fields by position, so a new field must go in at the same place in
// both. In the large layout the history width of 340 becomes 595 and the font size of 16 becomes
// 28.
ToolbarPopupSizes toolbarPopupSizes(bool large) {
    const float k = large ? kLargeFactor : 1.0f;
    return {340.0f * k,
            RecentRowLayout{30.0f * k, 8.0f * k, 18.0f * k, 24.0f * k, 2.0f * k, 10.0f * k,
                            8.0f * k, 17.0f * k},
            165.0f * k,
            100.0f * k,
            280.0f * k,
            16.0f * k};
}

void drawTableToolbar(TableSlot& slot, TableViewState& view, const SlotDrawRefs& refs) {
    const ToolbarPalette& pal = kToolbarPalette;
    ToolbarState& state = view.toolbar;
    const TrainingTable& table = slot.table();
    const float s = view.scale;
    const ImVec2 line = ImGui::GetCursorScreenPos();
    const float lineWidth = ImGui::GetContentRegionAvail().x;
    // Read before the frame padding is set to zero below, so the line keeps the height of the
    // caller's style.
    const float lineHeight = ImGui::GetFrameHeight();
    const ToolbarLayout g = toolbarLayout(s, lineHeight);
    // Right-aligned, but never left of the line's start: a line at 100 that is 300 wide puts the
    // buttons at 346 for s = 1.
    const float x0 = std::max(line.x, line.x + lineWidth - g.width());
    const float y0 = line.y + (lineHeight - g.buttonHeight) / 2.0f;
    const float icon = 0.8f * std::min(g.replayWidth, g.buttonHeight);
    ImDrawList* dl = ImGui::GetWindowDrawList();

    StyleVars vars;
    vars.push(ImGuiStyleVar_FrameRounding, 4.0f * s);
    vars.push(ImGuiStyleVar_FramePadding, ImVec2(0.0f, 0.0f));
    StyleColours colours;
    colours.push(ImGuiCol_Button, theme::toolButton);
    colours.push(ImGuiCol_ButtonHovered, theme::toolButtonHovered);
    colours.push(ImGuiCol_ButtonActive, theme::toolButtonPressed);

    // Replay: inert and faded while the table has no recent hand.
    const std::size_t recent = table.recentCount();
    const bool canReplay = recent > 0;
    StyleVars disabled;
    // BeginDisabled applies the alpha in force when it is called, so the push has to come first.
    disabled.push(ImGuiStyleVar_DisabledAlpha, pal.disabledAlpha);
    ImGui::BeginDisabled(!canReplay);
    const ImVec2 replaySize(g.replayWidth, g.buttonHeight);
    const ButtonHit replay = toolbarButton("##replay", ImVec2(x0, y0), replaySize);
    if (replay.clicked && canReplay) slot.replayPrevious();
    // The icon goes straight to the draw list with a given colour, so the faded alpha is worked in
    // by hand.
    IconPainter::DrawRerollIcon(
        dl, iconCorner(replay.min, replaySize, icon), icon,
        canReplay ? pal.iconIdle : ui::withAlphaUnit(pal.iconIdle, pal.disabledAlpha));
    ImGui::EndDisabled();
    disabled.pop();
    if (replay.hovered && canReplay) ImGui::SetTooltip("Replay previous hand");

    // The drop-down with this table's recent hands.
    const ImVec2 dropSize(g.dropWidth, g.buttonHeight);
    // Starts exactly where the replay button ends, so the two read as one control; the gap comes
    // only before the filter.
    const ButtonHit drop = toolbarButton("##replay_drop", ImVec2(replay.max.x, y0), dropSize);
    if (drop.clicked) openHistoryPopup(state);
    {
        // A triangle pointing down, as y grows downwards: a button 10 wide gets one 5 wide and 3
        // high.
        const float tw = 0.5f * g.dropWidth;
        const float th = 0.3f * g.dropWidth;
        const ImVec2 c((drop.min.x + drop.max.x) / 2.0f, (drop.min.y + drop.max.y) / 2.0f);
        dl->AddTriangleFilled(
            ImVec2(c.x - tw / 2.0f, c.y - th / 2.0f), ImVec2(c.x + tw / 2.0f, c.y - th / 2.0f),
            ImVec2(c.x, c.y + th / 2.0f), state.historyPopupOpen ? pal.iconActive : pal.iconIdle);
    }
    // The count was taken before the replay button was handled, so a click there shows up in this
    // number from the next frame.
    if (drop.hovered) ImGui::SetTooltip("Hand history (%zu)", recent);

    // The scenario filter.
    const ImVec2 filterSize(g.filterWidth, g.buttonHeight);
    const ButtonHit filter = toolbarButton("##filter", ImVec2(drop.max.x + g.gap, y0), filterSize);
    if (filter.clicked) toggleFilterPopup(state);
    // Read after the click was handled, so the icon changes colour in the same frame.
    const bool filterActive = hasIndividualSelection(table) || state.filterPopupOpen;
    IconPainter::DrawFilterIcon(dl, iconCorner(filter.min, filterSize, icon), icon,
                                filterActive ? pal.iconActive : pal.iconIdle);
    if (filter.hovered) ImGui::SetTooltip("Select scenario");

    // Popped before the pop-ups are drawn, or their buttons would inherit the toolbar's colours
    // and zero padding.
    colours.pop();
    vars.pop();
    // The buttons were placed by hand, so an empty item over the whole line moves the cursor below
    // it, whatever their height.
    ImGui::SetCursorScreenPos(line);
    ImGui::Dummy(ImVec2(lineWidth, lineHeight));

    // A pop-up opened by this frame's click comes to the front.
    if (state.historyPopupOpen) {
        // Applies to the next window begun, so it must directly precede the pop-up. Without the
        // click test the pop-up would take the focus in every frame.
        if (drop.clicked) ImGui::SetNextWindowFocus();
        // Anchored to the filter button, not the drop-down, so both pop-ups end at the toolbar's
        // right edge.
        drawHistoryPopup(slot, state, refs, ImVec2(filter.max.x, filter.max.y), drop.hovered);
    }
    if (state.filterPopupOpen) {
        if (filter.clicked) ImGui::SetNextWindowFocus();
        drawFilterPopup(slot, state, refs, filter.max, filter.hovered);
    }
}

}  // namespace rangedrill
