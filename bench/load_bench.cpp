// Loading the hand-rank data file: our loader against three baselines on the same file, in one
// run, and the memory the loaded table holds.
//
//   load_bench [data file] [rounds]     (default: the repository's data/handranks.enc, 5 rounds)
//
// (a) cat FILE > /dev/null: just reading the bytes;
// (b) a straightforward loader: std::getline, std::stoul, std::stof, the suit groups as a
//     std::vector<std::vector<uint8_t>> per row, the same index sort;
// (c) pandas.read_csv of the file (timed inside Python, without interpreter start and import),
//     when Debian's python3-pandas is installed; the benchmark installs nothing.
// Each figure is the best of the rounds, after one warm-up read that brings the file into the
// page cache. Targets: at least 5x faster than (b) and (c), at most 10x (a), table <= 80 MB; a
// missed target is printed ("TARGET MISSED: ...") and the exit code is then 1.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "poker/hand_rank_table.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs a program without a shell; its standard output goes to /dev/null or into `out`.
int run(std::vector<std::string> args, std::string* out = nullptr) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (out) {
        if (pipe(fds) != 0) return -1;
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (out) {
        close(fds[1]);
        char buf[4096];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0)
            out->append(buf, static_cast<std::size_t>(n));
        close(fds[0]);
    }
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Resident and peak resident memory of this process in bytes, from /proc/self/status.
std::pair<long, long> residentBytes() {
    std::ifstream in("/proc/self/status");
    std::string key;
    long rss = 0, hwm = 0;
    while (in >> key) {
        long kb = 0;
        if (key == "VmRSS:" && in >> kb) rss = kb * 1024;
        if (key == "VmHWM:" && in >> kb) hwm = kb * 1024;
    }
    return {rss, hwm};
}

// Lets VmHWM restart from the current resident size.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The straightforward loader.
struct PlainEntry {
    unsigned long index = 0;
    std::vector<std::uint8_t> ranks;
    std::vector<std::vector<std::uint8_t>> suitGroups;
    float combos = 0;
    float percentile = 0;
    std::string notation;
};

std::uint8_t plainRank(char c) {
    const std::string chars = "23456789TJQKA";
    const auto at = chars.find(c);
    if (at == std::string::npos) throw std::invalid_argument("Invalid rank character");
    return static_cast<std::uint8_t>(at + 2);
}

std::size_t plainLoad(const std::string& path) {
    std::ifstream in(path);
    std::vector<PlainEntry> entries;
    entries.reserve(963000);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const auto t1 = line.find('\t');
        const auto t2 = line.find('\t', t1 + 1);
        const auto t3 = line.find('\t', t2 + 1);
        if (t1 == std::string::npos || t2 == std::string::npos || t3 == std::string::npos)
            throw std::runtime_error("bad line");
        PlainEntry e;
        e.index = std::stoul(line.substr(0, t1));
        e.notation = line.substr(t1 + 1, t2 - t1 - 1);
        e.combos = std::stof(line.substr(t2 + 1, t3 - t2 - 1));
        e.percentile = std::stof(line.substr(t3 + 1));
        std::vector<std::uint8_t> pending;
        for (char c : e.notation) {
            if (c == '[') {
                for (auto r : pending) e.suitGroups.push_back({r});
                pending.clear();
            } else if (c == ']') {
                if (!pending.empty()) e.suitGroups.push_back(pending);
                pending.clear();
            } else {
                const std::uint8_t r = plainRank(c);
                e.ranks.push_back(r);
                pending.push_back(r);
            }
        }
        for (auto r : pending) e.suitGroups.push_back({r});
        if (e.ranks.size() != 6) throw std::runtime_error("bad notation");
        entries.push_back(std::move(e));
    }
    std::vector<std::uint32_t> index(entries.size());
    std::iota(index.begin(), index.end(), 0u);
    std::sort(index.begin(), index.end(), [&](std::uint32_t a, std::uint32_t b) {
        return entries[a].percentile < entries[b].percentile;
    });
    return entries.size();
}

template <typename F>
double best(int rounds, F&& f) {
    double t = 1e30;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        f();
        t = std::min(t, secondsSince(start));
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : LOAD_BENCH_DEFAULT_FILE;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::printf("load_bench: %s, best of %d rounds\n", path.c_str(), rounds);
    if (run({"cat", path}) != 0) {
        std::fprintf(stderr, "load_bench: cannot read %s (run scripts/setup)\n", path.c_str());
        return 1;
    }

    // Our loader first, in a fresh process, for its memory figures.
    std::size_t rows = 0;
    long tableBytes = 0, peakBytes = 0;
    {
        const auto [before, unused] = residentBytes();
        (void)unused;
        resetPeak();
        rangedrill::HandRankTable table;
        if (const rangedrill::Status loaded = table.load(path, {}); !loaded) {
            std::fprintf(stderr, "load_bench: %s\n", loaded.error().c_str());
            return 1;
        }
        const auto [after, peak] = residentBytes();
        rows = table.count();
        tableBytes = after - before;
        peakBytes = peak - before;
    }
    const double ours = best(rounds, [&] {
        rangedrill::HandRankTable table;
        if (!table.load(path, {})) std::abort();
    });
    const double cat = best(rounds, [&] { run({"cat", path}); });
    const double plain = best(rounds, [&] { plainLoad(path); });

    std::optional<double> pandas;
    std::string pandasOut;
    const std::string script =
        "import sys, time\n"
        "try:\n"
        "    import pandas\n"
        "except ImportError:\n"
        "    print('missing'); sys.exit(0)\n"
        "best = 1e30\n"
        "for _ in range(int(sys.argv[2])):\n"
        "    t = time.perf_counter()\n"
        "    df = pandas.read_csv(sys.argv[1], sep='\\t', header=None,\n"
        "                         names=['index', 'notation', 'combos', 'percentile'])\n"
        "    best = min(best, time.perf_counter() - t)\n"
        "print(best)\n";
    // Debian's interpreter, where python3-pandas installs, before whatever python3 is first on
    // PATH.
    const std::string python =
        access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    if (run({python, "-c", script, path, std::to_string(rounds)}, &pandasOut) == 0 &&
        pandasOut.rfind("missing", 0) != 0 && !pandasOut.empty())
        pandas = std::stod(pandasOut);

    std::printf("rows                          %zu\n", rows);
    std::printf("our loader                    %8.1f ms\n", ours * 1e3);
    std::printf("(a) cat > /dev/null           %8.1f ms   ours / cat   = %5.2f  (target <= 10)\n",
                cat * 1e3, ours / cat);
    std::printf("(b) getline/stoul/stof loader %8.1f ms   plain / ours = %5.2f  (target >= 5)\n",
                plain * 1e3, plain / ours);
    if (pandas)
        std::printf(
            "(c) pandas.read_csv           %8.1f ms   pandas / ours = %5.2f (target >= 5)\n",
            *pandas * 1e3, *pandas / ours);
    else
        std::printf(
            "(c) pandas.read_csv           skipped: python3 with pandas is not installed "
            "(Debian package python3-pandas); this benchmark installs nothing\n");
    std::printf("table resident memory         %8.1f MB  (target <= 80)\n", tableBytes / 1e6);
    std::printf("peak during load              %8.1f MB  (file text and table together)\n",
                peakBytes / 1e6);

    std::vector<std::string> missed;
    char line[160];
    if (ours / cat > 10.0) {
        std::snprintf(line, sizeof line, "our loader %.2f x cat of the file, more than 10 x",
                      ours / cat);
        missed.emplace_back(line);
    }
    if (plain / ours < 5.0) {
        std::snprintf(line, sizeof line, "only %.2f x faster than the plain loader, not 5 x",
                      plain / ours);
        missed.emplace_back(line);
    }
    if (pandas && *pandas / ours < 5.0) {
        std::snprintf(line, sizeof line, "only %.2f x faster than pandas.read_csv, not 5 x",
                      *pandas / ours);
        missed.emplace_back(line);
    }
    if (tableBytes > 80'000'000) {
        std::snprintf(line, sizeof line, "the table holds %.1f MB, more than 80 MB",
                      tableBytes / 1e6);
        missed.emplace_back(line);
    }
    for (const std::string& m : missed) std::printf("TARGET MISSED: %s\n", m.c_str());
    if (missed.empty()) std::printf("targets met\n");
    return missed.empty() ? 0 : 1;
}
