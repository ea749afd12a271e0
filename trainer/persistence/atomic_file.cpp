/*
 * Replaces a file's whole content by way of a flushed temporary and a rename, and reads a file
 * back into a string. writeFileDurably builds the temporary name and stops exceptions,
 * writeDurably runs the ordered steps, and copyOver is reached only when the rename fails and the
 * caller allows it. Writes go through the FileOps passed in, whereas reads use systemFileOps().
 */
#include "persistence/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rangedrill {
namespace {

bool writeAll(FileOps& ops, int fd, std::string_view content) {
    // One write may take only part of the data: if 4 of 10 bytes are taken, the next call offers 6
    // from offset 4. Empty content succeeds without a write.
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ops.write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `content` straight into `path` (the fallback when the rename is refused) and flushes it.
bool copyOver(FileOps& ops, const std::string& path, std::string_view content) {
    // O_TRUNC empties the target first, so a failure after this can leave it empty or partial.
    int fd = ops.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(ops, fd, content) && ops.fsync(fd) == 0;
    if (ops.close(fd) != 0) ok = false;
    return ok;
}

bool writeDurably(FileOps& ops, const std::string& path, std::string_view content,
                  RenameFallback fallback, const std::string& temporary) {
    int fd = ops.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool written = writeAll(ops, fd, content) && ops.fsync(fd) == 0;
    // Closed whether or not the write succeeded, and before the rename, because close can still
    // report a write error.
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
    // Declared outside the try so that the handler can see it; it is still empty if building the
    // name threw.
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

FileRead readUserFile(const std::string& path, std::string& out, size_t maxBytes) {
    struct Closer {
        int fd = -1;
        ~Closer() {
            if (fd >= 0) systemFileOps().close(fd);
        }
    } file;
    try {
        FileRead result;
        file.fd = openUserFile(path, result);
        if (file.fd < 0) return result;
        out.clear();
        char buffer[65536];
        while (out.size() < maxBytes) {
            // With maxBytes 100000, a full first read of 65536 leaves 34464 to ask for.
            const size_t want = std::min(sizeof(buffer), maxBytes - out.size());
            const ssize_t n = systemFileOps().read(file.fd, buffer, want);
            if (n < 0 && errno == EINTR) continue;
            // `out` may already hold the part read before the error.
            if (n < 0) return FileRead{FileRead::Failed, std::strerror(errno)};
            if (n == 0) break;
            out.append(buffer, static_cast<size_t>(n));
        }
        result.outcome = FileRead::Read;
        return result;
    } catch (...) {
        // Only memory can run out here (the text fits the short-string buffer); the file on
        // disk is untouched.
        return FileRead{FileRead::Failed, "out of memory"};
    }
}

bool readWholeFile(const std::string& path, std::string& out, size_t maxBytes) {
    return readUserFile(path, out, maxBytes).outcome == FileRead::Read;
}

void syncFolderOf(FileOps& ops, const std::string& path) {
    ops.syncFolder(parentFolderOf(path).c_str());
}

std::string parentFolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace rangedrill
