/*
 * Opens the file, checks its type and size on the open descriptor, then maps it, or reads it into
 * a heap buffer when mapping fails. The descriptor is closed on return either way, as a mapping
 * stays valid without it. Releasing a view undoes whichever of the two was used.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/file_view.h"

namespace rangedrill {
namespace {

// Reads size bytes from the start of the file; false on an error or an early end.
bool readAll(int fd, char* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        // An interrupted read was retried above; 0 bytes here means the file ended before the size
        // fstat gave.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileView FileView::open(const std::string& path, std::size_t minBytes, std::size_t maxBytes) {
    // O_NONBLOCK: a named pipe must not hold the caller in its open; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return FileView(Status::CannotOpen);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return FileView(Status::CannotOpen);
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) < minBytes ||
        static_cast<std::size_t>(info.st_size) > maxBytes)
        return FileView(Status::BadSize);
    const auto size = static_cast<std::size_t>(info.st_size);

    FileView view(Status::Ok);
    view.size_ = size;
    // mmap refuses a length of 0, so an empty file returns Ok with a null pointer and size 0.
    if (size == 0) return view;
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped != MAP_FAILED) {
        ::madvise(mapped, size, MADV_SEQUENTIAL);
        view.data_ = static_cast<const char*>(mapped);
        view.mapped_ = true;
        return view;
    }
    view.buffer_.reset(new char[size]);
    if (!readAll(fd, view.buffer_.get(), size)) return FileView(Status::ReadFailed);
    view.data_ = view.buffer_.get();
    return view;
}

void FileView::release() noexcept {
    // Must run before data_ and size_ are cleared, since munmap needs both.
    if (mapped_) ::munmap(const_cast<char*>(data_), size_);
    mapped_ = false;
    buffer_.reset();
    data_ = nullptr;
    size_ = 0;
}

}  // namespace rangedrill
