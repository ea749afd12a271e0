/*
 * Makes one delayed update check on its own thread, and keeps a found release in a locked slot
 * until it is taken. The thread waits, reads the installed versions, fetches the answer and judges
 * it, then passes the outcome to report and a newer release to deliver. Both callbacks run on that
 * thread, not on the one that created the check. Destroying the check cuts the wait short, sets
 * the stop flag also given to the fetch, and joins the thread.
 */
#include "update_check.h"

#include <chrono>
#include <exception>

#include "http.h"
#include "messages.h"
#include "programs.h"

namespace launcher {

void ReleaseMailbox::post(ProductRelease release) {
    std::lock_guard lock(mutex_);
    // There is one slot: a release posted before the last was taken replaces it.
    release_ = std::move(release);
}

std::optional<ProductRelease> ReleaseMailbox::takeOffer(bool dialogOpen) {
    std::optional<ProductRelease> release;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties the slot under the lock, so a posted release is taken at most once;
        // reporting happens after the lock is released.
        release.swap(release_);
    }
    if (!release) return std::nullopt;
    // The release has already left the slot, so it is dropped here, not kept for a later call.
    if (dialogOpen) {
        report("update dialog not shown: a dialog is open");
        return std::nullopt;
    }
    report("update dialog: " + release->latestVersion);
    return release;
}

const char* outcomeText(CheckOutcome outcome) {
    switch (outcome) {
        case CheckOutcome::NoAnswer:
            return "no answer";
        case CheckOutcome::Unusable:
            return "unusable answer";
        case CheckOutcome::UpToDate:
            return "up to date";
        case CheckOutcome::UpdateAvailable:
            return "update available";
    }
    return "?";
}

// On Unusable, release is left untouched. Otherwise it is overwritten first, then compared, and
// updateAvailable is read last.
CheckOutcome evaluateAnswer(std::string_view body, const InstalledProducts& installed,
                            ProductRelease& release) {
    std::optional<ProductRelease> parsed = parseReleaseAnswer(body);
    if (!parsed) return CheckOutcome::Unusable;
    release = std::move(*parsed);
    compareWithInstalled(release, installed);
    return release.updateAvailable ? CheckOutcome::UpdateAvailable : CheckOutcome::UpToDate;
}

InstalledProducts readInstalledProducts(const LauncherSettings& settings) {
    InstalledProducts installed;
    installed.trainerId = settings.trainerProductId;
    installed.calculatorId = settings.calculatorProductId;
    installed.launcherId = settings.launcherProductId;
    installed.trainerVersion = readVersionFile("p");
    installed.launcherVersion = readVersionFile("t");
    installed.calculatorVersion = readVersionFile("c");
    return installed;
}

UpdateCheck::UpdateCheck(LauncherSettings settings, int delayMs, Deliver deliver, Report report) {
    // Settings and callbacks are moved into the thread, so they do not depend on the caller's
    // copies.
    thread_ = std::thread(&UpdateCheck::run, this, std::move(settings), delayMs, std::move(deliver),
                          std::move(report));
}

UpdateCheck::~UpdateCheck() {
    {
        // Setting the flag under the mutex keeps the notification from falling between the
        // waiter's test of stop_ and its sleep, where it would be lost.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void UpdateCheck::run(LauncherSettings settings, int delayMs, Deliver deliver, Report report) {
    // Nothing may escape the thread: a failure of any kind means no update this run.
    try {
        {
            std::unique_lock lock(mutex_);
            // The predicate ignores spurious wake-ups and returns at once if the stop came before
            // the wait began.
            wake_.wait_for(lock, std::chrono::milliseconds(delayMs),
                           [this] { return stop_.load(); });
        }
        if (stop_) return;
        InstalledProducts installed = readInstalledProducts(settings);
        std::optional<std::string> body = fetchVersionAnswer(settings, stop_);
        // A stop during the fetch ends the run with neither callback called, even if an answer
        // arrived.
        if (stop_) return;
        if (!body) {
            report(CheckOutcome::NoAnswer);
            return;
        }
        ProductRelease release;
        CheckOutcome outcome = evaluateAnswer(*body, installed, release);
        report(outcome);
        if (outcome == CheckOutcome::UpdateAvailable) deliver(std::move(release));
    } catch (const std::exception&) {
        report(CheckOutcome::NoAnswer);
    }
}

}  // namespace launcher
