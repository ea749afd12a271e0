#pragma once
// The update check: once per run, on its own thread, 5 s after start. It reads the installed
// versions, asks the version service and hands a release that is newer than the installed
// version to the UI thread, which alone opens windows.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "release.h"
#include "settings.h"

namespace launcher {

// What one check found, for the log line.
enum class CheckOutcome { NoAnswer, Unusable, UpToDate, UpdateAvailable };

const char* outcomeText(CheckOutcome outcome);

// The release found in an answer body, compared with the installed versions; the outcome says
// whether it is an update. Pure, for the tests.
CheckOutcome evaluateAnswer(std::string_view body, const InstalledProducts& installed,
                            ProductRelease& release);

// The release the check found, handed from its thread to the UI thread, which alone opens
// windows: the check posts it, the UI thread takes it once the system says one waits.
class ReleaseMailbox {
  public:
    void post(ProductRelease release);
    // The release to offer now: none when nothing waits, or when another dialog is open (the
    // offer is then dropped for this run, never shown over a dialog). The log says which.
    std::optional<ProductRelease> takeOffer(bool dialogOpen);

  private:
    std::mutex mutex_;
    std::optional<ProductRelease> release_;
};

// The installed versions from the files "p" (trainer), "c" (calculator) and "t" (launcher) in the
// working folder, with the identifiers of the settings.
InstalledProducts readInstalledProducts(const LauncherSettings& settings);

class UpdateCheck {
  public:
    using Deliver = std::function<void(ProductRelease)>;
    using Report = std::function<void(CheckOutcome)>;

    // Starts the thread; deliver gets an available update, report every outcome (both are called
    // on the checking thread).
    UpdateCheck(LauncherSettings settings, int delayMs, Deliver deliver, Report report);
    // Stops a check still waiting or asking and waits for the thread.
    ~UpdateCheck();

    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

  private:
    void run(LauncherSettings settings, int delayMs, Deliver deliver, Report report);

    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
};

}  // namespace launcher
