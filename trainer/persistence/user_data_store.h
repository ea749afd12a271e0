#pragma once
// The per-user data folder: where every user file lives, how paths inside it are formed, and the
// one way user files are written (durably, through a temporary file).
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/file_ops.h"
#include "system/result.h"

namespace rangedrill {

// File names inside the data folder.
inline constexpr std::string_view progressFileName = "progress.dat";
inline constexpr std::string_view settingsFileName = "settings.dat";
inline constexpr std::string_view frequencyFileName = "freq_stats.dat";
inline constexpr std::string_view historyFileName = "history.dat";
inline constexpr std::string_view checkpointFileName = "session_checkpoint.dat";
inline constexpr std::string_view sessionLogFileName = "sessions.csv";
inline constexpr std::string_view reviewScheduleFileName = "review_schedule.dat";

// Why a write of a file the store holds fails (it could not be set aside at start-up).
inline constexpr const char* heldFileReason =
    "it could not be set aside and is not written in this run";

class UserDataStore {
  public:
    // `ops` carries the system calls of every write; tests pass a recording or failing layer.
    explicit UserDataStore(FileOps& ops = systemFileOps()) : ops_(&ops) {}

    // Stores `folder` (UTF-8; empty = bare names in the working directory) and creates it with
    // every missing parent. False when it cannot be created: folderError() then says why, reads
    // find nothing (defaults stay) and writes fail (history.dat's save creates the folder again).
    bool setDataFolder(std::string_view folder);

    const std::string& dataFolder() const { return folder_; }
    // False after setDataFolder could not create the folder.
    bool folderUsable() const { return folderError_.empty(); }
    // Why the folder could not be created (the system's message); empty when it is usable.
    const std::string& folderError() const { return folderError_; }

    // `name` inside the data folder, joined with one "/"; the bare name when the folder is empty.
    std::string pathFor(std::string_view name) const;

    // Writes the complete `content` under `path` via `path`.tmp, fsync, rename and a folder sync,
    // copying over the target when the rename is refused (writeFileDurably). A failure says why
    // in plain words; a file the store holds is not written and fails.
    Status writeFileAtomically(const std::string& path, std::string_view content) const;

    // Removes progress.dat, sessions.csv, freq_stats.dat, history.dat and the review schedule
    // built from the history, ignoring every error.
    // settings.dat and the session checkpoint stay.
    void removeStatisticsFiles() const;

    // The file `name` exists but cannot be used for `reason`: keeps it beside itself under its
    // kept-copy name, so that the next save cannot overwrite it. When it cannot be moved, it is
    // held instead: this store then writes nothing under that name for the rest of the run.
    // Returns whether it was moved, and the one line that tells the user what happened.
    struct SetAside {
        bool moved = false;
        std::string notice;
    };
    SetAside setAside(std::string_view name, std::string_view reason);
    // True for a file that could not be moved out of the way; its writes fail.
    bool isHeld(std::string_view name) const;

    FileOps& fileOps() const { return *ops_; }

  private:
    FileOps* ops_;
    std::string folder_;
    std::string folderError_;
    std::vector<std::string> heldPaths_;
};

// When the folder could not be created, writes one line naming it and the reason to `err` (the
// trainer passes std::cerr) and returns true; writes nothing and returns false otherwise.
bool reportDataFolderFailure(const UserDataStore& store, std::ostream& err);

}  // namespace rangedrill
