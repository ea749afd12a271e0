#include "platform.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "app/platform.h"
#include "small_file.h"
#include "text_rules.h"

extern char** environ;

namespace launcher {
namespace {

// Attributes for a child: default dispositions for the signals a launcher may handle, and no
// signal blocked, whatever the launcher's own threads do. File descriptors above stderr are
// closed in the child.
struct SpawnSetup {
    // Both objects are released once, in the destructor, which is why copying is deleted.
    posix_spawnattr_t attr{};
    posix_spawn_file_actions_t actions{};

    SpawnSetup() {
        posix_spawnattr_init(&attr);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attr, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        // A signal that is ignored stays ignored across exec, so these are reset explicitly for
        // the new program.
        for (int s : {SIGINT, SIGTERM, SIGCHLD, SIGPIPE, SIGHUP, SIGQUIT}) sigaddset(&defaults, s);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        // The mask and the default set above take effect only when these flags are set.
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
    // An executable directly under the root has the folder "/", which already ends in a slash;
    // "/opt/app/run" gives "/opt/app/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string validUtf8(std::string_view bytes) {
    static constexpr char replacement[] = "\xEF\xBF\xBD";
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // The lead byte decides the sequence length, the payload bits it contributes and the
        // smallest code that needs that length. A lead byte outside the listed ranges leaves
        // length at 0 and is rejected below.
        auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2, min = 0x80, code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, min = 0x800, code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, min = 0x10000, code = b & 0x07;
        }
        bool ok = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            auto c = static_cast<unsigned char>(bytes[i + k]);
            ok = (c & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (c & 0x3F);
        }
        // Refuses overlong forms such as E0 80 80 (code 0, below 0x800), surrogates, and codes
        // beyond the Unicode range.
        ok = ok && code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (ok) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            out += replacement;
            // Moves on by one byte only, so valid text after a bad byte survives: C3 28 becomes
            // U+FFFD followed by "(".
            ++i;
        }
    }
    return out;
}

std::string readVersionFile(const std::string& path) {
    SmallFile file = readSmallFile(path, maxVersionFileBytes);
    if (file.status != SmallFile::Status::Read) return {};
    std::string content(withoutByteOrderMark(file.bytes));
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
        content.pop_back();
    }
    return validUtf8(content);
}

std::optional<int> runningCopies(std::string_view name) {
    return rangedrill::countProcessesNamed(name);
}

int startProgram(const std::string& path) {
    SpawnSetup setup;
    std::vector<char> arg0(path.begin(), path.end());
    arg0.push_back('\0');
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attr, argv, environ);
    if (error == 0) collectWhenEnded(pid);
    return error;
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
