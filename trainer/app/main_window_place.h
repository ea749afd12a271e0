#pragma once
// The trainer window's size, place and maximized state: chosen at start (window_placement.h) and
// kept across runs in a section of its own in imgui.ini,
//   [TrainerWindow][Main]
//   Pos=<x>,<y>
//   Size=<w>,<h>
//   Maximized=<0|1>
// (the client area's place and its size outside the maximized state), so a file without the
// section (an older build's) loads as before and the older builds skip it.

#include <vector>

#include "app/window_placement.h"

struct GLFWwindow;
struct ImGuiContext;
struct ImGuiSettingsHandler;
struct ImGuiTextBuffer;

namespace rangedrill {

class MainWindowPlace {
  public:
    MainWindowPlace() = default;
    MainWindowPlace(const MainWindowPlace&) = delete;
    MainWindowPlace& operator=(const MainWindowPlace&) = delete;
    ~MainWindowPlace();

    // Adds the section's handler to the current GUI context; before the ini file is read.
    void addSettingsHandler();

    // Gives the hidden window its place at start, shows it and follows its moves, resizes and
    // maximizing from then on (the window's user pointer is this object).
    void open(GLFWwindow* window);

    // Stops following the window; before it is destroyed.
    void detach();

    // What the window has now (kept when the GUI layer writes its file), and what it was given
    // at start with the frame and the work area it was fitted to.
    const WindowPlacement& current() const { return now_; }
    const WindowPlacement& opened() const { return opened_; }
    const FrameExtents& frame() const { return frame_; }
    const ScreenRect& workArea() const { return workArea_; }

  private:
    static void* readOpen(ImGuiContext*, ImGuiSettingsHandler* handler, const char* name);
    static void readLine(ImGuiContext*, ImGuiSettingsHandler*, void* entry, const char* line);
    static void writeAll(ImGuiContext*, ImGuiSettingsHandler* handler, ImGuiTextBuffer* out);
    static void moved(GLFWwindow* window, int x, int y);
    static void resized(GLFWwindow* window, int w, int h);
    static void maximized(GLFWwindow* window, int maximized);
    void follow();

    GLFWwindow* window_ = nullptr;
    bool shown_ = false;
    bool handlerAdded_ = false;
    bool savedRead_ = false;
    WindowPlacement saved_{};
    WindowPlacement now_{};
    WindowPlacement opened_{};
    FrameExtents frame_{};
    ScreenRect workArea_{};
};

}  // namespace rangedrill
