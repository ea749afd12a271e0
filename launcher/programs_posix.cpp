#include "programs.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/platform.h"

extern char** environ;

namespace launcher {
namespace {

// Attributes for a child: default dispositions for the signals a launcher may handle, and no
// signal blocked, whatever the launcher's own threads do. File descriptors above stderr are
// closed in the child.
struct SpawnSetup {
    posix_spawnattr_t attr{};
    posix_spawn_file_actions_t actions{};

    SpawnSetup() {
        posix_spawnattr_init(&attr);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attr, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int s : {SIGINT, SIGTERM, SIGCHLD, SIGPIPE, SIGHUP, SIGQUIT}) sigaddset(&defaults, s);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// A started program is collected the moment it ends, by a thread that waits for just that child:
// an ended child left uncollected stays in the process list under its name, where the
// program's own single-instance check would count it as a running copy.
void collectWhenEnded(pid_t pid) {
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

std::string executableFolder() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !self.has_parent_path()) return {};
    std::string folder = self.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::optional<int> runningCopies(std::string_view name) {
    return rangedrill::countProcessesNamed(name);
}

rangedrill::Status startProgram(const std::string& path) {
    SpawnSetup setup;
    std::vector<char> arg0(path.begin(), path.end());
    arg0.push_back('\0');
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attr, argv, environ);
    if (error != 0) return rangedrill::failure(std::strerror(error));
    collectWhenEnded(pid);
    return {};
}

bool openWithOpener(const std::string& opener, const std::string& url) {
    SpawnSetup setup;
    std::vector<char> arg0(opener.begin(), opener.end());
    arg0.push_back('\0');
    std::vector<char> arg1(url.begin(), url.end());
    arg1.push_back('\0');
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener.c_str(), &setup.actions, &setup.attr, argv, environ) != 0) {
        return false;
    }
    // An opener that cannot open the link says so at once; one that opens it may keep running
    // (a browser started in the foreground), and is collected when it ends.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    collectWhenEnded(pid);
    return true;
}

}  // namespace launcher
