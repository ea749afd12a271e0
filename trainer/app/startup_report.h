#pragma once
// Start-up timing for the benchmark and a running account of what the window shows, for the
// end-to-end tests. When the environment variable RANGEDRILL_STARTUP_REPORT is set (a test and
// benchmark switch, not a user setting), the trainer writes to stderr, one line each:
//   rangedrill-startup: first-frame-ms=<ms> loading-screen=<1 when it showed the loading screen>
//   rangedrill-startup: loaded-frame-ms=<ms> peak-rss-kb=<kB>
// after the first frame and after the first frame with the tables, and from then on
//   rangedrill-answer: n=<answers so far> scenario=<id> answer=<action> correct=<0|1>
// for every accepted answer (as the answer callback sees it, during the frame), and
//   rangedrill-frame: n=<frame> ms=<ms> loaded=<0|1> window=<w>x<h> tables=<n> awaiting=<n>
//                     answers=<n> keys=<n> clicks=<n> mouse=<x>,<y>
// (one line) after the swap of every frame: the frame's number, the tables and how many of them
// await an answer, the answers so far, the key presses and mouse clicks the GUI has taken in up
// to this frame (modifier keys not counted), and the GUI's mouse position (-1,-1 when outside).
// A test that sends input waits for these counts and then for a later frame, instead of waiting
// a fixed time. When nothing needs a further frame the loop stops drawing and says so, once per
// pause, after a round trip to the window system (so the last frame is on the screen):
//   rangedrill-idle: n=<last frame> ms=<ms> wake-ms=<ms until a deadline draws the next frame,
//                    -1 when only input or a window event will>
// Times are measured from the construction of the report (the start of main).
// With reporting on, RANGEDRILL_HOLD_LOADER may name a named pipe: the loader thread then reads
// it to its end before it starts, so a test sees the loading screen for as long as it keeps the
// pipe open, whatever the machine's speed.

#include <chrono>
#include <cstdint>

#include "poker/grading.h"

namespace rangedrill {

// RANGEDRILL_TEST_CLOCK_SHIFT (a test switch like the report, not a user setting): whole seconds
// added to the wall clock of the answers and the review schedule, so an end-to-end test can move
// "now" days ahead. 0 when unset or not a whole number.
std::int64_t testClockShiftSeconds();

// What the frame just shown held, as far as the report tells.
struct FrameFacts {
    bool loaded = false;
    int tables = 0;
    int awaiting = 0;
};

class StartupReport {
  public:
    StartupReport();
    // Reporting on or off regardless of the environment (the view gallery, tests).
    explicit StartupReport(bool enabled);

    bool enabled() const { return enabled_; }

    // Called after every swap, with the GUI frame just rendered still current. Cheap when
    // reporting is off.
    void frameShown(const FrameFacts& facts) {
        if (!enabled_) return;
        report(facts);
    }

    // Called when the loop stops drawing after the last frame shown; wakeInMs < 0: no deadline.
    void idle(double wakeInMs) {
        if (!enabled_) return;
        reportIdle(wakeInMs);
    }

    // Called for every accepted answer.
    void answerGiven(int scenarioId, Action answer, bool correct) {
        if (!enabled_) return;
        reportAnswer(scenarioId, answer, correct);
    }

    // On the loader thread, before it starts: waits for the end of the pipe RANGEDRILL_HOLD_LOADER
    // names, when reporting is on and it is set.
    void holdLoaderIfAsked() const;

  private:
    void report(const FrameFacts& facts);
    void reportAnswer(int scenarioId, Action answer, bool correct);
    void reportIdle(double wakeInMs);
    void countInput();

    std::chrono::steady_clock::time_point start_;
    bool enabled_ = false;
    bool firstFrameReported_ = false;
    bool loadedFrameReported_ = false;
    std::uint64_t frames_ = 0;
    std::uint64_t answers_ = 0;
    std::uint64_t keys_ = 0;
    std::uint64_t clicks_ = 0;
};

}  // namespace rangedrill
