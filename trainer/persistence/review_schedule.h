#pragma once
// The spaced review of missed hands: every graded miss (a spot and a hand class) enters the
// schedule and comes back after a day; each right answer when it is due lengthens the wait (1, 3,
// 7, 16, 35 days), a miss starts it over, and a right answer at the longest wait lets the hand
// go. Kept in review_schedule.dat.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/training_mode.h"
#include "persistence/user_file.h"
#include "poker/grading.h"

namespace rangedrill {

// The waits of the stages, in days: stage 0 follows a miss.
inline constexpr std::array<int, 5> reviewIntervalDays{1, 3, 7, 16, 35};
inline constexpr int reviewStageCount = static_cast<int>(reviewIntervalDays.size());
inline constexpr std::int64_t secondsPerDay = 86400;
// Most hands the schedule keeps; beyond it the longest-mastered go first.
inline constexpr std::size_t reviewScheduleCapacity = 2000;

struct ReviewEntry {
    int32_t scenarioId = 0;
    std::string notation;  // the hand class, in the data file's notation
    std::string handText;  // the cards last missed, twelve characters (what the replay deals)
    Action correctAction = Action::Fold;
    float percentile = 0.0f;
    int32_t stage = 0;     // 0..reviewStageCount-1
    std::int64_t due = 0;  // wall-clock second from which it is due

    bool operator==(const ReviewEntry&) const = default;
};

// What one answer did to the schedule.
enum class ReviewChange : std::uint8_t {
    None,      // not scheduled, or answered right before it was due
    Entered,   // a miss of a hand not yet scheduled
    Reset,     // a miss of a scheduled hand: back to stage 0
    Advanced,  // answered right when due: the next, longer wait
    Left,      // answered right when due at the longest wait: no longer scheduled
};

class ReviewSchedule {
  public:
    // One graded answer at wall-clock second `now`. A hand text that is not six valid distinct
    // cards, a scenario id outside the catalogue or a correct action the spot does not offer
    // changes nothing.
    ReviewChange recordAnswer(std::int64_t now, int32_t scenarioId, std::string_view handText,
                              Action correctAction, bool correct, float percentile);

    // Hands due at `now` (due <= now), most overdue first (ties by scenario id, then class).
    // With a `trainingMode` only those of that mode.
    std::vector<const ReviewEntry*> dueEntries(std::int64_t now,
                                               std::optional<TrainingMode> trainingMode = {}) const;
    std::size_t dueCount(std::int64_t now, std::optional<TrainingMode> trainingMode = {}) const;

    const std::vector<ReviewEntry>& entries() const { return entries_; }
    // Replaces the entries (a file read), dropping invalid ones and keeping the size bound.
    void assign(std::vector<ReviewEntry> entries);
    void clear() {
        entries_.clear();
        ++revision_;
    }
    // Changes with every change of the entries.
    std::uint64_t revision() const { return revision_; }

    const ReviewEntry* find(int32_t scenarioId, std::string_view notation) const;

  private:
    // Drops the longest-mastered entries (highest stage, then the earliest due) beyond the bound.
    void enforceBound();

    std::vector<ReviewEntry> entries_;
    std::uint64_t revision_ = 0;
};

// True for an entry a file may hold: a scenario of the catalogue, a class and hand text that
// agree, an action the spot offers, a percentile within 0..100 and a stage within range.
bool isValidReviewEntry(const ReviewEntry& entry);

// review_schedule.dat: "PLO6REV1", the number of entries, then one line per entry:
// scenario id, class, hand text, correct action, percentile, stage, due second. Empty when the
// first line is not the version, the count does not match the lines, or any entry is invalid.
std::optional<std::vector<ReviewEntry>> decodeReviewSchedule(std::string_view text);
std::string encodeReviewSchedule(const std::vector<ReviewEntry>& entries);

inline constexpr UserFileKind<std::vector<ReviewEntry>> reviewScheduleFile{
    reviewScheduleFileName, decodeReviewSchedule, encodeReviewSchedule};

}  // namespace rangedrill
