// rangedrill: the trainer program. Refuses to run beside exactly one other copy, resolves its
// data file, asset folder and per-user folder, and hands them to the application object.
//
//   rangedrill [data file [asset folder]]

#include <string>
#include <string_view>

#include "app/platform.h"
#include "app/startup_paths.h"
#include "app/trainer_app.h"

namespace {
// The executable name that the single-instance check counts, whatever the running file is called.
constexpr std::string_view programName = "rangedrill";
}  // namespace

int main(int argc, char** argv) {
    using namespace rangedrill;
    // First, before any thread exists, so every thread inherits the blocked close signals.
    holdCloseSignals();

    std::optional<int> copies = countProcessesNamed(programName);
    if (!copies) return 2;  // no process list: do not start at all
    if (!mayStart(*copies)) return 1;

    std::string programPath = programPathFrom(argc > 0 ? argv[0] : nullptr);
    std::string dataFile = argc > 1 ? argv[1] : findDataFile(programPath);
    std::string assets = argc > 2 ? argv[2] : findAssetFolder(programPath);
    std::string perUser = perUserFolder(profileFolder());

    TrainerApp app;
    if (!app.init(dataFile, assets, perUser)) {
        app.shutdown();  // releases what init made; writes nothing
        return 1;
    }
    int code = app.run();
    app.shutdown();
    return code;
}
