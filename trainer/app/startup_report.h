#pragma once
// Start-up timing for the benchmark. When the environment variable RANGEDRILL_STARTUP_REPORT is
// set (a benchmark switch, not a user setting), the trainer writes one line to stderr when its
// first frame is on screen and one when the first frame after loading is:
//   rangedrill-startup: first-frame-ms=<ms> loading-screen=<1 when it showed the loading screen>
//   rangedrill-startup: loaded-frame-ms=<ms> peak-rss-kb=<kB>
// Times are measured from the construction of the report (the start of main).

#include <chrono>

namespace rangedrill {

class StartupReport {
  public:
    StartupReport();

    // Called after every swap; writes each line once. Cheap when reporting is off.
    void frameShown(bool loaded) {
        if (!enabled_ || done_) return;
        report(loaded);
    }

  private:
    void report(bool loaded);

    std::chrono::steady_clock::time_point start_;
    bool enabled_ = false;
    bool firstFrameReported_ = false;
    bool done_ = false;
};

}  // namespace rangedrill
