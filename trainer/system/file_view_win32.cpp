/*
 * Reads the whole file into a heap buffer through a C stream. The size is found by seeking to the
 * end and is checked against the limits before anything is allocated; the stream then goes back to
 * the start for one read. The closer shuts the stream on each return after the open.
 */
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "system/file_view.h"
#include "system/open_file.h"
#include "system/utf8_path.h"

namespace rangedrill {

FileView FileView::open(const std::string& path, std::size_t minBytes, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pathFromUtf8(path), ec)) {
        return FileView(Status::CannotOpen);
    }
    std::FILE* file = openFile(path, "rb");
    if (file == nullptr) return FileView(Status::CannotOpen);
    struct Closer {
        std::FILE* file;
        ~Closer() { std::fclose(file); }
    } closer{file};
    if (::_fseeki64(file, 0, SEEK_END) != 0) return FileView(Status::ReadFailed);
    const long long size = ::_ftelli64(file);
    if (size < 0 || static_cast<unsigned long long>(size) < minBytes ||
        static_cast<unsigned long long>(size) > maxBytes)
        return FileView(Status::BadSize);
    if (::_fseeki64(file, 0, SEEK_SET) != 0) return FileView(Status::ReadFailed);
    FileView view(Status::Ok);
    view.size_ = static_cast<std::size_t>(size);
    // An empty file still gets a one-byte buffer, so data_ is not null while size_ stays 0.
    view.buffer_.reset(new char[view.size_ > 0 ? view.size_ : 1]);
    if (std::fread(view.buffer_.get(), 1, view.size_, file) != view.size_) {
        return FileView(Status::ReadFailed);
    }
    view.data_ = view.buffer_.get();
    return view;
}

void FileView::release() noexcept {
    buffer_.reset();
    data_ = nullptr;
    size_ = 0;
}

}  // namespace rangedrill
