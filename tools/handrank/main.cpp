// handrank-gen: ranks every six-card hand class by its all-in equity against one random hand
// and writes the hand-rank data file and the equity side file.
//
//   handrank-gen [--quick] [--seed N] [--opponents K] [--stride S] [--threads T]
//                [--out FILE] [--equity FILE]
//
// Classes are written in one canonical notation (documented in hand_classes.h): each suit's
// ranks high to low as one group, groups largest first and equal sizes by their ranks from the
// top, groups of two or more bracketed, single cards bare, e.g. [AK][AQ]JT or [732]222.
//
// The release data is made with the defaults (every board, four opponents per board, seed 1);
// --quick visits every 97th board only, for tests. Output is the same for the same seed,
// opponents and stride whatever the thread count.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "equity_sweep.h"
#include "hand_classes.h"
#include "rank_file.h"

namespace {

using namespace rangedrill::handrank;

constexpr std::string_view version = "handrank-gen 1.0";
constexpr int quickStride = 97;

struct Options {
    SweepSettings sweep;
    std::string out = "handranks.enc";
    std::string equity = "handranks.equity";
};

void usage() {
    std::fprintf(stderr,
                 "usage: handrank-gen [--quick] [--seed N] [--opponents 1..%d] [--stride S]\n"
                 "                    [--threads T] [--out FILE] [--equity FILE]\n",
                 maxOpponentsPerBoard);
}

bool parseNumber(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || v < low || v > high) return false;
    value = v;
    return true;
}

bool parseOptions(int argc, char** argv, Options& o) {
    o.sweep.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](long long low, long long high, long long& v) {
            return i + 1 < argc && parseNumber(argv[++i], low, high, v);
        };
        long long v = 0;
        if (arg == "--quick") {
            o.sweep.boardStride = quickStride;
        } else if (arg == "--seed" && value(0, 1ll << 62, v)) {
            o.sweep.seed = static_cast<std::uint64_t>(v);
        } else if (arg == "--opponents" && value(1, maxOpponentsPerBoard, v)) {
            o.sweep.opponentsPerBoard = static_cast<int>(v);
        } else if (arg == "--stride" && value(1, 1000000, v)) {
            o.sweep.boardStride = static_cast<int>(v);
        } else if (arg == "--threads" && value(1, 1024, v)) {
            o.sweep.threads = static_cast<int>(v);
        } else if (arg == "--out" && i + 1 < argc) {
            o.out = argv[++i];
        } else if (arg == "--equity" && i + 1 < argc) {
            o.equity = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) {
        usage();
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const std::vector<HandClass> classes = enumerateClasses();
    std::uint64_t combos = 0;
    for (const HandClass& hc : classes) combos += hc.combos;
    if (classes.size() != classCount || combos != totalCombos) {
        std::fprintf(stderr, "handrank-gen: class enumeration gave %zu classes, %llu combos\n",
                     classes.size(), static_cast<unsigned long long>(combos));
        return 1;
    }
    const std::uint32_t boards = boardsVisited(o.sweep.boardStride);
    std::fprintf(stderr,
                 "%.*s: %zu classes, %u boards (stride %d), %d opponents per board, seed %llu, "
                 "%d threads\n",
                 static_cast<int>(version.size()), version.data(), classes.size(), boards,
                 o.sweep.boardStride, o.sweep.opponentsPerBoard,
                 static_cast<unsigned long long>(o.sweep.seed), o.sweep.threads);

    double lastReport = 0;
    const double sweepStart = seconds();
    const auto tallies = runSweep(classes, o.sweep, [&](std::uint32_t done) {
        const double now = seconds();
        if (now - lastReport < 5.0 && done < boards) return;
        lastReport = now;
        const double elapsed = now - sweepStart;
        const double rate = elapsed > 0 ? done / elapsed : 0;
        const double left = rate > 0 ? (boards - done) / rate : 0;
        std::fprintf(stderr, "handrank-gen: %5.1f %% of boards done, %.0f boards/s, %.0f s left\n",
                     100.0 * done / boards, rate, left);
    });
    const double sweepSeconds = seconds() - sweepStart;

    std::vector<ClassEstimate> estimates(classes.size());
    std::vector<double> errors(classes.size());
    double weighted = 0;
    double weightedError = 0;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        estimates[i] = estimate(tallies[i], o.sweep);
        errors[i] = estimates[i].standardError;
        weighted += classes[i].combos * estimates[i].equity;
        weightedError += classes[i].combos * estimates[i].standardError;
    }
    const auto order = strengthOrder(tallies);
    if (!writeFileReplacing(o.out, rankFileText(classes, order)) ||
        !writeFileReplacing(o.equity, equityFileText(classes, order, estimates))) {
        std::fprintf(stderr, "handrank-gen: could not write %s or %s\n", o.out.c_str(),
                     o.equity.c_str());
        return 1;
    }
    // The error of the combination-weighted mean is at most the weighted mean of the errors
    // (the classes share boards and opponents, so their errors are not independent).
    std::fprintf(stderr,
                 "handrank-gen: sweep %.1f s, total %.1f s; standard error per class: median "
                 "%.5f, 99th percentile %.5f, max %.5f; combination-weighted mean equity %.5f "
                 "(error at most %.5f)\n",
                 sweepSeconds, seconds(), quantile(errors, 0.5), quantile(errors, 0.99),
                 *std::max_element(errors.begin(), errors.end()), weighted / totalCombos,
                 weightedError / totalCombos);
    return 0;
}
