#include "persistence/session_files.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include "persistence/atomic_file.h"
#include "persistence/text_format.h"
#include "persistence/text_scan.h"
#include "persistence/unusable_file.h"
#include "persistence/user_data_store.h"

namespace rangedrill {
namespace {

// The order must match readFields, which identifies fields by position alone. No separator follows
// the last field; callers add the line end.
void writeFields(std::ostringstream& out, const SessionSummary& s, char separator) {
    out << s.timestamp << separator << s.duration << separator << s.hands << separator << s.correct
        << separator << s.accuracy << separator << s.eloStart << separator << s.eloEnd << separator
        << s.avgMs;
}

// The eight fields; with `separated`, one character of any kind between each pair (a log row),
// otherwise only whitespace (the checkpoint).
bool readFields(TextScanner& in, SessionSummary& s, bool separated) {
    char separator = 0;
    // In checkpoint mode this consumes nothing and succeeds. The && chain below stops at the first
    // failure, so s may be partly filled when the result is false.
    auto sep = [&] { return !separated || in.readChar(separator); };
    return in.readInt64(s.timestamp) && sep() && in.readFloat(s.duration) && sep() &&
           in.readUInt32(s.hands) && sep() && in.readUInt32(s.correct) && sep() &&
           in.readFloat(s.accuracy) && sep() && in.readFloat(s.eloStart) && sep() &&
           in.readFloat(s.eloEnd) && sep() && in.readFloat(s.avgMs);
}

std::int64_t wallClockSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool ratingInRange(float rating) {
    // Written as a positive range test so that NaN, for which both comparisons are false, is
    // rejected.
    return rating >= 0.0f && rating <= 10000.0f;
}

}  // namespace

std::string encodeSessionRow(const SessionSummary& summary) {
    std::ostringstream out = classicStream();
    writeFields(out, summary, ',');
    out << '\n';
    return out.str();
}

std::vector<SessionSummary> decodeSessionLog(std::string_view text) {
    std::vector<SessionSummary> rows;
    TextScanner lines(text);
    std::string line;
    if (!lines.readLine(line)) return rows;  // the header, whatever it holds
    while (lines.readLine(line)) {
        if (line.empty()) continue;
        // Each row gets its own scanner, so a row with too few fields can't take values from the
        // next one.
        TextScanner in(line);
        SessionSummary summary;
        if (readFields(in, summary, true)) rows.push_back(summary);
    }
    return rows;
}

std::string encodeCheckpoint(const SessionSummary& summary) {
    std::ostringstream out = classicStream();
    out << "PLO6CP\n";
    writeFields(out, summary, ' ');
    out << '\n';
    return out.str();
}

std::optional<SessionSummary> decodeCheckpoint(std::string_view text) {
    TextScanner in(text);
    std::string first;
    if (!in.readLine(first)) return std::nullopt;
    SessionSummary summary;
    bool read = false;
    if (first == "PLO6CP") {
        read = readFields(in, summary, false);
    } else {
        TextScanner line(first);  // the older layout: the fields are on the first line
        read = readFields(line, summary, false);
    }
    // Both layouts end their field line with LF; without it the last field may be cut short.
    if (!read || summary.hands == 0 || !endsWithLineEnd(text)) return std::nullopt;
    if (!ratingInRange(summary.eloStart) || !ratingInRange(summary.eloEnd)) return std::nullopt;
    return summary;
}

namespace {

// Appends the row in one write; 0 when it is in, otherwise the system's error number, which
// tells a log that is in the way from a disk that is full.
int appendRow(const UserDataStore& store, const SessionSummary& summary) {
    FileOps& ops = store.fileOps();
    std::string path = store.pathFor(sessionLogFileName);
    // Never blocking on a pipe, and never appending to anything but a regular file (a row
    // written into a pipe would be gone).
    int fd = ops.open(path.c_str(), O_RDWR | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return errno != 0 ? errno : EIO;
    if (!ops.isRegularFile(fd)) {
        ops.close(fd);
        return EINVAL;
    }
    // The header goes into a file that is new or empty: checking the open file rather than
    // the name cannot race with the creation, and an empty file would otherwise lose its
    // first row to the header skip of the reader.
    std::string buffer;
    long long size = ops.fileSize(fd);
    bool fresh = size <= 0;
    if (!fresh) {
        char last = '\n';
        if (ops.pread(fd, &last, 1, size - 1) == 1 && last != '\n') buffer += '\n';
    } else {
        buffer.append(sessionLogHeader);
        buffer += '\n';
    }
    buffer += encodeSessionRow(summary);
    size_t done = 0;
    int error = 0;
    auto fail = [&error] { error = error != 0 ? error : errno != 0 ? errno : EIO; };
    errno = 0;
    while (error == 0 && done < buffer.size()) {
        ssize_t n = ops.write(fd, buffer.data() + done, buffer.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            fail();
        else
            done += static_cast<size_t>(n);
    }
    if (error == 0 && ops.fsync(fd) != 0) fail();
    if (ops.close(fd) != 0) fail();
    if (error == 0 && fresh) syncFolderOf(ops, path);  // the new file's name must survive too
    return error;
}

Status appendStatus(int error) {
    if (error == 0) return {};
    return failure(plainWriteError(error));
}

}  // namespace

Status appendSessionRow(const UserDataStore& store, const SessionSummary& summary) {
    return appendStatus(appendRow(store, summary));
}

Status appendSessionRowOrSetAside(UserDataStore& store, const SessionSummary& summary,
                                  std::vector<std::string>& notices) {
    const int error = appendRow(store, summary);
    // Only a log that is itself in the way is set aside; a full disk or a read-only folder
    // stays a failure that the next try may overcome.
    const bool inTheWay =
        error == EISDIR || error == EINVAL || error == EACCES || error == EPERM || error == ENXIO;
    if (!inTheWay) return appendStatus(error);
    const std::string path = store.pathFor(sessionLogFileName);
    const Result<std::string> kept = keepUnusableFile(store.fileOps(), path, wallClockSeconds());
    if (!kept) return appendStatus(error);
    notices.push_back("rangedrill: sessions.csv could not be appended to (" +
                      std::string(error == EINVAL || error == ENXIO ? "not a regular file"
                                                                    : std::strerror(error)) +
                      "); kept as \"" + *kept + "\", a new session log is started");
    return appendSessionRow(store, summary);
}

std::vector<SessionSummary> readSessionLog(const UserDataStore& store) {
    const UserFileRead<std::string> text = readUserFileText(store.pathFor(sessionLogFileName));
    if (!text || !*text) return {};
    return decodeSessionLog(**text);
}

Status writeCheckpoint(const UserDataStore& store, const SessionSummary& summary) {
    if (summary.hands == 0) return {};
    return writeUserFile(store, checkpointFile, summary);
}

void recoverSession(UserDataStore& store, const SessionSummary& summary,
                    std::vector<std::string>& notices) {
    bool logged = false;
    for (const SessionSummary& row : readSessionLog(store)) {
        if (row.timestamp == summary.timestamp) logged = true;
    }
    // The checkpoint is removed also when the append failed.
    if (!logged) (void)appendSessionRowOrSetAside(store, summary, notices);
    removeCheckpoint(store);
}

void removeCheckpoint(const UserDataStore& store) {
    if (store.isHeld(checkpointFileName)) return;
    // A failure needs nothing done: the next checkpoint write replaces the file.
    store.fileOps().unlink(store.pathFor(checkpointFileName).c_str());
}

}  // namespace rangedrill
