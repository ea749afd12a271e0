#pragma once
// The mistake review's rules, kept apart from its drawing: the training options' mode and
// severity buttons with their badges, the heat map's cells, the spot list's candidates, the
// mistakes list's row texts and colours, and the preview table's zone bar, action colour and
// legend. Everything here reads the hand history; nothing draws.

#include <imgui.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "gui/theme.h"
#include "persistence/hand_history_store.h"
#include "poker/cards.h"
#include "poker/grading.h"
#include "poker/scenarios.h"
#include "ui/draw_colour.h"
#include "ui/review/review_selection.h"

namespace rangedrill {

// ---- Training options --------------------------------------------------------------------

struct ModeButtonDef {
    const char* label;
    ImU32 badge;
};

// By training mode value (0 "6Max 100bb", 1 "6Max 50bb", 2 "HU", 3 "6Max 100bb A").
inline constexpr std::array<ModeButtonDef, trainingModeCount> modeButtons{{
    {"6Max 100bb", theme::mode100bb},
    {"6Max 50bb", theme::mode50bb},
    {"HU", theme::modeHeadsUp},
    {"6Max 100bb A", theme::modeAnte},
}};
// The mode buttons from top to bottom.
inline constexpr std::array<TrainingMode, trainingModeCount> modeButtonOrder{
    TrainingMode::SixMax100, TrainingMode::SixMaxAnte, TrainingMode::SixMax50,
    TrainingMode::HeadsUp};

struct SeverityButtonDef {
    const char* label;
    int32_t minSeverity;
    int32_t maxSeverity;
    ImU32 active;
    ImU32 hovered;
    ImU32 badge;
};

inline constexpr std::array<SeverityButtonDef, 4> severityButtons{{
    {"All##sev", 0, 99, theme::severityAll, theme::severityAllHovered, theme::severityAllBadge},
    {"Blunders##sev", 3, 3, theme::blunderButton, theme::blunderButtonHovered,
     theme::severityBlunder},
    {"Mistakes##sev", 2, 2, theme::mistakeButton, theme::mistakeButtonHovered,
     theme::severityMistake},
    {"Inaccuracies##sev", 1, 1, theme::inaccuracyButton, theme::inaccuracyButtonHovered,
     theme::severityInaccuracy},
}};

// True when the severity button counts as active: the filter's range is the button's and no
// position is chosen.
bool severityButtonActive(const HistoryFilter& filter, const SeverityButtonDef& button);

// ---- Heat map -------------------------------------------------------------------------------

inline constexpr int heatRows = 6;  // hero positions 0..5
inline constexpr int heatColumns = 3;
enum class HeatColumn : std::uint8_t { Rfi = 0, ThreeBet = 1, Flat = 2 };

inline constexpr std::array<const char*, heatRows> heatRowLabels{"UTG", "HJ", "CO",
                                                                 "BTN", "SB", "BB"};
inline constexpr std::array<const char*, heatColumns> heatColumnLabels{"RFI", "3B", "Flat"};

using HeatCounts = std::array<std::array<int, heatColumns>, heatRows>;

// Cell colours by count: 0, 1-2, 3-5, 6-10, more than 10; the hovered cell has its own.
ImU32 heatCellColour(int count, bool hovered);
// The count as shown in a cell: at most 99.
int heatCellShownCount(int count);
// Muted for an empty cell, light otherwise.
ImU32 heatCellTextColour(int count);

struct HeatCell {
    int row;  // hero position
    HeatColumn column;
    bool operator==(const HeatCell&) const = default;
};

// The cell the filter's position, type and correct-action group select (the outlined cell), if
// any: "Raise First In" without a group is RFI, "Call / 3-Bet" with the ThreeBet group is 3B
// and with the FoldOrCall group is Flat.
std::optional<HeatCell> chosenHeatCell(const HistoryFilter& filter);

// A left click on a cell: the outlined cell clears the position, type and group restriction;
// any other sets them (with the current mode) to that cell. The scenario restriction is always
// dropped, and the view refiltered.
void clickHeatCell(HandHistoryStore& history, HeatCell cell);

// The type and correct-action group of a column.
ScenarioType heatColumnType(HeatColumn column);
std::optional<ActionGroup> heatColumnGroup(HeatColumn column);

// ---- Mistake counts --------------------------------------------------------------------------

// The mistakes of the history counted once per change of the history, by scenario, correct
// action and severity, so that the badges, the heat map and the spot counts cost nothing per
// frame. It counts what the history's filter passes: mistakes with a scenario id outside the
// catalogue are left out.
class MistakeTally {
  public:
    // Recounts when the history changed since the last count.
    void update(const HandHistoryStore& history);

    // A mode button's badge: the mode's mistakes in the "Raise First In" and "Call / 3-Bet" spots
    // (six-max modes) or in both heads-up types ("HU").
    int modeBadge(TrainingMode mode) const;
    // A severity button's badge: the mode's mistakes in the button's severity range.
    int severityBadge(TrainingMode mode, const SeverityButtonDef& button) const;
    // Mistakes of the mode by hero position and column; other types are not counted.
    HeatCounts heatMap(TrainingMode mode) const;
    // Mistakes in one scenario whose correct action is in the group (none or an unknown group:
    // all).
    int spotCount(int scenarioId, std::optional<ActionGroup> group) const;

  private:
    static constexpr std::size_t severityBuckets = 5;  // 0, 1, 2, 3, 4 and above
    static constexpr std::size_t actionBuckets = 7;    // the six actions and anything else
    using Counts = std::array<std::array<int, severityBuckets>, actionBuckets>;

    void recount(const HandHistoryStore& history);
    int mistakesOf(int scenarioId) const;

    std::array<Counts, scenarioCount> counts_{};
    std::uint64_t counted_ = 0;
    bool valid_ = false;
};

// ---- Spot list -------------------------------------------------------------------------------

// Position and type colours of the spot list's marks, by index 0..5; grey for any other.
ImU32 spotMarkColour(int index);

struct SpotCandidate {
    int scenarioId;
    int count;
};

// The spots listed under the chosen cell: every heads-up scenario in the heads-up mode, else
// every scenario with the cell's hero position and type in the mode's stack depth (rotation does
// not matter), ordered by mistake count (largest first, then by id). Empty in a six-max mode
// without a chosen cell.
struct SpotList {
    std::array<SpotCandidate, scenarioCount> items{};
    int size = 0;
    int total = 0;  // mistakes over every candidate (the "All" row's badge)
};
SpotList spotCandidates(const MistakeTally& tally, const HandHistoryStore& history);

// Rows that fit a list of `height` pixels: max(1, floor((height - 25) / 21)), the first of them
// the "All" row.
int spotListRowsFitting(float height);
// Candidates shown when `rowsFitting` rows fit (the "All" row takes one) and how many are left
// for "... +%d more".
struct SpotListFit {
    int shown;
    int more;
};
SpotListFit fitSpotList(int candidates, int rowsFitting);

// ---- Mistakes list ---------------------------------------------------------------------------

// Row stripe and text colour of a severity (3 blunder ... 0 none).
ImU32 severityColour(int severity);
// "Folding", "Raising", "Calling", "3-Betting", "Squeezing", "Checking"; "?" for anything else.
const char* actionPhrase(Action action);

// True when the record's hand text holds six cards whose rank characters are ranks (any suit
// character reads: anything but "c", "d" and "h" is spades).
bool hasUsableHand(const HandRecord& record);

// The cards of a stored hand text; empty unless hasUsableHand. Suits: 'c' clubs, 'd' diamonds,
// 'h' hearts, anything else spades.
std::optional<Hand> recordHand(const HandRecord& record);

// The two explanation lines of a mistake, written into the buffers (always terminated).
void mistakeFirstLine(char* buf, std::size_t size, Action taken, Action correct);
void mistakeSecondLine(char* buf, std::size_t size, const ScenarioDef& def, Action taken,
                       Action correct, float percentile);

// The stack label of a scenario: "6Max 50bb", "HU" or "6Max 100bb".
const char* stackLabel(const ScenarioDef& def);

// ---- Preview table ---------------------------------------------------------------------------

// One zone of the preview's percentile bar.
struct PreviewZone {
    float lower = 0.0f;  // percentiles
    float upper = 0.0f;
    ImU32 colour = 0;
    char label[24] = {};     // full label ("RAISE 18.2%")
    const char* shortLabel;  // used when the full one does not fit; nullptr for none
    float shortMinWidth;     // the short label needs the zone wider than this
    ImU32 labelColour = 0;   // white, or light grey for the fold zone
    char hover[40] = {};     // the tooltip
};

struct PreviewZones {
    std::array<PreviewZone, 4> zones{};
    int count = 0;  // 0: the bar without zones
};

// The zones of a scenario's bar: raise-first-in types RAISE and FOLD; facing-a-raise types
// 3B, then MIX and CALL (when the wide threshold is above the aggressive one) or one 3B/Call or
// CALL zone, then FOLD; other types none.
PreviewZones previewZones(const ScenarioDef& def);

// The label a zone of `width` pixels shows, or nullptr; `fullWidth` is the full label's width.
// The full label needs width > its width + 2; the short one width above its minimum.
const char* zoneLabelFor(const PreviewZone& zone, float width, float fullWidth);

// Colour of the correct action's name in the preview: grey-lavender for Fold, blue for Call,
// white for Check, else green in the raise-first-in types and red in the others.
ImU32 correctActionColour(Action action, ScenarioType type);

struct LegendLine {
    char text[48] = {};
    ImU32 colour = 0;
};
struct PreviewLegend {
    std::array<LegendLine, 3> lines{};
    int count = 0;
};
// The lines under the preview's boxes; none for types without zones.
PreviewLegend previewLegend(const ScenarioDef& def);

// Scale of the preview table in an area of (width, height): min(width / 260 * s, height / t),
// clamped to 0.38..1.25, with s = 1, t = 227 (1.5 and 340.5 in the large layout).
float previewTableScale(float width, float height, bool largeLayout);

// The single entry "Practice Spot" replays: the spot, any hand, the record's correct action.
ReplayHandEntry practiceSpotEntry(int32_t scenarioId, Action correctAction);

// Selecting row `row` of the filtered list: the row, the preview scenario and the preview cards.
// False (and nothing changes) when the row or its record cannot be shown.
bool selectMistakeRow(const HandHistoryStore& history, ReviewSelection& selection, int32_t row);

// The record shown by row `row` of the filtered view, or nullptr when the row lies outside it,
// its index outside the records, or its scenario id or hand text is unusable.
const HandRecord* mistakeRowRecord(const HandHistoryStore& history, std::size_t row);

// Keeps the mistakes list's selection on the record it was made on. A row number alone does not
// name a record for long: every new mistake comes first in the newest-first view and pushes the
// others down, and the oldest records fall off beyond the history's cap, while the preview keeps
// the cards and the spot it took from the selected record.
class SelectionAnchor {
  public:
    // After the filtered view was rebuilt for a changed history: the selection moves to the row
    // that now shows the remembered record, or is cleared (with the preview) when the record is
    // gone. Changes nothing while the history is as it was remembered.
    void follow(const HandHistoryStore& history, ReviewSelection& selection);
    // Remembers the selected row's record (nothing when no row is selected).
    void remember(const HandHistoryStore& history, const ReviewSelection& selection);

  private:
    HandRecord record_{};
    std::uint64_t revision_ = 0;
    bool held_ = false;
};

// The rows of the filtered view that the mistakes list shows (those mistakeRowRecord accepts),
// rebuilt only when the records, the filter or the view's length changed: the filtered view is
// always the filter applied to the records, so these three pin it down.
class MistakeRows {
  public:
    void update(const HandHistoryStore& history);
    const std::vector<int32_t>& rows() const { return rows_; }

  private:
    std::vector<int32_t> rows_;
    std::uint64_t revision_ = 0;
    HistoryFilter filter_;
    std::size_t length_ = 0;
    bool valid_ = false;
};

}  // namespace rangedrill
