#pragma once
// A fresh temporary folder per test, removed with everything in it at the end.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace rangedrill {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rangedrill-app-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : "";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace rangedrill
