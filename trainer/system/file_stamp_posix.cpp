/*
 * Fills a FileStamp from a single stat call, joining seconds and nanoseconds into one number for
 * each time; when the call fails, the stamp keeps exists false and all its numbers zero.
 */
#include <sys/stat.h>

#include <ctime>

#include "system/file_stamp.h"

namespace rangedrill {
namespace {

std::int64_t nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

FileStamp fileStampOf(const std::string& path) {
    FileStamp s;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return s;
    s.exists = true;
    s.device = static_cast<std::uint64_t>(info.st_dev);
    s.inode = static_cast<std::uint64_t>(info.st_ino);
    s.size = static_cast<std::uint64_t>(info.st_size);
    s.mtimeNs = nanoseconds(info.st_mtim);
    s.ctimeNs = nanoseconds(info.st_ctim);
    return s;
}

}  // namespace rangedrill
