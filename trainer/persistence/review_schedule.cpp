/*
 * Keeps a list of missed hands, looked up by scenario id and hand class, and decides when each
 * comes back. recordAnswer moves an entry through the stages, the due queries filter the list by
 * time and mode, and enforceBound trims it after a new entry or an assign. The decoder and encoder
 * at the end turn the list into text and back. recordAnswer refuses or corrects input that
 * isValidReviewEntry would reject, because the decoder gives up the whole text over one bad entry.
 */
#include "persistence/review_schedule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include "persistence/hand_history_store.h"
#include "persistence/text_format.h"
#include "persistence/text_scan.h"
#include "persistence/user_data_store.h"
#include "poker/hand_lookup.h"

namespace rangedrill {
namespace {

constexpr std::string_view versionLine = "PLO6REV1";

bool dueBefore(const ReviewEntry* a, const ReviewEntry* b) {
    if (a->due != b->due) return a->due < b->due;
    if (a->scenarioId != b->scenarioId) return a->scenarioId < b->scenarioId;
    return a->notation < b->notation;
}

// The stage indexes the interval table unchecked, so callers pass only 0..reviewStageCount-1.
// Stage 1 gives 3 * 86400 = 259200 seconds.
std::int64_t waitSeconds(int32_t stage) {
    return std::int64_t{reviewIntervalDays[static_cast<std::size_t>(stage)]} * secondsPerDay;
}

}  // namespace

// The id is checked first because the action check looks the scenario up by it.
bool isValidReviewEntry(const ReviewEntry& e) {
    if (!isValidScenarioId(e.scenarioId)) return false;
    if (e.stage < 0 || e.stage >= reviewStageCount) return false;
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(e.percentile >= 0.0f && e.percentile <= 100.0f)) return false;
    if (!offeredAnswers(scenario(e.scenarioId).type).contains(e.correctAction)) return false;
    // The class is worked out again from the cards, so a notation that does not match its own hand
    // text is refused.
    const std::optional<std::string> cls = classNotationOfText(e.handText);
    return cls && *cls == e.notation;
}

ReviewChange ReviewSchedule::recordAnswer(std::int64_t now, int32_t scenarioId,
                                          std::string_view handText, Action correctAction,
                                          bool correct, float percentile) {
    if (!isValidScenarioId(scenarioId)) return ReviewChange::None;
    // What the file could not hold again is never taken in (the next start would set it aside).
    if (!offeredAnswers(scenario(scenarioId).type).contains(correctAction)) {
        return ReviewChange::None;
    }
    const std::optional<std::string> cls = classNotationOfText(handText);
    if (!cls) return ReviewChange::None;
    // The match is on the class, not the cards: another hand of the same class at the same spot
    // updates the existing entry.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const ReviewEntry& e) {
        return e.scenarioId == scenarioId && e.notation == *cls;
    });
    if (correct) {
        // An early right answer changes nothing, so repeating a hand before it is due cannot push
        // it up the stages.
        if (it == entries_.end() || now < it->due) return ReviewChange::None;
        ++revision_;
        // With five stages, a right answer at stage 4 gives 4 + 1 >= 5 and removes the entry; this
        // also keeps the stage a valid table index below.
        if (it->stage + 1 >= reviewStageCount) {
            entries_.erase(it);
            return ReviewChange::Left;
        }
        ++it->stage;
        // The new wait runs from the answer, not from the old due time, so a hand answered late
        // still waits the full interval.
        it->due = now + waitSeconds(it->stage);
        return ReviewChange::Advanced;
    }
    ++revision_;
    const bool known = it != entries_.end();
    if (!known) {
        entries_.push_back(ReviewEntry{});
        it = entries_.end() - 1;
        it->scenarioId = scenarioId;
        it->notation = *cls;
    }
    // The cards of the latest miss are the ones brought back.
    it->handText = std::string(handText);
    it->correctAction = correctAction;
    // NaN is replaced before the clamp, which would pass it through; once written, it would make
    // the decoder reject the whole file.
    it->percentile = std::clamp(std::isnan(percentile) ? 0.0f : percentile, 0.0f, 100.0f);
    it->stage = 0;
    it->due = now + waitSeconds(0);
    // Only a new entry can push the list past its bound. The trim may move or erase elements, so
    // the iterator must not be used after it.
    if (!known) enforceBound();
    return known ? ReviewChange::Reset : ReviewChange::Entered;
}

// The pointers lead into entries_ and hold only until the list next changes.
std::vector<const ReviewEntry*> ReviewSchedule::dueEntries(
    std::int64_t now, std::optional<TrainingMode> trainingMode) const {
    std::vector<const ReviewEntry*> due;
    for (const ReviewEntry& e : entries_) {
        if (e.due > now) continue;
        if (trainingMode && !scenarioInTrainingMode(e.scenarioId, *trainingMode)) continue;
        due.push_back(&e);
    }
    std::sort(due.begin(), due.end(), dueBefore);
    return due;
}

// Applies the same two filters as dueEntries without building or sorting a list; the two must stay
// in step for the count to match.
std::size_t ReviewSchedule::dueCount(std::int64_t now,
                                     std::optional<TrainingMode> trainingMode) const {
    std::size_t n = 0;
    for (const ReviewEntry& e : entries_) {
        if (e.due > now) continue;
        if (trainingMode && !scenarioInTrainingMode(e.scenarioId, *trainingMode)) continue;
        ++n;
    }
    return n;
}

void ReviewSchedule::assign(std::vector<ReviewEntry> entries) {
    // Drops bad entries one by one, unlike the decoder, which refuses them all. It does not look
    // for duplicate keys.
    std::erase_if(entries, [](const ReviewEntry& e) { return !isValidReviewEntry(e); });
    entries_ = std::move(entries);
    enforceBound();
    ++revision_;
}

const ReviewEntry* ReviewSchedule::find(int32_t scenarioId, std::string_view notation) const {
    for (const ReviewEntry& e : entries_) {
        if (e.scenarioId == scenarioId && e.notation == notation) return &e;
    }
    return nullptr;
}

void ReviewSchedule::enforceBound() {
    if (entries_.size() <= reviewScheduleCapacity) return;
    // Longest mastered first: the highest stage, and within a stage the hand that has been there
    // longest (the earliest due, since every hand of a stage waits as long).
    std::vector<std::size_t> order(entries_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices rather than entries, so the survivors keep their order in the list. The index
    // as last tie-break makes the choice of what to drop repeatable.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const ReviewEntry& x = entries_[a];
        const ReviewEntry& y = entries_[b];
        if (x.stage != y.stage) return x.stage > y.stage;
        if (x.due != y.due) return x.due < y.due;
        return a < b;
    });
    std::vector<bool> drop(entries_.size(), false);
    // The first surplus indices are marked: 2003 entries against a capacity of 2000 drop three.
    for (std::size_t k = 0; k < entries_.size() - reviewScheduleCapacity; ++k)
        drop[order[k]] = true;
    std::size_t i = 0;
    // The counter pairs each entry with its flag, which relies on the entries being tested once
    // each, in list order.
    std::erase_if(entries_, [&](const ReviewEntry&) { return drop[i++]; });
}

std::optional<std::vector<ReviewEntry>> decodeReviewSchedule(std::string_view text) {
    TextScanner in(text);
    std::string first;
    if (!in.readLine(first) || first != versionLine) return std::nullopt;
    uint32_t count = 0;
    if (!in.readUInt32(count)) return std::nullopt;
    // Every line takes more than 16 bytes, so a count the text cannot hold is damage.
    if (count > text.size() / 16) return std::nullopt;
    std::vector<ReviewEntry> entries;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        ReviewEntry e;
        int32_t action = -1;
        in.readInt32(e.scenarioId);
        in.readToken(e.notation);
        in.readToken(e.handText);
        in.readInt32(action);
        in.readFloat(e.percentile);
        in.readInt32(e.stage);
        in.readInt64(e.due);
        // The reads above are not checked singly; this one test covers the line before its values
        // are used. The action must be in range before it is cast to the enum.
        if (in.failed() || action < 0 || action >= static_cast<int32_t>(actionCount)) {
            return std::nullopt;
        }
        e.correctAction = static_cast<Action>(action);
        if (!isValidReviewEntry(e)) return std::nullopt;
        entries.push_back(std::move(e));
    }
    // Text left after the announced number of entries means the count is wrong, so nothing is
    // accepted.
    if (!in.atEnd()) return std::nullopt;
    // A spot and class scheduled twice is not a file this program wrote.
    std::vector<const ReviewEntry*> byKey;
    byKey.reserve(entries.size());
    for (const ReviewEntry& e : entries) byKey.push_back(&e);
    auto key = [](const ReviewEntry* e) { return std::tie(e->scenarioId, e->notation); };
    // Sorting by key puts equal keys side by side, so comparing neighbours finds every duplicate.
    std::sort(byKey.begin(), byKey.end(),
              [&](const ReviewEntry* a, const ReviewEntry* b) { return key(a) < key(b); });
    for (std::size_t i = 1; i < byKey.size(); ++i) {
        if (key(byKey[i - 1]) == key(byKey[i])) return std::nullopt;
    }
    return entries;
}

std::string encodeReviewSchedule(const std::vector<ReviewEntry>& entries) {
    std::ostringstream out = classicStream();
    out << versionLine << '\n' << entries.size() << '\n';
    for (const ReviewEntry& e : entries) {
        // The percentile is graded against again when the hand comes back, so it is written
        // exactly: the shortest text that reads back as the same float.
        char percentile[32];
        // to_chars adds no terminating zero, so the text's length is taken from the end pointer it
        // returns.
        const auto written =
            std::to_chars(percentile, percentile + sizeof percentile, e.percentile);
        out << e.scenarioId << ' ' << e.notation << ' ' << e.handText << ' '
            << static_cast<int>(e.correctAction) << ' '
            << std::string_view(percentile, static_cast<std::size_t>(written.ptr - percentile))
            << ' ' << e.stage << ' ' << e.due << '\n';
    }
    return out.str();
}

}  // namespace rangedrill
