#pragma once
// One live table in its grid cell, each frame: the view scale, the child window, the hover
// pause, the slot's update, the decision-timer bar, the table view and the action bar or the
// feedback under it.

#include <imgui.h>

#include "gui/font_set.h"
#include "gui/texture.h"
#include "progress/stats_record.h"
#include "training/table_slot.h"
#include "ui/table_view.h"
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
};

// min(availW / 400, availH / 400) clamped to 0.65..2.35.
float slotViewScale(float availW, float availH);

// Colour of the decision-timer bar for the remaining share r: green above 0.5, amber above 0.2,
// else red.
ImU32 timerBarColour(float remainingShare);

// The table-view context of a live table at the given geometry and scale.
TableViewContext liveTableContext(const TableSlot& slot, const SlotDrawRefs& refs, ImDrawList* dl,
                                  const LiveTableGeometry& g, float s);

// The per-frame update and drawing of one slot inside its cell (the current window).
void drawSlot(TableSlot& slot, const SlotDrawRefs& refs);

}  // namespace rangedrill
