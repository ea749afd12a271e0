#pragma once
// The scenario filter of one table as its pop-up offers it: the check-box lists for the table's
// mode and depth, the session score shown beside "All" and "Clear", the changes a click makes
// (each deals on the table and tells the other tables), and the open and close rules of the
// table's two pop-ups.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "poker/scenarios.h"
#include "training/table_slot.h"

namespace rangedrill {

// A list of scenario ids of fixed capacity (no allocation while drawing).
struct ScenarioIdList {
    std::array<std::uint8_t, scenarioCount> ids{};
    std::size_t count = 0;

    std::span<const std::uint8_t> view() const { return {ids.data(), count}; }
};

// What the filter pop-up lists for a table. Heads-up: one block under "5%% 0.5bb cap" (a format
// string). Six-max: the depth heading ("100bb", "50bb", "100bb A"), then "RFI" with the "Raise
// First In" spots in rotation at the depth, then "Facing Open" with the spots facing an open.
struct ScenarioFilterLists {
    const char* heading = "";
    bool headsUp = false;
    ScenarioIdList raiseFirstIn;  // six-max only
    ScenarioIdList facingOpen;    // six-max: facing an open; heads-up: every heads-up spot
};

// The lists for a table in `mode` at `depth` (heads-up ignores the depth).
const ScenarioFilterLists& scenarioFilterLists(GameMode mode, StackDepth depth);

// Colour band of the filter's session score (correct of hands): Good at 70 % or more, Fair at
// 50 % or more, Poor below that and without hands.
enum class ScoreBand : std::uint8_t { Good, Fair, Poor };
ScoreBand scoreBand(std::uint32_t correct, std::uint32_t hands);

// A click in the filter pop-up. Each one changes the table's selection, deals the table's next
// hand and sends the table's filter-changed notification (the other tables follow).
void filterSelectAll(TableSlot& slot);
void filterSelectNone(TableSlot& slot);
// A scenario's check box: while the table deals every scenario it selects only this one,
// otherwise it toggles the scenario.
void filterClickScenario(TableSlot& slot, int scenarioId);

// True when the table restricts its scenarios to at least one individually chosen spot (the
// filter button is then drawn purple).
bool hasIndividualSelection(const TrainingTable& table);

// ---- The toolbar's pop-ups ----------------------------------------------------------------
inline constexpr int kFilterGraceFrames = 2;

// The drop-down button: opens the history pop-up, closes the filter pop-up.
void openHistoryPopup(ToolbarState& state);
// The filter button: closes an open filter pop-up; opens a closed one (closing the history
// pop-up) with a grace period of two frames in which outside clicks do not close it.
void toggleFilterPopup(ToolbarState& state);
// One frame of the open filter pop-up: `outsideClick` is a left click in this frame that hit
// neither the pop-up nor the filter button. Closes the pop-up once the grace period has passed.
void filterPopupFrame(ToolbarState& state, bool outsideClick);

}  // namespace rangedrill
