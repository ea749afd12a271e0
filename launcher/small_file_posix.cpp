#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "small_file.h"

namespace launcher {
namespace {

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

SmallFile readSmallFile(const std::string& path, std::size_t maxBytes) {
    SmallFile file;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. The type is then
    // checked on what was opened, so the file cannot be swapped between a check and the open.
    Descriptor d{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (d.fd < 0) {
        file.status = errno == ENOENT || errno == ENOTDIR ? SmallFile::Status::Missing
                                                          : SmallFile::Status::Unreadable;
        return file;
    }
    struct stat info {};
    if (fstat(d.fd, &info) != 0) {
        file.status = SmallFile::Status::Unreadable;
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.status = SmallFile::Status::NotRegular;
        return file;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        file.status = SmallFile::Status::TooLarge;
        return file;
    }
    // Read one byte past the bound, so a file that grew since fstat is still refused.
    std::string bytes(maxBytes + 1, '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        ssize_t n = read(d.fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            file.status = SmallFile::Status::Unreadable;
            return file;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > maxBytes) {
        file.status = SmallFile::Status::TooLarge;
        return file;
    }
    bytes.resize(have);
    file.bytes = std::move(bytes);
    file.status = SmallFile::Status::Read;
    return file;
}

}  // namespace launcher
