/*
 * Creates a uniquely named folder on construction and deletes it with its content on destruction,
 * while the free functions write, read and look up files as raw bytes. Paths are held as UTF-8
 * strings and converted at each file-system call.
 */
#pragma once
// A fresh folder under the system's temporary folder for one test, removed afterwards, and small
// file helpers for planting and inspecting user files.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "support/unique_folder.h"
#include "system/utf8_path.h"

namespace rangedrill::testing {

class TempFolder {
  public:
    TempFolder() : path_(utf8FromPath(createUniqueFolder("rangedrill"))) {}
    ~TempFolder() {
        // The error code overloads keep the destructor from throwing on a failed removal.
        std::error_code ec;
        if (!path_.empty()) {
            // Gives the owner access again in case a test took it away, since the folder could not
            // be emptied without it.
            std::filesystem::permissions(pathFromUtf8(path_), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
            std::filesystem::remove_all(pathFromUtf8(path_), ec);
        }
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

  private:
    std::string path_;
};

inline void writeFile(const std::string& path, std::string_view content) {
    std::ofstream out(pathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// A file that cannot be opened reads as an empty string.
inline std::string readFile(const std::string& path) {
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(pathFromUtf8(path), ec);
}

// `text` with every LF turned into CR LF.
inline std::string withCrLf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace rangedrill::testing
