#pragma once
// Opening a C stream by a UTF-8 path: std::fopen takes the bytes in the system's narrow
// encoding, which on Windows is not UTF-8, so Windows opens through the wide-character call.

#include <cstdio>
#include <string>

namespace rangedrill {

// std::fopen of the file named by the UTF-8 text `path` with the fopen `mode` ("rb", "wb", ...);
// nullptr (errno set) when it cannot be opened.
std::FILE* openFile(const std::string& path, const char* mode);

}  // namespace rangedrill
