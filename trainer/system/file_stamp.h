#pragma once
// What tells one version of a file from another without reading it: which file it is (volume
// and file number), its size and its modification and change times.

#include <cstdint>
#include <string>

namespace rangedrill {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t mtimeNs = 0, ctimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file named by the UTF-8 path; exists is false when it cannot be looked at.
// Linux: stat. Windows: the volume serial number and file index, and the last-write and change
// times of the open file.
FileStamp fileStampOf(const std::string& path);

}  // namespace rangedrill
