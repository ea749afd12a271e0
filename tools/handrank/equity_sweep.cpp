/*
 * Estimates how each hand class fares against random six-card opponents over the five-card boards.
 * runSweep lists the boards, and worker threads claim batches of 256 through an atomic counter.
 * For each batch, fillBatch scores the card pairs on each board and draws the opponents;
 * sweepBatch then compares every class with them, 64 boards at a time, as bit masks. accumulate
 * counts those masks into tallies private to each thread, which are summed once the threads have
 * joined. estimate turns a finished tally into an equity and a standard error, and needs the
 * settings the sweep ran with.
 */
#include "equity_sweep.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rangedrill::handrank {

namespace {

constexpr std::uint32_t allBoards = 2598960;  // C(52, 5)
constexpr int batchBoards = 256;              // boards evaluated together against every class
// The kernels work on whole 64-bit words, so batchBoards has to stay a multiple of 64; 256 boards
// give 4 words.
constexpr int batchWords = batchBoards / 64;

using Board = std::array<CardIndex, 5>;

// Lists every stride-th board in lexicographic card order, starting with board 0. Entry g of the
// result is therefore board g * stride of the full enumeration, which fillBatch relies on for
// seeding. The stride must be at least 1, as it is used as a divisor.
std::vector<Board> boardsInOrder(int stride) {
    std::vector<Board> boards;
    boards.reserve(allBoards / static_cast<std::uint32_t>(stride) + 1);
    std::uint32_t n = 0;
    Board b{};
    for (int a = 0; a < cardCount; ++a)
        for (int c = a + 1; c < cardCount; ++c)
            for (int d = c + 1; d < cardCount; ++d)
                for (int e = d + 1; e < cardCount; ++e)
                    for (int f = e + 1; f < cardCount; ++f, ++n) {
                        // n advances in the loop header, so skipped boards are still counted.
                        if (n % static_cast<std::uint32_t>(stride) != 0) continue;
                        b = {static_cast<CardIndex>(a), static_cast<CardIndex>(c),
                             static_cast<CardIndex>(d), static_cast<CardIndex>(e),
                             static_cast<CardIndex>(f)};
                        boards.push_back(b);
                    }
    return boards;
}

// SplitMix64: a small, fully specified generator, so the opponents drawn for a board are the
// same with every compiler and standard library.
struct SplitMix {
    std::uint64_t state;
    // Moves the state on by a fixed odd step and scrambles a copy of it, so nearby seeds still
    // give unrelated-looking output. Unsigned wraparound is part of the arithmetic.
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0..bound-1 (bound small), by rejection of the biased top range.
    std::uint32_t below(std::uint32_t bound) {
        // limit is a multiple of bound, so every remainder is equally likely below it. For bound
        // 10 the largest 64-bit value ends in 5, and the top six values are drawn again. A bound
        // of 0 would divide by zero.
        const std::uint64_t limit = ~0ull - (~0ull % bound);
        std::uint64_t v;
        do v = next();
        while (v >= limit);
        return static_cast<std::uint32_t>(v % bound);
    }
};

// One batch of boards, laid out for the class loop: values by pair then board, card membership
// as bit sets over the boards.
struct Batch {
    // A row holds one pair's values on consecutive boards, so a kernel can load 64 boards straight
    // into vectors. Its 256 values of 16 bits take 512 bytes, which keeps each row on a 64-byte
    // boundary, as the aligned loads require.
    alignas(64) std::array<std::array<HandValue, batchBoards>, pairCount> pairValues;
    alignas(64) std::array<std::array<HandValue, batchBoards>, maxOpponentsPerBoard> oppValues;
    // Bit i of word w stands for board w * 64 + i of the batch: board 70 is bit 6 of word 1.
    std::array<std::array<std::uint64_t, batchWords>, cardCount> boardHas;
    std::array<std::array<std::array<std::uint64_t, batchWords>, cardCount>, maxOpponentsPerBoard>
        oppHas;
};

// Fills the batch with the boards from index first on. The caller reuses one Batch, so the bit
// sets are cleared here, while values in slots past the last board stay stale and are masked out
// through boardHas. settings.opponentsPerBoard must already be within maxOpponentsPerBoard,
// because it indexes the opponent arrays unchecked.
void fillBatch(Batch& batch, const FiveCardEvaluator& eval, const std::vector<Board>& boards,
               std::uint32_t first, const SweepSettings& settings) {
    for (auto& words : batch.boardHas) words.fill(0);
    for (auto& opp : batch.oppHas)
        for (auto& words : opp) words.fill(0);
    std::array<HandValue, pairCount> values;
    for (int b = 0; b < batchBoards; ++b) {
        const std::uint64_t bit = 1ull << (b % 64);
        const int word = b / 64;
        const std::uint32_t g = first + static_cast<std::uint32_t>(b);
        if (g >= boards.size()) {
            // Past the last board: marked as holding every card, so no class uses it.
            for (auto& words : batch.boardHas) words[word] |= bit;
            continue;
        }
        const Board& board = boards[g];
        bestValuesForBoard(eval, board, values.data());
        // The evaluator yields one board's values over all pairs; they are spread out here so that
        // each pair's values lie together by board.
        for (int p = 0; p < pairCount; ++p) batch.pairValues[p][b] = values[p];
        std::array<CardIndex, cardCount> deck;
        int deckSize = 0;
        std::uint64_t onBoard = 0;
        for (CardIndex c : board) {
            onBoard |= 1ull << c;
            batch.boardHas[c][word] |= bit;
        }
        // 47 cards remain once the five board cards are left out.
        for (int c = 0; c < cardCount; ++c)
            if (!(onBoard & (1ull << c))) deck[deckSize++] = static_cast<CardIndex>(c);
        // The board's number in the full enumeration seeds its opponents.
        SplitMix rng{settings.seed * 0x2545F4914F6CDD1Dull +
                     static_cast<std::uint64_t>(g) *
                         static_cast<std::uint64_t>(settings.boardStride)};
        // Each opponent is the first six steps of a Fisher-Yates shuffle of the same 47 cards. The
        // deck is not reset in between: any order of it is an equally good start. Opponents are
        // thus drawn independently and may share cards with each other, which is harmless since
        // each is compared with the class separately.
        for (int j = 0; j < settings.opponentsPerBoard; ++j) {
            std::array<CardIndex, 6> opp;
            for (int i = 0; i < 6; ++i) {
                const int k =
                    i + static_cast<int>(rng.below(static_cast<std::uint32_t>(deckSize - i)));
                std::swap(deck[i], deck[k]);
                opp[i] = deck[i];
                batch.oppHas[j][deck[i]][word] |= bit;
            }
            batch.oppValues[j][b] = omahaValue(values.data(), opp);
        }
    }
}

// A class's representative hand and the pairValues rows of its 15 two-card combinations, worked
// out once so the kernels only look rows up.
struct ClassCards {
    std::array<CardIndex, 6> cards;
    std::array<std::uint16_t, 15> pairs;
};

// Which of 64 boards of word w a class may use, without and with each opponent. False when no
// opponent is usable on any of them.
inline bool usableBoards(const Batch& batch, const ClassCards& cc, int w, int opponents,
                         std::uint64_t* used) {
    std::uint64_t touched = 0;
    for (CardIndex c : cc.cards) touched |= batch.boardHas[c][w];
    const std::uint64_t validBoards = ~touched;
    // used is left unwritten here, so callers must skip the word when the result is false.
    if (validBoards == 0) return false;
    std::uint64_t anyUsed = 0;
    for (int j = 0; j < opponents; ++j) {
        std::uint64_t clash = 0;
        for (CardIndex c : cc.cards) clash |= batch.oppHas[j][c][w];
        // A board counts against opponent j only if neither the board nor that opponent holds one
        // of the class's six cards.
        used[j] = validBoards & ~clash;
        anyUsed |= used[j];
    }
    return anyUsed != 0;
}

// Adds one word of 64 boards to a class's tally. Bits of win and tie outside used are ignored, so
// the kernels may compare boards the class cannot use. With two or more opponents, the first two
// also feed the paired counts from which estimate gets the spread on a single board.
inline void accumulate(ClassTally& t, int opponents, const std::uint64_t* used,
                       const std::uint64_t* win, const std::uint64_t* tie) {
    for (int j = 0; j < opponents; ++j) {
        t.samples += static_cast<std::uint32_t>(std::popcount(used[j]));
        t.wins += static_cast<std::uint32_t>(std::popcount(used[j] & win[j]));
        t.ties += static_cast<std::uint32_t>(std::popcount(used[j] & tie[j]));
    }
    if (opponents >= 2) {
        const std::uint64_t both = used[0] & used[1];
        const std::uint64_t loss0 = ~(win[0] | tie[0]);
        const std::uint64_t loss1 = ~(win[1] | tie[1]);
        // Outcomes count in halves: win 2, tie 1, loss 0. A win beside a loss differs by 2 and
        // adds 4, a tie beside a win or a loss adds 1, and equal outcomes add nothing.
        const std::uint64_t farApart = both & ((win[0] & loss1) | (loss0 & win[1]));
        const std::uint64_t halfApart = both & (tie[0] ^ tie[1]);
        t.pairedBoards += static_cast<std::uint32_t>(std::popcount(both));
        t.pairedSquares +=
            static_cast<std::uint32_t>(4 * std::popcount(farApart) + std::popcount(halfApart));
    }
}

// Portable kernel (SSE2 where the compiler has it).
void sweepBatchPortable(const Batch& batch, const std::vector<ClassCards>& classes, int opponents,
                        ClassTally* tallies) {
    alignas(64) std::array<HandValue, 64> hero;
    std::uint64_t used[maxOpponentsPerBoard];
    std::uint64_t win[maxOpponentsPerBoard];
    std::uint64_t tie[maxOpponentsPerBoard];
    for (std::size_t ci = 0; ci < classes.size(); ++ci) {
        const ClassCards& cc = classes[ci];
        for (int w = 0; w < batchWords; ++w) {
            if (!usableBoards(batch, cc, w, opponents, used)) continue;
            const int base = w * 64;
            // The hand's value on a board is the highest among its 15 pairs, taken for 64 boards
            // side by side.
            std::copy_n(&batch.pairValues[cc.pairs[0]][base], 64, hero.begin());
            for (int p = 1; p < 15; ++p) {
                const HandValue* row = &batch.pairValues[cc.pairs[p]][base];
                for (int i = 0; i < 64; ++i) hero[i] = std::max(hero[i], row[i]);
            }
            for (int j = 0; j < opponents; ++j) {
                const HandValue* opp = &batch.oppValues[j][base];
                win[j] = tie[j] = 0;
#if defined(__SSE2__)
                // Each round compares 16 boards. A comparison leaves 0 or -1 in each 16-bit lane,
                // packing narrows these to bytes without changing them, and movemask takes one bit
                // per byte, so bit i still belongs to board i. The comparison is signed.
                for (int i = 0; i < 4; ++i) {
                    const auto* h = reinterpret_cast<const __m128i*>(hero.data() + 16 * i);
                    const auto* o = reinterpret_cast<const __m128i*>(opp + 16 * i);
                    const __m128i h0 = _mm_load_si128(h), h1 = _mm_load_si128(h + 1);
                    const __m128i o0 = _mm_load_si128(o), o1 = _mm_load_si128(o + 1);
                    const auto gt = static_cast<std::uint32_t>(_mm_movemask_epi8(
                        _mm_packs_epi16(_mm_cmpgt_epi16(h0, o0), _mm_cmpgt_epi16(h1, o1))));
                    const auto eq = static_cast<std::uint32_t>(_mm_movemask_epi8(
                        _mm_packs_epi16(_mm_cmpeq_epi16(h0, o0), _mm_cmpeq_epi16(h1, o1))));
                    win[j] |= static_cast<std::uint64_t>(gt) << (16 * i);
                    tie[j] |= static_cast<std::uint64_t>(eq) << (16 * i);
                }
#else
                for (int i = 0; i < 64; ++i) {
                    win[j] |= static_cast<std::uint64_t>(hero[i] > opp[i]) << i;
                    tie[j] |= static_cast<std::uint64_t>(hero[i] == opp[i]) << i;
                }
#endif
            }
            accumulate(tallies[ci], opponents, used, win, tie);
        }
    }
}

#if defined(__x86_64__)
// The same kernel with 256-bit vectors and the popcount instruction, chosen at run time on
// processors that have them. The outcome counts are identical to the portable kernel's.
__attribute__((target("avx2,popcnt"))) void sweepBatchAvx2(const Batch& batch,
                                                           const std::vector<ClassCards>& classes,
                                                           int opponents, ClassTally* tallies) {
    std::uint64_t used[maxOpponentsPerBoard];
    std::uint64_t win[maxOpponentsPerBoard];
    std::uint64_t tie[maxOpponentsPerBoard];
    for (std::size_t ci = 0; ci < classes.size(); ++ci) {
        const ClassCards& cc = classes[ci];
        for (int w = 0; w < batchWords; ++w) {
            if (!usableBoards(batch, cc, w, opponents, used)) continue;
            const int base = w * 64;
            // Four vectors of 16 values cover the 64 boards of the word.
            __m256i hero[4];
            for (int i = 0; i < 4; ++i)
                hero[i] = _mm256_load_si256(
                    reinterpret_cast<const __m256i*>(&batch.pairValues[cc.pairs[0]][base]) + i);
            for (int p = 1; p < 15; ++p) {
                const auto* row =
                    reinterpret_cast<const __m256i*>(&batch.pairValues[cc.pairs[p]][base]);
                for (int i = 0; i < 4; ++i)
                    hero[i] = _mm256_max_epi16(hero[i], _mm256_load_si256(row + i));
            }
            for (int j = 0; j < opponents; ++j) {
                const auto* opp = reinterpret_cast<const __m256i*>(&batch.oppValues[j][base]);
                win[j] = tie[j] = 0;
                // Each round packs two vectors into 32 result bits, so two rounds fill the word.
                for (int i = 0; i < 2; ++i) {
                    const __m256i o0 = _mm256_load_si256(opp + 2 * i);
                    const __m256i o1 = _mm256_load_si256(opp + 2 * i + 1);
                    // packs works per 128-bit lane; the permute restores board order.
                    const __m256i gt = _mm256_permute4x64_epi64(
                        _mm256_packs_epi16(_mm256_cmpgt_epi16(hero[2 * i], o0),
                                           _mm256_cmpgt_epi16(hero[2 * i + 1], o1)),
                        0xD8);
                    const __m256i eq = _mm256_permute4x64_epi64(
                        _mm256_packs_epi16(_mm256_cmpeq_epi16(hero[2 * i], o0),
                                           _mm256_cmpeq_epi16(hero[2 * i + 1], o1)),
                        0xD8);
                    // The mask comes back as a signed int. Without the step through uint32_t, a
                    // set bit 31 would extend into the upper half and mark boards 32 to 63 as won.
                    win[j] |= static_cast<std::uint64_t>(
                                  static_cast<std::uint32_t>(_mm256_movemask_epi8(gt)))
                              << (32 * i);
                    tie[j] |= static_cast<std::uint64_t>(
                                  static_cast<std::uint32_t>(_mm256_movemask_epi8(eq)))
                              << (32 * i);
                }
            }
            accumulate(tallies[ci], opponents, used, win, tie);
        }
    }
}
#endif

// wide may be true only if the processor has AVX2 and popcnt; runSweep checks this once before
// starting the threads.
void sweepBatch(const Batch& batch, const std::vector<ClassCards>& classes, int opponents,
                ClassTally* tallies, bool wide) {
#if defined(__x86_64__)
    if (wide) return sweepBatchAvx2(batch, classes, opponents, tallies);
#endif
    (void)wide;
    sweepBatchPortable(batch, classes, opponents, tallies);
}

}  // namespace

// Rounds up, because board 0 is always taken: a stride of 1000 visits boards 0, 1000, ... 2598000,
// which is 2599 boards. This matches the length of the list from boardsInOrder.
std::uint32_t boardsVisited(int boardStride) {
    const auto s = static_cast<std::uint32_t>(boardStride);
    return (allBoards + s - 1) / s;
}

// Returns one tally per class, in the order of classes. Opponents depend only on the seed and the
// board's number, and the tallies are integer sums, so neither the thread count nor the choice of
// kernel changes the result. progress runs on the calling thread, about every 200 ms and once more
// at the end.
std::vector<ClassTally> runSweep(const std::vector<HandClass>& classes,
                                 const SweepSettings& settings,
                                 const std::function<void(std::uint32_t boardsDone)>& progress) {
    const FiveCardEvaluator eval;
    const std::vector<Board> boards = boardsInOrder(settings.boardStride);
    std::vector<ClassCards> cards(classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        cards[i].cards = representativeHand(classes[i]);
        int k = 0;
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                cards[i].pairs[k++] =
                    static_cast<std::uint16_t>(pairIndexOf(cards[i].cards[a], cards[i].cards[b]));
    }
    const auto batchCount =
        static_cast<std::uint32_t>((boards.size() + batchBoards - 1) / batchBoards);
    // With no worker at all, boardsDone would never reach the total and the wait below would not
    // end.
    const int threads = std::max(1, settings.threads);
    const int opponents = std::clamp(settings.opponentsPerBoard, 1, maxOpponentsPerBoard);
    // fillBatch must see the clamped count, the same one the kernels get.
    SweepSettings used = settings;
    used.opponentsPerBoard = opponents;

#if defined(__x86_64__)
    const bool wide = settings.allowWideVectors && __builtin_cpu_supports("avx2") &&
                      __builtin_cpu_supports("popcnt");
#else
    const bool wide = false;
#endif
    std::atomic<std::uint32_t> nextBatch{0};
    std::atomic<std::uint32_t> boardsDone{0};
    std::vector<std::vector<ClassTally>> perThread(static_cast<std::size_t>(threads),
                                                   std::vector<ClassTally>(classes.size()));
    // Batches are claimed one at a time, so faster threads simply take more of them. Everything
    // shared is only read, apart from the two atomic counters.
    auto worker = [&](int id) {
        auto batch = std::make_unique<Batch>();
        for (;;) {
            const std::uint32_t k = nextBatch.fetch_add(1);
            if (k >= batchCount) break;
            const std::uint32_t first = k * batchBoards;
            fillBatch(*batch, eval, boards, first, used);
            sweepBatch(*batch, cards, opponents, perThread[static_cast<std::size_t>(id)].data(),
                       wide);
            // The last batch is usually short: at stride 1 it holds 48 boards. Counting only real
            // boards makes boardsDone end exactly at the total.
            const auto n = std::min<std::uint32_t>(
                batchBoards, static_cast<std::uint32_t>(boards.size()) - first);
            boardsDone.fetch_add(n);
        }
    };
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) pool.emplace_back(worker, i);
    const auto total = static_cast<std::uint32_t>(boards.size());
    while (boardsDone.load() < total) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (progress) progress(boardsDone.load());
    }
    // The tallies may be read only after the joins, which also make the workers' writes visible
    // here.
    for (auto& t : pool) t.join();
    if (progress) progress(total);

    std::vector<ClassTally> sum(classes.size());
    for (const auto& part : perThread)
        for (std::size_t i = 0; i < sum.size(); ++i) {
            sum[i].samples += part[i].samples;
            sum[i].wins += part[i].wins;
            sum[i].ties += part[i].ties;
            sum[i].pairedBoards += part[i].pairedBoards;
            sum[i].pairedSquares += part[i].pairedSquares;
        }
    return sum;
}

// Expects the settings the tally was made with, since the stride selects the formula and the
// opponent count scales it. A tally without samples gives a default ClassEstimate.
ClassEstimate estimate(const ClassTally& tally, const SweepSettings& settings) {
    ClassEstimate e;
    if (tally.samples == 0) return e;
    const double n = tally.samples;
    // A tie is worth half a win: 50 wins and 20 ties in 100 samples give 0.6. The mean square is
    // then 0.55 and the variance 0.55 - 0.36 = 0.19, for a standard error of about 0.044.
    e.equity = (2.0 * tally.wins + tally.ties) / (2.0 * n);
    // Spread of single outcomes around the class's equity: within a board plus between boards.
    const double meanSquare = (tally.wins + 0.25 * tally.ties) / n;
    // Rounding could push a spread near zero slightly below it, and the square root needs a
    // non-negative value.
    const double total = std::max(0.0, meanSquare - e.equity * e.equity);
    double variance = total;
    if (settings.boardStride == 1 && tally.pairedBoards > 0) {
        // Every board is visited, so only the opponents are random: the spread on one board
        // (E[(x1 - x2)^2] = 2 Var(x | board), squares summed in half-outcome units) and the
        // random number of usable opponents per board, which weights the boards' own equities
        // by chance: a binomial count with share u has variance (1 - u) times its mean.
        const double within = std::min(total, tally.pairedSquares / (8.0 * tally.pairedBoards));
        // Squares in half-outcome units are four times too large and their mean is twice the
        // variance, hence the 8 above: 10 win-loss splits on 100 paired boards give 40 / 800 =
        // 0.05. The cap at total keeps this difference from going negative.
        const double between = total - within;
        constexpr double boardsOffTheClass = 1370754;  // C(46, 5)
        // The share of possible board and opponent pairings that was usable. Six random cards out
        // of 47 miss the class's six with a chance of C(41, 6) / C(47, 6), about 0.42, so roughly
        // 0.58 of the spread between boards remains.
        const double usedShare = n / (boardsOffTheClass * settings.opponentsPerBoard);
        variance = within + (1.0 - usedShare) * between;
    }
    e.standardError = std::sqrt(variance / n);
    return e;
}

}  // namespace rangedrill::handrank
