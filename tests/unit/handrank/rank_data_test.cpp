// The generator's output: the quick mode run as a program (deterministic, structurally valid,
// loadable), and the committed release data (matches its record, ranks hands sensibly).

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hand_classes.h"
#include "poker/hand_rank_table.h"

// The same checks run over two sets of data files: those a fresh quick run of the generator
// writes, and the release files on disk. Rank rows are parsed first, because the equity rows are
// checked against them line by line, and both then feed the test of the mean. The release ranking
// tests parse their files once and share the rows through static pointers. Child processes,
// started for the generator and for the checksums, inherit this environment.
extern char** environ;

namespace rangedrill::handrank {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a program (no shell) and returns its exit status; its standard output goes to `out`
// when given.
int run(std::vector<std::string> args, std::string* out = nullptr) {
    // The pointers refer to the strings in `args`, which is this function's own copy and outlives
    // the spawn call. The list must end in a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out) {
        if (pipe(pipeFds) != 0) return -1;
        // The child's descriptor 1 becomes the write end of the pipe, and the child drops its copy
        // of the read end.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    }
    pid_t pid = 0;
    // A name without a slash, such as sha256sum, is looked up in PATH. Failure comes back as a
    // nonzero return value.
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (out) {
        // The parent must close its own write end first. While it is open, read never reports the
        // end of the data, even after the child has exited.
        close(pipeFds[1]);
        char buf[4096];
        ssize_t n;
        // The pipe is drained before waiting for the child. In the other order, a child that fills
        // the pipe would block on its write while the parent waits for it.
        while ((n = read(pipeFds[0], buf, sizeof buf)) > 0)
            out->append(buf, static_cast<std::size_t>(n));
        close(pipeFds[0]);
    }
    // Without a child there is nothing to wait for; the pipe is already closed by this point.
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(sep, start);
        // For the last field `at` is npos, and substr cuts the huge length down to the rest of the
        // line. Empty fields are kept: "a  b" split at spaces gives "a", "" and "b".
        fields.push_back(line.substr(start, at - start));
        if (at == std::string::npos) return fields;
        start = at + 1;
    }
}

// The percentile is kept as text too, so that the last row can be compared character by character.
struct RankRow {
    std::string notation;
    int combos;
    double percentile;
    std::string percentileText;
};

struct EquityRow {
    std::string notation;
    double equity;  // percent
    double error;   // percent
};

// The lines of a text, without their LF.
std::vector<std::string_view> linesOf(const std::string& text) {
    // The views point into `text`, so they are valid only as long as that string lives unchanged.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without LF still counts as a line.
        if (end == std::string::npos) end = text.size();
        lines.emplace_back(text.data() + start, end - start);
        start = end + 1;
    }
    return lines;
}

// Checks the data file's rules and returns its rows; fails the test on the first fault.
std::vector<RankRow> checkRankFile(const std::string& text) {
    std::vector<RankRow> rows;
    EXPECT_GE(text.size(), 10485760u);
    EXPECT_EQ(text.substr(0, 2), "1\t");
    EXPECT_EQ(text.back(), '\n');
    std::uint64_t combos = 0;
    std::vector<std::string_view> notations;
    for (const std::string_view line : linesOf(text)) {
        const auto f = split(std::string(line), '\t');
        // The field count is tested first, so an empty line is reported here and never reaches the
        // number parsing. Row numbers start at 1.
        if (f.size() != 4 || std::stoul(f[0]) != rows.size() + 1) {
            ADD_FAILURE() << "row " << rows.size() + 1 << ": " << line;
            return rows;
        }
        RankRow r{f[1], std::stoi(f[2]), std::stod(f[3]), f[3]};
        combos += static_cast<std::uint64_t>(r.combos);
        // Equal neighbours fail as well, since the percentile must rise strictly.
        if (!rows.empty() && !(rows.back().percentile < r.percentile)) {
            ADD_FAILURE() << "percentile does not rise at row " << rows.size() + 1 << ": " << line;
            return rows;
        }
        // The view is cut from the line, not from `f`, whose strings are gone after this round.
        // The offset skips the row number and its tab: for row 12 the notation starts at 3.
        notations.push_back(line.substr(f[0].size() + 1, f[1].size()));
        rows.push_back(r);
    }
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(classCount));
    EXPECT_EQ(combos, totalCombos);
    if (!rows.empty()) {
        EXPECT_EQ(rows.back().percentileText, "100.000000");
    }
    std::sort(notations.begin(), notations.end());
    const auto twice = std::adjacent_find(notations.begin(), notations.end());
    // The message reads `*twice`, but it is built only when the check fails, and then the iterator
    // points at a real element.
    EXPECT_TRUE(twice == notations.end()) << "notation twice: " << *twice;
    return rows;
}

// Checks the equity side file against the data file's rows: same classes in the same order,
// equity never rising; returns its rows.
std::vector<EquityRow> checkEquityFile(const std::string& text, const std::vector<RankRow>& rows) {
    std::vector<EquityRow> out;
    for (const std::string_view line : linesOf(text)) {
        const auto f = split(std::string(line), '\t');
        const std::size_t i = out.size();
        // The index is checked before rows[i] is read, so an equity file with too many lines fails
        // cleanly.
        if (f.size() != 3 || i >= rows.size() || f[0] != rows[i].notation) {
            ADD_FAILURE() << "equity row " << i + 1 << ": " << line;
            return out;
        }
        EquityRow e{f[0], std::stod(f[1]), std::stod(f[2])};
        // Equal equities may follow each other, unlike equal percentiles.
        if (!out.empty() && e.equity > out.back().equity) {
            ADD_FAILURE() << "equity rises at row " << i + 1 << ": " << line;
            return out;
        }
        out.push_back(e);
    }
    // This catches an equity file that stops early, which the loop alone would accept.
    EXPECT_EQ(out.size(), rows.size());
    return out;
}

// Combination-weighted mean equity and the weighted mean of the errors, which bounds the mean's
// error from above (the classes share boards and opponents, so their errors are correlated).
void expectMeanIsHalf(const std::vector<RankRow>& rows, const std::vector<EquityRow>& eq) {
    ASSERT_EQ(rows.size(), eq.size());
    // Over all deals a hand and its random opponent are interchangeable, so the weighted mean
    // equity is 50 percent. If every class had an error of 0.05, the bound would be 0.05 and the
    // mean could be off by 0.15.
    double mean = 0, bound = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        mean += rows[i].combos * eq[i].equity;
        bound += rows[i].combos * eq[i].error;
    }
    mean /= totalCombos;
    bound /= totalCombos;
    // Three times the error bound (all in percent).
    EXPECT_NEAR(mean, 50.0, 3 * bound) << "error bound " << bound;
}

TEST(QuickRun, IsDeterministicValidAndLoadable) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("handrank_quick_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // Different thread counts must not change a byte.
    for (const char* threads : {"2", "3"}) {
        const std::string tag = threads;
        ASSERT_EQ(run({HANDRANK_GEN_PATH, "--quick", "--threads", threads, "--out",
                       (dir / ("q" + tag + ".enc")).string(), "--equity",
                       (dir / ("q" + tag + ".equity")).string()}),
                  0);
    }
    const std::string enc = readFile(dir / "q2.enc");
    const std::string equity = readFile(dir / "q2.equity");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both large files.
    EXPECT_TRUE(enc == readFile(dir / "q3.enc")) << "data file differs between thread counts";
    EXPECT_TRUE(equity == readFile(dir / "q3.equity")) << "equity file differs";

    const auto rows = checkRankFile(enc);
    const auto eq = checkEquityFile(equity, rows);
    expectMeanIsHalf(rows, eq);

    HandRankTable table;
    const Status load = table.load((dir / "q2.enc").string(), {});
    EXPECT_TRUE(load) << load.error();
    EXPECT_EQ(table.count(), static_cast<std::size_t>(classCount));
    fs::remove_all(dir);
}

const fs::path dataDir = HANDRANK_DATA_DIR;

// "<sha256>  <name>" lines of the release record.
std::map<std::string, std::string> recordedSums() {
    std::map<std::string, std::string> sums;
    std::istringstream in(readFile(dataDir / "handranks.record"));
    std::string line;
    while (std::getline(in, line)) {
        // Two spaces between sum and name leave an empty middle field, hence three fields. Lines
        // of another shape are skipped, including names that contain a space.
        const auto f = split(line, ' ');
        if (f.size() == 3 && f[0].size() == 64 && f[1].empty()) sums[f[2]] = f[0];
    }
    return sums;
}

TEST(ReleaseData, FilesMatchTheirRecord) {
    const auto sums = recordedSums();
    for (const char* name :
         {"handranks.enc.xz", "handranks.equity.xz", "handranks.enc", "handranks.equity"}) {
        SCOPED_TRACE(name);
        // A missing entry stops the test here, before sums.at could throw.
        ASSERT_TRUE(sums.count(name)) << "no SHA-256 recorded";
        ASSERT_TRUE(fs::exists(dataDir / name)) << "run scripts/setup to unpack the data";
        std::string out;
        ASSERT_EQ(run({"sha256sum", (dataDir / name).string()}, &out), 0);
        // The digest comes first in the output: 256 bits as 64 hexadecimal digits.
        EXPECT_EQ(out.substr(0, 64), sums.at(name));
    }
}

class ReleaseRanking : public testing::Test {
  protected:
    // Runs once before the first test of the suite. If a file is missing, both pointers stay null
    // and SetUp fails each test with a hint.
    static void SetUpTestSuite() {
        const fs::path enc = dataDir / "handranks.enc";
        const fs::path equity = dataDir / "handranks.equity";
        if (!fs::exists(enc) || !fs::exists(equity)) return;
        rows_ = new std::vector<RankRow>(checkRankFile(readFile(enc)));
        // The rank rows must be loaded before this line, which checks the equity rows against
        // them.
        equity_ = new std::vector<EquityRow>(checkEquityFile(readFile(equity), *rows_));
    }
    static void TearDownTestSuite() {
        delete rows_;
        delete equity_;
        // Null pointers let a repeated run of the suite start as unloaded.
        rows_ = nullptr;
        equity_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(rows_ && equity_) << "run scripts/setup to unpack data/handranks.enc";
    }
    // Percentile of every class whose notation passes `pick`.
    static std::vector<std::pair<std::string, double>> percentiles(
        const std::function<bool(const std::string&)>& pick) {
        std::vector<std::pair<std::string, double>> out;
        for (const RankRow& r : *rows_)
            if (pick(r.notation)) out.push_back({r.notation, r.percentile});
        return out;
    }

    static std::vector<RankRow>* rows_;
    static std::vector<EquityRow>* equity_;
};
std::vector<RankRow>* ReleaseRanking::rows_ = nullptr;
std::vector<EquityRow>* ReleaseRanking::equity_ = nullptr;

// Ranks of a notation, brackets dropped, sorted high to low, as characters.
std::string rankMultiset(const std::string& notation) {
    std::string ranks;
    for (char c : notation)
        if (c != '[' && c != ']') ranks += c;
    // The position in this string is the sort key, as character order would not follow rank.
    // "[AK][AQ]JT" becomes "AAKQJT".
    const std::string order = "AKQJT98765432";
    std::sort(ranks.begin(), ranks.end(),
              [&](char a, char b) { return order.find(a) < order.find(b); });
    return ranks;
}

TEST_F(ReleaseRanking, StructureErrorsAndSymmetry) {
    // Each class's standard error is at most 0.05 equity points.
    double worst = 0;
    std::string worstClass;
    // Only the largest error is kept, so a bad file gives one failure naming its worst class.
    for (const EquityRow& e : *equity_)
        if (e.error > worst) worst = e.error, worstClass = e.notation;
    EXPECT_LE(worst, 0.05) << worstClass;
    expectMeanIsHalf(*rows_, *equity_);
}

TEST_F(ReleaseRanking, DoubleSuitedAcesWithBroadwayAreAmongTheStrongest) {
    // Both aces suited, each with a broadway card, the other two broadway cards off-suit:
    // [AK][AQ]JT and its five siblings.
    const auto strong = percentiles([](const std::string& n) {
        // Ten characters are two bracketed pairs of four plus two single cards; the second pair
        // starts at index 4, so both aces are at 1 and 5.
        return n.size() == 10 && n[0] == '[' && n[1] == 'A' && n[4] == '[' && n[5] == 'A' &&
               rankMultiset(n) == "AAKQJT";
    });
    // Two of K, Q, J and T go with the aces, which makes six choices.
    ASSERT_EQ(strong.size(), 6u);
    // Low percentiles are the strong end: along the rows the percentile rises while equity never
    // does.
    for (const auto& [notation, percentile] : strong) EXPECT_LE(percentile, 1.0) << notation;
}

TEST_F(ReleaseRanking, LowRundownsWithPairedDeucesAreAmongTheWeakest) {
    // 6-5-4-3-2-2 and 7-5-4-3-2-2 in every suit layout.
    const auto weak = percentiles([](const std::string& n) {
        const std::string ranks = rankMultiset(n);
        return ranks == "654322" || ranks == "754322";
    });
    // Without this, a filter that matched nothing would let the loop below pass unchecked.
    ASSERT_GE(weak.size(), 100u);
    for (const auto& [notation, percentile] : weak) EXPECT_GE(percentile, 90.0) << notation;
}

}  // namespace
}  // namespace rangedrill::handrank
