#pragma once
// The few system calls that a durable write makes, behind one small interface, so that tests can
// record their order or make any one of them fail (a read-only or full disk, a held target file)
// without needing the real condition.
#include <sys/types.h>

#include <cstddef>

namespace rangedrill {

class FileOps {
  public:
    virtual ~FileOps() = default;
    // Each mirrors the POSIX call of the same name: -1 (with errno set) on failure.
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// The real system calls. The object holds no state, so one shared instance serves everyone.
FileOps& systemFileOps();

}  // namespace rangedrill
