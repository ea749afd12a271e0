// The hand lookup's rules on small fixtures: the typed cards and their one-line reasons, the
// class notation of six cards, the class index, the equity side file, and a hand's standing in
// each spot.
#include "poker/hand_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace rangedrill {
namespace {

// Typed text, class notations, small tables and percentiles go into the lookup code, and the exact
// results and messages are compared. Card text passes through parseCardsEntry, which cardsOf wraps
// so that the notation and index tests can write hands as plain strings. Table rows come from row,
// which derives ranks and suit groups from one notation. The last test runs the whole path through
// HandLookup, where attach has to come before lookUp can find a row. Each test builds its own
// tables and lookups, so none depends on another having run.
TEST(CardsEntry, ForgivesCaseSpacesAndOrder) {
    const struct {
        const char* typed;
        const char* cards;  // as hand text, in the order typed
    } cases[] = {
        {"AsKhQdJcTs9h", "AsKhQdJcTs9h"},
        {"As Kh Qd Jc Ts 9h", "AsKhQdJcTs9h"},
        {"  as kh QD jC ts 9H ", "AsKhQdJcTs9h"},
        {"9h,Ts,Jc,Qd,Kh,As", "9hTsJcQdKhAs"},
        {"A s K h\tQ d J c T s 9 h", "AsKhQdJcTs9h"},
        {"2c2d2h2s3c3d", "2c2d2h2s3c3d"},
    };
    for (const auto& c : cases) {
        const Result<Hand> e = parseCardsEntry(c.typed);
        ASSERT_TRUE(e) << c.typed << ": " << e.error();
        // Hand text keeps the order of the cards, so this also shows that parsing does not sort:
        // an entry that starts with 9h gives a hand that starts with 9h.
        EXPECT_EQ(handToText(*e), c.cards) << c.typed;
    }
}

TEST(CardsEntry, MalformedEntriesSayWhichCardAndWhichRule) {
    // Whole messages are compared, down to the singular in "1 card". A card is named by its place
    // in the entry, counted from 1. A control byte is shown as ? and in hex; in that entry the
    // space after \x01 also ends the escape, which would otherwise take in a following digit.
    const struct {
        const char* typed;
        const char* error;
    } cases[] = {
        {"", "Type six cards, for example As Kh Qd Jc Ts 9h"},
        {"   ", "Type six cards, for example As Kh Qd Jc Ts 9h"},
        {"As Kh Qd Jc Ts", "5 cards entered: a hand holds six"},
        {"As Kh Qd Jc Ts 9h 8h", "7 cards entered: a hand holds six"},
        {"As", "1 card entered: a hand holds six"},
        {"As Kh Qd Jc Ts 9", "Card 6 (9) has no suit (suits are s, h, d, c)"},
        {"As Kh Xd Jc Ts 9h", "Card 3: 'X' is not a rank (ranks are 2-9, T, J, Q, K, A)"},
        {"As Kh 1d Jc Ts 9h", "Card 3: '1' is not a rank (ranks are 2-9, T, J, Q, K, A)"},
        {"As Kh Qd 10c Ts 9h", "Card 4: a ten is written T (Ts, not 10s)"},
        {"As Kx Qd Jc Ts 9h", "Card 2 (K?): 'x' is not a suit (suits are s, h, d, c)"},
        {"As Kh Qd Jc As 9h", "Card 5 (As) repeats card 1"},
        {"As Kh Qd Jc as 9h", "Card 5 (As) repeats card 1"},
        {"As Kh Qd Jc T\x01 9h", "Card 5 (T?): byte 0x01 is not a suit (suits are s, h, d, c)"},
        {"[AK]Q[J5]T9", "Card 1: '[' is not a rank (ranks are 2-9, T, J, Q, K, A)"},
    };
    for (const auto& c : cases) {
        const Result<Hand> e = parseCardsEntry(c.typed);
        EXPECT_FALSE(e) << c.typed;
        EXPECT_EQ(e.error(), c.error) << c.typed;
    }
}

// ASSERT macros cannot be used in a function that returns a value, so a bad fixture is recorded by
// EXPECT and an empty hand is returned, letting the calling test run on.
Hand cardsOf(const char* text) {
    const Result<Hand> e = parseCardsEntry(text);
    EXPECT_TRUE(e) << text << ": " << e.error();
    return e.valueOr(Hand{});
}

TEST(ClassNotation, IsTheDataFilesCanonicalForm) {
    const struct {
        const char* cards;
        const char* notation;
    } cases[] = {
        {"As Ks Qs Js Ts 9s", "[AKQJT9]"},   {"Ah Kh Ad Kd 2s 2c", "[AK][AK]22"},
        {"2c 2s Kd Ad Kh Ah", "[AK][AK]22"}, {"Kc 9c Qd 5d Jh 3h", "[K9][Q5][J3]"},
        {"Ac Kc Qc Jd Th 9s", "[AKQ]JT9"},   {"Ac Ad Ah As Kc Kd", "[AK][AK]AA"},
        {"9s 8s 7h 6h 5d 2c", "[98][76]52"}, {"2s 3s 4h 5h 6h 7h", "[7654][32]"},
    };
    for (const auto& c : cases) {
        // Suits holding two or more cards become bracketed groups, ranks high to low, and lone
        // cards follow bare. 9s 8s 7h 6h 5d 2c has two pairs of suited cards and two single ones,
        // which gives [98][76]52.
        EXPECT_EQ(classNotationOf(cardsOf(c.cards)), c.notation) << c.cards;
        const SuitGroups groups = *parseSuitGroups(c.notation);
        // The key is reached by two routes, from the notation's groups and from the cards. They
        // must agree, because table rows carry suit groups while a typed hand is only cards.
        EXPECT_EQ(classKeyOf(groups), classKeyOf(cardsOf(c.cards))) << c.notation;
    }
    EXPECT_EQ(classNotationOfText("AhKhAdKd2s2c"), "[AK][AK]22");
    EXPECT_EQ(classNotationOfText("AhAhAdKd2s2c"), std::nullopt);  // a card twice
    // Five cards here and the suit x below give an empty result, without the explanation that
    // parseCardsEntry would return.
    EXPECT_EQ(classNotationOfText("AhKhAdKd2s"), std::nullopt);
    EXPECT_EQ(classNotationOfText("AhKhAdKd2x2c"), std::nullopt);
    // These notations do parse, so it is classKeyOf that rejects them. Zero therefore means "no
    // class" and cannot be the key of a real one.
    EXPECT_EQ(classKeyOf(*parseSuitGroups("[AA]KQJT")), 0u);   // a suit holds a rank once
    EXPECT_EQ(classKeyOf(*parseSuitGroups("[AK]QJT98")), 0u);  // seven ranks
    EXPECT_EQ(classKeyOf(*parseSuitGroups("AKQJT9")), 0u);     // six suits
}

// Every hand of a class has the class's notation: any order of the cards and any renaming of
// the suits give the same text, and a hand made from that notation is of the class again.
TEST(ClassNotation, IgnoresCardOrderAndSuitNames) {
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 rng(27);
    std::vector<Card> deck;
    for (Rank r = minRank; r <= maxRank; ++r)
        for (std::uint8_t s = 0; s < 4; ++s) deck.push_back(Card{r, static_cast<Suit>(s)});
    for (int round = 0; round < 3000; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        Hand hand;
        // Taking the first six of a shuffled deck guarantees distinct cards. The deck needs no
        // reset between rounds, since shuffling only reorders it.
        std::copy(deck.begin(), deck.begin() + 6, hand.begin());
        const std::string notation = classNotationOf(hand);
        // Shuffling the four suit values gives a one-to-one renaming. Drawing a new suit for each
        // independently could merge two suits and change the class.
        std::array<std::uint8_t, 4> rename{0, 1, 2, 3};
        std::shuffle(rename.begin(), rename.end(), rng);
        Hand other = hand;
        for (Card& c : other) c.suit = static_cast<Suit>(rename[static_cast<std::size_t>(c.suit)]);
        std::shuffle(other.begin(), other.end(), rng);
        ASSERT_EQ(classNotationOf(other), notation) << handToText(hand);
        ASSERT_EQ(classKeyOf(other), classKeyOf(hand));
        // The trip back from text to cards may pick other suits than the first hand had, so
        // notations are compared here, not cards.
        const Hand made = makeConcreteHand(*parseSuitGroups(notation), rng);
        ASSERT_EQ(classNotationOf(made), notation) << handToText(hand);
    }
}

// The notation must be valid, as both parses are dereferenced unchecked. The combos value is the
// same for every row and no test here reads it.
HandClassEntry row(const char* notation, float percentile) {
    HandClassEntry e;
    e.notation = notation;
    e.ranks = *parseRanks(notation);
    e.suitGroups = *parseSuitGroups(notation);
    e.combos = 24;
    e.percentile = percentile;
    return e;
}

TEST(HandClassIndex, FindsEveryRowByAnyHandOfItsClass) {
    HandRankTable table;
    table.assign({row("[AK][AK]22", 0.5f), row("[98][76]52", 61.0f), row("[AKQ]JT9", 12.0f),
                  row("[AK][AK]22", 99.0f)});  // a second row of a class: the first stays
    HandClassIndex index;
    index.build(table);
    const HandClassEntry* e = index.find(cardsOf("2c 2s Kd Ad Kh Ah"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->percentile, 0.5f);
    // Row 0 and not row 3, which repeats the class with percentile 99.
    EXPECT_EQ(index.rowOf(*e), 0u);
    ASSERT_NE(index.find(cardsOf("Jd Th 9s Ac Kc Qc")), nullptr);
    // Row numbers are positions in the table, not strength order: this row is second by percentile
    // (12.0) but third in the table.
    EXPECT_EQ(index.rowOf(*index.find(cardsOf("Jd Th 9s Ac Kc Qc"))), 2u);
    EXPECT_EQ(index.find(cardsOf("As Ks Qs Js Ts 9s")), nullptr);
}

TEST(EquityTable, TakesOnlyAFileThatMatchesTheTableRowForRow) {
    HandRankTable table;
    table.assign({row("[AK][AK]22", 0.5f), row("[98][76]52", 61.0f)});
    EquityTable equity;
    ASSERT_TRUE(
        equity.loadFromText("[AK][AK]22\t66.4412\t0.0286\n[98][76]52\t41.5\t0.03\n", table));
    EXPECT_EQ(equity.equityOfRow(1), 41.5f);
    // Rows count from 0, so 2 is one past the end of this two-row table and gives an empty result.
    EXPECT_EQ(equity.equityOfRow(2), std::nullopt);
    EXPECT_TRUE(equity.reason().empty());
    const struct {
        const char* what;
        const char* text;
        const char* reason;
    } bad[] = {
        {"rows in another order", "[98][76]52\t41.5\t0.03\n[AK][AK]22\t66.4\t0.02\n",
         "the equity file does not match the data file (line 1)"},
        {"a row short", "[AK][AK]22\t66.4\t0.02\n",
         "the equity file does not match the data file (1 of 2 rows)"},
        {"a row too many", "[AK][AK]22\t66.4\t0.02\n[98][76]52\t41.5\t0.03\n[AKQ]JT9\t50\t0\n",
         "the equity file does not match the data file (line 3)"},
        {"no number", "[AK][AK]22\tmuch\t0.02\n[98][76]52\t41.5\t0.03\n",
         "the equity file does not match the data file (line 1)"},
        {"empty", "", "the equity file does not match the data file (0 of 2 rows)"},
    };
    // The same object is reused after a successful load, so the first bad text also shows that a
    // failed load drops the equities held before. A wrong line is reported by its number from 1,
    // and a text that ends early by its count of rows.
    for (const auto& c : bad) {
        EXPECT_FALSE(equity.loadFromText(c.text, table)) << c.what;
        EXPECT_FALSE(equity.loaded()) << c.what;
        EXPECT_EQ(equity.reason(), c.reason) << c.what;
    }
    EXPECT_FALSE(equity.load("/nonexistent/handranks.equity", table));
    EXPECT_EQ(equity.reason(), "no equity file beside the data file");
    // The .enc ending is replaced, whereas ranks.txt below keeps its own ending and has .equity
    // added.
    EXPECT_EQ(equityPathFor("data/handranks.enc"), "data/handranks.equity");
    EXPECT_EQ(equityPathFor("ranks.txt"), "ranks.txt.equity");
}

TEST(SpotVerdict, TheAnswerAndTheNearestThreshold) {
    const struct {
        int scenarioId;
        float x;
        bool aaa;
        Action action;
        bool mixed;
        ZoneKind zone;
        float threshold;
        ZoneKind otherSide;
        float distance;
    } cases[] = {
        // UTG (P 18.2, W 57.7).
        {0, 10.0f, false, Action::Raise, false, ZoneKind::Raise, 18.2f, ZoneKind::Fold, 8.2f},
        {0, 18.2f, false, Action::Raise, false, ZoneKind::Raise, 18.2f, ZoneKind::Fold, 0.0f},
        {0, 25.0f, false, Action::Fold, false, ZoneKind::Fold, 18.2f, ZoneKind::Raise, 6.8f},
        {0, 40.0f, true, Action::Raise, false, ZoneKind::Raise, 57.7f, ZoneKind::Fold, 17.7f},
        // BB vs UTG (A 2.8, P 30): a call hand nearer the 3-bet bound than the fold bound.
        {7, 5.0f, false, Action::Call, false, ZoneKind::Call, 2.8f, ZoneKind::ThreeBet, 2.2f},
        {7, 25.0f, false, Action::Call, false, ZoneKind::Call, 30.0f, ZoneKind::Fold, 5.0f},
        {7, 1.0f, false, Action::ThreeBet, false, ZoneKind::ThreeBet, 2.8f, ZoneKind::Call, 1.8f},
        // BTN vs UTG (A 3, P 24, mixed): the mix zone runs to P.
        {15, 10.0f, false, Action::Call, true, ZoneKind::Mix, 3.0f, ZoneKind::ThreeBet, 7.0f},
        // BB vs SB 100bb (A 7.9, W 33, P 61.6).
        {67, 40.0f, false, Action::Call, false, ZoneKind::Call, 33.0f, ZoneKind::Mix, 7.0f},
        {67, 70.0f, false, Action::Fold, false, ZoneKind::Fold, 61.6f, ZoneKind::Call, 8.4f},
    };
    for (const auto& c : cases) {
        // The threshold expected is the nearer edge of the zone holding x. For scenario 15 at 10,
        // the edge at 3 is 7 away and the one at 24 is 14 away, so 3 is reported with ThreeBet
        // beyond it. With the aaa flag, scenario 0 raises up to 57.7 in place of 18.2, so 40 is a
        // raise with 17.7 to spare.
        const SpotVerdict v = spotVerdict(scenario(c.scenarioId), c.x, c.aaa);
        const std::string what = std::to_string(c.scenarioId) + " at " + std::to_string(c.x);
        EXPECT_EQ(v.action, c.action) << what;
        EXPECT_EQ(v.mixedZone, c.mixed) << what;
        EXPECT_EQ(v.zone, c.zone) << what;
        EXPECT_FLOAT_EQ(v.threshold, c.threshold) << what;
        EXPECT_EQ(v.otherSide, c.otherSide) << what;
        // The distance is a float subtraction, so it gets a wider tolerance than the threshold.
        EXPECT_NEAR(v.distance, c.distance, 1e-4f) << what;
        // A hand exactly on the threshold counts as below it: at 18.2 the action is still Raise,
        // the distance 0 and thresholdAbove true.
        EXPECT_EQ(v.thresholdAbove, c.threshold >= c.x) << what;
    }
}

TEST(SpotVerdict, EveryScenarioOfTheModeGroupedByType) {
    const auto groups = spotVerdictsForMode(GameMode::SixMax, StackDepth::Deep100, 20.0f, false);
    // This must stop the test on failure, because the lines below index both groups.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].type, ScenarioType::RaiseFirstIn);
    EXPECT_EQ(groups[0].spots.size(), 5u);
    EXPECT_EQ(groups[1].type, ScenarioType::CallThreeBet);
    EXPECT_EQ(groups[1].spots.size(), 15u);  // ids 7-20 and 67
    EXPECT_EQ(groups[1].spots.back().scenarioId, 67);
    const auto hu = spotVerdictsForMode(GameMode::HeadsUp, StackDepth::Deep100, 20.0f, false);
    ASSERT_EQ(hu.size(), 2u);
    EXPECT_EQ(hu[0].spots[0].scenarioId, 25);
    EXPECT_EQ(hu[1].spots[0].scenarioId, 26);
}

TEST(HandLookup, ReportsTheRowOrWhyNot) {
    HandRankTable table;
    table.assign({row("[AK][AK]22", 0.5f), row("[98][76]52", 61.0f)});
    HandLookup lookup;
    // Valid cards are not enough before attach: the missing table is reported as an error in the
    // result.
    EXPECT_EQ(lookup.lookUp("Ah Kh Ad Kd 2s 2c", GameMode::SixMax, StackDepth::Deep100).error,
              "The hand ranking is not loaded");
    lookup.attach(table, "");
    const LookupResult r =
        lookup.lookUp("kd ad 2c 2s ah kh", GameMode::SixMax, StackDepth::Deep100);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.notation, "[AK][AK]22");
    EXPECT_EQ(r.percentile, 0.5f);
    // Missing equities do not fail the lookup. The result is still ok with its equity left empty,
    // and equityNote tells why.
    EXPECT_EQ(r.equity, std::nullopt);
    EXPECT_EQ(lookup.equityNote(), "no equity file beside the data file");
    EXPECT_EQ(r.groups.size(), 2u);
    const LookupResult missing =
        lookup.lookUp("As Ks Qs Js Ts 9s", GameMode::SixMax, StackDepth::Deep100);
    EXPECT_FALSE(missing.ok);
    // These cards are valid and have a class, so the message names the class and not the cards as
    // typed.
    EXPECT_EQ(missing.error, "The data file has no row for the class [AKQJT9]");
    // A bad entry comes back with the card parser's own wording.
    EXPECT_EQ(lookup.lookUp("As Ks", GameMode::SixMax, StackDepth::Deep100).error,
              "2 cards entered: a hand holds six");
}

}  // namespace
}  // namespace rangedrill
