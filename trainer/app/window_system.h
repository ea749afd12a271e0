#pragma once
// The trainer window's ties to the operating system beyond what GLFW covers: the program's own
// icon, and the end of the user's session (logout, shutdown), which must save like a close.
// window_system_posix.cpp and window_system_win32.cpp are the two sides.

#include <functional>
#include <memory>
#include <string>

struct GLFWwindow;

namespace rangedrill {

// Sets the program's own icon on the window (where the large logo is missing). Windows: icon
// resource 101 of the program file (16, 32 and 48 pixels) as the small and the big window icon.
// Linux: the same images, built into the program.
void setProgramIcon(GLFWwindow* window);

// The icon of a window that has just opened. Windows: setProgramIcon, whose resource the system
// reads from the program file at no cost. Linux: none yet; the built-in images are decoded only
// once the large logo turns out to be missing.
void setIconAtOpening(GLFWwindow* window);

// Tells the user why the trainer cannot start (`text`, UTF-8), after the caller has written it to
// stderr. Windows: a message box, since a program started by a double-click has no console.
// Linux: nothing more (stderr is where a desktop session keeps it).
void showStartupFailure(const std::string& text);

// Runs `saveNow` when the user's session ends while the window is open, then marks the window
// for closing. Windows: WM_QUERYENDSESSION is answered with yes, and WM_ENDSESSION saves inside
// the message, because the system may end the process as soon as the message returns. Linux: a
// logout sends SIGTERM, which the frame loop takes as a close (holdCloseSignals), so nothing is
// watched here.
class SessionEndWatch {
  public:
    SessionEndWatch();
    ~SessionEndWatch();
    SessionEndWatch(const SessionEndWatch&) = delete;
    SessionEndWatch& operator=(const SessionEndWatch&) = delete;

    void watch(GLFWwindow* window, std::function<void()> saveNow);
    // Stops watching; call before the window is destroyed. Watching nothing is fine.
    void stop();

    struct Hook;  // what one side keeps while it watches

  private:
    std::unique_ptr<Hook> hook_;
};

}  // namespace rangedrill
