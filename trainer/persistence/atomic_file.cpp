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

Status writeFileDurably(FileOps& ops, const std::string& path, std::string_view content,
                        RenameFallback fallback) {
    // The paths are made before the temporary file, so running out of memory leaves none.
    const std::string target = writeTarget(path);
    if (writeDurably(ops, target, content, fallback, target + ".tmp")) return {};
    const int error = errno;
    Status failed = failure(plainWriteError(error));
    errno = error;
    return failed;
}

UserFileRead<std::string> readUserFileText(const std::string& path, size_t maxBytes) {
    struct Closer {
        int fd = -1;
        ~Closer() {
            if (fd >= 0) systemFileOps().close(fd);
        }
    } file;
    const UserFileRead<int> opened = openUserFile(path);
    if (!opened) return failure(opened.error());
    if (!*opened) return std::optional<std::string>();
    file.fd = **opened;
    std::string out;
    char buffer[65536];
    while (out.size() < maxBytes) {
        const size_t want = std::min(sizeof(buffer), maxBytes - out.size());
        const ssize_t n = systemFileOps().read(file.fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(std::strerror(errno));
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return std::optional<std::string>(std::move(out));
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
