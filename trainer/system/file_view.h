#pragma once
// The whole contents of a file for reading once from start to end, without a copy where the
// system allows it: on Linux the file is mapped into memory and its pages are read as the reader
// reaches them (falling back to reading it into a buffer when it cannot be mapped); on Windows it
// is read into a buffer.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rangedrill {

class FileView {
  public:
    enum class Status {
        Ok,
        CannotOpen,  // missing, not permitted, or not a regular file (a folder, a pipe)
        BadSize,     // smaller than minBytes or larger than maxBytes; nothing was read
        ReadFailed,  // the size was fine but the bytes could not be read
    };

    // Opens the file named by the UTF-8 text `path` and makes its bytes available when its size
    // is within [minBytes, maxBytes].
    static FileView open(const std::string& path, std::size_t minBytes, std::size_t maxBytes);

    FileView(FileView&& other) noexcept;
    FileView& operator=(FileView&& other) noexcept;
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;
    ~FileView();

    Status status() const { return status_; }
    // The file's bytes; empty unless the status is Ok. Valid while the view lives.
    std::string_view text() const { return {data_, size_}; }

  private:
    explicit FileView(Status status) : status_(status) {}
    void release() noexcept;

    Status status_ = Status::CannotOpen;
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::unique_ptr<char[]> buffer_;  // the bytes when they were read rather than mapped
};

}  // namespace rangedrill
