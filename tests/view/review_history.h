#pragma once
// Crafted hand histories for the review tests and the review benchmark: records placed straight
// into a HandHistoryStore with the fields a case needs.
#include <cstring>
#include <string_view>

#include "persistence/hand_history_store.h"

namespace rangedrill::testing {

struct RecordSpec {
    int32_t scenarioId = 0;
    Action taken = Action::Fold;
    Action correct = Action::Raise;
    bool wasCorrect = false;
    uint8_t severity = 2;
    float percentile = 20.0f;
    int64_t time = 1700000000;
    std::string_view hand = "AsKhQdJcTs9h";
};

inline HandRecord makeRecord(const RecordSpec& s) {
    HandRecord r;
    r.time = s.time;
    r.scenarioId = s.scenarioId;
    std::memcpy(r.handText, s.hand.data(), s.hand.size() < 12 ? s.hand.size() : 12);
    r.actionTaken = static_cast<uint8_t>(s.taken);
    r.correctAction = static_cast<uint8_t>(s.correct);
    r.wasCorrect = s.wasCorrect ? 1 : 0;
    r.severity = s.wasCorrect ? 0 : s.severity;
    r.percentile = s.percentile;
    return r;
}

// Appends `count` copies of the record and marks the history changed.
inline void addRecords(HandHistoryStore& history, const RecordSpec& spec, int count = 1) {
    for (int i = 0; i < count; ++i) history.records.push_back(makeRecord(spec));
    history.viewsStale = true;
    ++history.revision;
}

}  // namespace rangedrill::testing
