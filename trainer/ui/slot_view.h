#pragma once
// One live table in its grid cell, each frame: the view scale, the child window, the hover
// pause, the slot's update, the decision-timer bar, the table view and the action bar or the
// feedback under it.

#include <imgui.h>

#include "gui/font_set.h"
#include "gui/redraw_requests.h"
#include "gui/texture.h"
#include "progress/stats_record.h"
#include "training/table_slot.h"
#include "ui/table_view.h"
#include "ui/table_view_state.h"
#include "ui/view_requests.h"

namespace rangedrill {

class ThemeBlender;

// What the live tables draw with, refreshed every frame by the grid.
struct SlotDrawRefs {
    const FontSet& fonts;
    const TextureSet& textures;
    const ThemeBlender* themeBlender;
    const StatsRecord& stats;
    bool largeLayout;
    ViewRequests* requests = nullptr;  // the feedback's link to the hand lookup
    // Where the decision timer's bar asks for its next frame; none: nobody asks.
    RedrawRequests* redraw = nullptr;
};

// min(availW / 400, availH / 400) clamped to 0.65..2.35 (a low cell then draws its table and
// the strip under it smaller where they would not fit at this scale).
float slotViewScale(float availW, float availH);

// Where a live table would reach, in screen pixels: the top of its top seat's card backs, the
// bottom of the strip under it (the action bar's buttons and hotkey line), and the limits: the
// top the user sees (the cell's, or below the header bar) and the cell's bottom.
struct TableFit {
    float backsTop, stripBottom, visibleTop, cellBottom;
    float areaTop;  // how far up the table may move (the visible top)
};
// How far to move the table down (positive) or up: up while the strip ends below the cell (as
// far as the top seat stays in view), else down while the top seat is
// cut (as far as the strip stays in the cell); 0 when both fit.
float tableFitShift(const TableFit& fit);

// Colour of the decision-timer bar for the remaining share r: green above 0.5, amber above 0.2,
// else red.
ImU32 timerBarColour(float remainingShare);

// The table-view context of a live table at the given geometry and scale.
TableViewContext liveTableContext(const TableSlot& slot, const SlotDrawRefs& refs, ImDrawList* dl,
                                  const LiveTableGeometry& g, float s);

// The per-frame update and drawing of one slot inside its cell (the current window), with the
// view state the views keep for it.
void drawSlot(TableSlot& slot, TableViewState& view, const SlotDrawRefs& refs);

// The time after which the decision timer's bar of `width` pixels, `remainingShare` of `total`
// seconds left, looks different by itself: it has lost another whole pixel, changed its colour,
// or run out (a moment after, so that the hand is folded then).
double timerBarChangeSeconds(float remainingShare, float total, float width);

// After drawSlot: the frames the slot needs by itself besides its timer bar's (which drawSlot
// asks for, see SlotDrawRefs): after an answer the result's frame fades for the advance
// countdown, at whose end the next hand comes without manual advance. A paused slot (left
// button held on it, or the session paused) stands still.
void requestSlotFrames(const TableSlot& slot, RedrawRequests& redraw);

}  // namespace rangedrill
