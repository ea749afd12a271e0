#pragma once
// The trainer's window and GUI layer as one object: the window system, the hidden window with its
// OpenGL 3.3 context, the ties to the operating system that hang on the window (the icon, the
// session's end, the size and place kept in imgui.ini), the GUI context with its two files and
// the GUI layer's window-system and OpenGL back ends. Made in that order by open() and released
// in the reverse order when the object goes; the GUI context writes imgui.ini, the window's
// place with it, as it is released.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/main_window_place.h"
#include "app/window_system.h"

struct GLFWwindow;

namespace rangedrill {

struct GuiShellSetup {
    // Ends in a separator: imgui.ini and imgui_log.txt are kept in it.
    std::string perUserFolder;
    // Set by the window's callbacks whenever the window system has news for the frame loop.
    bool* windowEvent = nullptr;
    // Run when the user's session ends while the window is open (window_system.h).
    std::function<void()> sessionEnded;
};

class GuiShell {
  public:
    // The whole set-up, or nothing: null when the window or the GUI layer cannot be made, with
    // whatever was made released again. A window that cannot be opened is said on stderr and,
    // where a program has no console, in a message box.
    static std::unique_ptr<GuiShell> open(GuiShellSetup setup);

    ~GuiShell();
    GuiShell(const GuiShell&) = delete;
    GuiShell& operator=(const GuiShell&) = delete;

    GLFWwindow* window() const { return window_.get(); }
    MainWindowPlace& place() { return place_; }
    const MainWindowPlace& place() const { return place_; }
    // The GUI layer's two files, whose names it keeps pointers to for as long as it lives.
    const std::string& iniPath() const { return iniPath_; }
    const std::string& logPath() const { return logPath_; }

  private:
    GuiShell() = default;

    // One step of the set-up, undone once: by hand in ~GuiShell for the GUI layer's steps, by
    // the members' release (the reverse of their declaration) for the window and the window
    // system.
    class Undo {
      public:
        Undo() = default;
        Undo(const Undo&) = delete;
        Undo& operator=(const Undo&) = delete;
        ~Undo() { reset(); }
        void set(void (*undo)()) { undo_ = undo; }
        void reset() {
            if (auto* undo = std::exchange(undo_, nullptr)) undo();
        }

      private:
        void (*undo_)() = nullptr;
    };
    struct DestroyWindow {
        void operator()(GLFWwindow* window) const;
    };

    Undo windowSystem_;
    std::unique_ptr<GLFWwindow, DestroyWindow> window_;
    SessionEndWatch sessionEnd_;  // stopped by hand in ~GuiShell, before the window goes
    MainWindowPlace place_;       // likewise detached, once the GUI context has written its file
    std::string iniPath_;
    std::string logPath_;
    Undo guiContext_;
    Undo windowBackend_;
    Undo glBackend_;
};

}  // namespace rangedrill
