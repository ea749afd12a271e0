#include "app/startup_report.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace rangedrill {
namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

StartupReport::StartupReport()
    : start_(std::chrono::steady_clock::now()),
      enabled_(std::getenv("RANGEDRILL_STARTUP_REPORT") != nullptr) {}

void StartupReport::report(bool loaded) {
    if (!firstFrameReported_) {
        firstFrameReported_ = true;
        std::fprintf(stderr, "rangedrill-startup: first-frame-ms=%.1f loading-screen=%d\n",
                     millisecondsSince(start_), loaded ? 0 : 1);
    }
    if (!loaded) return;
    done_ = true;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "rangedrill-startup: loaded-frame-ms=%.1f peak-rss-kb=%ld\n",
                 millisecondsSince(start_), usage.ru_maxrss);
    std::fflush(stderr);
}

}  // namespace rangedrill
