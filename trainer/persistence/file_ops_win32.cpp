// The file calls on Windows: the C run-time's descriptor calls with wide-character paths
// (converted from UTF-8), FlushFileBuffers for the flush and MoveFileExW for the replace.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <utility>

#include "persistence/atomic_file.h"
#include "persistence/file_ops.h"
#include "system/wide_path_win32.h"

namespace rangedrill {
namespace {

// `utf8` as UTF-16 for the wide-character calls; false (errno set) for text that is not UTF-8.
bool toWide(const char* utf8, std::wstring& out) {
    Result<std::wstring> wide = widePathOf(utf8);
    if (!wide) {
        errno = EINVAL;
        return false;
    }
    out = std::move(*wide);
    return true;
}

int errnoFromLastError() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
            return EACCES;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EBUSY;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        default:
            return EIO;
    }
}

}  // namespace

int FileOps::open(const char* path, int flags, mode_t) {
    std::wstring wide;
    if (!toWide(path, wide)) return -1;
    return ::_wopen(wide.c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}
ssize_t FileOps::read(int fd, void* data, size_t size) {
    auto count = static_cast<unsigned int>(size > INT_MAX ? INT_MAX : size);
    return ::_read(fd, data, count);
}
ssize_t FileOps::write(int fd, const void* data, size_t size) {
    auto count = static_cast<unsigned int>(size > INT_MAX ? INT_MAX : size);
    return ::_write(fd, data, count);
}
int FileOps::fsync(int fd) {
    auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return -1;
    }
    if (FlushFileBuffers(handle)) return 0;
    errno = errnoFromLastError();
    return -1;
}
int FileOps::close(int fd) {
    return ::_close(fd);
}
int FileOps::rename(const char* from, const char* to) {
    std::wstring wideFrom, wideTo;
    if (!toWide(from, wideFrom) || !toWide(to, wideTo)) return -1;
    if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    errno = errnoFromLastError();
    return -1;
}
int FileOps::unlink(const char* path) {
    std::wstring wide;
    if (!toWide(path, wide)) return -1;
    return ::_wunlink(wide.c_str());
}
bool FileOps::isRegularFile(int fd) {
    struct _stat64 info {};
    return ::_fstat64(fd, &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
}
long long FileOps::fileSize(int fd) {
    struct _stat64 info {};
    if (::_fstat64(fd, &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}
ssize_t FileOps::pread(int fd, void* data, size_t size, long long offset) {
    // The descriptor's own position is restored afterwards; appends go to the end regardless.
    long long position = ::_lseeki64(fd, 0, SEEK_CUR);
    if (position < 0 || ::_lseeki64(fd, offset, SEEK_SET) < 0) return -1;
    auto count = static_cast<unsigned int>(size > INT_MAX ? INT_MAX : size);
    int n = ::_read(fd, data, count);
    ::_lseeki64(fd, position, SEEK_SET);
    return n;
}
void FileOps::syncFolder(const char*) {
    // Nothing to do: MoveFileExW with MOVEFILE_WRITE_THROUGH returns only once the rename is on
    // the disk, and FlushFileBuffers on a new file also commits the file system's journal, which
    // holds the new name.
}

UserFileRead<int> openUserFile(const std::string& path) {
    std::wstring wide;
    if (!toWide(path.c_str(), wide)) return failure("the path is not UTF-8 text");
    // Windows refuses to open a folder as a file at all; say what it is, as on Linux.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return failure("a folder, not a file");
    int fd = ::_wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return std::optional<int>();
        return failure(std::strerror(error));
    }
    struct _stat64 info {};
    if (::_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        ::_close(fd);
        return failure("not a regular file");
    }
    return std::optional<int>(fd);
}

}  // namespace rangedrill
