#pragma once
// The application's records, as the application object holds them.
#include "persistence/user_data.h"

namespace rangedrill::testing {

struct Records {
    explicit Records(const UserDataStore& store) : history(store) {}
    ProgressRecord progress;
    SettingsRecord settings;
    StatsRecord stats;
    HandHistoryStore history;
};

}  // namespace rangedrill::testing
