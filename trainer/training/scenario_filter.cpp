#include "training/scenario_filter.h"

namespace rangedrill {
namespace {

constexpr void add(ScenarioIdList& list, std::uint32_t id) {
    list.ids[list.count++] = static_cast<std::uint8_t>(id);
}

// Uses the id as catalogue index, so entry n must be scenario n; the ids that are in rotation keep
// the given order.
constexpr void addInRotation(ScenarioIdList& list, std::span<const std::uint8_t> order) {
    for (std::uint8_t id : order) {
        if (scenarioCatalogue[id].inRotation) add(list, id);
    }
}

// Facing an open at 100bb: the big blind against each opener including the small blind, then
// the small blind, the button, the cutoff and the middle position against each earlier opener.
constexpr std::array<std::uint8_t, 15> kFacingOpenDeep{7,  8,  9,  10, 67, 11, 12, 13,
                                                       14, 15, 16, 17, 18, 19, 20};
// With antes: the big blind against each opener first, then the small blind, the button, the
// cutoff and the middle position; spots out of rotation drop out.
constexpr std::array<std::uint8_t, 15> kFacingOpenAnte{56, 60, 63, 65, 66, 55, 59, 62,
                                                       64, 54, 58, 61, 53, 57, 52};

constexpr ScenarioFilterLists sixMaxLists(StackDepth depth, const char* heading) {
    ScenarioFilterLists lists;
    lists.heading = heading;
    for (const ScenarioDef& s : scenarioCatalogue) {
        if (s.inRotation && s.stackDepth == depth && s.type == ScenarioType::RaiseFirstIn) {
            add(lists.raiseFirstIn, s.id);
        }
    }
    if (depth == StackDepth::Deep100) {
        addInRotation(lists.facingOpen, kFacingOpenDeep);
    } else if (depth == StackDepth::Ante) {
        addInRotation(lists.facingOpen, kFacingOpenAnte);
    } else {
        // The remaining depth, Short50, fills facingOpen with its spots facing a 3-bet, in
        // catalogue order.
        for (const ScenarioDef& s : scenarioCatalogue) {
            if (s.inRotation && s.stackDepth == depth && s.type == ScenarioType::CallThreeBet) {
                add(lists.facingOpen, s.id);
            }
        }
    }
    return lists;
}

constexpr ScenarioFilterLists headsUpLists() {
    ScenarioFilterLists lists;
    lists.heading = "5%% 0.5bb cap";
    lists.headsUp = true;
    for (const ScenarioDef& s : scenarioCatalogue) {
        if (s.type == ScenarioType::HeadsUpRaiseFirstIn ||
            s.type == ScenarioType::HeadsUpCallThreeBet) {
            // Both heads-up kinds share this list, raiseFirstIn stays empty, and rotation is not
            // tested here.
            add(lists.facingOpen, s.id);
        }
    }
    return lists;
}

constexpr std::array<ScenarioFilterLists, stackDepthCount> kSixMaxLists{
    sixMaxLists(StackDepth::Deep100, "100bb"),
    sixMaxLists(StackDepth::Short50, "50bb"),
    sixMaxLists(StackDepth::Ante, "100bb A"),
};
constexpr ScenarioFilterLists kHeadsUpLists = headsUpLists();

// Call this after the selection has changed, because the slot deals its next hand at once.
void afterFilterChange(TableSlot& slot) {
    slot.dealNext();
    slot.notifySelectionChanged();
}

}  // namespace

const ScenarioFilterLists& scenarioFilterLists(GameMode mode, StackDepth depth) {
    if (mode == GameMode::HeadsUp) return kHeadsUpLists;
    // The depth's value is the index into kSixMaxLists, so the array must keep the enum's order; a
    // value past its end gets the 100bb list.
    const auto d = static_cast<std::size_t>(depth);
    return kSixMaxLists[d < kSixMaxLists.size() ? d : 0];
}

ScoreBand scoreBand(std::uint32_t correct, std::uint32_t hands) {
    // Without this test, 0 >= 0 below would rate a scenario with no hands as Good.
    if (hands == 0) return ScoreBand::Poor;
    // In whole numbers, so 7 of 10 is exactly the 70 % boundary.
    const std::uint64_t c = correct;
    const std::uint64_t h = hands;
    // 2 of 3 gives 200, below 210 but not below 150, so it is Fair.
    if (c * 100 >= h * 70) return ScoreBand::Good;
    if (c * 100 >= h * 50) return ScoreBand::Fair;
    return ScoreBand::Poor;
}

void filterSelectAll(TableSlot& slot) {
    slot.table().selectAll();
    afterFilterChange(slot);
}

void filterSelectNone(TableSlot& slot) {
    slot.table().selectNone();
    afterFilterChange(slot);
}

void filterClickScenario(TableSlot& slot, int scenarioId) {
    TrainingTable& table = slot.table();
    // The first click in normal rotation narrows the table to that scenario alone; with a
    // selection in place, a click adds or removes one.
    if (table.inNormalRotation()) {
        table.selectOnly(scenarioId);
    } else {
        table.toggleScenario(scenarioId);
    }
    afterFilterChange(slot);
}

bool hasIndividualSelection(const TrainingTable& table) {
    return !table.selectedScenarios().empty();
}

}  // namespace rangedrill
