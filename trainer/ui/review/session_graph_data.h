#pragma once
// The data behind the session graph: the session starts read from sessions.csv, the hand
// history's records attributed to those sessions per training mode, the period cut-offs, the
// shown points and the mistakes scale. The log is read and the attribution built only when the
// file or the history changed, never per frame.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/hand_history_store.h"
#include "system/file_stamp.h"

namespace rangedrill {

class UserDataStore;

// The graph's periods (the review's graphPeriod).
inline constexpr int32_t graphPeriodWeek = 0;
inline constexpr int32_t graphPeriodMonth = 1;
inline constexpr int32_t graphPeriodAll = 2;
inline constexpr std::array<const char*, 3> graphPeriodLabels{"W", "M", "All"};

// Sessions started before this time are hidden: now - 7 days for "W", now - 30 days for "M",
// 0 (1970) for "All" and any other value.
std::int64_t graphCutoff(int32_t period, std::int64_t now);

// The mode's label in the title "Sessions (%s)": "100bb", "50bb", "HU", "100bb A"; "" otherwise.
const char* graphModeLabel(TrainingMode mode);

// One session with at least one counted hand.
struct GraphPoint {
    std::int64_t start = 0;
    int hands = 0;
    int mistakes = 0;
    float inaccuracy = 0.0f;  // mistakes * 100 / hands
};

// The points of a period: the period's points are points[0 .. count) of `first`, oldest first;
// the graph shows the last `shown` of them.
struct GraphPeriodView {
    const GraphPoint* first = nullptr;
    int count = 0;
    int shown = 0;
    // Number of shown point i (0-based among the shown) among all points of the period, from 1.
    int sessionNumber(int i) const { return count - shown + i + 1; }
    const GraphPoint& shownPoint(int i) const { return first[count - shown + i]; }
};

// Top of the mistakes scale for the largest shown mistakes count m (at least 1): m below 6,
// 10 for 6 to 10, else m rounded up to a multiple of 10.
int graphScaleTop(int largestMistakes);

class SessionGraphData {
  public:
    // Re-reads sessions.csv when the file changed (or appeared or went away) and re-attributes
    // when the log or the history changed. Reads only; costs a file status check otherwise.
    void update(const UserDataStore& store, const HandHistoryStore& history);

    // Replaces the session starts (any order; what the log rows hold) and attributes the
    // history to them. For the log reading above and for tests.
    void setSessionStarts(std::vector<std::int64_t> starts, const HandHistoryStore& history);

    // Every point of a mode (0..3), oldest first; empty for other values.
    const std::vector<GraphPoint>& points(TrainingMode mode) const;
    // The points of the period at or after `cutoff`, with up to ten shown.
    GraphPeriodView period(TrainingMode mode, std::int64_t cutoff) const;

    // Sessions read from the log (rows that parse), sorted by start time.
    const std::vector<std::int64_t>& sessionStarts() const { return starts_; }
    // How often the log was read and the history attributed; the benchmark and tests watch them.
    std::uint64_t logReads() const { return logReads_; }
    std::uint64_t attributions() const { return attributions_; }

  private:
    void attribute(const HandHistoryStore& history);

    std::string folder_;  // the data folder the log path was made for
    std::string path_;    // sessions.csv in it, kept so that a frame's check allocates nothing
    std::vector<std::int64_t> starts_;
    std::array<std::vector<GraphPoint>, trainingModeCount> points_{};
    FileStamp stamp_;
    bool read_ = false;
    std::uint64_t attributedRevision_ = 0;
    const HandHistoryStore* attributedHistory_ = nullptr;
    std::uint64_t logReads_ = 0;
    std::uint64_t attributions_ = 0;
};

// The session starts of a log's text: the timestamp of every row that parses as a session row
// (the header line skipped, torn and malformed rows left out).
std::vector<std::int64_t> sessionStartsOf(std::string_view logText);

// A wall-clock time in local time with a strftime format into buf; "Unknown" when the time is
// not positive or cannot be represented.
void formatGraphTime(char* buf, std::size_t size, std::int64_t time, const char* format);

}  // namespace rangedrill
