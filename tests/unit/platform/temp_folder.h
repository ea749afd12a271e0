#pragma once
// A fresh temporary folder per test, removed with everything in it at the end.

#include <filesystem>
#include <string>

#include "support/unique_folder.h"

namespace rangedrill {

class TempFolder {
  public:
    TempFolder() : path_(testing::createUniqueFolder("rangedrill-app-test")) {}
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
