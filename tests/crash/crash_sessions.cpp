// Crash test of a whole run's saves, the close included: a child loads the user files (which
// recovers a checkpoint left by the run before), answers hands, saves every tenth hand with the
// checkpoint and closes, and is killed with SIGKILL at a random moment. After every kill the
// files must agree: no session appears twice in sessions.csv, and freq_stats.dat never counts a
// hand that history.dat lacks.
//
//   crash_sessions [--kills N] [--seed X]
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "persistence/freq_file.h"
#include "persistence/session_files.h"
#include "persistence/user_data.h"

namespace rangedrill {
namespace {

struct Records {
    explicit Records(const UserDataStore& store) : history(store) {}
    ProgressRecord progress;
    SettingsRecord settings;
    StatsRecord stats;
    HandHistoryStore history;
};

// One run, numbered `run` (its session start), answering `hands` hands.
[[noreturn]] void child(const std::string& folder, int run, int hands) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    UserDataStore store;
    store.setDataFolder(folder);
    Records r(store);
    loadAllUserData(store, r.progress, r.settings, r.stats, r.history);
    SessionSummary summary{1700000000 + run, 1, 0, 0, 0, 500, 500, 1};
    for (int n = 1; n <= hands; ++n) {
        r.history.addHandAt(n, n % 68, "AsKsQdJdTc9c", Action::Fold, Action::Raise, false, 40.0f);
        ++r.stats.freqHands[static_cast<size_t>(n % 68)];
        summary.hands = static_cast<uint32_t>(n);
        if (n % 10 == 0)
            saveWithCheckpoint(store, r.progress, r.settings, r.stats, r.history, summary);
    }
    bool rowAppended = false;
    saveAtShutdown(store, r.progress, r.settings, r.stats, r.history, summary, rowAppended);
    _exit(0);
}

// "" when the files agree, otherwise what is wrong.
std::string disagreement(const std::string& folder) {
    UserDataStore store;
    store.setDataFolder(folder);
    HandHistoryStore history(store);
    history.loadHistory();
    std::string text;
    uint64_t counted = 0;
    const UserFileRead<FrequencyTable> table = readUserFile(store, frequencyFile);
    if (table && *table) {
        for (const FrequencyRow& row : **table)
            counted += row[static_cast<size_t>(FrequencyColumn::Hands)];
    }
    if (counted > history.records.size())
        text += "freq_stats.dat counts " + std::to_string(counted) + " hands, history.dat holds " +
                std::to_string(history.records.size()) + "; ";
    std::set<int64_t> starts;
    for (const SessionSummary& row : readSessionLog(store)) {
        if (!starts.insert(row.timestamp).second)
            text += "session " + std::to_string(row.timestamp) + " logged twice; ";
    }
    return text;
}

int runKills(int kills, unsigned seed) {
    const std::string folder = (std::filesystem::temp_directory_path() /
                                ("rangedrill-crash-sessions-" + std::to_string(getpid())))
                                   .string();
    std::filesystem::remove_all(folder);
    std::mt19937 rng(seed);
    int finished = 0;
    for (int k = 1; k <= kills; ++k) {
        const int hands = std::uniform_int_distribution<int>(1, 35)(rng);
        pid_t pid = fork();
        if (pid == 0) child(folder, k, hands);
        // Most kills land inside the run's saves; some runs finish first.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 6000)(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) ++finished;
        const std::string wrong = disagreement(folder);
        if (!wrong.empty()) {
            std::fprintf(stderr, "after kill %d: %s\n", k, wrong.c_str());
            std::filesystem::remove_all(folder);
            return 1;
        }
        // Keep the history small: start over now and then.
        if (k % 50 == 0) std::filesystem::remove_all(folder);
    }
    std::filesystem::remove_all(folder);
    std::printf("%d kills, %d runs finished before their kill; the files always agreed\n", kills,
                finished);
    return 0;
}

}  // namespace
}  // namespace rangedrill

int main(int argc, char** argv) {
    int kills = 300;
    unsigned seed = 21;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--kills") == 0) kills = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    }
    return rangedrill::runKills(kills, seed);
}
