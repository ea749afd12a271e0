#pragma once
// The scenario filter of one table as its pop-up offers it: the check-box lists for the table's
// mode and depth, the session score shown beside "All" and "Clear", the changes a click makes
// (each deals on the table and tells the other tables).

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

}  // namespace rangedrill
