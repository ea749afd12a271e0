#pragma once
// Reading one user file into a value, for tests that only ask whether it was there and read.

#include <utility>

#include "persistence/user_file.h"

namespace rangedrill::testing {

// True when the file of `kind` is there and reads; `out` changes only then.
template <typename Data>
bool readInto(const UserDataStore& store, const UserFileKind<Data>& kind, Data& out) {
    UserFileRead<Data> read = readUserFile(store, kind);
    if (!read || !*read) return false;
    out = std::move(**read);
    return true;
}

}  // namespace rangedrill::testing
