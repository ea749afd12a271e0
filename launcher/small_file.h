#pragma once
// Reading the launcher's small files (the version files, the settings file) so that no file can
// hold the launcher up: only a regular file is read (a FIFO, a device or a folder is refused
// without waiting for it), and never more than a bound.

#include <cstddef>
#include <string>

namespace launcher {

// Bounds of the files the launcher reads: a version is a few bytes, the settings a few lines.
inline constexpr std::size_t maxVersionFileBytes = 4096;
inline constexpr std::size_t maxSettingsFileBytes = 64 * 1024;

struct SmallFile {
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string bytes;  // the whole content when read
};

// The whole content of the file at path when it is a regular file (a symbolic link to one
// counts) of at most maxBytes; opening and reading never wait for a writer.
SmallFile readSmallFile(const std::string& path, std::size_t maxBytes);

// What is wrong with a file that was not read, for a message ("not a regular file" ...).
inline const char* smallFileProblem(SmallFile::Status status) {
    switch (status) {
        case SmallFile::Status::Read:
            return "read";
        case SmallFile::Status::Missing:
            return "missing";
        case SmallFile::Status::NotRegular:
            return "not a regular file";
        case SmallFile::Status::TooLarge:
            return "too large";
        case SmallFile::Status::Unreadable:
            break;
    }
    return "cannot be read";
}

}  // namespace launcher
