/*
 * Turns the sweep's integer counts into a ranking and prints it as two tab-separated texts.
 * strengthOrder yields class positions, and both text builders walk that same list, so their rows
 * line up. Classes, tallies and estimates must therefore share one indexing.
 */
#include "rank_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace rangedrill::handrank {

std::vector<std::uint32_t> strengthOrder(const std::vector<ClassTally>& tallies) {
    std::vector<std::uint32_t> order(tallies.size());
    std::iota(order.begin(), order.end(), 0u);
    // equity = (2 wins + ties) / (2 samples); compare a/b > c/d as a*d > c*b in 64 bits.
    std::sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
        const ClassTally& a = tallies[x];
        const ClassTally& b = tallies[y];
        // A class without samples is compared as 0/1; a zero denominator would make it tie with
        // every class and break the ordering std::sort needs. Example: 3/3 against 4/4 gives 12 on
        // both sides, so the index decides.
        const std::uint64_t lhs = (2ull * a.wins + a.ties) * std::max<std::uint64_t>(b.samples, 1);
        const std::uint64_t rhs = (2ull * b.wins + b.ties) * std::max<std::uint64_t>(a.samples, 1);
        return lhs != rhs ? lhs > rhs : x < y;
    });
    return order;
}

std::string rankFileText(const std::vector<HandClass>& classes,
                         const std::vector<std::uint32_t>& order) {
    std::string text;
    text.reserve(order.size() * 40);
    std::uint64_t cumulative = 0;
    char line[64];
    for (std::size_t row = 0; row < order.size(); ++row) {
        const HandClass& hc = classes[order[row]];
        // Added before the division so that a row includes its own combos: a first row of 4 prints
        // 0.000020.
        cumulative += hc.combos;
        const double percentile =
            100.0 * static_cast<double>(cumulative) / static_cast<double>(totalCombos);
        const int n =
            std::snprintf(line, sizeof line, "%zu\t%s\t%u\t%.6f\n", row + 1,
                          classNotation(hc).c_str(), static_cast<unsigned>(hc.combos), percentile);
        // n is the untruncated length, so a row must fit in line; the longest notation, such as
        // [K9][Q5][J3], has 12 characters.
        text.append(line, static_cast<std::size_t>(n));
    }
    return text;
}

std::string equityFileText(const std::vector<HandClass>& classes,
                           const std::vector<std::uint32_t>& order,
                           const std::vector<ClassEstimate>& estimates) {
    std::string text;
    text.reserve(order.size() * 32);
    char line[64];
    for (std::uint32_t i : order) {
        // i is a class position, not a row number, and indexes both vectors.
        const int n =
            std::snprintf(line, sizeof line, "%s\t%.4f\t%.4f\n", classNotation(classes[i]).c_str(),
                          100.0 * estimates[i].equity, 100.0 * estimates[i].standardError);
        text.append(line, static_cast<std::size_t>(n));
    }
    return text;
}

bool writeFileReplacing(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing first lets the check below see errors from data still buffered.
        out.flush();
        if (!out) return false;
    }
    // The stream is closed by now, and path keeps its old content if an earlier step failed.
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

}  // namespace rangedrill::handrank
