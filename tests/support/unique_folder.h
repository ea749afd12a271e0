#pragma once
// A new, empty folder with a random name under the system's temporary folder, for one test.

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace rangedrill::testing {

// Creates "<temp>/<prefix>-<random>" and returns it; an empty path when no folder could be made.
// create_directory reports whether it made the folder, so two tests never share one.
inline std::filesystem::path createUniqueFolder(std::string_view prefix) {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::random_device seed;
    std::mt19937_64 random(seed());
    constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name(prefix);
        name += '-';
        for (int i = 0; i < 10; ++i) name += digits[random() % (sizeof digits - 1)];
        std::filesystem::path candidate = temp / name;
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace rangedrill::testing
