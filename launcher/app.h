#pragma once
// The launcher application: start-up in its fixed order (settings, connectivity probe, single
// instance, fonts and images, scale, splash, main window, update check), the event loop that
// drives the splash, the main window and the one modal dialog, and the launching of the tiles.
// Every window belongs to the main thread; the update check hands its result over as an event.

#include <SDL2/SDL.h>
#include <cairo.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "dialog.h"
#include "layout.h"
#include "modal_rules.h"
#include "settings.h"
#include "update_check.h"
#include "views.h"

namespace launcher {

// A 16 ms timer that, like a window timer, queues a tick only when none is waiting.
struct TickTimer {
    SDL_TimerID id = 0;
    std::atomic<bool> pending{false};
    SDL_Event event{};
};

class LauncherApp {
  public:
    LauncherApp();
    ~LauncherApp();
    LauncherApp(const LauncherApp&) = delete;
    LauncherApp& operator=(const LauncherApp&) = delete;

    // The whole run; the process's exit code.
    int run();

  private:
    struct Window {
        SDL_Window* window = nullptr;
        Uint32 id = 0;
        bool dirty = false;
    };

    bool initVideo();
    bool startUp();
    void createSplash(int displayIndex, const SDL_Rect& bounds);
    void createMainWindow(int displayIndex);
    void loop();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleTimer(Sint32 code);
    void endSplash();
    void paint(Window& window, const std::function<void(cairo_t*)>& painter);
    void paintDirty();
    void startTimer(TickTimer& timer, Sint32 code);
    void stopTimer(TickTimer& timer);
    void setCursor(bool hand);
    // A message box over owner (null: centred on the screen, above every window) that blocks
    // until it is answered; the other windows keep painting meanwhile, their input is dropped.
    void showMessage(MessageKind kind, const char* title, const std::string& text,
                     SDL_Window* owner);
    bool handleMessageEvent(const SDL_Event& event, std::vector<SDL_Event>& deferred);
    // The screen's work area under a window (null: under the pointer).
    Rect workAreaOf(SDL_Window* window) const;
    Rect windowRect(SDL_Window* window) const;

    void launchTile(std::size_t index);
    void openDialog(DialogState state);
    void closeDialog();
    void openLink(DialogLink link);

    std::string folder_;
    LauncherSettings settings_;
    LauncherScale scale_;
    int splashSide_ = 0;
    Resources resources_;
    TileTexts texts_;
    std::string launcherVersion_;

    Window splash_;
    Window main_;
    Window dialogWindow_;
    Window messageWindow_;
    std::optional<MessageBoxView> message_;
    bool messageAnswered_ = false;
    bool messageOkPressed_ = false;
    SplashState splashState_;
    std::unique_ptr<MainWindowState> mainState_;
    std::optional<DialogState> dialog_;
    bool mainShown_ = false;

    Uint32 timerEvent_ = 0;
    Uint32 updateEvent_ = 0;
    TickTimer splashTimer_;
    TickTimer fadeTimer_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool quit_ = false;
    bool scaleKnown_ = false;
    // Presses on the main window and on the dialog, held back while something covers them and
    // for a double-click time after it closed.
    PressGate mainGate_{500};
    PressGate dialogGate_{500};
    bool httpStarted_ = false;

    ReleaseMailbox updateOffers_;  // the update check's release, for the UI thread
    std::unique_ptr<UpdateCheck> updateCheck_;
};

}  // namespace launcher
