// Crash test of the user files. A child process saves every file in a loop, each round with
// new content derived from a generation number, and is killed with SIGKILL at a random moment.
// After every kill each file must parse, be complete, and hold either the content it had before
// the child started or the complete content of one generation the child wrote; no file may be
// empty, and the session log must keep every earlier row.
//
//   crash_persistence [--kills N] [--seconds S] [--seed X]   the kill loop
//   crash_persistence --save-once FOLDER                      one save of every file (for strace)
//   crash_persistence --check-strace LOG FOLDER               the order of the traced calls
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "persistence/freq_file.h"
#include "persistence/history_file.h"
#include "persistence/progress_file.h"
#include "persistence/review_schedule.h"
#include "persistence/session_files.h"
#include "persistence/settings_file.h"
#include "persistence/user_data.h"

namespace rangedrill {
namespace {

// ---- Content of one generation --------------------------------------------------------------

struct Generation {
    // Derives everything from g and nothing else, so the parent can rebuild the exact bytes a
    // killed child wrote. A clock reading or random value in here would make the byte comparison
    // fail.
    explicit Generation(const UserDataStore& store, int64_t g) : history(store) {
        progress.setRating(RatingSlot::HeadsUp, static_cast<float>(g % 9000) + 0.5f);
        progress.setRating(RatingSlot::SixMax100, static_cast<float>((g * 7) % 9999));
        progress.dayStreak = static_cast<int32_t>(g);
        progress.lastActiveDay = 20000 + g;
        // Achievement i is bit i of g, so g = 5 earns numbers 0 and 2.
        for (size_t i = 0; i < achievementCount; ++i)
            progress.achievements[i] = ((g >> i) & 1) != 0;
        settings.decisionTimer = static_cast<float>(g % 121);
        // The first three hotkeys carry g in base 1000, because the settings have no other field
        // that holds it whole: g = 1234567 gives 567, 234 and 1. generationOf puts them together
        // again.
        settings.hotkeys = {static_cast<int32_t>(g % 1000),
                            static_cast<int32_t>((g / 1000) % 1000),
                            static_cast<int32_t>((g / 1000000) % 1000),
                            4,
                            5,
                            6};
        // The correct count of scenario 0 is g itself, which generationOf reads back. Hands are g
        // + id, so they never fall below the correct count.
        for (size_t id = 0; id < scenarioCount; ++id) {
            stats.freqHands[id] = static_cast<uint32_t>(g + static_cast<int64_t>(id));
            stats.freqCorrect[id] = static_cast<uint32_t>(g);
        }
        // 48 to 192 KB of history, so that kills land inside its write too.
        size_t hands = 1000 + static_cast<size_t>((g * 37) % 3000);
        // The number of hands changes with g, from 1000 to 3999 (g = 1 gives 1037), so successive
        // generations differ in length as well as in content. Each record has g as its time, and
        // generationOf reads it from the first one.
        for (size_t i = 0; i < hands; ++i) {
            HandRecord r;
            r.time = g;
            r.scenarioId = static_cast<int32_t>(i % scenarioCount);
            // Copies the 12 card characters without a terminating null.
            std::memcpy(r.handText, "AsKsQdJdTc9c", 12);
            r.percentile = static_cast<float>(i % 100);
            history.records.push_back(r);
        }
        // A review schedule whose first hand was missed at second g, and one hand per spot.
        static constexpr const char* missed[] = {"AsKsQdJdTc9c", "2c3c4d5d6h7h", "AhAdKsKc8d8h"};
        // The answers are recorded as wrong, one second apart, starting at g with spot 0.
        // generationOf relies on the first entry being due exactly one day after g.
        for (int id = 0; id < 40; ++id) {
            history.schedule.recordAnswer(g + id, id, missed[id % 3],
                                          offeredAnswers(scenario(id).type).actions[0], false,
                                          static_cast<float>(id) + 0.25f);
        }
        // The first value is the timestamp that generationOf reads from the checkpoint. The same
        // summary also becomes the session row of this generation.
        summary = SessionSummary{
            g, static_cast<float>(g) * 0.5f, static_cast<uint32_t>(g + 1), 1, 50, 500, 600, 800};
    }
    ProgressRecord progress;
    SettingsRecord settings;
    StatsRecord stats;
    HandHistoryStore history;
    SessionSummary summary;
};

// One round of the saving loop: every file of generation g.
void saveGeneration(const UserDataStore& store, int64_t g) {
    Generation gen(store, g);
    // The session row is appended after all the other files. A kill in between leaves files of
    // generation g without a row for g, which Checker::check has to accept.
    saveAllUserData(store, gen.progress, gen.settings, gen.stats, gen.history);
    (void)writeCheckpoint(store, gen.summary);
    (void)appendSessionRow(store, gen.summary);
}

// ---- Checking the files after a kill ---------------------------------------------------------

std::string readFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, so callers cannot tell it from an empty
    // file; the check after a kill reports both alike.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The expected bytes of each atomically written file of generation g.
std::map<std::string, std::string> expectedFiles(const UserDataStore& store, int64_t g) {
    // Runs the same generated content through the encoders instead of reading a file, so the
    // comparison covers whole files byte for byte. The names used as keys must match those
    // killLoop puts into Checker::previous, since check looks them up with at(), which throws for
    // an unknown name.
    Generation gen(store, g);
    ProgressFileData progress;
    for (size_t s = 0; s < ratingSlotCount; ++s) progress.ratings[s] = gen.progress.ratings[s];
    progress.dayStreak = gen.progress.dayStreak;
    progress.lastActiveDay = gen.progress.lastActiveDay;
    for (bool earned : gen.progress.achievements) progress.flags.push_back(earned ? 1 : 0);
    FrequencyTable freq{};
    for (size_t id = 0; id < scenarioCount; ++id) {
        // Columns 3 and 4 hold hands and correct answers; the others stay zero, as a generation
        // fills in nothing else.
        freq[id][3] = gen.stats.freqHands[id];
        freq[id][4] = gen.stats.freqCorrect[id];
    }
    return {
        {"progress.dat", encodeProgress(progress)},
        {"settings.dat", encodeSettings(settingsFileDataOf(gen.settings))},
        {"freq_stats.dat", encodeFrequencies(freq)},
        {"history.dat", encodeHistory(gen.history.records)},
        {"review_schedule.dat", encodeReviewSchedule(gen.history.schedule.entries())},
        {"session_checkpoint.dat", encodeCheckpoint(gen.summary)},
    };
}

// The generation a file's content claims to be, from its decoded values; empty if it does not
// decode.
std::optional<int64_t> generationOf(const std::string& name, const std::string& bytes) {
    // The number found is just a claim taken from one field. The caller still compares the whole
    // file with that generation's bytes, so damage elsewhere in the file is noticed too.
    if (name == "progress.dat") {
        auto d = decodeProgress(bytes);
        if (d) return d->dayStreak;
    } else if (name == "settings.dat") {
        auto d = decodeSettings(bytes);
        if (d) return d->hotkeys[0] + 1000LL * d->hotkeys[1] + 1000000LL * d->hotkeys[2];
    } else if (name == "freq_stats.dat") {
        auto d = decodeFrequencies(bytes);
        if (d) return (*d)[0][4];
    } else if (name == "history.dat") {
        auto d = decodeHistory(bytes);
        if (d && !d->empty()) return d->front().time;
    } else if (name == "review_schedule.dat") {
        auto d = decodeReviewSchedule(bytes);
        // Undoes the one-day delay of the first missed hand: due at g + secondsPerDay gives g.
        if (d && !d->empty()) return d->front().due - secondsPerDay;
    } else if (name == "session_checkpoint.dat") {
        auto d = decodeCheckpoint(bytes);
        if (d) return d->timestamp;
    }
    return std::nullopt;
}

// Keeps the last accepted state of the files between kills. Each successful check moves that
// baseline forward, so the next round is judged against what its own child found on disk.
struct Checker {
    const UserDataStore& store;
    std::map<std::string, std::string> previous;  // content before the child started
    std::string previousLog;
    // Building a generation means encoding thousands of hands, and up to six files may claim the
    // same one, so the result is kept. killLoop empties the cache now and then to bound its
    // memory.
    std::map<int64_t, std::map<std::string, std::string>> expectedCache;

    // The returned reference stays valid while further generations are added, since map entries do
    // not move, but not after the cache is cleared.
    const std::map<std::string, std::string>& expected(int64_t g) {
        auto it = expectedCache.find(g);
        if (it == expectedCache.end()) it = expectedCache.emplace(g, expectedFiles(store, g)).first;
        return it->second;
    }

    // Checks every file against the round that started at generation `start`; returns the
    // highest generation found, or an error message through `error`.
    int64_t check(int64_t start, std::string& error) {
        // Stands for "nothing new written": if no file changed and no row was added, start - 1 is
        // returned and the next round begins at the same generation again.
        int64_t highest = start - 1;
        for (auto& [name, before] : previous) {
            std::string now = readFile(store.pathFor(name));
            if (now.empty()) {
                error = name + " is empty or missing";
                return highest;
            }
            // Unchanged content is fine: the kill came before this file was replaced.
            if (now == before) continue;
            std::optional<int64_t> g = generationOf(name, now);
            // A generation below start would be older content coming back, which is as wrong as a
            // file that does not decode.
            if (!g || *g < start) {
                error = name + " holds neither its previous content nor a generation of this round";
                return highest;
            }
            if (now != expected(*g).at(name)) {
                error =
                    name + " claims generation " + std::to_string(*g) + " but is not its content";
                return highest;
            }
            highest = std::max(highest, *g);
            // before refers into previous, so this makes the new content the baseline for the next
            // kill.
            before = now;
        }
        // The log: the earlier bytes stay, then complete rows of consecutive generations.
        std::string log = readFile(store.pathFor("sessions.csv"));
        // A log that became shorter also fails here, which guarantees that the substr below starts
        // inside the string.
        if (log.compare(0, previousLog.size(), previousLog) != 0) {
            error = "sessions.csv lost or changed earlier rows";
            return highest;
        }
        std::string added = log.substr(previousLog.size());
        int64_t g = start;
        // Compares the added bytes with one expected row after another, beginning at start. A row
        // cut short at the end does not match its expected text and counts as damage.
        while (!added.empty()) {
            std::string row = encodeSessionRow(Generation(store, g).summary);
            if (added.compare(0, row.size(), row) != 0) {
                error = "sessions.csv has a damaged row after " + std::to_string(g - 1);
                return highest;
            }
            added.erase(0, row.size());
            ++g;
        }
        previousLog = log;
        // The files may be one generation ahead of the log. With start 5 and a kill after
        // progress.dat of generation 7 but before its row, the log gains rows 5 and 6, g ends at
        // 7, and the result is max(7, 6) = 7.
        return std::max(highest, g - 1);
    }
};

// Tells whether a save was cut off between creating its temporary file and renaming it. A folder
// that cannot be opened yields no entries and so false.
bool anyTemporaryFile(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".tmp") return true;
    }
    return false;
}

// Returns 0 when all kills passed, 1 when a check failed, time ran out or no kill hit a write, and
// 2 when the folder or the child process could not be created.
int killLoop(int wantedKills, double maxSeconds, unsigned seed) {
    // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
    char pattern[] = "/tmp/rangedrill-crash-XXXXXX";
    if (!::mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 2;
    }
    std::string folder = std::string(pattern) + "/trainer_data";
    UserDataStore store;
    if (!store.setDataFolder(folder)) {
        std::fprintf(stderr, "cannot create %s\n", folder.c_str());
        return 2;
    }
    // One uninterrupted save gives each file a valid baseline; without it, a kill before the first
    // write would be reported as a missing file.
    saveGeneration(store, 0);
    Checker checker{store, {}, readFile(store.pathFor("sessions.csv")), {}};
    for (const char* name : {"progress.dat", "settings.dat", "freq_stats.dat", "history.dat",
                             "review_schedule.dat", "session_checkpoint.dat"}) {
        checker.previous[name] = readFile(store.pathFor(name));
    }

    std::mt19937 rng(seed);
    // From 0 to 12 milliseconds, so a kill can come before the first write, inside one, or after
    // several generations.
    std::uniform_int_distribution<int> delayUs(0, 12000);
    auto begin = std::chrono::steady_clock::now();
    int kills = 0;
    int killsWithTemporaryFile = 0;
    int64_t next = 1;
    int result = 0;
    while (kills < wantedKills) {
        double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (elapsed > maxSeconds) {
            std::fprintf(stderr, "FAIL: only %d of %d kills within %.0f s\n", kills, wantedKills,
                         maxSeconds);
            result = 1;
            break;
        }
        int64_t start = next;
        // The child inherits a copy of the stdio buffers; emptying them before the fork keeps
        // pending output from being printed twice.
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid < 0) {
            std::perror("fork");
            result = 2;
            break;
        }
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a driver that was stopped
            // The child never leaves this loop by itself; it ends by the signal, at whatever point
            // of a save it has reached.
            for (int64_t g = start;; ++g) saveGeneration(store, g);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        // The signal takes effect asynchronously. Waiting for the child to be gone ensures nothing
        // is still writing when the files are read, and leaves no zombie process behind.
        int status = 0;
        ::waitpid(pid, &status, 0);
        ++kills;
        if (anyTemporaryFile(folder)) ++killsWithTemporaryFile;
        std::string error;
        int64_t highest = checker.check(start, error);
        if (!error.empty()) {
            std::fprintf(stderr, "FAIL after kill %d (round from generation %lld, seed %u): %s\n",
                         kills, static_cast<long long>(start), seed, error.c_str());
            result = 1;
            break;
        }
        // Never reuses a generation that reached the disk: after a highest of 7 the next child
        // starts at 8, even if row 7 was never logged, and check then expects row 8 to come first.
        next = std::max(next, highest + 1);
        if (checker.expectedCache.size() > 64) checker.expectedCache.clear();
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf(
        "%d kills in %.1f s (seed %u): %d left a temporary file behind (killed mid-write), %lld "
        "generations completed, %zu session rows\n",
        kills, seconds, seed, killsWithTemporaryFile, static_cast<long long>(next - 1),
        readSessionLog(store).size());
    std::error_code ec;
    // Runs after a failure as well, so the message printed above is all that remains of a failed
    // round.
    std::filesystem::remove_all(pattern, ec);
    // Kills that all fall between writes would pass without testing anything, so at least one must
    // have left a temporary file. This also makes a run with zero kills fail.
    if (result == 0 && killsWithTemporaryFile == 0) {
        std::fprintf(stderr, "FAIL: no kill landed inside a write; the test proved nothing\n");
        result = 1;
    }
    return result;
}

// ---- The order of the system calls, from an strace log ---------------------------------------

int checkStrace(const std::string& logPath, const std::string& folder) {
    // Covers what the kill loop cannot: data written before a SIGKILL survives in the system's
    // cache, so a missing fsync would show up only after a power loss. The traced order of calls
    // reveals it directly.
    std::ifstream in(logPath);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", logPath.c_str());
        return 2;
    }
    // The result must be a plain number, so opens that failed with -1 do not match. The groups are
    // the path, the flags and the descriptor.
    static const std::regex openRe(
        R"re(open(?:at)?\((?:AT_FDCWD, )?"([^"]*)", ([A-Z_|]+).*\)\s+=\s+(\d+))re");
    // Accepts fsync and fdatasync, and just those that returned 0.
    static const std::regex fsyncRe(R"re(f(?:data)?sync\((\d+)\)\s+=\s+0)re");
    static const std::regex closeRe(R"re(close\((\d+)\))re");
    static const std::regex renameRe(
        R"re(rename(?:at2?)?\((?:AT_FDCWD, )?"([^"]*)", (?:AT_FDCWD, )?"([^"]*)".*\)\s+=\s+0)re");
    // Turns descriptors back into paths, since fsync is traced with a number alone. An open
    // returning 5 for progress.dat.tmp followed by fsync(5) becomes "fsync" with that path.
    std::map<int, std::string> fdPath;
    std::vector<std::string> events;  // "fsync <path>", "rename <from> <to>", "openw <path>"
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, openRe)) {
            fdPath[std::stoi(m[3])] = m[1];
            // Read-only opens are remembered for their descriptor but add no event; a folder
            // opened for its fsync is such a case.
            if (std::string(m[2]).find("O_WRONLY") != std::string::npos ||
                std::string(m[2]).find("O_RDWR") != std::string::npos) {
                events.push_back("openw " + std::string(m[1]));
            }
        } else if (std::regex_search(line, m, fsyncRe)) {
            events.push_back("fsync " + fdPath[std::stoi(m[1])]);
        } else if (std::regex_search(line, m, renameRe)) {
            events.push_back("rename " + std::string(m[1]) + " " + std::string(m[2]));
        } else if (std::regex_search(line, m, closeRe)) {
            // Descriptor numbers are reused, so a closed one must not keep its old path.
            fdPath.erase(std::stoi(m[1]));
        }
    }
    int failures = 0;
    for (const char* name : {"progress.dat", "settings.dat", "freq_stats.dat", "history.dat",
                             "review_schedule.dat", "session_checkpoint.dat"}) {
        std::string target = folder + "/" + name;
        std::string tmp = target + ".tmp";
        // Returns the index of the first matching event at or after from, or events.size() if
        // there is none; the comparisons below rely on that value meaning "absent".
        auto find = [&](const std::string& what, size_t from) {
            for (size_t i = from; i < events.size(); ++i) {
                if (events[i] == what) return i;
            }
            return events.size();
        };
        size_t rename = find("rename " + tmp + " " + target, 0);
        size_t syncTmp = events.size();
        // Keeps the last fsync of the temporary file before the rename.
        for (size_t i = 0; i < rename; ++i) {
            if (events[i] == "fsync " + tmp) syncTmp = i;
        }
        // Without a rename there is nothing to search after, and syncFolder takes the same
        // "absent" index.
        size_t syncFolder = rename < events.size() ? find("fsync " + folder, rename + 1) : rename;
        bool inPlace = find("openw " + target, 0) != events.size();
        // The data must be on disk before the new name points to it, and the folder's fsync then
        // makes the rename itself durable. Indices 3, 4 and 5 pass; any absent step equals
        // events.size() and breaks one of the comparisons.
        bool ordered = syncTmp < rename && rename < syncFolder && syncFolder < events.size();
        std::printf("%-24s fsync(tmp)@%zu rename@%zu fsync(folder)@%zu %s%s\n", name, syncTmp,
                    rename, syncFolder, ordered ? "in order" : "OUT OF ORDER",
                    inPlace ? ", WRITTEN IN PLACE" : "");
        if (!ordered || inPlace) ++failures;
    }
    // The files have already been counted as failures by now; this adds the likelier reason, a log
    // without any matching call.
    if (events.empty()) {
        std::fprintf(stderr, "no traced calls found in %s\n", logPath.c_str());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace rangedrill

int main(int argc, char** argv) {
    using namespace rangedrill;
    int kills = 600;
    double seconds = 60;
    // A fixed default makes the sequence of kill delays the same from run to run, though where
    // each kill lands still depends on timing.
    unsigned seed = 20261220;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Acts at once and ignores any arguments after the folder, as --check-strace does below.
        if (arg == "--save-once" && i + 1 < argc) {
            UserDataStore store;
            if (!store.setDataFolder(argv[i + 1])) return 2;
            saveGeneration(store, 1);
            return 0;
        }
        if (arg == "--check-strace" && i + 2 < argc) return checkStrace(argv[i + 1], argv[i + 2]);
        if (arg == "--kills" && i + 1 < argc)
            kills = std::atoi(argv[++i]);
        else if (arg == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else {
            // An option whose value is missing ends up here too, because each branch above also
            // requires a following argument.
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    return killLoop(kills, seconds, seed);
}
