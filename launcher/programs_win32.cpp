// The launcher's system layer on Windows: its folder from the module path, the Tool Help process
// list (shared with the trainer), programs started with CreateProcessW and links opened by the
// shell. Text crosses to the system as UTF-16.

#include <windows.h>
// After windows.h, which it needs:
#include <shellapi.h>

#include <string>

#include "platform/platform.h"
#include "programs.h"
#include "win32_text.h"

namespace launcher {

std::string executableFolder() {
    std::string self = rangedrill::runningExecutablePath();
    std::size_t slash = self.find_last_of("\\/");
    if (slash == std::string::npos) return {};
    return self.substr(0, slash + 1);
}

std::optional<int> runningCopies(std::string_view name) {
    return rangedrill::countProcessesNamed(rangedrill::executableFileName(name));
}

rangedrill::Status startProgram(const std::string& path) {
    std::wstring program = wideFromUtf8(path);
    // The command line is the program's own path, quoted; no arguments. The program runs in the
    // launcher's folder, wherever the launcher was started from.
    std::wstring commandLine = L"\"" + program + L"\"";
    std::wstring folder = wideFromUtf8(executableFolder());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        const DWORD error = GetLastError();
        return rangedrill::failure("error " +
                                   std::to_string(error == 0 ? -1 : static_cast<int>(error)));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

bool openWithOpener(const std::string&, const std::string& url) {
    // Windows opens a link with the user's browser through the shell; the opener setting is for
    // the desktops of Linux. The address has been checked by the caller (https, the configured
    // host, printable ASCII).
    std::wstring wide = wideFromUtf8(url);
    auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

}  // namespace launcher
