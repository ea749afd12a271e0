#include "persistence/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace rangedrill {
namespace {

bool writeAll(FileOps& ops, int fd, std::string_view content) {
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ops.write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `content` straight into `path` (the fallback when the rename is refused) and flushes it.
bool copyOver(FileOps& ops, const std::string& path, std::string_view content) {
    int fd = ops.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(ops, fd, content) && ops.fsync(fd) == 0;
    if (ops.close(fd) != 0) ok = false;
    return ok;
}

bool writeDurably(FileOps& ops, const std::string& path, std::string_view content,
                  RenameFallback fallback, const std::string& temporary) {
    int fd = ops.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = writeAll(ops, fd, content) && ops.fsync(fd) == 0;
    bool closed = ops.close(fd) == 0;
    if (!written || !closed) {
        ops.unlink(temporary.c_str());
        return false;
    }
    if (ops.rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(ops, path);
        return true;
    }
    if (fallback == RenameFallback::None) {
        ops.unlink(temporary.c_str());
        return false;
    }
    bool copied = copyOver(ops, path, content);
    bool removed = ops.unlink(temporary.c_str()) == 0;
    if (copied) syncFolderOf(ops, path);
    return copied && removed;
}

}  // namespace

bool writeFileDurably(FileOps& ops, const std::string& path, std::string_view content,
                      RenameFallback fallback) {
    std::string temporary;
    try {
        temporary = path + ".tmp";
        return writeDurably(ops, path, content, fallback, temporary);
    } catch (...) {
        // Only an allocation can fail here; leave no temporary file behind.
        if (!temporary.empty()) ops.unlink(temporary.c_str());
        return false;
    }
}

bool readWholeFile(const std::string& path, std::string& out, size_t maxBytes) {
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        out.clear();
        char buffer[65536];
        while (out.size() < maxBytes && in) {
            size_t want = std::min(sizeof(buffer), maxBytes - out.size());
            in.read(buffer, static_cast<std::streamsize>(want));
            out.append(buffer, static_cast<size_t>(in.gcount()));
        }
        return !in.bad();
    } catch (...) {
        return false;
    }
}

void syncFolderOf(FileOps& ops, const std::string& path) {
    // Some file systems refuse to sync a folder (EINVAL); the content is in place all the same.
    int fd = ops.open(parentFolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    ops.fsync(fd);
    ops.close(fd);
}

std::string parentFolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace rangedrill
