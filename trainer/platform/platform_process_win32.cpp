// Process list, command line and profile folder on Windows: a Tool Help process snapshot, the
// wide-character command line and the shell's known folder "Profile", all text turned to UTF-8.

#include <windows.h>
// After windows.h, which these need:
#include <psapi.h>
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <cstring>
#include <string>

#include "platform/platform.h"

namespace rangedrill {
namespace {

std::string utf8FromWide(const wchar_t* wide) {
    int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.pop_back();  // the terminating zero is part of the count
    return text;
}

}  // namespace

std::string executableFileName(std::string_view program) {
    return std::string(program) + ".exe";
}

std::optional<int> countProcessesNamed(std::string_view name, const std::string&) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
    // The 8-bit entries: the names compared are the system's bytes, case-sensitively.
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
        std::size_t length = strnlen(entry.szExeFile, sizeof entry.szExeFile);
        if (std::string_view(entry.szExeFile, length) == name) ++count;
    }
    CloseHandle(snapshot);
    return count;
}

std::vector<std::string> programArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count); wide != nullptr) {
        for (int i = 0; i < count; ++i) arguments.push_back(utf8FromWide(wide[i]));
        LocalFree(wide);
        return arguments;
    }
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

std::string runningExecutablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return utf8FromWide(buffer.c_str());
        }
        buffer.resize(buffer.size() * 2);  // truncated: try a larger buffer
    }
}

long peakResidentKilobytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

std::string profileFolder() {
    PWSTR wide = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &wide) == S_OK) {
        folder = utf8FromWide(wide);
    }
    CoTaskMemFree(wide);  // released whether the call succeeded or not
    return folder;
}

std::string perUserFolder(const std::string& profile) {
    return profile + "\\.Brasswick Rangedock\\";
}

}  // namespace rangedrill
