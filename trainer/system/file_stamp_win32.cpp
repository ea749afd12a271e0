/*
 * Identifies a file by querying an open handle: the path is widened, the handle supplies identity,
 * size and times, and any failure gives a default stamp whose exists is false.
 */
#include <windows.h>

#include "system/file_stamp.h"
#include "system/wide_path_win32.h"

namespace rangedrill {
namespace {

std::int64_t nanoseconds(LARGE_INTEGER t) {
    return static_cast<std::int64_t>(t.QuadPart) * 100;  // file times count 100 ns steps
}

}  // namespace

FileStamp fileStampOf(const std::string& path) {
    FileStamp s;
    const Result<std::wstring> wide = widePathOf(path);
    if (!wide) return s;
    // Opened for its attributes only, sharing everything, so a writer is never in the way.
    HANDLE file = CreateFileW(wide->c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return s;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    // Fields are filled only when both queries succeed, so a stamp is never half set.
    if (GetFileInformationByHandle(file, &info) &&
        GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times)) {
        s.exists = true;
        s.device = info.dwVolumeSerialNumber;
        // Widened before the shift, since shifting a 32-bit value by 32 is undefined; high 1 and
        // low 2 give 4294967298.
        s.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        s.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        s.mtimeNs = nanoseconds(times.LastWriteTime);
        s.ctimeNs = nanoseconds(times.ChangeTime);
    }
    CloseHandle(file);
    return s;
}

}  // namespace rangedrill
