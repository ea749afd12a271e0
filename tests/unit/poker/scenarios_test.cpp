/*
 * Checks a fixed catalogue of 68 scenario rows and the functions that read it. Lookups and filters
 * take an id, a mode with a depth, or a type; the threshold rules take a row, which the tests
 * fetch through scenario() or copy and alter. Expected values are written out as literals, so
 * changing a threshold, a seat or a rotation flag in the catalogue can require matching edits in
 * several tests here. The invariants test walks the whole table and ties ids, types, seats and
 * thresholds together, while the sample rows pin exact values. The tests only read the catalogue,
 * so they can run in any order.
 */
#include "poker/scenarios.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace rangedrill {
namespace {

// Both ends are included, so idRange(0, 4) gives five ids. A range whose start is above its end
// comes out empty.
std::vector<int> idRange(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id <= to; ++id) ids.push_back(id);
    return ids;
}

// Parts are joined in the order given, with no sorting and no removal of duplicates. The list
// tests compare whole vectors, so the parts must be passed in the order the functions return their
// ids, which is ascending.
std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Ids 0 and 67 are the two ends of the catalogue. Anything outside must throw std::out_of_range
// with this exact text, and the int extremes check that neither a negative nor a huge id slips
// through a conversion.
TEST(ScenarioLookupTest, ValidAndInvalidIds) {
    EXPECT_STREQ(scenario(67).name, "BB vs SB");
    EXPECT_EQ(scenario(67).stackDepth, StackDepth::Deep100);
    EXPECT_EQ(scenario(0).id, 0u);
    for (const int id : {68, -1, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(id);
        try {
            (void)scenario(id);
            // Reached only when the call returns normally. An exception of another type passes the
            // handler below and fails the test through the framework.
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Invalid scenario id");
        }
    }
}

// Unlike scenario(), these two functions do not throw on a bad id: they answer Deep100 and not
// heads-up. The cases sit on the block edges: 26/27 goes from deep to short, 46/47 from short to
// ante, and 67 returns to Deep100 after the ante block ends at 66.
TEST(ScenarioLookupTest, NeutralAnswersOutsideTheCatalogue) {
    const struct {
        int id;
        StackDepth depth;
        bool headsUp;
    } cases[] = {
        {0, StackDepth::Deep100, false},  {25, StackDepth::Deep100, true},
        {26, StackDepth::Deep100, true},  {27, StackDepth::Short50, false},
        {46, StackDepth::Short50, false}, {47, StackDepth::Ante, false},
        {51, StackDepth::Ante, false},    {66, StackDepth::Ante, false},
        {67, StackDepth::Deep100, false}, {-1, StackDepth::Deep100, false},
        {68, StackDepth::Deep100, false}, {INT_MAX, StackDepth::Deep100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(stackDepthOf(c.id), c.depth);
        EXPECT_EQ(isHeadsUp(c.id), c.headsUp);
    }
}

// The expected lists leave out rows that are out of rotation, which explains the gaps: 5, 6 and 21
// to 24 at depth 0, and 51 and 66 at depth 2. Id 67 follows 20 directly because it is a deep row
// stored at the end. An unknown mode or depth gives an empty list instead of an exception, as does
// heads-up at any depth but 0.
TEST(ScenarioListTest, ScenariosForEveryModeAndDepth) {
    const struct {
        int mode;
        int depth;
        std::vector<int> ids;
    } cases[] = {
        {0, 0, concat({idRange(0, 4), idRange(7, 20), {67}})},
        {0, 1, idRange(27, 46)},
        {0, 2, concat({idRange(47, 50), idRange(52, 65)})},
        {1, 0, {25, 26}},
        {1, 1, {}},
        {1, 2, {}},
        {2, 0, {}},
        {-1, 0, {}},
        {0, 3, {}},
        {0, -1, {}},
        {1, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " depth " + std::to_string(c.depth));
        EXPECT_EQ(scenariosForMode(c.mode, c.depth), c.ids);
    }
    // Five openings, fourteen call spots and id 67: 5 + 14 + 1 = 20.
    EXPECT_EQ(scenariosForMode(0, 0).size(), 20u);
    // The enum overload must agree with the int one, which fixes SixMax as mode 0 and Ante as
    // depth 2.
    EXPECT_EQ(scenariosForMode(GameMode::SixMax, StackDepth::Ante), scenariosForMode(0, 2));
    EXPECT_EQ(scenariosForMode(GameMode::HeadsUp, StackDepth::Deep100), (std::vector<int>{25, 26}));
}

// Filtering by type spans all stack depths but still drops rows out of rotation: 51 is missing
// from the openings and 66 from the call spots. Types whose rows are all out of rotation, and the
// value 7 just past the last type, give an empty list.
TEST(ScenarioListTest, ScenariosOfEveryType) {
    const struct {
        ScenarioType type;
        std::vector<int> ids;
    } cases[] = {
        {ScenarioType::RaiseFirstIn, concat({idRange(0, 4), idRange(27, 31), idRange(47, 50)})},
        {ScenarioType::CallThreeBet,
         concat({idRange(7, 20), idRange(32, 46), idRange(52, 65), {67}})},
        {ScenarioType::CallSqueeze, {}},  // every squeeze spot is out of rotation
        {ScenarioType::CheckRaise, {}},
        {ScenarioType::HeadsUpRaiseFirstIn, {25}},
        {ScenarioType::HeadsUpCallThreeBet, {26}},
        {ScenarioType::RaiseLimp, {}},
        {ScenarioType(7), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        EXPECT_EQ(scenariosOfType(c.type), c.ids);
    }
}

TEST(ScenarioNamesTest, PositionAndTypeNames) {
    const char* positions[] = {"UTG", "MP", "CO", "BTN", "SB", "BB"};
    for (int p = 0; p < 6; ++p) EXPECT_STREQ(positionName(Position(p)), positions[p]);
    EXPECT_STREQ(positionName(Position(6)), "??");
    EXPECT_STREQ(positionName(Position(255)), "??");

    // Array positions match the numeric values of the type enum, so reordering the enumerators
    // breaks this test as well as the labels.
    const char* types[] = {"Raise First In", "Call / 3-Bet",      "Call / Squeeze",
                           "Check / Raise",  "HU Raise First In", "HU Call / 3-Bet",
                           "Raise / Limp"};
    for (int t = 0; t < 7; ++t) EXPECT_STREQ(typeName(ScenarioType(t)), types[t]);
    EXPECT_STREQ(typeName(ScenarioType(7)), "Unknown");
    EXPECT_STREQ(typeName(ScenarioType(255)), "Unknown");

    // The six-max "Raise First In" rows are named after the hero's seat.
    for (const ScenarioDef& s : scenarioCatalogue) {
        // The heads-up opening has its own type and is skipped here, since its name "HU SB" is
        // more than the seat name.
        if (s.type != ScenarioType::RaiseFirstIn) continue;
        SCOPED_TRACE(s.id);
        EXPECT_STREQ(s.name, positionName(s.hero));
    }
}

TEST(ScenarioCatalogueTest, SampleRowsHoldEveryField) {
    using T = ScenarioType;
    using P = Position;
    using D = StackDepth;
    // Initialisation is positional. The four numbers after the name are the play, aggressive and
    // wide thresholds and then the target 3-bet percentage, so row 15 reads 24, 3, 0, 5. Swapping
    // two of them still compiles, and only the comparisons below would show it.
    const ScenarioDef rows[] = {
        {0, T::RaiseFirstIn, P::UTG, P::UTG, P::UTG, "UTG", 18.2f, 0, 57.7f, 0, true, D::Deep100},
        {4, T::RaiseFirstIn, P::SB, P::SB, P::SB, "SB", 37.7f, 0, 0, 0, true, D::Deep100},
        {5, T::RaiseLimp, P::SB, P::SB, P::SB, "SB Limp", 55, 38.2f, 0, 0, false, D::Deep100},
        {6, T::CheckRaise, P::BB, P::SB, P::SB, "BB Iso", 43, 0, 0, 0, false, D::Deep100},
        {15, T::CallThreeBet, P::BTN, P::UTG, P::UTG, "BTN vs UTG", 24, 3, 0, 5, true, D::Deep100},
        {21, T::CallSqueeze, P::BTN, P::UTG, P::CO, "BTN vs UTG+CO", 14.8f, 5.8f, 0, 5.8f, false,
         D::Deep100},
        {24, T::CallSqueeze, P::BB, P::MP, P::SB, "BB vs MP+SB", 45.4f, 6.2f, 0, 6.2f, false,
         D::Deep100},
        {25, T::HeadsUpRaiseFirstIn, P::SB, P::SB, P::SB, "HU SB", 77.3f, 0, 0, 0, true,
         D::Deep100},
        {26, T::HeadsUpCallThreeBet, P::BB, P::SB, P::SB, "HU BB vs SB", 63.7f, 22.6f, 0, 22.6f,
         true, D::Deep100},
        {30, T::RaiseFirstIn, P::BTN, P::BTN, P::BTN, "BTN", 36.2f, 0, 67.6f, 0, true, D::Short50},
        {36, T::CallThreeBet, P::BB, P::SB, P::SB, "BB vs SB", 67.5f, 10, 0, 10, true, D::Short50},
        {45, T::CallThreeBet, P::CO, P::MP, P::MP, "CO vs MP", 18.6f, 11.8f, 0, 11.8f, true,
         D::Short50},
        {51, T::RaiseFirstIn, P::SB, P::SB, P::SB, "SB", 46.2f, 0, 0, 0, false, D::Ante},
        {58, T::CallThreeBet, P::BTN, P::MP, P::MP, "BTN vs MP", 33.2f, 4.4f, 0, 7.4f, true,
         D::Ante},
        {65, T::CallThreeBet, P::BB, P::BTN, P::BTN, "BB vs BTN", 59.2f, 11.5f, 0, 11.5f, true,
         D::Ante},
        {66, T::CallThreeBet, P::BB, P::SB, P::SB, "BB vs SB", 75.5f, 7.5f, 30, 12.5f, false,
         D::Ante},
        {67, T::CallThreeBet, P::BB, P::SB, P::SB, "BB vs SB", 61.6f, 7.9f, 33, 13.1f, true,
         D::Deep100},
    };
    for (const ScenarioDef& want : rows) {
        SCOPED_TRACE(want.id);
        const ScenarioDef& got = scenario(int(want.id));
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.hero, want.hero);
        EXPECT_EQ(got.firstVillain, want.firstVillain);
        EXPECT_EQ(got.secondVillain, want.secondVillain);
        // Compares the characters; EXPECT_EQ on the two pointers would depend on where the
        // literals are stored.
        EXPECT_STREQ(got.name, want.name);
        // Exact float equality: the stored values are these literals.
        EXPECT_EQ(got.playThreshold, want.playThreshold);
        EXPECT_EQ(got.aggressiveThreshold, want.aggressiveThreshold);
        EXPECT_EQ(got.wideThreshold, want.wideThreshold);
        EXPECT_EQ(got.targetThreeBetPct, want.targetThreeBetPct);
        EXPECT_EQ(got.inRotation, want.inRotation);
        EXPECT_EQ(got.stackDepth, want.stackDepth);
    }
}

TEST(ScenarioCatalogueTest, StructuralInvariants) {
    ASSERT_EQ(scenarioCatalogue.size(), 68u);
    for (std::size_t i = 0; i < scenarioCatalogue.size(); ++i) {
        const ScenarioDef& s = scenarioCatalogue[i];
        SCOPED_TRACE(std::to_string(i) + " " + s.name);
        // The id must equal the row's position, so a row inserted in the middle means renumbering
        // all rows after it and the ids expected throughout these tests.
        EXPECT_EQ(s.id, i);
        EXPECT_LT(int(s.type), 7);
        EXPECT_LT(int(s.hero), 6);
        EXPECT_LT(int(s.stackDepth), 3);
        EXPECT_GT(std::strlen(s.name), 0u);
        EXPECT_GT(s.playThreshold, 0.0f);
        EXPECT_LE(s.playThreshold, 100.0f);
        switch (s.type) {
            case ScenarioType::RaiseFirstIn:
            case ScenarioType::HeadsUpRaiseFirstIn:
                // With no earlier raiser to name, both villain fields repeat the hero's own seat.
                EXPECT_EQ(s.firstVillain, s.hero);
                EXPECT_EQ(s.secondVillain, s.hero);
                EXPECT_EQ(s.aggressiveThreshold, 0.0f);
                EXPECT_EQ(s.targetThreeBetPct, 0.0f);
                // The three-aces range is wider than the normal one, where it applies.
                if (s.wideThreshold != 0.0f) {
                    EXPECT_GT(s.wideThreshold, s.playThreshold);
                }
                break;
            case ScenarioType::CallThreeBet:
            case ScenarioType::HeadsUpCallThreeBet:
            case ScenarioType::CallSqueeze:
                EXPECT_NE(s.firstVillain, s.hero);
                if (s.type == ScenarioType::CallSqueeze) {
                    EXPECT_NE(s.secondVillain, s.firstVillain);
                    EXPECT_NE(s.secondVillain, s.hero);
                } else {
                    // A single raiser is stored in both villain fields; only squeeze rows name two
                    // different opponents.
                    EXPECT_EQ(s.secondVillain, s.firstVillain);
                }
                EXPECT_GT(s.aggressiveThreshold, 0.0f);
                // The 3-bet zone must be strictly inside the play zone, which leaves room for
                // calls between the two thresholds.
                EXPECT_LT(s.aggressiveThreshold, s.playThreshold);
                // Equality is the ordinary, unmixed case, as in row 21 with 5.8 and 5.8. A larger
                // target, as in row 15 with 5 against 3, is what makes a row mixed.
                EXPECT_GE(s.targetThreeBetPct, s.aggressiveThreshold);
                // A mixed zone top lies between the 3-bet and the play threshold.
                if (s.wideThreshold != 0.0f) {
                    EXPECT_GT(s.wideThreshold, s.aggressiveThreshold);
                    EXPECT_LT(s.wideThreshold, s.playThreshold);
                }
                break;
            case ScenarioType::CheckRaise:
                EXPECT_NE(s.firstVillain, s.hero);  // the limper
                EXPECT_EQ(s.aggressiveThreshold, 0.0f);
                break;
            case ScenarioType::RaiseLimp:
                EXPECT_EQ(s.firstVillain, s.hero);
                EXPECT_GT(s.aggressiveThreshold, 0.0f);
                EXPECT_LT(s.aggressiveThreshold, s.playThreshold);
                break;
        }
        // isHeadsUp() works from the id and the switch above from the type, so this keeps the two
        // views of a row in step.
        EXPECT_EQ(isHeadsUp(int(i)), s.type == ScenarioType::HeadsUpRaiseFirstIn ||
                                         s.type == ScenarioType::HeadsUpCallThreeBet);
        if (isHeadsUp(int(i))) {
            EXPECT_EQ(s.stackDepth, StackDepth::Deep100);
        }
    }
    // The rows out of rotation are exactly these.
    std::set<int> outOfRotation;
    for (const ScenarioDef& s : scenarioCatalogue) {
        if (!s.inRotation) outOfRotation.insert(int(s.id));
    }
    EXPECT_EQ(outOfRotation, (std::set<int>{5, 6, 21, 22, 23, 24, 51, 66}));
}

// The wide threshold replaces the play threshold only when the hand is three aces, the row is a
// raise-first-in one and the value is not zero. Row 0 gives 57.7 with three aces and 18.2 without;
// row 4 has a wide value of 0 and stays at 37.7.
TEST(ScenarioRulesTest, PlayThresholdFor) {
    const struct {
        int id;
        bool isAAA;
        float threshold;
    } cases[] = {
        {0, true, 57.7f},  {0, false, 18.2f},  {4, true, 37.7f},  {4, false, 37.7f},
        {25, true, 77.3f}, {25, false, 77.3f}, {50, true, 85.0f}, {27, true, 48.7f},
        {31, true, 41.0f}, {7, true, 30.0f},    // the three-aces range is a raise-first-in rule
        {67, true, 61.6f}, {67, false, 61.6f},  // W of a call spot is the mixed zone, not AAA
        {6, true, 43.0f},  {5, true, 55.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.isAAA ? " AAA" : ""));
        EXPECT_EQ(playThresholdFor(scenario(c.id), c.isAAA), c.threshold);
    }
}

TEST(ScenarioRulesTest, MixedRowsAreExactlyTheseAndNoOthers) {
    std::set<int> mixed;
    std::set<int> targetDiffers;
    for (const ScenarioDef& s : scenarioCatalogue) {
        if (isMixed(s)) mixed.insert(int(s.id));
        // This comparison is exact, whereas isMixed() needs a margin of 0.05. Checking both sets
        // shows that no row has a difference too small for the margin to notice.
        if (s.targetThreeBetPct != s.aggressiveThreshold) targetDiffers.insert(int(s.id));
    }
    const std::set<int> expected{15, 16, 17, 18, 19, 20, 52, 53, 54, 57, 58, 61, 66, 67};
    EXPECT_EQ(mixed, expected);
    // Apart from id 5, whose target does not apply, the target differs only in mixed rows.
    std::set<int> expectedDiffers = expected;
    // Row 5 has an aggressive threshold of 38.2 and a target of 0, so the values differ although
    // its type cannot be mixed.
    expectedDiffers.insert(5);
    EXPECT_EQ(targetDiffers, expectedDiffers);

    EXPECT_TRUE(isMixed(scenario(15)));  // 3 + 0.05 < 5
    EXPECT_FALSE(isMixed(scenario(7)));  // 2.8 equals 2.8
    // Row 15 has a wide threshold of 0, so the zone reaches up to its play threshold of 24. Rows
    // 67 and 66 carry their own tops, 33 and 30.
    EXPECT_EQ(mixedZoneTop(scenario(15)), 24.0f);
    EXPECT_EQ(mixedZoneTop(scenario(67)), 33.0f);
    EXPECT_EQ(mixedZoneTop(scenario(66)), 30.0f);
}

TEST(ScenarioRulesTest, MixedNeedsTheMarginAndAFacingRaiseType) {
    const struct {
        ScenarioType type;
        float aggressive;
        float target;
        bool mixed;
    } cases[] = {
        {ScenarioType::CallThreeBet, 3.0f, 3.05f, false},  // 3.05f is not above 3.0f + 0.05f
        {ScenarioType::CallThreeBet, 3.0f, 3.06f, true},
        {ScenarioType::CallSqueeze, 5.0f, 8.0f, true},
        {ScenarioType::HeadsUpCallThreeBet, 5.0f, 8.0f, true},
        {ScenarioType::RaiseFirstIn, 5.0f, 8.0f, false},
        {ScenarioType::CheckRaise, 5.0f, 8.0f, false},
        {ScenarioType::HeadsUpRaiseFirstIn, 5.0f, 8.0f, false},
        {ScenarioType::RaiseLimp, 5.0f, 8.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + " " + std::to_string(c.target));
        // Works on a copy, so the catalogue stays unchanged. Only the type and the two percentages
        // are replaced; the other fields keep row 7's values.
        ScenarioDef s = scenario(7);
        s.type = c.type;
        s.aggressiveThreshold = c.aggressive;
        s.targetThreeBetPct = c.target;
        EXPECT_EQ(isMixed(s), c.mixed);
    }
}

}  // namespace
}  // namespace rangedrill
