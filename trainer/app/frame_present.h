#pragma once
// The start and the end of every frame that a window shows.

#include <chrono>
#include <cstdint>

#include "app/frame_pacer.h"

struct GLFWwindow;
struct GLFWmonitor;

namespace rangedrill {

// Renders the finished GUI frame into the window: viewport over the whole framebuffer, clear in
// the theme's background colour, the GUI draw data through the OpenGL 3 back end, swap.
// Call after ImGui::NewFrame and the frame's drawing, with the window's context current.
void presentFrame(GLFWwindow* window);

// ---- What decides whether a frame is needed -----------------------------------------------

// Whether the GUI layer holds input events it has not taken in yet: queued by the back end's
// callbacks during a wait, or left from the frame before (a press and a release that came in one
// wait are taken in over two frames).
bool guiInputQueued();

// Whether the GUI layer needs the next frame for itself: input left to take in, the dimming or
// window-switching overlay on its way, a text field's caret, a keyboard focus or activation on
// its way, a shortcut's route that changes in the next frame.
bool guiNeedsFrame();

// A hash of the picture just rendered (the draw data of the last ImGui::Render, with the display
// size): two frames with the same hash drew the same picture.
std::uint64_t pictureHash();

// From now on sets *seen on every window event that asks for a new picture and that the GUI
// layer's own callbacks do not take in: a new framebuffer size (a resize, a maximize), an exposed
// window, a new content scale, a window iconified or restored. For the trainer's one window; the
// window's user pointer and its size, position and maximize callbacks stay free for its
// placement.
void watchWindowEvents(GLFWwindow* window, bool* seen);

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
