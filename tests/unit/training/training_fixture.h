#pragma once
// Small in-memory rank tables and a hand-driven monotonic clock for the training-engine tests.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "poker/cards.h"
#include "poker/hand_rank_table.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/training_table.h"

namespace rangedrill::fixture {

struct RankRow {
    std::string notation;
    float percentile;
};

// A rank table holding exactly `rows`.
inline std::unique_ptr<HandRankTable> makeRankTable(const std::vector<RankRow>& rows) {
    std::vector<HandClassEntry> entries;
    std::uint32_t index = 1;
    for (const RankRow& row : rows) {
        HandClassEntry entry;
        entry.index = index++;
        entry.ranks = *parseRanks(row.notation);
        entry.suitGroups = *parseSuitGroups(row.notation);
        entry.combos = 1.0f;
        entry.percentile = row.percentile;
        entry.notation = row.notation;
        entries.push_back(std::move(entry));
    }
    auto table = std::make_unique<HandRankTable>();
    table->assign(std::move(entries));
    return table;
}

// Classes without three aces, cycled over by the uniform tables.
inline const std::vector<std::string> kPlainNotations{
    "[KQ][JT][98]", "[AK][QJ][T9]", "[AKQ]JT9",     "[KQJ][T98]", "[AK][AQ][JT]",
    "[QJ][T9]87",   "[A9][K8]Q7",   "[T9][87][65]", "[KQ][KJ]T9", "[65][43][2A]"};

inline const std::string kThreeAces = "[AK][AQ][AJ]";

// `count` classes without three aces at percentiles 100/count, 200/count, ..., 100.
inline std::vector<RankRow> uniformRows(int count) {
    std::vector<RankRow> rows;
    const auto& notations = kPlainNotations;
    for (int i = 0; i < count; ++i) {
        rows.push_back({notations[static_cast<std::size_t>(i) % notations.size()],
                        100.0f * static_cast<float>(i + 1) / static_cast<float>(count)});
    }
    return rows;
}

// Monotonic nanoseconds that move only when the test says so.
class ManualClock {
  public:
    NanoClock clock() const {
        auto now = now_;
        return [now] { return *now; };
    }
    void advanceMs(std::int64_t ms) { *now_ += ms * 1'000'000; }
    void advanceNs(std::int64_t ns) { *now_ += ns; }
    void set(std::int64_t ns) { *now_ = ns; }

  private:
    std::shared_ptr<std::int64_t> now_ = std::make_shared<std::int64_t>(1'000'000'000);
};

}  // namespace rangedrill::fixture
