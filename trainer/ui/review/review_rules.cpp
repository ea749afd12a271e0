/*
 * Turns the stored hand history and the current filter into what the mistake review shows: counts,
 * colours, texts, zones and selections, with no drawing. Records are counted once per history
 * revision into a table by scenario, correct action and severity, and the badges, heat map and
 * spot list only add up parts of that table, so the tally must be updated before they are read. A
 * click on the heat map rewrites the shared filter and refilters. The list functions then go from
 * a filtered row to a record index to a record, checking each step, and the selection is followed
 * by record content because row numbers shift.
 */
#include "ui/review/review_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gui/theme.h"

namespace rangedrill {
namespace {

// Caps the index so that any severity byte fits the tally's five columns: 3 stays 3, while 4 and
// 200 both land in bucket 4.
int severityBucket(std::uint8_t severity) {
    return severity > 4 ? 4 : severity;
}

// Values of actionCount and above share the one bucket after the real actions, so a stored byte
// that is no action is still counted and cannot index past the table.
int actionBucket(std::uint8_t action) {
    return action < actionCount ? action : static_cast<int>(actionCount);
}

// The correct-action group rule of the filter on a bucket of the tally (the last bucket, for
// anything that is no action, is in no group).
bool groupHolds(std::optional<ActionGroup> group, std::size_t bucket) {
    return inActionGroup(group, static_cast<Action>(bucket));
}

bool severityInRange(int bucket, int32_t minSeverity, int32_t maxSeverity) {
    // Bucket 4 stands for every severity above 3; the buttons' ranges never split it.
    if (minSeverity > 0 && bucket < minSeverity) return false;
    if (maxSeverity < 99 && bucket > maxSeverity) return false;
    return true;
}

// snprintf cuts text that is too long and still terminates it, so callers get a valid string
// whenever size is above 0. With size 0 the buffer is left untouched.
template <typename... Args>
void format(char* buf, std::size_t size, const char* fmt, Args... args) {
    if (size == 0) return;
    std::snprintf(buf, size, fmt, args...);
}

}  // namespace

// Choosing a heat cell sets the position and so switches every severity button off, although the
// filter's severity range stays as it was.
bool severityButtonActive(const HistoryFilter& filter, const SeverityButtonDef& button) {
    return filter.minSeverity == button.minSeverity && filter.maxSeverity == button.maxSeverity &&
           !filter.position;
}

// ---- Heat map ------------------------------------------------------------------------------

ImU32 heatCellColour(int count, bool hovered) {
    if (hovered) return theme::heatHovered;
    if (count <= 0) return theme::heatNone;
    if (count <= 2) return theme::heatFew;
    if (count <= 5) return theme::heatSome;
    if (count <= 10) return theme::heatMany;
    return theme::heatMost;
}

// Limits the displayed number only, to keep it to two digits: 140 shows as 99, and the tally keeps
// the full count.
int heatCellShownCount(int count) {
    return std::min(count, 99);
}

ImU32 heatCellTextColour(int count) {
    return count <= 0 ? theme::reviewMutedText : theme::reviewText;
}

// The ThreeBet and Flat columns share one scenario type; only heatColumnGroup tells them apart, so
// the two functions have to be used together.
ScenarioType heatColumnType(HeatColumn column) {
    return column == HeatColumn::Rfi ? ScenarioType::RaiseFirstIn : ScenarioType::CallThreeBet;
}

// For Rfi the empty result means no restriction on the correct action. The return after the switch
// covers values outside the enum.
std::optional<ActionGroup> heatColumnGroup(HeatColumn column) {
    switch (column) {
        case HeatColumn::Rfi:
            return std::nullopt;
        case HeatColumn::ThreeBet:
            return ActionGroup::ThreeBet;
        case HeatColumn::Flat:
            return ActionGroup::FoldOrCall;
    }
    return std::nullopt;
}

// Inverse of the mapping in clickHeatCell: it tries the columns in turn and looks for one whose
// type and group both equal the filter's.
std::optional<HeatCell> chosenHeatCell(const HistoryFilter& filter) {
    if (!filter.position) return std::nullopt;
    const int row = static_cast<int>(*filter.position);
    // Positions beyond the map's rows have no cell, so the filter can hold a position while
    // nothing is outlined.
    if (row >= heatRows) return std::nullopt;
    for (int c = 0; c < heatColumns; ++c) {
        auto column = static_cast<HeatColumn>(c);
        // Both parts must match exactly. CallThreeBet without a group selects no cell, because the
        // empty group belongs to Rfi and that column's type differs.
        if (filter.scenarioType == heatColumnType(column) &&
            filter.correctActionGroup == heatColumnGroup(column)) {
            return HeatCell{row, column};
        }
    }
    return std::nullopt;
}

// Works as a toggle on the filter shared with the lists. The severity range is not touched, so it
// goes on restricting the view together with the cell.
void clickHeatCell(HandHistoryStore& history, HeatCell cell) {
    HistoryFilter& f = history.filter;
    f.scenarioId = -1;
    // An empty optional never equals a cell, so with nothing outlined every click selects. The
    // comparison must come before position, type and group are changed, since it is derived from
    // them.
    if (chosenHeatCell(f) == cell) {
        f.position.reset();
        f.scenarioType.reset();
        f.correctActionGroup.reset();
    } else {
        f.trainingMode = history.trainingMode;
        f.position = static_cast<Position>(cell.row);
        f.scenarioType = heatColumnType(cell.column);
        f.correctActionGroup = heatColumnGroup(cell.column);
    }
    // Has to come last, so that the filtered view is rebuilt from the finished filter and not from
    // a half-changed one.
    history.refilter();
}

// ---- Mistake counts --------------------------------------------------------------------------

void MistakeTally::update(const HandHistoryStore& history) {
    if (valid_ && counted_ == history.revision) return;
    recount(history);
}

// Rebuilds the whole table from zero instead of adding to it, so records that have left the
// history also disappear from the counts.
void MistakeTally::recount(const HandHistoryStore& history) {
    for (Counts& c : counts_) c = Counts{};
    for (const HandRecord& r : history.records) {
        // The record must be showable before its scenario id is used as an array index below;
        // correct answers are skipped as well.
        if (r.wasCorrect != 0 || !isShowableRecord(r)) continue;
        auto id = static_cast<std::size_t>(r.scenarioId);
        ++counts_[id][static_cast<std::size_t>(actionBucket(r.correctAction))]
                 [static_cast<std::size_t>(severityBucket(r.severity))];
    }
    counted_ = history.revision;
    valid_ = true;
}

// Adds up all actions and severities of one scenario. The id is not checked here, so callers must
// pass a valid one; those in this class take it from the catalogue.
int MistakeTally::mistakesOf(int scenarioId) const {
    int n = 0;
    for (const auto& bySeverity : counts_[static_cast<std::size_t>(scenarioId)]) {
        for (int c : bySeverity) n += c;
    }
    return n;
}

int MistakeTally::modeBadge(TrainingMode mode) const {
    int n = 0;
    for (const ScenarioDef& def : scenarioCatalogue) {
        const int id = static_cast<int>(def.id);
        if (!scenarioInTrainingMode(id, mode)) continue;
        // Limits the badge to the types named here. Six-max squeeze spots, for example, add
        // nothing to it, even if the mode contains them.
        const bool counted =
            mode == TrainingMode::HeadsUp
                ? isHeadsUpType(def.type)
                : def.type == ScenarioType::RaiseFirstIn || def.type == ScenarioType::CallThreeBet;
        if (counted) n += mistakesOf(id);
    }
    return n;
}

// Sums over every correct action and, unlike modeBadge, over every scenario type in the mode. The
// "All" badge can therefore be larger than the mode's own badge.
int MistakeTally::severityBadge(TrainingMode mode, const SeverityButtonDef& button) const {
    int n = 0;
    for (const ScenarioDef& def : scenarioCatalogue) {
        const int id = static_cast<int>(def.id);
        if (!scenarioInTrainingMode(id, mode)) continue;
        for (const auto& bySeverity : counts_[def.id]) {
            for (std::size_t b = 0; b < severityBuckets; ++b) {
                if (severityInRange(static_cast<int>(b), button.minSeverity, button.maxSeverity)) {
                    n += bySeverity[b];
                }
            }
        }
    }
    return n;
}

// Several scenarios can share a hero position and type, so each one adds to its cell instead of
// setting it.
HeatCounts MistakeTally::heatMap(TrainingMode mode) const {
    HeatCounts cells{};
    for (const ScenarioDef& def : scenarioCatalogue) {
        const int id = static_cast<int>(def.id);
        if (!scenarioInTrainingMode(id, mode)) continue;
        const auto row = static_cast<std::size_t>(def.hero);
        // Guards the array index: a hero value outside the six rows is left out of the map.
        if (row >= heatRows) continue;
        const Counts& c = counts_[def.id];
        auto sum = [&c](std::size_t action) {
            int n = 0;
            for (int v : c[action]) n += v;
            return n;
        };
        if (def.type == ScenarioType::RaiseFirstIn) {
            cells[row][0] += mistakesOf(id);
        } else if (def.type == ScenarioType::CallThreeBet) {
            const int threeBets = sum(static_cast<std::size_t>(Action::ThreeBet));
            cells[row][1] += threeBets;
            // Flat is the remainder, not a count of calls: with 7 mistakes of which 3 should have
            // been a 3-bet, column 1 gains 3 and column 2 gains 4, whatever the correct action of
            // those 4 was.
            cells[row][2] += mistakesOf(id) - threeBets;
        }
    }
    return cells;
}

// Walks the action buckets and adds those the group accepts, over all severities. The id is
// checked before indexing, so an invalid one gives 0.
int MistakeTally::spotCount(int scenarioId, std::optional<ActionGroup> group) const {
    if (!isValidScenarioId(scenarioId)) return 0;
    int n = 0;
    const Counts& c = counts_[static_cast<std::size_t>(scenarioId)];
    for (std::size_t a = 0; a < actionBuckets; ++a) {
        if (!groupHolds(group, a)) continue;
        for (int v : c[a]) n += v;
    }
    return n;
}

// ---- Spot list -------------------------------------------------------------------------------

ImU32 spotMarkColour(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(theme::positions))) {
        return theme::positionUnknown;
    }
    return theme::positions[index];
}

// Collects the matching scenarios in catalogue order, counts each through the tally, then sorts.
// Scenarios without mistakes are listed too, with count 0.
SpotList spotCandidates(const MistakeTally& tally, const HandHistoryStore& history) {
    SpotList list;
    const TrainingMode mode = history.trainingMode;
    const bool headsUp = mode == TrainingMode::HeadsUp;
    std::optional<HeatCell> cell = chosenHeatCell(history.filter);
    // After this return a six-max mode is sure to have a cell, which is what makes the cell->
    // accesses in the loop valid. Heads-up mode never reads the cell.
    if (!headsUp && !cell) return list;
    for (const ScenarioDef& def : scenarioCatalogue) {
        const int id = static_cast<int>(def.id);
        bool listed = false;
        if (headsUp) {
            listed = isHeadsUpType(def.type);
        } else {
            listed = scenarioInTrainingMode(id, mode) && static_cast<int>(def.hero) == cell->row &&
                     def.type == heatColumnType(cell->column);
        }
        if (!listed) continue;
        // The filter's group applies in both modes, so under a 3B cell only mistakes whose correct
        // action is a 3-bet are counted.
        const int count = tally.spotCount(id, history.filter.correctActionGroup);
        // Each catalogue entry is appended at most once and the array holds scenarioCount items,
        // so size stays within it.
        list.items[static_cast<std::size_t>(list.size++)] = {id, count};
        list.total += count;
    }
    // Ids are unique, so the order is total and a plain sort (which needs no buffer) is stable.
    std::sort(list.items.begin(), list.items.begin() + list.size,
              [](const SpotCandidate& a, const SpotCandidate& b) {
                  if (a.count != b.count) return a.count > b.count;
                  return a.scenarioId < b.scenarioId;
              });
    return list;
}

// A height of 150 gives 125 / 21 = 5.95, so 5 rows. Very small or negative heights still give 1,
// which keeps the "All" row.
int spotListRowsFitting(float height) {
    return std::max(1, static_cast<int>(std::floor((height - 25.0f) / 21.0f)));
}

// With 12 candidates and 5 rows, one row goes to "All", 4 candidates are shown and 8 are left
// over. With a single row none are shown and all count as more.
SpotListFit fitSpotList(int candidates, int rowsFitting) {
    const int room = std::max(0, rowsFitting - 1);
    const int shown = std::min(candidates, room);
    return {shown, candidates - shown};
}

// ---- Mistakes list ---------------------------------------------------------------------------

ImU32 severityColour(int severity) {
    switch (severity) {
        case 3:
            return theme::severityBlunder;
        case 2:
            return theme::severityMistake;
        case 1:
            return theme::severityInaccuracy;
        default:
            return theme::severityMinor;
    }
}

// Gives the form that fits after "instead of" in mistakeFirstLine. The switch has no default;
// values outside the enum reach the final "?".
const char* actionPhrase(Action action) {
    switch (action) {
        case Action::Fold:
            return "Folding";
        case Action::Raise:
            return "Raising";
        case Action::Call:
            return "Calling";
        case Action::ThreeBet:
            return "3-Betting";
        case Action::Squeeze:
            return "Squeezing";
        case Action::Check:
            return "Checking";
    }
    return "?";
}

// The text alternates rank and suit characters, so a step of 2 looks at the ranks only.
bool hasUsableHand(const HandRecord& record) {
    for (std::size_t i = 0; i < 2 * handSize; i += 2) {
        if (rankChars.find(record.handText[i]) == std::string_view::npos) return false;
    }
    return true;
}

std::optional<Hand> recordHand(const HandRecord& record) {
    if (!hasUsableHand(record)) return std::nullopt;
    Hand hand{};
    for (std::size_t i = 0; i < handSize; ++i) {
        // Card i takes characters 2i and 2i + 1, so card 1 reads 2 and 3. The dereference relies
        // on the check above: every rank character was found in rankChars, and rankFromChar has to
        // accept all of those.
        hand[i].rank = *rankFromChar(record.handText[2 * i]);
        hand[i].suit = suitFromChar(record.handText[2 * i + 1]);
    }
    return hand;
}

// Raise and ThreeBet share the wording "Raised", so a wrong 3-bet where a fold was right reads
// "Raised instead of Folding". Actions without a case of their own use actionName.
void mistakeFirstLine(char* buf, std::size_t size, Action taken, Action correct) {
    const char* phrase = actionPhrase(correct);
    switch (taken) {
        case Action::Fold:
            format(buf, size, "Folded instead of %s", phrase);
            return;
        case Action::Raise:
        case Action::ThreeBet:
            format(buf, size, "Raised instead of %s", phrase);
            return;
        case Action::Call:
            format(buf, size, "Called instead of %s", phrase);
            return;
        default:
            format(buf, size, "%s instead of %s", actionName(taken), phrase);
            return;
    }
}

// The stack depth is tested before the type, so a Short50 scenario gets the 50bb label whatever
// its type.
const char* stackLabel(const ScenarioDef& def) {
    if (def.stackDepth == StackDepth::Short50) return "6Max 50bb";
    if (isHeadsUpType(def.type)) return "HU";
    return "6Max 100bb";
}

// Chooses the sentence by scenario type and then by the pair of taken and correct action.
// Percentages are rounded to whole numbers: percentile 25.4 with threshold 18.2 gives "Hand is 25%
// - only raise top 18%".
void mistakeSecondLine(char* buf, std::size_t size, const ScenarioDef& def, Action taken,
                       Action correct, float percentile) {
    const double p = percentile;
    const double t = def.playThreshold;
    const char* d = stackLabel(def);
    switch (def.type) {
        case ScenarioType::RaiseFirstIn:
            if (taken == Action::Fold) {
                format(buf, size, "Hand is top %.0f%% - raise threshold is %.0f%%", p, t);
            } else {
                format(buf, size, "Hand is %.0f%% - only raise top %.0f%%", p, t);
            }
            return;
        case ScenarioType::CallThreeBet:
        case ScenarioType::HeadsUpCallThreeBet:
            if (taken == Action::Fold && correct == Action::Call) {
                format(buf, size, "%s vs RFI | Should call - top %.0f%%", d, p);
            } else if (taken == Action::Fold) {
                format(buf, size, "%s vs RFI | Should 3-bet - top %.0f%%", d, p);
            } else if (taken == Action::Call && correct == Action::Fold) {
                format(buf, size, "%s vs RFI | Should fold - hand is %.0f%%", d, p);
            } else if (taken == Action::Call && correct == Action::ThreeBet) {
                format(buf, size, "%s vs RFI | Should 3-bet - top %.0f%%", d, p);
            } else if (taken == Action::ThreeBet && correct == Action::Fold) {
                format(buf, size, "%s vs RFI | Should fold - hand is %.0f%%", d, p);
            } else if (taken == Action::ThreeBet && correct == Action::Call) {
                format(buf, size, "%s vs RFI | Should call - hand is %.0f%%", d, p);
            } else {
                format(buf, size, "%s vs RFI %s | Top %.0f%%", d, def.name, p);
            }
            return;
        case ScenarioType::CallSqueeze:
            format(buf, size, "vs Squeeze %s | Top %.0f%%", def.name, p);
            return;
        // Heads-up raise-first-in spots also end here, since only the six-max type has its own
        // case above.
        default:
            format(buf, size, "%s %s | Hand is top %.0f%%", d, def.name, p);
            return;
    }
}

// Goes through two levels, view row to record index to record, and checks both bounds before the
// record itself. The pointer refers into history.records, so use it before the history changes and
// do not store it.
const HandRecord* mistakeRowRecord(const HandHistoryStore& history, std::size_t row) {
    if (row >= history.filtered.size()) return nullptr;
    const std::size_t index = history.filtered[row];
    if (index >= history.records.size()) return nullptr;
    const HandRecord& r = history.records[index];
    if (!isShowableRecord(r)) return nullptr;
    return &r;
}

void MistakeRows::update(const HandHistoryStore& history) {
    // All three keys must match to keep the old rows. valid_ makes the first call build the list
    // even when the members' initial values happen to equal the history's state.
    if (valid_ && revision_ == history.revision && filter_ == history.filter &&
        length_ == history.filtered.size()) {
        return;
    }
    valid_ = true;
    revision_ = history.revision;
    filter_ = history.filter;
    length_ = history.filtered.size();
    rows_.clear();
    rows_.reserve(length_);
    for (std::size_t row = 0; row < length_; ++row) {
        // Stores the row number in the filtered view, not the record index, so a value from rows()
        // can be passed to mistakeRowRecord or selectMistakeRow.
        if (mistakeRowRecord(history, row) != nullptr) rows_.push_back(static_cast<int32_t>(row));
    }
}

// Keeps a copy of the record, not a pointer or an index, because follow has to recognise it after
// the records have moved.
void SelectionAnchor::remember(const HandHistoryStore& history, const ReviewSelection& selection) {
    const int32_t selected = selection.row(history);
    const HandRecord* r =
        selected < 0 ? nullptr : mistakeRowRecord(history, static_cast<std::size_t>(selected));
    held_ = r != nullptr;
    if (!held_) return;
    record_ = *r;
    revision_ = history.revision;
}

void SelectionAnchor::follow(const HandHistoryStore& history, ReviewSelection& selection) {
    // Without a selected row there is nothing to follow; the anchor is dropped until remember is
    // called again.
    if (!held_ || selection.row(history) < 0) {
        held_ = false;
        return;
    }
    if (history.revision == revision_) return;
    // Noted before the search, so that one history change is searched for only once.
    revision_ = history.revision;
    // Byte for byte: a record whose percentile is not a number still equals itself.
    auto same = [this, &history](std::size_t row) {
        const std::size_t index = history.filtered[row];
        return index < history.records.size() &&
               std::memcmp(&history.records[index], &record_, sizeof record_) == 0;
    };
    // Newer rows only ever come in before the record and older ones leave after it, so it is
    // at its old row or further down; anywhere else only if the history was replaced.
    const std::size_t rows = history.filtered.size();
    // The old row can lie beyond a view that has become shorter; clamped to rows, it wraps to row
    // 0 on the first step.
    const auto from = std::min(static_cast<std::size_t>(selection.row(history)), rows);
    for (std::size_t k = 0; k < rows; ++k) {
        // Searches down from the old row and then wraps to the top. With 5 rows and old row 3 the
        // order is 3, 4, 0, 1, 2, so each row is tried once. With no rows the loop does not run
        // and the modulo never divides by zero.
        const std::size_t row = (from + k) % rows;
        if (same(row)) {
            selection.setRow(history, static_cast<int32_t>(row));
            return;
        }
    }
    // The record is no longer in the view, so row, preview scenario and anchor are cleared
    // together; otherwise the preview would go on showing a spot that has no selected row.
    held_ = false;
    selection.setRow(history, -1);
    selection.previewScenario = -1;
}

// All checks and the card conversion come before the first write, which is what keeps the
// selection unchanged on failure.
bool selectMistakeRow(const HandHistoryStore& history, ReviewSelection& selection, int32_t row) {
    if (row < 0) return false;
    const HandRecord* r = mistakeRowRecord(history, static_cast<std::size_t>(row));
    if (r == nullptr) return false;
    std::optional<Hand> cards = recordHand(*r);
    if (!cards) return false;
    selection.setRow(history, row);
    selection.previewScenario = r->scenarioId;
    selection.previewHand = *cards;
    return true;
}

// ---- Preview table ---------------------------------------------------------------------------

PreviewZones previewZones(const ScenarioDef& def) {
    PreviewZones out;
    // Returns a reference into the fixed array, so it stays valid while further zones are added.
    // The count is not checked against the array size here.
    auto add = [&out](float lower, float upper, ImU32 colour, const char* shortLabel,
                      float shortMin) -> PreviewZone& {
        PreviewZone& z = out.zones[static_cast<std::size_t>(out.count++)];
        z.lower = lower;
        z.upper = upper;
        z.colour = colour;
        z.shortLabel = shortLabel;
        z.shortMinWidth = shortMin;
        z.labelColour = theme::white;
        return z;
    };
    const float p = def.playThreshold;
    const float a = def.aggressiveThreshold;
    const float w = def.wideThreshold;
    // The fold zone has no full label, so zoneLabelFor can only give it "FOLD". A pointer is
    // returned so that each type can set its own minimum width: 30 for raise-first-in, 25 for the
    // others.
    auto addFold = [&] {
        PreviewZone& z = add(p, 100.0f, theme::previewFold, "FOLD", 0.0f);
        z.labelColour = theme::zoneLabelFold;
        format(z.hover, sizeof z.hover, "FOLD: >%.1f%%", static_cast<double>(p));
        return &z;
    };
    switch (def.type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn: {
            // There is no short label here, so a raise zone too narrow for its full text shows
            // none.
            PreviewZone& raise = add(0.0f, p, theme::previewRaise, nullptr, 0.0f);
            format(raise.label, sizeof raise.label, "RAISE %.1f%%", static_cast<double>(p));
            format(raise.hover, sizeof raise.hover, "RAISE: 0-%.1f%%", static_cast<double>(p));
            addFold()->shortMinWidth = 30.0f;
            break;
        }
        case ScenarioType::CallThreeBet:
        case ScenarioType::CallSqueeze:
        case ScenarioType::HeadsUpCallThreeBet: {
            PreviewZone& bet = add(0.0f, a, theme::previewThreeBet, "3B", 18.0f);
            format(bet.label, sizeof bet.label, "3B %.1f%%", static_cast<double>(a));
            format(bet.hover, sizeof bet.hover, "3-BET: 0-%.1f%%", static_cast<double>(a));
            if (w > a) {
                PreviewZone& mix = add(a, w, theme::previewRaise, "MIX", 25.0f);
                // The percentage in a label is the zone's upper edge, not its width: a mix from 5
                // to 8 reads "MIX 8.0%". The tooltip gives both edges.
                format(mix.label, sizeof mix.label, "MIX %.1f%%", static_cast<double>(w));
                format(mix.hover, sizeof mix.hover, "MIX (3B/Call): %.1f-%.1f%%",
                       static_cast<double>(a), static_cast<double>(w));
                PreviewZone& call = add(w, p, theme::previewCall, "CALL", 25.0f);
                format(call.label, sizeof call.label, "CALL %.1f%%", static_cast<double>(p));
                format(call.hover, sizeof call.hover, "CALL: %.1f-%.1f%%", static_cast<double>(w),
                       static_cast<double>(p));
            } else if (isMixed(def)) {
                PreviewZone& mix = add(a, p, theme::previewRaise, "3B/C", 25.0f);
                format(mix.label, sizeof mix.label, "3B/Call %.1f%%", static_cast<double>(p));
                format(mix.hover, sizeof mix.hover, "3B/CALL (Mix): %.1f-%.1f%%",
                       static_cast<double>(a), static_cast<double>(p));
            } else {
                PreviewZone& call = add(a, p, theme::previewCall, "CALL", 25.0f);
                format(call.label, sizeof call.label, "CALL %.1f%%", static_cast<double>(p));
                format(call.hover, sizeof call.hover, "CALL: %.1f-%.1f%%", static_cast<double>(a),
                       static_cast<double>(p));
            }
            addFold()->shortMinWidth = 25.0f;
            break;
        }
        default:
            break;
    }
    return out;
}

// The comparisons are strict: a full label 40 wide needs more than 42, and at exactly 42 the short
// one is tried. The returned full label points into the zone, so the zone must outlive its use.
const char* zoneLabelFor(const PreviewZone& zone, float width, float fullWidth) {
    if (zone.label[0] != '\0' && width > fullWidth + 2.0f) return zone.label;
    if (zone.shortLabel != nullptr && width > zone.shortMinWidth) return zone.shortLabel;
    return nullptr;
}

ImU32 correctActionColour(Action action, ScenarioType type) {
    switch (action) {
        case Action::Fold:
            return theme::previewFoldText;
        case Action::Call:
            return theme::previewCall;
        case Action::Check:
            return theme::white;
        default:
            break;
    }
    // Reached by the aggressive actions and by values that are no action; from here the scenario
    // type alone decides the colour.
    const bool raiseFirstIn =
        type == ScenarioType::RaiseFirstIn || type == ScenarioType::HeadsUpRaiseFirstIn;
    return raiseFirstIn ? theme::previewRaise : theme::previewThreeBet;
}

// Chooses its lines by the same tests as previewZones, so a change to the zone rules has to be
// made in both places or legend and bar will disagree.
PreviewLegend previewLegend(const ScenarioDef& def) {
    PreviewLegend out;
    auto add = [&out](ImU32 colour) -> LegendLine& {
        LegendLine& l = out.lines[static_cast<std::size_t>(out.count++)];
        l.colour = colour;
        return l;
    };
    const double p = def.playThreshold;
    const double a = def.aggressiveThreshold;
    const double w = def.wideThreshold;
    switch (def.type) {
        case ScenarioType::RaiseFirstIn:
        case ScenarioType::HeadsUpRaiseFirstIn: {
            LegendLine& raise = add(theme::previewRaise);
            format(raise.text, sizeof raise.text, "RAISE: 0-%.1f%%", p);
            LegendLine& fold = add(theme::previewFoldText);
            format(fold.text, sizeof fold.text, "FOLD: >%.1f%%", p);
            break;
        }
        case ScenarioType::CallThreeBet:
        case ScenarioType::CallSqueeze:
        case ScenarioType::HeadsUpCallThreeBet: {
            LegendLine& bet = add(theme::previewThreeBet);
            format(bet.text, sizeof bet.text, "3-BET: 0-%.1f%%", a);
            if (def.wideThreshold > def.aggressiveThreshold) {
                LegendLine& mix = add(theme::previewRaise);
                // Mix and call share one line because the legend holds three and the 3-bet and
                // fold lines take the other two. Lower edges are rounded to whole numbers: 4, 7.2
                // and 15 give "MIX: 4-7.2% | CALL: 7-15.0%".
                format(mix.text, sizeof mix.text, "MIX: %.0f-%.1f%% | CALL: %.0f-%.1f%%", a, w, w,
                       p);
            } else if (isMixed(def)) {
                LegendLine& mix = add(theme::previewRaise);
                format(mix.text, sizeof mix.text, "3B/CALL: %.0f-%.1f%%", a, p);
            } else {
                LegendLine& call = add(theme::previewCall);
                format(call.text, sizeof call.text, "CALL: %.0f-%.1f%%", a, p);
            }
            LegendLine& fold = add(theme::previewFoldText);
            format(fold.text, sizeof fold.text, "FOLD: >%.1f%%", p);
            break;
        }
        default:
            break;
    }
    return out;
}

// The tighter side decides: 520 by 227 in the normal layout gives min(2, 1) = 1. The large layout
// raises the width factor and the reference height by half, so 260 by 340.5 gives min(1.5, 1) = 1.
float previewTableScale(float width, float height, bool largeLayout) {
    const float s = largeLayout ? 1.5f : 1.0f;
    const float t = largeLayout ? 340.5f : 227.0f;
    const float u = std::min(width / 260.0f * s, height / t);
    if (!(u > 0.38f)) return 0.38f;  // also for a NaN from a degenerate area
    return std::min(u, 1.25f);
}

// The scenario id is passed on unchecked, so the caller has to supply a valid one.
ReplayHandEntry practiceSpotEntry(int32_t scenarioId, Action correctAction) {
    return ReplayHandEntry{scenarioId, std::string(), correctAction, 0.0f};
}

}  // namespace rangedrill
