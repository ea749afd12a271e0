// The spaced review of missed hands: its rules on a fixed clock, the due order, the size bound,
// and review_schedule.dat (round trip, damage, the store's write).
#include "persistence/review_schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/hand_history_store.h"
#include "persistence/user_data_store.h"
#include "poker/hand_lookup.h"
#include "temp_folder.h"

namespace rangedrill {
namespace {

constexpr std::int64_t t0 = 1'700'000'000;
constexpr std::int64_t day = secondsPerDay;
// Scenario 7 ("BB vs UTG", 6-Max 100bb) and a hand of the class [AK][AK]22... as cards.
constexpr const char* handA = "AhKhAdKd2s2c";
constexpr const char* handASuitsSwapped = "AsKsAcKc2h2d";  // the same class, other suits
constexpr const char* handB = "9s8s7h6h5d2c";

struct Step {
    const char* what;
    std::int64_t at;  // seconds after t0
    const char* hand;
    bool correct;
    ReviewChange change;
    int stageAfter;         // -1: not scheduled afterwards
    std::int64_t dueAfter;  // seconds after t0, when scheduled
};

// One hand through its whole life: entered by a miss, moved on by right answers when due,
// untouched by right answers before it is due, started over by a miss, and gone after a right
// answer at the longest wait.
TEST(ReviewSchedule, AHandMovesThroughTheWaitsAndLeaves) {
    const Step steps[] = {
        {"a right answer to an unscheduled hand", 0, handA, true, ReviewChange::None, -1, 0},
        {"the first miss", 10, handA, false, ReviewChange::Entered, 0, 10 + 1 * day},
        {"right, but a day is not over", 10 + day - 1, handA, true, ReviewChange::None, 0,
         10 + day},
        {"right when due: 3 days", 10 + day, handA, true, ReviewChange::Advanced, 1,
         10 + day + 3 * day},
        {"right, late, other suits: 7 days", 20 * day, handASuitsSwapped, true,
         ReviewChange::Advanced, 2, 27 * day},
        {"a miss starts it over", 21 * day, handA, false, ReviewChange::Reset, 0, 22 * day},
        {"right when due: 3", 22 * day, handA, true, ReviewChange::Advanced, 1, 25 * day},
        {"right when due: 7", 25 * day, handA, true, ReviewChange::Advanced, 2, 32 * day},
        {"right when due: 16", 32 * day, handA, true, ReviewChange::Advanced, 3, 48 * day},
        {"right when due: 35", 48 * day, handA, true, ReviewChange::Advanced, 4, 83 * day},
        {"right at the longest wait: it leaves", 90 * day, handA, true, ReviewChange::Left, -1, 0},
        {"a right answer afterwards changes nothing", 91 * day, handA, true, ReviewChange::None, -1,
         0},
    };
    ReviewSchedule schedule;
    for (const Step& s : steps) {
        EXPECT_EQ(schedule.recordAnswer(t0 + s.at, 7, s.hand, Action::ThreeBet, s.correct, 1.5f),
                  s.change)
            << s.what;
        const ReviewEntry* e = schedule.find(7, "[AK][AK]22");
        if (s.stageAfter < 0) {
            EXPECT_EQ(e, nullptr) << s.what;
            continue;
        }
        ASSERT_NE(e, nullptr) << s.what;
        EXPECT_EQ(e->stage, s.stageAfter) << s.what;
        EXPECT_EQ(e->due, t0 + s.dueAfter) << s.what;
    }
}

TEST(ReviewSchedule, SpotsAndClassesAreScheduledApartAndBadAnswersAreIgnored) {
    ReviewSchedule schedule;
    schedule.recordAnswer(t0, 7, handA, Action::ThreeBet, false, 1.5f);
    schedule.recordAnswer(t0, 8, handA, Action::ThreeBet, false, 1.5f);  // another spot
    schedule.recordAnswer(t0, 7, handB, Action::Fold, false, 60.0f);     // another class
    schedule.recordAnswer(t0, 7, handASuitsSwapped, Action::ThreeBet, false, 1.5f);  // same
    EXPECT_EQ(schedule.entries().size(), 3u);
    // The latest miss's cards are the ones brought back.
    EXPECT_EQ(schedule.find(7, "[AK][AK]22")->handText, handASuitsSwapped);

    const std::uint64_t revision = schedule.revision();
    for (const char* bad :
         {"", "AhKhAdKd2s", "AhKhAdKd2s2cQh", "AhAhAdKd2s2c", "AxKhAdKd2s2c", "ahKhAdKd2s2c"}) {
        EXPECT_EQ(schedule.recordAnswer(t0, 7, bad, Action::Fold, false, 50.0f), ReviewChange::None)
            << bad;
    }
    EXPECT_EQ(schedule.recordAnswer(t0, 68, handA, Action::Fold, false, 50.0f), ReviewChange::None);
    // "Check" is no answer of "BB vs UTG": an entry its file could not hold again.
    EXPECT_EQ(schedule.recordAnswer(t0, 7, handA, Action::Check, false, 50.0f), ReviewChange::None);
    EXPECT_EQ(schedule.recordAnswer(t0, -1, handA, Action::Fold, false, 50.0f), ReviewChange::None);
    EXPECT_EQ(schedule.entries().size(), 3u);
    EXPECT_EQ(schedule.revision(), revision);
}

TEST(ReviewSchedule, DueHandsComeMostOverdueFirstAndByMode) {
    ReviewSchedule schedule;
    schedule.recordAnswer(t0 + 300, 7, handA, Action::ThreeBet, false, 1.5f);    // due t0+300+day
    schedule.recordAnswer(t0 + 100, 3, handB, Action::Fold, false, 60.0f);       // due t0+100+day
    schedule.recordAnswer(t0 + 200, 25, handB, Action::Raise, false, 60.0f);     // heads-up
    schedule.recordAnswer(t0 + 200, 0, handB, Action::Fold, false, 60.0f);       // tie with 25
    schedule.recordAnswer(t0 + 5 * day, 27, handA, Action::Raise, false, 3.0f);  // not yet due

    EXPECT_EQ(schedule.dueCount(t0 + day), 0u);
    const std::int64_t now = t0 + 2 * day;
    std::vector<int> order;
    for (const ReviewEntry* e : schedule.dueEntries(now)) order.push_back(e->scenarioId);
    EXPECT_EQ(order, (std::vector<int>{3, 0, 25, 7}));  // equal due: lower scenario id first
    EXPECT_EQ(schedule.dueCount(now), 4u);
    EXPECT_EQ(schedule.dueCount(now, TrainingMode::SixMax100), 3u);
    EXPECT_EQ(schedule.dueCount(now, TrainingMode::HeadsUp), 1u);
    EXPECT_EQ(schedule.dueCount(now, TrainingMode::SixMax50), 0u);
    EXPECT_EQ(schedule.dueCount(t0 + 7 * day, TrainingMode::SixMax50), 1u);

    // What "Review Due" hands to the replay path: the mode's due hands with their own cards.
    UserDataStore store;
    HandHistoryStore history(store);
    history.schedule = schedule;
    std::vector<ReplayHandEntry> replayed;
    history.onReplay = [&](const std::vector<ReplayHandEntry>& entries, TrainingMode) {
        replayed = entries;
    };
    EXPECT_FALSE(history.startDueReview(t0));  // nothing due yet
    ASSERT_TRUE(history.startDueReview(now));
    ASSERT_EQ(replayed.size(), 3u);
    EXPECT_EQ(replayed[0].scenarioId, 3);
    EXPECT_EQ(replayed[0].hand, handB);
    EXPECT_EQ(replayed[2].scenarioId, 7);
    EXPECT_EQ(replayed[2].hand, handA);
    EXPECT_EQ(replayed[2].correctAction, Action::ThreeBet);
    EXPECT_EQ(replayed[2].percentile, 1.5f);

    history.clearHistory();  // "Reset All Stats"
    EXPECT_TRUE(history.schedule.entries().empty());
}

// `count` hands of distinct classes: three spades and three hearts, each a different pair of
// rank sets.
std::vector<std::string> distinctClassHands(std::size_t count) {
    const std::string r = "23456789TJQKA";
    std::vector<std::string> sets;
    for (std::size_t a = 0; a < r.size(); ++a)
        for (std::size_t b = a + 1; b < r.size(); ++b)
            for (std::size_t c = b + 1; c < r.size(); ++c) sets.push_back({r[a], r[b], r[c]});
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sets.size() && out.size() < count; ++i) {
        for (std::size_t j = i + 1; j < sets.size() && out.size() < count; ++j) {
            std::string h;
            for (char x : sets[i]) h += std::string{x, 's'};
            for (char x : sets[j]) h += std::string{x, 'h'};
            out.push_back(h);
        }
    }
    return out;
}

TEST(ReviewSchedule, TheSizeBoundDropsTheLongestMasteredFirst) {
    ReviewSchedule schedule;
    std::vector<ReviewEntry> entries;
    // Capacity entries of spot 7 at stages 0..4 in turn, due at rising times.
    const std::vector<std::string> hands = distinctClassHands(reviewScheduleCapacity + 2);
    ASSERT_GE(hands.size(), reviewScheduleCapacity + 2);
    for (std::size_t i = 0; i < reviewScheduleCapacity; ++i) {
        ReviewEntry e;
        e.scenarioId = 7;
        e.handText = hands[i];
        e.notation = *classNotationOfText(hands[i]);
        e.correctAction = Action::Fold;
        e.percentile = 50.0f;
        e.stage = static_cast<int32_t>(i % reviewStageCount);
        e.due = t0 + static_cast<std::int64_t>(i);
        entries.push_back(e);
    }
    schedule.assign(entries);
    ASSERT_EQ(schedule.entries().size(), reviewScheduleCapacity);

    // Two new misses: the two stage-4 hands due earliest (entries 4 and 9) make room.
    schedule.recordAnswer(t0, 7, hands[reviewScheduleCapacity], Action::Fold, false, 50.0f);
    schedule.recordAnswer(t0, 7, hands[reviewScheduleCapacity + 1], Action::Fold, false, 50.0f);
    EXPECT_EQ(schedule.entries().size(), reviewScheduleCapacity);
    EXPECT_EQ(schedule.find(7, entries[4].notation), nullptr);
    EXPECT_EQ(schedule.find(7, entries[9].notation), nullptr);
    EXPECT_NE(schedule.find(7, entries[14].notation), nullptr);  // the next stage-4 hand stays
    EXPECT_NE(schedule.find(7, entries[3].notation), nullptr);   // stage 3 stays
    EXPECT_NE(schedule.find(7, *classNotationOfText(hands[reviewScheduleCapacity + 1])),
              nullptr);  // the new miss is kept
}

TEST(ReviewScheduleFile, RoundTripsExactly) {
    ReviewSchedule schedule;
    schedule.recordAnswer(t0, 7, handA, Action::ThreeBet, false, 1.5f);
    schedule.recordAnswer(t0 + 1, 25, handB, Action::Raise, false, 63.123457f);
    schedule.recordAnswer(t0 + day, 7, handA, Action::ThreeBet, true, 1.5f);  // stage 1
    const std::string text = encodeReviewSchedule(schedule.entries());
    EXPECT_EQ(text,
              "PLO6REV1\n2\n"
              "7 [AK][AK]22 AhKhAdKd2s2c 3 1.5 1 1700345600\n"
              "25 [98][76]52 9s8s7h6h5d2c 1 63.12346 0 1700086401\n");
    const auto decoded = decodeReviewSchedule(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(encodeReviewSchedule(*decoded), text);
    EXPECT_EQ((*decoded)[0], schedule.entries()[0]);
    EXPECT_TRUE(decodeReviewSchedule("PLO6REV1\n0\n"));
    EXPECT_TRUE(decodeReviewSchedule(testing::withCrLf(text)));

    testing::TempFolder dir;
    UserDataStore store;
    ASSERT_TRUE(store.setDataFolder(dir.path()));
    ASSERT_TRUE(writeUserFile(store, reviewScheduleFile, schedule.entries()));
    EXPECT_EQ(testing::readFile(store.pathFor(reviewScheduleFileName)), text);
}

TEST(ReviewScheduleFile, DamageRejectsTheWholeFile) {
    const std::string good = "7 [AK][AK]22 AhKhAdKd2s2c 3 1.5 1 1700345600\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"a newer version", "PLO6REV2\n1\n" + good},
        {"no count", "PLO6REV1\n"},
        {"fewer lines than the count", "PLO6REV1\n2\n" + good},
        {"more lines than the count", "PLO6REV1\n0\n" + good},
        {"a count the text cannot hold", "PLO6REV1\n4000000000\n" + good},
        {"a scenario outside the catalogue", "PLO6REV1\n1\n68 [AK][AK]22 AhKhAdKd2s2c 3 1.5 1 5\n"},
        {"a class that is not the cards'", "PLO6REV1\n1\n7 [AK][AK]33 AhKhAdKd2s2c 3 1.5 1 5\n"},
        {"a repeated card", "PLO6REV1\n1\n7 [AK][AK]22 AhKhAhKd2s2c 3 1.5 1 5\n"},
        {"an action the spot does not offer", "PLO6REV1\n1\n7 [AK][AK]22 AhKhAdKd2s2c 5 1.5 1 5\n"},
        {"an action outside the enumeration", "PLO6REV1\n1\n7 [AK][AK]22 AhKhAdKd2s2c 9 1.5 1 5\n"},
        {"a percentile above 100", "PLO6REV1\n1\n7 [AK][AK]22 AhKhAdKd2s2c 3 100.5 1 5\n"},
        {"a stage beyond the longest wait", "PLO6REV1\n1\n7 [AK][AK]22 AhKhAdKd2s2c 3 1.5 5 5\n"},
        {"a word as the due time", "PLO6REV1\n1\n7 [AK][AK]22 AhKhAdKd2s2c 3 1.5 1 soon\n"},
        {"the same spot and class twice", "PLO6REV1\n2\n" + good + good},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(decodeReviewSchedule(c.text)) << c.what;
    }
}

}  // namespace
}  // namespace rangedrill
