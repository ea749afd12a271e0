#pragma once
// The start and the end of every frame that a window shows.

#include <chrono>

#include "app/frame_pacer.h"

struct GLFWwindow;
struct GLFWmonitor;

namespace rangedrill {

// Renders the finished GUI frame into the window: viewport over the whole framebuffer, clear in
// the theme's background colour, the GUI draw data through the OpenGL 3 back end, swap.
// Call after ImGui::NewFrame and the frame's drawing, with the window's context current.
void presentFrame(GLFWwindow* window);

// The monitor whose area holds the point (screen coordinates), or the primary monitor when none
// does; nullptr without monitors.
GLFWmonitor* monitorAt(double x, double y);

// The refresh rate in hertz of the monitor that holds the window's centre; 0 when unknown.
double windowRefreshRate(GLFWwindow* window);

// The wait before each frame: no more frames than the display's refresh rate (see FramePacer),
// and none at all while the window is minimized.
class FramePacing {
  public:
    // On, unless the environment variable RANGEDRILL_BENCH_UNPACED is set: a benchmark switch
    // that leaves the loop to the swap interval alone, to measure what the pacing saves.
    FramePacing();
    explicit FramePacing(bool enabled) : enabled_(enabled) {}

    // Call before polling the events of a frame. While the window is minimized, waits up to a
    // tenth of a second for events (processing them) and returns false: draw nothing this time.
    // Otherwise sleeps until the frame may start and returns true.
    bool beginFrame(GLFWwindow* window);

  private:
    bool enabled_ = true;
    FramePacer pacer_;
    // The window may move to another monitor, so the rate is looked up again now and then.
    std::chrono::steady_clock::time_point rateCheckedAt_{};
    bool rateChecked_ = false;
};

}  // namespace rangedrill
