#pragma once
// The trainer's windows as objects: each window of the list (trainer_windows.h) is a
// TrainerWindow that says how it is framed and draws its content; the WindowList owns them and
// draws them in list order inside the one window frame (window_frame.h).
//
// A new window, for example the settings window:
//
//   class SettingsWindow : public TrainerWindow {
//     public:
//       SettingsWindow(SettingsRecord& settings, const GuiResources& gui);  // what it draws
//       WindowSpec spec() const override {        // the name comes from the list's row
//           WindowSpec s;
//           s.flags = ImGuiWindowFlags_NoResize;
//           s.sizeRule = SizeRule::FixedWidth;
//           s.size = ImVec2(gui_.largeLayout ? 490.0f : 280.0f, 0.0f);
//           s.closeButton = true;
//           return s;
//       }
//       void drawContent(ViewRequests& requests) override;  // widgets; changes go to requests
//   };
//
// and one line where the application installs its windows (TrainerApp::installWindows):
//
//   windows.install(WindowId::Settings, std::make_unique<SettingsWindow>(settings, gui));
//
// A window's close button (or its outside click, when its spec asks for it) becomes a
// CloseWindow request; the open flags change only when the requests are applied.

#include <array>
#include <memory>

#include "ui/trainer_windows.h"
#include "ui/view_requests.h"
#include "ui/window_frame.h"

namespace rangedrill {

class TrainerWindow {
  public:
    virtual ~TrainerWindow() = default;

    // The frame of this window for the current frame (sizes may follow the layout and the
    // display). Its name is replaced by the list's row.
    virtual WindowSpec spec() const = 0;

    // The content, drawn inside the frame while the window is visible.
    virtual void drawContent(ViewRequests& requests) = 0;

    // Popups only: asked once every frame whether the popup shows in it; a popup may advance
    // its own timers here. Toggled windows are not asked: their open flag decides.
    virtual bool shows() { return true; }
};

class WindowList {
  public:
    // Makes `window` the one drawn for id, replacing any earlier one.
    void install(WindowId id, std::unique_ptr<TrainerWindow> window);
    // The installed window, or nullptr.
    TrainerWindow* window(WindowId id) const;

    // Every installed window in list order: a toggled window while its flag is open, a popup
    // when it shows. A close asked for by a window's frame is queued as a CloseWindow request.
    void drawAll(const WindowOpenFlags& open, ViewRequests& requests);

    // The toggled windows are kept whole inside the application window below `top` (the header
    // bar's height: the header and its buttons stay in view above every window).
    void setRoomTop(float top) { roomTop_ = top; }

  private:
    std::array<std::unique_ptr<TrainerWindow>, windowCount> windows_;
    float roomTop_ = 0.0f;
};

}  // namespace rangedrill
