#include "persistence/history_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "persistence/atomic_file.h"
#include "system/utf8_path.h"

namespace rangedrill {
namespace fs = std::filesystem;

// The text has no terminator when it fills all 12 bytes, so the search is bounded by the array and
// a missing zero means full length. "AhKd" followed by zeros gives length 4. The view points into
// this record and is valid only as long as the record is.
std::string_view HandRecord::hand() const {
    const void* zero = std::memchr(handText, 0, sizeof(handText));
    size_t length =
        zero ? static_cast<size_t>(static_cast<const char*>(zero) - handText) : sizeof(handText);
    return std::string_view(handText, length);
}

namespace {

struct HistoryHeader {
    uint32_t magic = 0;
    int32_t version = 0;
    uint32_t count = 0;  // a negative count reads as a huge one
};

// Copies field by field because the bytes may sit at any alignment. The caller must supply at
// least 12 bytes; both callers check the size first.
HistoryHeader headerOf(const char* bytes) {
    HistoryHeader h;
    std::memcpy(&h.magic, bytes, 4);
    std::memcpy(&h.version, bytes + 4, 4);
    std::memcpy(&h.count, bytes + 8, 4);
    return h;
}

// Which records a file keeps: of the `available` complete records, at most the header's count,
// and of those the newest 50000.
struct RecordWindow {
    size_t first = 0;
    size_t count = 0;
};

// Trusting neither number alone covers both a truncated file and a header that counts fewer
// records than follow. With 60000 in the header and 60000 available, n is 60000 and kept 50000, so
// reading starts at record 10000 and the oldest 10000 are skipped. With 70000 in the header but
// 100 available, the window is 0 and 100.
RecordWindow keptRecords(uint32_t headerCount, size_t available) {
    const size_t n = std::min(static_cast<size_t>(headerCount), available);
    const size_t kept = std::min(n, maxHistoryRecords);
    return RecordWindow{n - kept, kept};
}

// The caller guarantees count * 48 readable bytes at p. Copying raw bytes works because the
// record's layout is pinned by the static_asserts in the header.
std::deque<HandRecord> recordsFrom(const char* p, size_t count) {
    std::deque<HandRecord> records(count);
    for (HandRecord& record : records) {
        std::memcpy(&record, p, sizeof(HandRecord));
        p += sizeof(HandRecord);
    }
    return records;
}

}  // namespace

std::optional<std::deque<HandRecord>> decodeHistory(std::string_view bytes) {
    if (bytes.size() < historyHeaderSize) return std::nullopt;
    const HistoryHeader h = headerOf(bytes.data());
    if (h.magic != historyMagic || h.version != historyVersion) return std::nullopt;
    const size_t available = (bytes.size() - historyHeaderSize) / sizeof(HandRecord);
    if (available > h.count) return std::nullopt;
    const RecordWindow w = keptRecords(h.count, available);
    return recordsFrom(bytes.data() + historyHeaderSize + w.first * sizeof(HandRecord), w.count);
}

std::string encodeHistory(const std::deque<HandRecord>& records) {
    // The buffer gets its final size at once, so the copies below write at fixed offsets: two
    // records make 12 + 96 = 108 bytes, with the records starting at byte 12.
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
    // The plain name history.dat lacks the prefix, so a search for copies can't pick the real
    // file.
    return name.size() >= 19 && name.starts_with(prefix) && name.ends_with(suffix);
}

namespace {

// The newest conflicted copy directly in `folder`; the first one listed wins a tie. Empty when
// there is none or the folder cannot be listed.
std::optional<fs::path> newestConflictedCopy(const std::string& folder) {
    std::error_code ec;
    fs::directory_iterator it(pathFromUtf8(folder), ec);
    if (ec) return std::nullopt;
    std::optional<fs::path> best;
    fs::file_time_type bestTime{};
    // The listing advances through the error code instead of ++, which could throw. A listing that
    // fails partway still yields the best copy found so far.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::directory_entry& entry = *it;
        // A separate error code per entry lets one unreadable entry be skipped without ending the
        // listing.
        std::error_code entryEc;
        if (!entry.is_regular_file(entryEc) || entryEc) continue;
        if (!isConflictedHistoryName(utf8FromPath(entry.path().filename()))) continue;
        fs::file_time_type time = entry.last_write_time(entryEc);
        if (entryEc) continue;
        // The first candidate is taken whatever its time, since bestTime means nothing until best
        // is set.
        if (!best || time > bestTime) {
            best = entry.path();
            bestTime = time;
        }
    }
    return best;
}

}  // namespace

UserFileRead<std::deque<HandRecord>> readHistoryFile(const std::string& path) {
    struct Closer {
        int fd = -1;
        ~Closer() {
            if (fd >= 0) systemFileOps().close(fd);
        }
    } file;
    // Reads exactly `size` bytes at `offset`; false on an error or a file that ended sooner.
    auto readAt = [&file](char* into, size_t size, long long offset) {
        while (size > 0) {
            const ssize_t n = systemFileOps().pread(file.fd, into, size, offset);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            into += n;
            size -= static_cast<size_t>(n);
            offset += n;
        }
        return true;
    };
    const UserFileRead<int> opened = openUserFile(path);
    if (!opened) return failure(opened.error());
    if (!*opened) return std::optional<std::deque<HandRecord>>();
    file.fd = **opened;
    const long long fileSize = systemFileOps().fileSize(file.fd);
    if (fileSize < 0) return failure(std::strerror(errno));
    const auto size = static_cast<size_t>(fileSize);
    char header[historyHeaderSize];
    if (size < historyHeaderSize || !readAt(header, historyHeaderSize, 0))
        return failure(size == 0 ? "empty" : "shorter than its header");
    const HistoryHeader h = headerOf(header);
    if (h.magic != historyMagic) return failure("not a hand history");
    if (h.version != historyVersion) {
        return failure("hand history version " + std::to_string(h.version) +
                       ", this version reads " + std::to_string(historyVersion));
    }
    const size_t available = (size - historyHeaderSize) / sizeof(HandRecord);
    // A count below the records behind it would load only some of them, and the next save
    // would write the rest away: the file is set aside instead. Fewer records than the count
    // (a torn tail) keep the complete ones.
    if (available > h.count) {
        return failure("its header counts " + std::to_string(h.count) + " records but " +
                       std::to_string(available) + " follow it");
    }
    const RecordWindow w = keptRecords(h.count, available);
    std::string bytes(w.count * sizeof(HandRecord), '\0');
    const auto offset = static_cast<long long>(historyHeaderSize + w.first * sizeof(HandRecord));
    if (!readAt(bytes.data(), bytes.size(), offset)) return failure("could not be read to its end");
    return std::optional<std::deque<HandRecord>>(recordsFrom(bytes.data(), w.count));
}

bool loadHistoryFile(const std::string& folder, std::deque<HandRecord>& records, FileOps& ops,
                     const UnusableHistoryHandler& unusable) {
    records.clear();
    const std::string path = historyPath(folder);
    UserFileRead<std::deque<HandRecord>> read = readHistoryFile(path);
    if (read && *read) {
        records = std::move(**read);
        return true;
    }
    // An unusable history.dat is never replaced unless it has been moved out of the way.
    if (!read && !(unusable && unusable(read.error()))) return false;
    if (folder.empty()) return false;
    std::optional<fs::path> copy = newestConflictedCopy(folder);
    if (!copy) return false;
    UserFileRead<std::deque<HandRecord>> adopted = readHistoryFile(utf8FromPath(*copy));
    if (!adopted || !*adopted) return false;
    records = std::move(**adopted);
    // Adopted durably under the real name; the conflicted copy itself stays. Should the write
    // fail, the records are loaded all the same and the next save writes them.
    (void)writeFileDurably(ops, path, encodeHistory(records), RenameFallback::CopyOver);
    return true;
}

Status saveHistoryFile(const std::string& folder, const std::deque<HandRecord>& records,
                       FileOps& ops) {
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(pathFromUtf8(folder), ec);  // a failure shows in the write below
    }
    return writeFileDurably(ops, historyPath(folder), encodeHistory(records), RenameFallback::None);
}

}  // namespace rangedrill
