#pragma once
// The few system calls that a durable write makes, behind one small interface, so that tests can
// record their order or make any one of them fail (a read-only or full disk, a held target file)
// without needing the real condition. file_ops_posix.cpp and file_ops_win32.cpp are the two
// sides; nothing else in the program calls the system for these.
#include <fcntl.h>
#include <sys/types.h>

#include <cstddef>

namespace rangedrill {

class FileOps {
  public:
    virtual ~FileOps() = default;
    // Each mirrors the POSIX call of the same name: -1 (with errno set) on failure. Paths are
    // UTF-8. `flags` combine O_RDONLY, O_WRONLY or O_RDWR with O_CREAT, O_TRUNC and O_APPEND;
    // every file is opened in binary mode and is not inherited by programs the process starts,
    // and an open never waits (a pipe without a reader fails instead of blocking).
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* data, size_t size);
    virtual ssize_t write(int fd, const void* data, size_t size);
    // Flushes the file's data and size to the disk itself (Windows: FlushFileBuffers).
    virtual int fsync(int fd);
    virtual int close(int fd);
    // Replaces `to` by `from` in one step; on Windows MoveFileExW, which returns only once the
    // rename is on the disk (MOVEFILE_WRITE_THROUGH).
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    // True when the open file is a regular file (not a pipe, a device or a folder).
    virtual bool isRegularFile(int fd);
    // The size of the open file in bytes, or -1.
    virtual long long fileSize(int fd);
    // Reads up to `size` bytes at `offset` without moving the file position used for appending.
    virtual ssize_t pread(int fd, void* data, size_t size, long long offset);
    // Makes the names in `folder` (created, renamed) survive a power loss. On Linux the folder
    // is synced; on Windows the rename and the file flush already did this. Failures are
    // ignored: some file systems cannot sync a folder.
    virtual void syncFolder(const char* folder);
};

// The real system calls. The object holds no state, so one shared instance serves everyone.
inline FileOps& systemFileOps() {
    static FileOps ops;
    return ops;
}

}  // namespace rangedrill
