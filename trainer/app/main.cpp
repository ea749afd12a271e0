// rangedrill: the trainer program. Refuses to run beside exactly one other copy, resolves its
// data file, asset folder and per-user folder, and hands them to the application object.
//
//   rangedrill [data file [asset folder]]

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/trainer_app.h"
#include "platform/platform.h"
#include "platform/startup_paths.h"

namespace {
// The program whose running copies the single-instance check counts, whatever the running file
// is called.
constexpr std::string_view programName = "rangedrill";

int runTrainer(int argc, char** argv) {
    using namespace rangedrill;
    // First, before any thread exists, so every thread inherits the blocked close signals.
    holdCloseSignals();

    std::optional<int> copies = countProcessesNamed(executableFileName(programName));
    if (!copies) {
        // No process list: do not start at all.
        std::fputs(
            "rangedrill: cannot list the running programs to check for another copy; "
            "not starting\n",
            stderr);
        return 2;
    }
    if (!mayStart(*copies)) {
        std::fputs("rangedrill: another copy of the trainer is already running; this one ends\n",
                   stderr);
        return 1;
    }

    std::vector<std::string> args = programArguments(argc, argv);
    std::string programPath = programPathFrom(!args.empty() ? args[0].c_str() : nullptr);
    std::string dataFile = args.size() > 1 ? args[1] : findDataFile(programPath);
    std::string assets = args.size() > 2 ? args[2] : findAssetFolder(programPath);
    std::string perUser = perUserFolder(profileFolder());

    TrainerApp app;
    int code = 1;
    if (app.init(dataFile, assets, perUser)) code = app.run();
    app.shutdown();  // after a failed init it releases what init made and writes nothing
    if (app.loaderAbandoned()) {
        // The loader thread still reads into the application: end before it is destroyed.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Every failure the trainer expects is a result; what is thrown (memory running out) ends
    // the program here with one line, the user files as their last save left them.
    try {
        return runTrainer(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rangedrill: ending on an error: %s\n", e.what());
        return 1;
    }
}
