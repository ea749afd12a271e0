// The bounded read of a small regular file on Windows: the path as UTF-16, only a file on a disk
// is read (a folder, a named pipe or a device is refused without waiting for it), never more than
// the bound.

#include <windows.h>

#include "small_file.h"
#include "win32_text.h"

namespace launcher {
namespace {

struct Handle {
    HANDLE h;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

}  // namespace

SmallFile readSmallFile(const std::string& path, std::size_t maxBytes) {
    SmallFile file;
    std::wstring wide = wideFromUtf8(path);
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = GetLastError();
        file.status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                          ? SmallFile::Status::Missing
                          : SmallFile::Status::Unreadable;
        return file;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        file.status = SmallFile::Status::NotRegular;
        return file;
    }
    // Others may go on writing or replacing it; the type is checked on what was opened.
    Handle h{CreateFileW(wide.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (h.h == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        file.status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                          ? SmallFile::Status::Missing
                          : SmallFile::Status::Unreadable;
        return file;
    }
    if (GetFileType(h.h) != FILE_TYPE_DISK) {
        file.status = SmallFile::Status::NotRegular;
        return file;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(h.h, &size)) {
        file.status = SmallFile::Status::Unreadable;
        return file;
    }
    if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        file.status = SmallFile::Status::TooLarge;
        return file;
    }
    // One byte past the bound, so a file that grew since the size was read is still refused.
    std::string bytes(maxBytes + 1, '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(h.h, bytes.data() + have, static_cast<DWORD>(bytes.size() - have), &got,
                      nullptr)) {
            file.status = SmallFile::Status::Unreadable;
            return file;
        }
        if (got == 0) break;
        have += got;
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
