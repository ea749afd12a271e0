#pragma once
// One table as the user experiences it: its TrainingTable plus the question-and-answer cycle
// (awaiting an answer, showing the feedback, the decision timer, the advance countdown), the
// hotkeys, and the answer bookkeeping (streak, rating, the answer callback). The drawing lives in
// the views; everything a view needs to draw the slot is readable here.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "persistence/key_codes.h"
#include "poker/grading.h"
#include "progress/progress_record.h"
#include "training/training_table.h"

namespace rangedrill {

// The five action hotkeys of a table, as codes of the key table.
struct TableHotkeys {
    int fold = kKeyF;
    int call = kKeyC;
    int raise = kKeyR;
    int check = kKeyX;
    int next = kKeySpace;

    friend bool operator==(const TableHotkeys&, const TableHotkeys&) = default;
};

// Called for every accepted answer, replays included: scenario id, the twelve-character hand
// text, the answer, the recommended action, correct, the hand's percentile.
using AnswerCallback =
    std::function<void(int scenarioId, const std::string& handText, Action answer,
                       Action recommended, bool correct, float percentile)>;
// Called by the filter pop-up after it changed this table's selection.
using SelectionChangedCallback = std::function<void()>;

enum class SlotState : std::int32_t {
    Idle = 0,      // nothing dealt yet (only during construction)
    Awaiting = 1,  // a hand awaits an answer
    Feedback = 2,  // showing the feedback of the last answer
};

inline constexpr float kAdvanceSeconds = 1.5f;

// The answer the pressed hotkeys give in a spot of `type`, first match wins: Fold (not in
// "Check / Raise"); then Call before 3-Bet or Squeeze when facing a raise; Raise before Check in
// "Check / Raise"; Raise before the limp in "Raise / Limp"; Raise in "Raise First In". Keys that
// do not belong to the type give nothing.
std::optional<Action> actionForKeys(ScenarioType type, bool raise, bool fold, bool call,
                                    bool check);

class TableSlot {
  public:
    // Slot `index` (0-based) over the application's records, which must outlive it. Deals the
    // first hand at once, so a new slot awaits an answer. The table's generator is seeded from
    // the clock and the index (so tables built in the same instant differ), or with `seed`.
    TableSlot(int index, const HandRankTable& rankTable, StatsRecord& stats,
              ProgressRecord& progress, NanoClock clock = steadyNanoClock());
    TableSlot(int index, const HandRankTable& rankTable, StatsRecord& stats,
              ProgressRecord& progress, NanoClock clock, std::uint32_t seed);
    TableSlot(const TableSlot&) = delete;
    TableSlot& operator=(const TableSlot&) = delete;

    // ---- The answer cycle -----------------------------------------------------------------
    // Deals the next hand with targeting off; the slot then awaits an answer.
    void dealNext();

    // The answer bookkeeping: grades the hand, moves the streak (not for a replay) and the rating
    // (only in normal rotation, never for a replay), shows the feedback, calls the answer
    // callback. Accepts one answer per dealt hand: returns false, changing nothing, unless the
    // slot awaits an answer.
    bool submitAnswer(Action action);

    // Hotkeys of this frame as the five pressed states. While awaiting, the first answer of
    // actionForKeys is submitted; then, if the feedback shows (also after that answer), next
    // deals the next hand.
    void handleKeys(bool raise, bool fold, bool call, bool check, bool next);
    // The same from the key codes pressed this frame, matched against this slot's hotkeys.
    void handleKeys(std::span<const int> pressedKeys);

    // Brings back the recent hand at the replay-previous cursor and walks the cursor backwards
    // through the recent hands, wrapping. False when there is no recent hand.
    bool replayPrevious();

    // Puts recent hand n back on the table and awaits its answer (the table's own pop-up).
    bool restoreRecent(std::size_t n);

    bool isAwaiting() const { return state_ == SlotState::Awaiting; }

    // The per-frame update for a frame of `dtSeconds`, using hoverPause and sessionPause. Paused:
    // the decision clock stands still, nothing else runs. Otherwise an expired decision timer
    // answers Fold, and the feedback countdown runs and, without manual advance, deals at 0.
    void update(float dtSeconds);

    // ---- Setters --------------------------------------------------------------------------
    void setGameMode(GameMode mode);       // then deals
    void setStackDepth(StackDepth depth);  // then deals
    void selectScenario(int id);           // id < 0: all scenarios; else only id; then deals
    void setSortCards(bool on) { table_.setSortCards(on); }
    bool sortCards() const { return table_.sortCards(); }
    // A changed setting restarts the decision clock of a hand awaiting an answer: the time it
    // waited under the old setting (or with none) does not count against the new one.
    void setDecisionTimer(float seconds);
    float decisionTimer() const { return decisionTimer_; }
    void setManualAdvance(bool on) { manualAdvance_ = on; }
    bool manualAdvance() const { return manualAdvance_; }
    void setHotkeys(const TableHotkeys& keys) { hotkeys_ = keys; }
    const TableHotkeys& hotkeys() const { return hotkeys_; }
    void setTableCount(int count) { tableCount_ = count; }
    int tableCount() const { return tableCount_; }
    void setAnswerCallback(AnswerCallback callback) { onAnswer_ = std::move(callback); }
    void setSelectionChangedCallback(SelectionChangedCallback callback) {
        onSelectionChanged_ = std::move(callback);
    }
    // Sends the selection-changed notification (the filter pop-up calls it after a change).
    void notifySelectionChanged();

    // ---- What the views read --------------------------------------------------------------
    int index() const { return index_; }
    const std::string& name() const { return name_; }  // "Table <index + 1>"
    SlotState state() const { return state_; }
    const GradeResult& lastResult() const { return lastResult_; }
    float advanceCountdown() const { return advanceCountdown_; }  // seconds, 1.5 at an answer
    std::size_t replayPreviousCursor() const { return replayPreviousCursor_; }
    // Share of the decision time left, 0..1; 1 without a timer or while not awaiting.
    float timerRemainingShare() const;
    TrainingTable& table() { return table_; }
    const TrainingTable& table() const { return table_; }

    // The pauses update() obeys, set by the views every frame.
    bool hoverPause = false;    // left button held on the table
    bool sessionPause = false;  // the application's session pause

  private:
    int index_;
    TrainingTable table_;
    ProgressRecord& progress_;
    SlotState state_ = SlotState::Idle;
    GradeResult lastResult_{};
    float advanceCountdown_ = kAdvanceSeconds;
    std::string name_;
    float decisionTimer_ = 0.0f;
    int tableCount_ = 1;
    bool manualAdvance_ = true;
    std::size_t replayPreviousCursor_ = 0;
    TableHotkeys hotkeys_;
    AnswerCallback onAnswer_;
    SelectionChangedCallback onSelectionChanged_;
};

}  // namespace rangedrill
