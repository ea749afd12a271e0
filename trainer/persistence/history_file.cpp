#include "persistence/history_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "persistence/atomic_file.h"

namespace rangedrill {
namespace fs = std::filesystem;

std::string_view HandRecord::hand() const {
    const void* zero = std::memchr(handText, 0, sizeof(handText));
    size_t length =
        zero ? static_cast<size_t>(static_cast<const char*>(zero) - handText) : sizeof(handText);
    return std::string_view(handText, length);
}

std::optional<std::deque<HandRecord>> decodeHistory(std::string_view bytes) {
    if (bytes.size() < historyHeaderSize) return std::nullopt;
    uint32_t magic = 0;
    int32_t version = 0;
    uint32_t count = 0;
    std::memcpy(&magic, bytes.data(), 4);
    std::memcpy(&version, bytes.data() + 4, 4);
    std::memcpy(&count, bytes.data() + 8, 4);  // a negative count reads as a huge one
    if (magic != historyMagic || version != historyVersion) return std::nullopt;

    size_t available = (bytes.size() - historyHeaderSize) / sizeof(HandRecord);
    size_t n = std::min({static_cast<size_t>(count), maxHistoryRecords, available});
    std::deque<HandRecord> records(n);
    const char* p = bytes.data() + historyHeaderSize;
    for (HandRecord& record : records) {
        std::memcpy(&record, p, sizeof(HandRecord));
        p += sizeof(HandRecord);
    }
    return records;
}

std::string encodeHistory(const std::deque<HandRecord>& records) {
    std::string bytes(historyHeaderSize + records.size() * sizeof(HandRecord), '\0');
    uint32_t count = static_cast<uint32_t>(records.size());
    std::memcpy(bytes.data(), &historyMagic, 4);
    std::memcpy(bytes.data() + 4, &historyVersion, 4);
    std::memcpy(bytes.data() + 8, &count, 4);
    char* p = bytes.data() + historyHeaderSize;
    for (const HandRecord& record : records) {
        std::memcpy(p, &record, sizeof(HandRecord));
        p += sizeof(HandRecord);
    }
    return bytes;
}

std::string historyPath(const std::string& folder) {
    if (folder.empty()) return "history.dat";
    return folder + "/history.dat";
}

bool isConflictedHistoryName(std::string_view name) {
    constexpr std::string_view prefix = "history [conflicted";
    constexpr std::string_view suffix = ".dat";
    return name.size() >= 19 && name.starts_with(prefix) && name.ends_with(suffix);
}

namespace {

// The newest conflicted copy directly in `folder`; the first one listed wins a tie. Empty when
// there is none or the folder cannot be listed.
std::optional<fs::path> newestConflictedCopy(const std::string& folder) {
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return std::nullopt;
    std::optional<fs::path> best;
    fs::file_time_type bestTime{};
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::directory_entry& entry = *it;
        std::error_code entryEc;
        if (!entry.is_regular_file(entryEc) || entryEc) continue;
        if (!isConflictedHistoryName(entry.path().filename().string())) continue;
        fs::file_time_type time = entry.last_write_time(entryEc);
        if (entryEc) continue;
        if (!best || time > bestTime) {
            best = entry.path();
            bestTime = time;
        }
    }
    return best;
}

}  // namespace

bool loadHistoryFile(const std::string& folder, std::deque<HandRecord>& records, FileOps& ops) {
    try {
        records.clear();
        std::string path = historyPath(folder);
        std::string bytes;
        constexpr size_t maxBytes = historyHeaderSize + maxHistoryRecords * sizeof(HandRecord);
        bool opened = readWholeFile(path, bytes, maxBytes);
        if (!opened && !folder.empty()) {
            if (std::optional<fs::path> copy = newestConflictedCopy(folder)) {
                // Adopted durably under the real name; the conflicted copy itself stays.
                std::string copied;
                if (readWholeFile(copy->string(), copied, maxBytes) &&
                    writeFileDurably(ops, path, copied, RenameFallback::CopyOver)) {
                    opened = readWholeFile(path, bytes, maxBytes);
                }
            }
        }
        if (!opened) return false;
        std::optional<std::deque<HandRecord>> decoded = decodeHistory(bytes);
        if (!decoded) return false;
        records = std::move(*decoded);
        return true;
    } catch (...) {
        records.clear();
        return false;
    }
}

bool saveHistoryFile(const std::string& folder, const std::deque<HandRecord>& records,
                     FileOps& ops) {
    try {
        if (!folder.empty()) {
            std::error_code ec;
            fs::create_directories(fs::path(folder), ec);  // a failure shows in the write below
        }
        return writeFileDurably(ops, historyPath(folder), encodeHistory(records),
                                RenameFallback::None);
    } catch (...) {
        return false;
    }
}

}  // namespace rangedrill
