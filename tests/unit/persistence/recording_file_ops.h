#pragma once
// A file-system layer for tests: passes every call through to the system, records what was
// called (with the path an fd belongs to), and fails a chosen call with a chosen errno.
#include <cerrno>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "persistence/file_ops.h"

namespace rangedrill::testing {

class RecordingFileOps : public FileOps {
  public:
    enum class Call { Open, Write, Fsync, Close, Rename, Unlink };

    struct Fault {
        Call call;
        std::string pathSuffix;  // the call fails only for a path ending so ("" = any path)
        int error;  // ENOMEM: the call throws std::bad_alloc, as memory running out would
    };

    std::vector<std::string> log;  // e.g. "fsync progress.dat.tmp", "rename a.tmp -> a"
    std::optional<Fault> fault;

    int open(const char* path, int flags, mode_t mode) override {
        if (failing(Call::Open, path)) return -1;
        int fd = FileOps::open(path, flags, mode);
        if (fd >= 0) paths_[fd] = path;
        log.push_back("open " + baseName(path));
        return fd;
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        if (failing(Call::Write, paths_[fd])) return -1;
        // Short writes exercise the write loop.
        return FileOps::write(fd, data, size > 1000 ? 1000 : size);
    }
    int fsync(int fd) override {
        if (failing(Call::Fsync, paths_[fd])) return -1;
        log.push_back("fsync " + baseName(paths_[fd]));
        return FileOps::fsync(fd);
    }
    int close(int fd) override {
        std::string path = paths_[fd];
        paths_.erase(fd);
        if (failing(Call::Close, path)) {
            FileOps::close(fd);
            return -1;
        }
        return FileOps::close(fd);
    }
    int rename(const char* from, const char* to) override {
        if (failing(Call::Rename, to)) return -1;
        log.push_back("rename " + baseName(from) + " -> " + baseName(to));
        return FileOps::rename(from, to);
    }
    int unlink(const char* path) override {
        if (failing(Call::Unlink, path)) return -1;
        log.push_back("unlink " + baseName(path));
        return FileOps::unlink(path);
    }
    void syncFolder(const char* path) override {
        log.push_back("sync " + baseName(path));
        FileOps::syncFolder(path);
    }

    // The folder of a path is logged as "<dir>" so that the folder sync is recognisable.
    std::string folder;

  private:
    bool failing(Call call, const std::string& path) {
        if (!fault || fault->call != call) return false;
        const std::string& suffix = fault->pathSuffix;
        if (path.size() < suffix.size() ||
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
            return false;
        }
        if (fault->error == ENOMEM) throw std::bad_alloc();
        errno = fault->error;
        return true;
    }
    std::string baseName(const std::string& path) const {
        if (!folder.empty() && path == folder) return "<dir>";
        size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    std::map<int, std::string> paths_;
};

}  // namespace rangedrill::testing
