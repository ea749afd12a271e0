#include "persistence/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "system/utf8_path.h"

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

// Each step below returns false with errno set to the error of the call that failed; the clean-up
// calls after a failure keep that error.
struct ErrorKeeper {
    int error = 0;
    bool fail() {
        if (error == 0) error = errno != 0 ? errno : EIO;
        return false;
    }
    bool done(bool ok) {
        if (!ok) errno = error != 0 ? error : EIO;
        return ok;
    }
};

// Writes `content` straight into `path` (the fallback when the rename is refused) and flushes it.
bool copyOver(FileOps& ops, const std::string& path, std::string_view content, ErrorKeeper& e) {
    int fd = ops.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return e.fail();
    bool ok = (writeAll(ops, fd, content) && ops.fsync(fd) == 0) || e.fail();
    if (ops.close(fd) != 0) ok = e.fail();
    return ok;
}

bool writeDurably(FileOps& ops, const std::string& path, std::string_view content,
                  RenameFallback fallback, const std::string& temporary) {
    ErrorKeeper e;
    int fd = ops.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return e.done(e.fail());
    bool written = (writeAll(ops, fd, content) && ops.fsync(fd) == 0) || e.fail();
    bool closed = ops.close(fd) == 0 || e.fail();
    if (!written || !closed) {
        ops.unlink(temporary.c_str());
        return e.done(false);
    }
    if (ops.rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(ops, path);
        return true;
    }
    e.fail();
    if (fallback == RenameFallback::None) {
        ops.unlink(temporary.c_str());
        return e.done(false);
    }
    // The copy's own error, should it fail too, says more than the refused rename.
    ErrorKeeper copyError;
    bool copied = copyOver(ops, path, content, copyError);
    bool removed = ops.unlink(temporary.c_str()) == 0;
    if (copied) syncFolderOf(ops, path);
    if (!copied) e.error = copyError.error;
    return e.done(copied && removed);
}

// A user file that is a symbolic link is written through to the file it names: the temporary
// file goes beside that file and replaces it, and the link stays a link. Any other path is used
// as it is.
std::string writeTarget(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path link = pathFromUtf8(path);
    if (!fs::is_symlink(fs::symlink_status(link, ec)) || ec) return path;
    fs::path target = fs::weakly_canonical(link, ec);
    if (ec || target.empty()) return path;
    return utf8FromPath(target);
}

}  // namespace

bool writeFileDurably(FileOps& ops, const std::string& path, std::string_view content,
                      RenameFallback fallback) {
    std::string temporary;
    try {
        const std::string target = writeTarget(path);
        temporary = target + ".tmp";
        return writeDurably(ops, target, content, fallback, temporary);
    } catch (...) {
        // Only an allocation can fail here; leave no temporary file behind.
        if (!temporary.empty()) ops.unlink(temporary.c_str());
        errno = ENOMEM;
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
            const size_t want = std::min(sizeof(buffer), maxBytes - out.size());
            const ssize_t n = systemFileOps().read(file.fd, buffer, want);
            if (n < 0 && errno == EINTR) continue;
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

std::string plainWriteError(int error) {
    switch (error) {
        case ENOSPC:
            return "the disk is full";
        case EROFS:
            return "the folder is read-only";
        case EACCES:
        case EPERM:
            return "access was refused (no permission, or another program holds the file open)";
        case EBUSY:
        case ETXTBSY:
            return "another program holds the file open";
        case EISDIR:
            return "a folder is in the way";
        case ENOENT:
            return "the folder is missing";
        case ENOTDIR:
            return "a file stands where its folder should be";
        case ENOMEM:
            return "out of memory";
        case EIO:
            return "the disk reported an error";
        default:
            return std::strerror(error);
    }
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
