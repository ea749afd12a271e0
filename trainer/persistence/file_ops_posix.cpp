// The file calls on Linux.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "persistence/atomic_file.h"
#include "persistence/file_ops.h"

namespace rangedrill {

// `mode` counts only when O_CREAT makes a new file, and the process umask still narrows it: 0644
// under umask 077 gives 0600.
int FileOps::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags | O_CLOEXEC | O_NONBLOCK, mode);
}
ssize_t FileOps::read(int fd, void* data, size_t size) {
    return ::read(fd, data, size);
}
// May take fewer bytes than asked or stop with EINTR; writeAll loops over both.
ssize_t FileOps::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}
int FileOps::fsync(int fd) {
    return ::fsync(fd);
}
int FileOps::close(int fd) {
    return ::close(fd);
}
// Replaces in one step only within one file system, which is why the temporary file sits beside
// its target.
int FileOps::rename(const char* from, const char* to) {
    return std::rename(from, to);
}
int FileOps::unlink(const char* path) {
    return ::unlink(path);
}
bool FileOps::isRegularFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}
long long FileOps::fileSize(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}
ssize_t FileOps::pread(int fd, void* data, size_t size, long long offset) {
    return ::pread(fd, data, size, static_cast<off_t>(offset));
}
void FileOps::syncFolder(const char* folder) {
    // Some file systems refuse to sync a folder (EINVAL); the content is in place all the same.
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// On success the caller owns the descriptor and must close it, as readUserFileText does through
// its Closer.
UserFileRead<int> openUserFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means a parent in the path is itself a file, so nothing can exist under that
        // name.
        if (error == ENOENT || error == ENOTDIR) return std::optional<int>();
        return failure(std::strerror(error));
    }
    // Zeroed so that a failed fstat leaves st_mode 0, which S_ISDIR rejects, giving "not a regular
    // file".
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    return std::optional<int>(fd);
}

}  // namespace rangedrill
