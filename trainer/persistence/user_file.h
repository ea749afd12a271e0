#pragma once
// The one read and the one write of every text user file: a kind names the file in the data
// folder and says how its content is made from the data and read back.
#include <optional>
#include <string>
#include <string_view>

#include "persistence/atomic_file.h"
#include "persistence/user_data_store.h"
#include "system/result.h"

namespace rangedrill {

template <typename Data>
struct UserFileKind {
    std::string_view name;                            // in the data folder: "progress.dat", ...
    std::optional<Data> (*decode)(std::string_view);  // empty for a layout this version cannot read
    std::string (*encode)(const Data&);
};

// The reason given for a file that is there and readable but not in a layout this version reads.
inline constexpr const char* unreadableLayoutReason = "not in a layout this version reads";

// Reads the user file of `kind` from the store's folder: its data, nothing when the file is
// missing, or a failure saying why the file that is there cannot be used.
template <typename Data>
UserFileRead<Data> readUserFile(const UserDataStore& store, const UserFileKind<Data>& kind) {
    UserFileRead<std::string> text = readUserFileText(store.pathFor(kind.name));
    if (!text) return failure(text.error());
    if (!*text) return std::optional<Data>();
    std::optional<Data> data = kind.decode(**text);
    if (!data) return failure(unreadableLayoutReason);
    return data;
}

// Writes `data` as the user file of `kind`, durably (UserDataStore::writeFileAtomically); a
// failure says why in plain words ("the disk is full").
template <typename Data>
Status writeUserFile(const UserDataStore& store, const UserFileKind<Data>& kind, const Data& data) {
    return store.writeFileAtomically(store.pathFor(kind.name), kind.encode(data));
}

}  // namespace rangedrill
