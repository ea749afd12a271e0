// Process list, command line and profile folder on Linux: /proc stands in for a process
// snapshot, $HOME and the password database for the profile known folder.

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/platform.h"

namespace rangedrill {
namespace {

// Tells process folders such as "1234" from other entries such as "self"; an empty name is
// rejected because the loop alone would accept it.
bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::string executableFileName(std::string_view program) {
    return std::string(program);
}

std::optional<int> countProcessesNamed(std::string_view name, const std::string& procRoot) {
    std::error_code ec;
    std::filesystem::directory_iterator it(procRoot, ec);
    if (ec) return std::nullopt;
    int count = 0;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return std::nullopt;
        std::string pid = it->path().filename().string();
        if (!allDigits(pid)) continue;
        // A process that ends while we walk the list simply has no comm file any more.
        std::ifstream comm(it->path() / "comm");
        std::string command;
        if (!comm || !std::getline(comm, command)) continue;
        // getline has already dropped the newline that ends comm, so the whole name can be
        // compared exactly.
        if (command == name) ++count;
    }
    // A failed increment turns the iterator into the end iterator and leaves the loop, so the
    // error has to be checked here; otherwise a partial count would be returned as complete.
    if (ec) return std::nullopt;
    return count;
}

std::vector<std::string> programArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

std::string runningExecutablePath() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

long peakResidentKilobytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    // Linux reports ru_maxrss in KiB already, so no conversion is needed.
    return usage.ru_maxrss;
}

std::string profileFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system names no size; 16384 bytes are used then.
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry also returns 0, but with found left null, so both are checked.
    // pw_dir points into buffer and is copied into the returned string before buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

std::string perUserFolder(const std::string& profile) {
    std::string folder = profile;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // "/home/user//" has become "/home/user" by now, while "/" keeps its one character and is
    // cleared here, giving "/.Brasswick Rangedock/" without a doubled slash.
    if (folder == "/") folder.clear();
    return folder + "/.Brasswick Rangedock/";
}

}  // namespace rangedrill
