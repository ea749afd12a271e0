// The hand lookup against the released ranking and its equity side file: every row is found by
// a hand of its class, and a thousand classes drawn at random, typed as a user would type them,
// give their row's notation, percentile, equity and the grading's answer in every spot.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "poker/hand_lookup.h"

namespace rangedrill {
namespace {

const std::string dataDir = RANGEDRILL_TEST_DATA_DIR;

class ReleasedRanking : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        table_ = new HandRankTable;
        if (!table_->load(dataDir + "/handranks.enc", {})) {
            delete table_;
            table_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete table_;
        table_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(table_, nullptr) << "run scripts/setup to unpack data/handranks.enc";
    }
    static HandRankTable* table_;
};
HandRankTable* ReleasedRanking::table_ = nullptr;

// The equity column of the side file, read on its own with the standard streams.
std::vector<float> equityColumn(const std::string& path) {
    std::ifstream in(path);
    std::vector<float> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string notation;
        float equity = 0;
        fields >> notation >> equity;
        out.push_back(equity);
    }
    return out;
}

TEST_F(ReleasedRanking, EveryRowIsFoundByAHandOfItsClass) {
    HandClassIndex index;
    index.build(*table_);
    std::mt19937 rng(6);
    const auto& entries = table_->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Hand hand = makeConcreteHand(entries[i].suitGroups, rng);
        const HandClassEntry* found = index.find(hand);
        ASSERT_NE(found, nullptr) << entries[i].notation;
        ASSERT_EQ(index.rowOf(*found), i) << entries[i].notation;
        // The class notation of the cards is the data file's own notation of the row.
        ASSERT_EQ(classNotationOf(hand), entries[i].notation) << handToText(hand);
    }
}

// A hand as a user might type it: any order, any case, spaces here and there.
std::string typed(Hand hand, std::mt19937& rng) {
    std::shuffle(hand.begin(), hand.end(), rng);
    std::string text;
    std::uniform_int_distribution<int> coin(0, 1);
    for (const Card& c : hand) {
        const std::string card = cardToText(c);
        for (char ch : card) {
            text += coin(rng) ? static_cast<char>(std::tolower(static_cast<unsigned char>(ch)))
                              : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        if (coin(rng)) text += ' ';
    }
    return text;
}

TEST_F(ReleasedRanking, AThousandRandomClassesMatchTheirRowsInEverySpot) {
    const std::vector<float> equity = equityColumn(dataDir + "/handranks.equity");
    ASSERT_EQ(equity.size(), table_->count());
    HandLookup lookup;
    lookup.attach(*table_, equityPathFor(dataDir + "/handranks.enc"));
    const struct {
        GameMode mode;
        StackDepth depth;
    } modes[] = {{GameMode::SixMax, StackDepth::Deep100},
                 {GameMode::SixMax, StackDepth::Short50},
                 {GameMode::SixMax, StackDepth::Ante},
                 {GameMode::HeadsUp, StackDepth::Deep100}};
    std::mt19937 rng(1000);
    std::uniform_int_distribution<std::size_t> pick(0, table_->count() - 1);
    const auto& entries = table_->entries();
    for (int n = 0; n < 1000; ++n) {
        const std::size_t i = pick(rng);
        const HandClassEntry& e = entries[i];
        const Hand hand = makeConcreteHand(e.suitGroups, rng);
        const std::string text = typed(hand, rng);
        const auto& m = modes[static_cast<std::size_t>(n) % std::size(modes)];
        const LookupResult r = lookup.lookUp(text, m.mode, m.depth);
        ASSERT_TRUE(r.ok) << text << ": " << r.error;
        EXPECT_EQ(r.notation, e.notation) << text;
        EXPECT_EQ(r.percentile, e.percentile) << text;
        EXPECT_EQ(r.combos, e.combos) << text;
        ASSERT_TRUE(r.equity) << lookup.equityNote();
        EXPECT_EQ(*r.equity, equity[i]) << text;
        const bool aaa = isThreeAces(e.notation);
        std::size_t spots = 0;
        for (const SpotGroup& g : r.groups) {
            for (const SpotVerdict& v : g.spots) {
                ++spots;
                const ScenarioDef& s = scenario(v.scenarioId);
                EXPECT_EQ(s.type, g.type);
                EXPECT_EQ(v.action, recommendedAction(s, e.percentile, aaa))
                    << text << " " << s.name;
                EXPECT_TRUE(isCorrect(s, e.percentile, v.action, aaa)) << text << " " << s.name;
                if (s.type == ScenarioType::RaiseFirstIn ||
                    s.type == ScenarioType::HeadsUpRaiseFirstIn) {
                    // One threshold: the distance is the grading's own.
                    const float t = playThresholdFor(s, aaa);
                    EXPECT_FLOAT_EQ(v.threshold, t) << text << " " << s.name;
                    EXPECT_FLOAT_EQ(v.distance, std::fabs(e.percentile - t)) << text;
                } else {
                    EXPECT_LE(v.distance, std::fabs(e.percentile - s.playThreshold) + 1e-4f)
                        << text << " " << s.name;
                }
            }
        }
        EXPECT_EQ(spots, scenariosForMode(m.mode, m.depth).size());
    }
}

}  // namespace
}  // namespace rangedrill
