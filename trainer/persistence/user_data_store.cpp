#include "persistence/user_data_store.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "persistence/atomic_file.h"

namespace rangedrill {

bool UserDataStore::setDataFolder(std::string_view folder) {
    folder_.assign(folder);
    folderError_.clear();
    if (folder_.empty()) return true;
    std::error_code ec;
    // The folder is kept and used as UTF-8 bytes; on Linux a path is exactly those bytes.
    std::filesystem::path path(folder_);
    std::filesystem::create_directories(path, ec);
    if (!ec && !std::filesystem::is_directory(path, ec)) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (ec) {
        folderError_ = ec.message();
        if (folderError_.empty()) folderError_ = "unknown error";
        return false;
    }
    return true;
}

std::string UserDataStore::pathFor(std::string_view name) const {
    if (folder_.empty()) return std::string(name);
    std::string path = folder_;
    if (path.back() != '/') path += '/';
    path.append(name);
    return path;
}

bool UserDataStore::writeFileAtomically(const std::string& path, std::string_view content) const {
    return writeFileDurably(*ops_, path, content, RenameFallback::CopyOver);
}

void UserDataStore::removeStatisticsFiles() const {
    for (std::string_view name :
         {progressFileName, sessionLogFileName, frequencyFileName, historyFileName}) {
        try {
            ops_->unlink(pathFor(name).c_str());
        } catch (...) {
            // A reset ignores every error.
        }
    }
}

bool reportDataFolderFailure(const UserDataStore& store, std::ostream& err) {
    if (store.folderUsable()) return false;
    err << "rangedrill: cannot create the data folder \"" << store.dataFolder()
        << "\": " << store.folderError()
        << "; starting with default settings, nothing will be saved\n";
    return true;
}

}  // namespace rangedrill
