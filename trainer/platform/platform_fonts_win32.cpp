// The two UI faces on Windows: the system's font folder, and the TrueType pair that the package
// carries in "fonts" beside the program for systems without those faces.

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/platform.h"
#include "system/utf8_path.h"

namespace rangedrill {
namespace {

constexpr const char* defaultWindowsFolder = "C:/Windows";
constexpr const char* bundledRegular = "OpenSans-Regular.ttf";
constexpr const char* bundledBold = "OpenSans-Bold.ttf";

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(pathFromUtf8(path), ec);
}

bool bothExist(const FontFiles& files) {
    return isRegularFile(files.regular) && isRegularFile(files.bold);
}

}  // namespace

FontFiles findFontFiles(const char* windir) {
    std::string folder = windir != nullptr && *windir != '\0' ? windir : defaultWindowsFolder;
    folder += "/Fonts/";
    FontFiles windows{folder + "segoeui.ttf", folder + "segoeuib.ttf"};
    if (bothExist(windows)) return windows;

    std::string program = runningExecutablePath();
    if (!program.empty()) {
        std::filesystem::path fonts = pathFromUtf8(program).parent_path() / "fonts";
        FontFiles bundled{utf8FromPath(fonts / bundledRegular), utf8FromPath(fonts / bundledBold)};
        if (bothExist(bundled)) return bundled;
    }
    // Whichever Windows face there is; the font slots fall back for the other one.
    if (!isRegularFile(windows.regular)) windows.regular.clear();
    if (!isRegularFile(windows.bold)) windows.bold.clear();
    return windows;
}

}  // namespace rangedrill
