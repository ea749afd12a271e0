/*
 * Turns session start times and answered hands into graph points per training mode, and hands out
 * the slice of them that a period covers. update compares the log's file stamp and the history's
 * revision with those of the last build; when neither differs, the existing points stand.
 * Attribution needs starts_ sorted and leaves the points of a mode in ascending start order, which
 * the binary search in period relies on. A GraphPeriodView points into points_, so it must not be
 * kept across a later rebuild.
 */
#include "ui/review/session_graph_data.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "persistence/atomic_file.h"
#include "persistence/session_files.h"
#include "persistence/user_data_store.h"
#include "poker/scenarios.h"
#include "system/file_stamp.h"
#include "system/local_time.h"

namespace rangedrill {
namespace {

constexpr std::int64_t weekSeconds = 604800;
constexpr std::int64_t monthSeconds = 2592000;
constexpr int shownPoints = 10;

// Hands and mistakes of one session in each training mode.
struct SessionCounts {
    // Index into the sorted starts_, not a time.
    std::size_t session = 0;
    std::array<int, trainingModeCount> hands{};
    std::array<int, trainingModeCount> mistakes{};
};

}  // namespace

std::int64_t graphCutoff(int32_t period, std::int64_t now) {
    switch (period) {
        case graphPeriodWeek:
            return now - weekSeconds;
        case graphPeriodMonth:
            return now - monthSeconds;
        default:
            return 0;
    }
}

const char* graphModeLabel(TrainingMode mode) {
    constexpr const char* labels[] = {"100bb", "50bb", "HU", "100bb A"};
    // Tested before the array is read, so a mode without a label gives an empty text.
    if (modeIndex(mode) >= std::size(labels)) return "";
    return labels[modeIndex(mode)];
}

int graphScaleTop(int largestMistakes) {
    const int m = std::max(1, largestMistakes);
    if (m < 6) return m;
    if (m <= 10) return 10;
    // Integer division after adding 9 rounds up: 11 gives 20 / 10 * 10 = 20, and 20 gives 29 / 10
    // * 10 = 20 again.
    return (m + 9) / 10 * 10;
}

std::vector<std::int64_t> sessionStartsOf(std::string_view logText) {
    std::vector<SessionSummary> rows = decodeSessionLog(logText);
    std::vector<std::int64_t> starts;
    starts.reserve(rows.size());
    for (const SessionSummary& row : rows) starts.push_back(row.timestamp);
    return starts;
}

void SessionGraphData::update(const UserDataStore& store, const HandHistoryStore& history) {
    if (path_.empty() || folder_ != store.dataFolder()) {
        folder_ = store.dataFolder();
        path_ = store.pathFor(sessionLogFileName);
    }
    const std::string& path = path_;
    const FileStamp now = fileStampOf(path);
    // read_ forces the first call through, whatever a default stamp compares equal to.
    if (!read_ || !(now == stamp_)) {
        // The stamp was taken before the read, so a write that lands during the read still shows
        // as a difference on the next call. It is kept after a failed read too, which is then not
        // repeated until the stamp changes.
        stamp_ = now;
        read_ = true;
        ++logReads_;
        // An unreadable log shows as no sessions.
        std::vector<std::int64_t> starts;
        if (now.exists) {
            const UserFileRead<std::string> text = readUserFileText(path);
            if (text && *text) starts = sessionStartsOf(**text);
        }
        setSessionStarts(std::move(starts), history);
        // The new starts have already been attributed to this history.
        return;
    }
    // Two stores can carry the same revision number, so the address is compared as well.
    if (attributedHistory_ != &history || attributedRevision_ != history.revision) {
        attribute(history);
    }
}

void SessionGraphData::setSessionStarts(std::vector<std::int64_t> starts,
                                        const HandHistoryStore& history) {
    starts_ = std::move(starts);
    std::sort(starts_.begin(), starts_.end());
    attribute(history);
}

void SessionGraphData::attribute(const HandHistoryStore& history) {
    ++attributions_;
    // Noted before the early return below; otherwise an empty log would cause a new attribution on
    // each call.
    attributedHistory_ = &history;
    attributedRevision_ = history.revision;
    for (auto& p : points_) p.clear();
    if (starts_.empty()) return;

    // Runs of records that fall into the same session, in record order. Records are appended as
    // they are answered, so a run usually spans a whole session and the runs come out sorted;
    // each record is first tried against the previous record's session before searching.
    std::array<int8_t, scenarioCount> modeOf{};
    // Looks up each scenario's mode once instead of once per record. -1 marks a scenario of no
    // mode; if several modes accept one, the highest wins.
    for (std::size_t id = 0; id < scenarioCount; ++id) {
        modeOf[id] = -1;
        for (int32_t m = 0; m < trainingModeCount; ++m) {
            if (scenarioInTrainingMode(static_cast<int>(id), static_cast<TrainingMode>(m)))
                modeOf[id] = static_cast<int8_t>(m);
        }
    }
    std::vector<SessionCounts> runs;
    std::size_t current = 0;
    bool inRun = false;
    const std::size_t n = starts_.size();
    for (const HandRecord& r : history.records) {
        // Must stay ahead of the modeOf lookup, which uses scenarioId as an index without a range
        // check of its own.
        if (!isShowableRecord(r)) continue;
        const int mode = modeOf[static_cast<std::size_t>(r.scenarioId)];
        if (mode < 0) continue;
        std::size_t session = 0;
        // A session reaches from its start up to, but not including, the next start; the last one
        // has no end.
        if (inRun && starts_[current] <= r.time &&
            (current + 1 == n || r.time < starts_[current + 1])) {
            session = current;
        } else {
            // Finds the first start later than the record, so the session is the one before it.
            // With starts 100, 200, 200, 300, a record at 250 gets position 3 and so session 2.
            auto after = std::upper_bound(starts_.begin(), starts_.end(), r.time);
            if (after == starts_.begin()) continue;  // older than every session
            session = static_cast<std::size_t>(after - starts_.begin()) - 1;
            // Equal start times: the latest of them takes the record.
        }
        // A record that goes back to an earlier session opens a second run for it; the merge below
        // joins the two.
        if (!inRun || session != current) {
            runs.push_back(SessionCounts{});
            runs.back().session = session;
            current = session;
            inRun = true;
        }
        const auto m = static_cast<std::size_t>(mode);
        ++runs.back().hands[m];
        if (r.wasCorrect == 0) ++runs.back().mistakes[m];
    }
    auto bySession = [](const SessionCounts& a, const SessionCounts& b) {
        return a.session < b.session;
    };
    // The merge joins neighbours only, so runs of one session must be adjacent.
    if (!std::is_sorted(runs.begin(), runs.end(), bySession)) {
        std::stable_sort(runs.begin(), runs.end(), bySession);
    }
    // i jumps to the end of each group: runs of sessions 0, 2, 2 put it at 0, 1 and then 3.
    for (std::size_t i = 0; i < runs.size();) {
        SessionCounts total = runs[i];
        std::size_t j = i + 1;
        for (; j < runs.size() && runs[j].session == total.session; ++j) {
            for (std::size_t m = 0; m < trainingModeCount; ++m) {
                total.hands[m] += runs[j].hands[m];
                total.mistakes[m] += runs[j].mistakes[m];
            }
        }
        for (std::size_t m = 0; m < trainingModeCount; ++m) {
            // Keeps the division below from meeting zero hands; a session may thus have a point in
            // one mode and none in another.
            if (total.hands[m] == 0) continue;
            GraphPoint p;
            p.start = starts_[total.session];
            p.hands = total.hands[m];
            p.mistakes = total.mistakes[m];
            p.inaccuracy = static_cast<float>(p.mistakes) * 100.0f / static_cast<float>(p.hands);
            points_[m].push_back(p);
        }
        i = j;
    }
}

const std::vector<GraphPoint>& SessionGraphData::points(TrainingMode mode) const {
    static const std::vector<GraphPoint> none;
    if (modeIndex(mode) >= points_.size()) return none;
    return points_[modeIndex(mode)];
}

GraphPeriodView SessionGraphData::period(TrainingMode mode, std::int64_t cutoff) const {
    const std::vector<GraphPoint>& all = points(mode);
    auto from = std::lower_bound(all.begin(), all.end(), cutoff,
                                 [](const GraphPoint& p, std::int64_t t) { return p.start < t; });
    GraphPeriodView view;
    view.count = static_cast<int>(all.end() - from);
    // With no points left, from is the end iterator and must not be dereferenced.
    view.first = view.count > 0 ? &*from : nullptr;
    // With 14 points in the period 10 are shown, and the first of them is number 14 - 10 + 0 + 1 =
    // 5.
    view.shown = std::min(view.count, shownPoints);
    return view;
}

void formatGraphTime(char* buf, std::size_t size, std::int64_t time, const char* format) {
    if (size == 0) return;
    std::tm local{};
    const auto t = static_cast<std::time_t>(time);
    // The order matters: localTime must fill local before strftime reads it. The cast back catches
    // a time_t too narrow for the value, and a strftime result of 0 leaves the buffer unspecified,
    // so it is overwritten.
    if (time <= 0 || static_cast<std::int64_t>(t) != time || !localTime(t, local) ||
        std::strftime(buf, size, format, &local) == 0) {
        std::snprintf(buf, size, "Unknown");
    }
}

}  // namespace rangedrill
