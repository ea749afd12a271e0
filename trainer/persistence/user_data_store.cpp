/*
 * Turns bare file names into paths under one data folder, writes them whole and keeps files that
 * could not be used from being overwritten. setDataFolder belongs before the other calls, since
 * pathFor joins each name to the folder stored there. setAside either moves an unusable file away
 * or adds its path to heldPaths_, the list that writeFileAtomically and isHeld consult.
 */
#include "persistence/user_data_store.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "persistence/atomic_file.h"
#include "persistence/unusable_file.h"
#include "system/utf8_path.h"

namespace rangedrill {

bool UserDataStore::setDataFolder(std::string_view folder) {
    folder_.assign(folder);
    folderError_.clear();
    if (folder_.empty()) return true;
    std::error_code ec;
    // The folder is kept and used as UTF-8 text.
    std::filesystem::path path = pathFromUtf8(folder_);
    std::filesystem::create_directories(path, ec);
    // A path that exists but is no directory must fail too, whatever create_directories reports
    // for it.
    if (!ec && !std::filesystem::is_directory(path, ec)) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (ec) {
        folderError_ = ec.message();
        // folderUsable() reads an empty folderError_ as success, so a failure without a message
        // needs some text here.
        if (folderError_.empty()) folderError_ = "unknown error";
        return false;
    }
    return true;
}

std::string UserDataStore::pathFor(std::string_view name) const {
    if (folder_.empty()) return std::string(name);
    std::string path = folder_;
    // Both "data" and "data/" give "data/progress.dat"; back() is valid because the empty folder
    // has already returned.
    if (path.back() != '/') path += '/';
    path.append(name);
    return path;
}

Status UserDataStore::writeFileAtomically(const std::string& path, std::string_view content) const {
    // Held files are matched by the exact path text, so callers should pass what pathFor returns;
    // another spelling of the same file would not match.
    if (std::find(heldPaths_.begin(), heldPaths_.end(), path) != heldPaths_.end())
        return failure(heldFileReason);
    return writeFileDurably(*ops_, path, content, RenameFallback::CopyOver);
}

UserDataStore::SetAside UserDataStore::setAside(std::string_view name, std::string_view reason) {
    const std::string path = pathFor(name);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const Result<std::string> kept = keepUnusableFile(*ops_, path, now);
    SetAside result;
    result.moved = kept.ok();
    result.notice =
        "rangedrill: " + std::string(name) + " could not be used (" + std::string(reason) + "); ";
    if (kept) {
        result.notice += "kept as \"" + *kept + "\", starting from the defaults";
    } else {
        // From here on a save of the defaults fails instead of replacing the user's only copy.
        heldPaths_.push_back(path);
        result.notice += "it could not be set aside (" + kept.error() +
                         ") and is not written in this run, starting from the defaults";
    }
    return result;
}

bool UserDataStore::isHeld(std::string_view name) const {
    return std::find(heldPaths_.begin(), heldPaths_.end(), pathFor(name)) != heldPaths_.end();
}

void UserDataStore::removeStatisticsFiles() const {
    for (std::string_view name : {progressFileName, sessionLogFileName, frequencyFileName,
                                  historyFileName, reviewScheduleFileName}) {
        ops_->unlink(pathFor(name).c_str());  // a reset ignores every error
    }
}

bool reportDataFolderFailure(const UserDataStore& store, std::ostream& err) {
    if (store.folderUsable()) return false;
    err << "rangedrill: cannot create the data folder \"" << store.dataFolder()
        << "\": " << store.folderError()
        << "; starting with default settings, saving is tried again at every save\n";
    return true;
}

}  // namespace rangedrill
