#pragma once
// The strip under a table after an answer: "CORRECT" or "WRONG", the hand's percentile, the
// scenario's zones, the recommended answer when wrong, the user's 3-bet frequency beside the
// target in mixed spots, and with manual advance the "Next" button.

#include <imgui.h>

#include <optional>
#include <span>

#include "gui/font_set.h"
#include "poker/grading.h"
#include "progress/stats_record.h"
#include "training/table_slot.h"
#include "ui/view_requests.h"

namespace rangedrill {

// The feedback's texts for one answer, computed outside the draw calls.
struct FeedbackText {
    bool displayCorrect = false;  // wrong only because of the three-aces rule counts as correct
    bool mixedZone = false;
    char hand[64] = {};
    char zones[192] = {};
    bool showCorrectLine = false;  // only when displayCorrect is false
    char correctLine[48] = {};
    bool showFrequency = false;  // scenarios with a mixed zone
    char frequencyLeft[48] = {};
    char frequencyMid[24] = {};
    ImU32 frequencyMidColour = 0;
};

// The answer's display-correct flag: correct, or correct under the rules without three aces.
bool displayCorrect(const ScenarioDef& scenario, const GradeResult& result);

// The texts for the result in its scenario; threeBetShare is the user's all-time 3-bet share in
// the scenario in percent, empty when never answered.
FeedbackText feedbackText(const ScenarioDef& scenario, const GradeResult& result,
                          std::optional<float> threeBetShare);

// The spacing between items of the given heights stacked in `available` height: the usual one
// when they fit with it, otherwise the largest that fits (0 at the least).
float stripSpacing(float available, std::span<const float> heights, float usual);

// Draws the feedback of the slot's last result at view scale s. A click on "Next" deals the next
// hand; a click on the hand line asks `requests` (when given) to look the hand up.
void drawFeedback(TableSlot& slot, float s, const FontSet& fonts, const StatsRecord& stats,
                  ViewRequests* requests = nullptr);

}  // namespace rangedrill
