/*
 * Runs a desktop launcher whose windows are SDL windows painted through Cairo. Timers and the
 * update check only queue events; handle takes them off the queue in loop, changes the view states
 * and marks windows dirty, and paintDirty then redraws what was marked. A dialog is served by that
 * same loop, while a message box runs its own nested loop in showMessage and filters events
 * through handleMessageEvent. The two press gates are shared by both loops, so each press and
 * release has to be shown to them even when it is to have no effect. folder_ must be set before
 * fonts, settings or programs are looked up, and initVideo must succeed before a message can be
 * shown.
 */
#include "app.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "display_scale.h"
#include "http.h"
#include "messages.h"
#include "platform/platform.h"
#include "programs.h"
#include "resources.h"
#include "text_rules.h"

namespace launcher {
namespace {

// The name whose running copies are counted before start-up goes on.
constexpr const char* programName = "BWTrainer";
constexpr int updateDelayMs = 5000;
// Both timers share one SDL event type; these codes, carried in event.user.code, tell their ticks
// apart in handleTimer.
constexpr Sint32 splashTick = 1;
constexpr Sint32 fadeTick = 2;

// SDL calls this on its timer thread, so it touches no window state. exchange returns the old
// flag: the first tick sees false and queues an event, and later ones see true and queue nothing
// until handleTimer clears the flag. Returning the interval keeps the timer going; returning 0
// would cancel it.
Uint32 timerCallback(Uint32 interval, void* param) {
    auto* timer = static_cast<TickTimer*>(param);
    if (!timer->pending.exchange(true)) {
        // Pushes a copy, because SDL_PushEvent writes a timestamp into the event it is given and
        // the timer's own event is the template for later ticks.
        SDL_Event event = timer->event;
        SDL_PushEvent(&event);
    }
    return interval;
}

// The display under the mouse pointer, else the first one.
int displayUnderPointer(SDL_Rect& bounds) {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        // Right and bottom edges are exclusive, so neighbouring screens do not both claim a pixel:
        // with two 1920-wide screens side by side, x = 1919 is on the first and x = 1920 on the
        // second.
        if (SDL_GetDisplayBounds(i, &r) == 0 && x >= r.x && x < r.x + r.w && y >= r.y &&
            y < r.y + r.h) {
            bounds = r;
            return i;
        }
    }
    // Reached when the pointer lies in none of the displays or no bounds could be read; the caller
    // still needs an index and a rectangle.
    SDL_GetDisplayBounds(0, &bounds);
    return 0;
}

// A window icon from PNG bytes: Cairo keeps premultiplied alpha, SDL expects it straight.
SDL_Surface* iconSurface(cairo_surface_t* image) {
    if (image == nullptr) return nullptr;
    int w = cairo_image_surface_get_width(image);
    int h = cairo_image_surface_get_height(image);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    const unsigned char* src = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < h; ++y) {
        // Rows are found through each image's own stride, since Cairo and SDL may pad their rows
        // differently. Pixels are read as whole 32-bit values with alpha in the top byte.
        auto* in = reinterpret_cast<const Uint32*>(src + y * stride);
        auto* out = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(surface->pixels) +
                                              y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            Uint32 p = in[x];
            Uint32 a = p >> 24;
            // Divides a colour channel by alpha, adding half of alpha to round to nearest. With a
            // = 128 and c = 64 this is (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and
            // gives 0, and a channel larger than its alpha is capped at 255 so that it cannot
            // spill into the next one.
            auto channel = [&](int shift) {
                Uint32 c = (p >> shift) & 0xFF;
                return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a);
            };
            out[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
    return surface;
}

// The system's double-click time: SDL's hint when it is set, else the 500 ms X11 desktops use.
std::uint32_t doubleClickTime() {
    // A hint that is not a number parses as 0 and, like a zero or negative one, falls through to
    // 500.
    if (const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME)) {
        long value = std::strtol(hint, nullptr, 10);
        if (value > 0) return static_cast<std::uint32_t>(value);
    }
    return 500;
}

// Turns position and size into edges, right and bottom exclusive: x = 100 with w = 50 gives left
// 100 and right 150.
Rect rectOf(const SDL_Rect& r) {
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// A message box also accepts the space bar; dialogs go by keyClosesDialog alone.
bool closesMessage(SDL_Keycode key) {
    return keyClosesDialog(key) || key == SDLK_SPACE;
}

}  // namespace

LauncherApp::LauncherApp() = default;

LauncherApp::~LauncherApp() {
    updateCheck_.reset();  // the thread ends before anything it might use goes
    stopTimer(splashTimer_);
    stopTimer(fadeTimer_);
    // Fetched while main_.window still exists, because syncX needs it after the windows have been
    // destroyed.
    void* connection = xConnectionOf(main_.window);
    // The dialog goes before the main window it is modal for. messageWindow_ is not in the list
    // because showMessage destroys its window before it returns.
    for (Window* w : {&dialogWindow_, &splash_, &main_}) {
        if (w->window != nullptr) SDL_DestroyWindow(w->window);
    }
    syncX(connection);
    if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
    if (hand_ != nullptr) SDL_FreeCursor(hand_);
    for (cairo_surface_t* image :
         {resources_.trainerTile, resources_.calculatorTile, resources_.splashLogo}) {
        if (image != nullptr) cairo_surface_destroy(image);
    }
    // SDL_Quit is left out on purpose: it puts Xlib's default error handler back before it
    // closes the connection, and an error still on its way for a window that has just gone
    // would then end the process with code 1. The windows are gone and the connection closes
    // with the process.
    if (httpStarted_) shutdownHttp();
}

// Returns 1 when the display, the connection check or startUp fails. A normal quit, a quit during
// the settings warning and a start refused because of running copies all return 0.
int LauncherApp::run() {
    folder_ = executableFolder();
    std::string settingsPath = folder_ + std::string(settingsFileName);
    const rangedrill::Result<LauncherSettings> loaded = loadSettings(settingsPath);
    settings_ = loaded.valueOr(LauncherSettings{});
    if (!initVideo()) return 1;
    // A settings error is kept until here because its message box needs the video system and fonts
    // that initVideo sets up. settings_ already holds the defaults by now, so the run can go on
    // after the warning.
    if (!loaded) {
        std::string text = "The settings file\n" + settingsPath + "\ncannot be used (" +
                           loaded.error() + ").\n\nThe launcher uses its built-in settings.";
        report("settings: " + loaded.error());
        showMessage(MessageKind::Warning, "Settings", text, nullptr);
        if (quit_) return 0;  // ended by a signal meanwhile
    }

    httpStarted_ = initHttp();
    // The order matters: the probe is made only if HTTP was initialised. httpStarted_ also tells
    // the destructor whether there is anything to shut down.
    if (!httpStarted_ || !probeConnection(settings_)) {
        report("no connection");
        showMessage(MessageKind::Error, "No Connection", noConnectionText, nullptr);
        return 1;
    }

    std::optional<int> copies = runningCopies(programName);
    // A count that could not be obtained stops the start just as a refusal from mayStart does.
    // launchTile treats an unknown count the other way and launches.
    if (!copies || !rangedrill::mayStart(*copies)) {
        report("another copy is running");
        return 0;
    }
    if (!startUp()) return 1;
    loop();
    return 0;
}

// The display and the fonts, before the first message box can be needed.
bool LauncherApp::initVideo() {
    resources_.fonts = registerLauncherFonts(folder_ + "fonts");
    // Lets the click that brings a window to the front also arrive as a button press, so a tile or
    // link needs one click and not two.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing a window is handled by the window itself: a message box that was the only window
    // must not leave a quit behind for the box after it.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The windows are painted in software; a GL-backed window surface would only add start-up.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        report(std::string("cannot open the display: ") + SDL_GetError());
        return false;
    }
    keepRunningOnXErrors();
    // Reserves two consecutive event numbers: the first serves both timers, the next one the
    // update check.
    timerEvent_ = SDL_RegisterEvents(2);
    updateEvent_ = timerEvent_ + 1;
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // Replaces the 500 ms both gates start with by the time found at run time.
    mainGate_ = PressGate(doubleClickTime());
    dialogGate_ = PressGate(doubleClickTime());
    return true;
}

bool LauncherApp::startUp() {
    resources_.splashLogo = decodePng(embedded::splashLogo());

    SDL_Rect bounds{};
    // The display is chosen once, so the main window later opens on the screen that showed the
    // splash even if the pointer has moved on by then.
    int display = displayUnderPointer(bounds);
    createSplash(display, bounds);
    // The tiles' images are needed only once the splash is up.
    resources_.trainerTile = decodePng(embedded::trainerTile());
    resources_.calculatorTile = decodePng(embedded::calculatorTile());

    texts_.version[0] = "v" + readVersionFile("c");
    texts_.version[1] = "v" + readVersionFile("p");
    launcherVersion_ = readVersionFile("t");

    updateCheck_ = std::make_unique<UpdateCheck>(
        settings_, updateDelayMs,
        [this](ProductRelease release) {
            // The release is posted before the event is pushed; the other way round, the main
            // thread could handle the event and find the mailbox still empty. The event itself
            // carries no data and only wakes the loop.
            updateOffers_.post(std::move(release));
            SDL_Event event{};
            event.type = updateEvent_;
            SDL_PushEvent(&event);
        },
        [](CheckOutcome outcome) { report(std::string("update check: ") + outcomeText(outcome)); });

    createMainWindow(display);
    return true;
}

void LauncherApp::createSplash(int displayIndex, const SDL_Rect& bounds) {
    // The splash scale comes from the width alone; A also from the desktop's scaling, read from
    // the splash window once it exists.
    scale_ = computeScale(bounds.w, 1.0f);
    splashSide_ = splashSide(scale_);
    // Centred by halving the space left over: a 400-pixel splash on a 1920-wide screen starting at
    // x = 0 is placed at x = 760.
    splash_.window = SDL_CreateWindow(
        "", bounds.x + (bounds.w - splashSide_) / 2, bounds.y + (bounds.h - splashSide_) / 2,
        splashSide_, splashSide_,
        SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    splash_.id = SDL_GetWindowID(splash_.window);
    // Only a is replaced. s keeps the value splashSide_ was computed from, so the drawing still
    // fits the window that already exists.
    scale_.a = computeScale(bounds.w, contentScale(splash_.window, displayIndex)).a;
    scaleKnown_ = true;
    report("scale A=" + std::to_string(scale_.a) + " S=" + std::to_string(scale_.s));
    splash_.dirty = true;
    // Painted directly because loop is not running yet; otherwise the splash would stay unpainted
    // while startUp decodes images and creates the main window.
    paintDirty();
    report("splash shown");
    startTimer(splashTimer_, splashTick);
}

// The window is created hidden and stays so until endSplash shows it.
void LauncherApp::createMainWindow(int displayIndex) {
    DerivedSizes sizes = derivedSizes(scale_.a);
    std::string title = "Brasswick Rangedrill v" + displayText(launcherVersion_);
    main_.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(displayIndex),
                                    SDL_WINDOWPOS_CENTERED_DISPLAY(displayIndex), sizes.mainWidth,
                                    sizes.mainHeight, SDL_WINDOW_HIDDEN);
    main_.id = SDL_GetWindowID(main_.window);
    if (cairo_surface_t* image = decodePng(embedded::icon())) {
        if (SDL_Surface* icon = iconSurface(image)) {
            SDL_SetWindowIcon(main_.window, icon);
            // SDL_SetWindowIcon keeps its own copy, so both the surface and the Cairo image can go
            // at once.
            SDL_FreeSurface(icon);
        }
        cairo_surface_destroy(image);
    }
    // Created while the window is still hidden and before loop starts, because handleWindowEvent
    // and handleTimer use mainState_ without a null check.
    mainState_ = std::make_unique<MainWindowState>(scale_.a);
}

// The flag and the event are filled in before SDL_AddTimer, since the callback may run on the
// timer thread right after it. SDL keeps the address of timer, which must therefore stay in place
// until stopTimer.
void LauncherApp::startTimer(TickTimer& timer, Sint32 code) {
    timer.pending = false;
    timer.event = SDL_Event{};
    timer.event.type = timerEvent_;
    timer.event.user.code = code;
    timer.id = SDL_AddTimer(16, timerCallback, &timer);
}

// Can be called repeatedly: an id of 0 means stopped. handleTimer relies on that value to ignore a
// fade tick that was still queued.
void LauncherApp::stopTimer(TickTimer& timer) {
    if (timer.id != 0) {
        SDL_RemoveTimer(timer.id);
        timer.id = 0;
    }
}

// Waits for one event, drains those already queued and only then paints, so a burst of ten mouse
// moves costs one repaint and not ten. An error from SDL_WaitEvent also ends the loop.
void LauncherApp::loop() {
    while (!quit_) {
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) break;
        handle(event);
        while (!quit_ && SDL_PollEvent(&event)) handle(event);
        paintDirty();
    }
}

void LauncherApp::handle(const SDL_Event& event) {
    // Read once, so the whole event is judged by whether a dialog was open when it arrived, even
    // if handling it opens or closes one.
    bool modal = dialog_.has_value();
    if (event.type == SDL_QUIT) {
        quit_ = true;
    } else if (event.type == timerEvent_) {
        handleTimer(event.user.code);
    } else if (event.type == updateEvent_) {
        if (std::optional<ProductRelease> release = updateOffers_.takeOffer(modal)) {
            openDialog(updateDialog(scale_.a, std::move(*release)));
        }
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& m = event.motion;
        if (modal && m.windowID == dialogWindow_.id) {
            // The |= keeps a repaint that is already owed when this move changes nothing.
            dialogWindow_.dirty |= dialog_->mouseMove(m.x, m.y);
            setCursor(dialog_->handCursor());
        } else if (!modal && m.windowID == main_.id && mainShown_) {
            main_.dirty |= mainState_->mouseMove(m.x, m.y);
            setCursor(mainState_->handCursor());
        }
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        // A press that began while a dialog or a message box covered the window, or just after
        // one closed (the second press of a double click on its Close), does not act.
        const SDL_MouseButtonEvent& b = event.button;
        // A closed dialog has id 0, and SDL also uses 0 for mouse input that belongs to no window;
        // the window test keeps the two from matching.
        if (b.windowID == dialogWindow_.id && dialogWindow_.window != nullptr) {
            if (dialogGate_.press(b.timestamp) && modal) openLink(dialog_->mouseDown(b.x, b.y));
        } else if (b.windowID == main_.id) {
            // The gate is asked first so that it sees the press even when a dialog is open or the
            // window is not shown yet; its answer to the matching release depends on that.
            if (mainGate_.press(b.timestamp) && !modal && mainShown_) {
                main_.dirty |= mainState_->mouseDown(b.x, b.y);
            }
        }
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.windowID == dialogWindow_.id && dialogWindow_.window != nullptr) {
            if (dialogGate_.release() && modal && dialog_->mouseUpCloses(b.x, b.y)) closeDialog();
        } else if (b.windowID == main_.id && mainGate_.release() && !modal && mainShown_) {
            MainWindowState::Release release = mainState_->mouseUp(b.x, b.y);
            // Marked before the launches, because a failed launch opens a message box, which
            // paints dirty windows before it blocks; the tile then already looks released.
            main_.dirty |= release.repaint;
            for (std::size_t i = 0; i < 2; ++i) {
                if (release.launch[i]) launchTile(i);
            }
            if (release.help) openDialog(helpDialog(scale_.a));
        }
    } else if (event.type == SDL_KEYDOWN) {
        // While a dialog is open every key goes to it, whichever window has the focus.
        if (modal && keyClosesDialog(event.key.keysym.sym)) closeDialog();
    }
}

// Matches only windows that still exist, so late events for a destroyed splash or dialog are
// dropped. Events of the message box are dealt with in handleMessageEvent.
void LauncherApp::handleWindowEvent(const SDL_WindowEvent& event) {
    Window* target = nullptr;
    for (Window* w : {&splash_, &main_, &dialogWindow_}) {
        if (w->window != nullptr && w->id == event.windowID) target = w;
    }
    if (target == nullptr) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            target->dirty = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // A point outside the window stands for the pointer having left, so that no tile stays
            // highlighted.
            if (target == &main_ && !dialog_ && mainState_->mouseMove(-1, -1)) main_.dirty = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (target == &main_) {
                // A disabled owner does not close while its dialog is open.
                if (!dialog_) quit_ = true;
            } else if (target == &dialogWindow_) {
                closeDialog();
            } else if (target == &splash_) {
                // Closing the splash early does not quit; it brings up the main window sooner.
                endSplash();
            }
            break;
        default:
            break;
    }
}

void LauncherApp::handleTimer(Sint32 code) {
    if (code == splashTick) {
        // Cleared before anything else, including the early return: while it is set, timerCallback
        // queues no further tick and the animation would stand still.
        splashTimer_.pending = false;
        if (splash_.window == nullptr) return;
        splash_.dirty = true;
        if (splashState_.tick()) endSplash();
    } else if (code == fadeTick) {
        fadeTimer_.pending = false;
        // A tick can be queued between clearing the flag and stopping the timer. It arrives after
        // the fade has ended and must not advance it or report its end again.
        if (fadeTimer_.id == 0) return;
        main_.dirty = true;
        if (mainState_->fade.tick()) {
            stopTimer(fadeTimer_);
            report("main window faded in");
        }
    }
}

// Reached both when the splash animation ends and when its window is closed. mainShown_ makes sure
// the main window is shown and its fade started only once.
void LauncherApp::endSplash() {
    stopTimer(splashTimer_);
    if (splash_.window != nullptr) {
        SDL_DestroyWindow(splash_.window);
        splash_.window = nullptr;
        splash_.dirty = false;
    }
    if (main_.window == nullptr || mainShown_) return;
    SDL_ShowWindow(main_.window);
    SDL_RaiseWindow(main_.window);
    // From here on paintDirty draws the main window and handle passes mouse input to it.
    mainShown_ = true;
    main_.dirty = true;
    report("main window shown");
    startTimer(fadeTimer_, fadeTick);
}

void LauncherApp::paint(Window& window, const std::function<void(cairo_t*)>& painter) {
    window.dirty = false;
    // The surface belongs to SDL and becomes invalid when the window is resized, so it is fetched
    // for each paint and not freed here.
    SDL_Surface* target = SDL_GetWindowSurface(window.window);
    if (target == nullptr) return;
    // Everything is drawn into an off-screen image first and reaches the window in one copy.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, target->w, target->h);
    cairo_t* cr = cairo_create(image);
    painter(cr);
    cairo_destroy(cr);
    // Makes sure Cairo's drawing has reached the pixel memory before SDL reads it directly.
    cairo_surface_flush(image);
    // Wraps Cairo's pixels without copying them; both formats use 32 bits per pixel and ignore the
    // top byte. The wrapper borrows that memory, so the image may be destroyed only after the blit
    // and after source is freed.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(image), target->w, target->h, 32,
        cairo_image_surface_get_stride(image), SDL_PIXELFORMAT_RGB888);
    if (source != nullptr) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurface(window.window);
    }
    cairo_surface_destroy(image);
}

// A main window marked dirty before it is shown is skipped here and keeps its mark until
// mainShown_ is set.
void LauncherApp::paintDirty() {
    if (splash_.window != nullptr && splash_.dirty) {
        paint(splash_, [&](cairo_t* cr) {
            paintSplash(cr, resources_, splashSide_, scale_.s, splashState_.dots());
        });
    }
    if (main_.window != nullptr && mainShown_ && main_.dirty) {
        paint(main_,
              [&](cairo_t* cr) { paintMainWindow(cr, resources_, *mainState_, texts_, scale_.a); });
    }
    if (dialogWindow_.window != nullptr && dialogWindow_.dirty && dialog_) {
        paint(dialogWindow_,
              [&](cairo_t* cr) { paintDialog(cr, resources_, *dialog_, settings_.supportEmail); });
    }
    if (messageWindow_.window != nullptr && messageWindow_.dirty && message_) {
        paint(messageWindow_, [&](cairo_t* cr) { paintMessageBox(cr, resources_, *message_); });
    }
}

Rect LauncherApp::workAreaOf(SDL_Window* window) const {
    SDL_Rect bounds{};
    // -1 stands for no owner. SDL also returns a negative index on failure, so both cases fall
    // back to the display under the pointer.
    int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
    if (display < 0) display = displayUnderPointer(bounds);
    SDL_Rect usable{};
    // The usable area leaves out panels and docks. When it cannot be read or is empty, the full
    // display bounds are used, so that boxes are not fitted into a zero-sized area.
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        SDL_GetDisplayBounds(display, &usable);
    }
    return rectOf(usable);
}

Rect LauncherApp::windowRect(SDL_Window* window) const {
    SDL_Rect r{};
    SDL_GetWindowPosition(window, &r.x, &r.y);
    screenPositionOf(window, r.x, r.y);
    SDL_GetWindowSize(window, &r.w, &r.h);
    return rectOf(r);
}

void LauncherApp::showMessage(MessageKind kind, const char* title, const std::string& text,
                              SDL_Window* owner) {
    // The box waits for its answer on this thread, so the windows show their latest state first
    // (a tile just released no longer looks pressed).
    paintDirty();
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    if (owner == nullptr) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    // Created hidden at 1 by 1 because the real size is not known yet: the scale may have to be
    // read from this very window, and the text layout depends on the scale. It is resized and
    // placed before it is shown.
    SDL_Window* window = SDL_CreateWindow(title, 0, 0, 1, 1, flags);
    if (window == nullptr) {
        report(std::string("cannot show the message ") + title + ": " + SDL_GetError());
        // Without a window the call returns at once, and the caller goes on as if the box had been
        // answered.
        return;
    }
    // Before the splash has set the scale, a box takes it from the screen it appears on.
    float a = scale_.a;
    if (!scaleKnown_) {
        SDL_Rect bounds{};
        int display = displayUnderPointer(bounds);
        a = computeScale(bounds.w, contentScale(window, display)).a;
    }
    Rect work = workAreaOf(owner);
    message_ = messageBox(resources_.fonts, kind, title, text, a, work.width(), work.height());
    // Without an owner the work area itself is what the box is placed over.
    Rect place = placeOver(owner != nullptr ? windowRect(owner) : work, message_->layout.width,
                           message_->layout.height, work);
    SDL_SetWindowSize(window, place.width(), place.height());
    SDL_SetWindowPosition(window, place.left, place.top);
    if (owner != nullptr) SDL_SetWindowModalFor(window, owner);
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    messageWindow_ = Window{window, SDL_GetWindowID(window), true};
    messageAnswered_ = false;
    messageOkPressed_ = false;
    // Both gates are covered whoever the owner is, since the box withholds input from every other
    // window.
    mainGate_.covered();
    dialogGate_.covered();
    setCursor(false);
    report(std::string("message shown: ") + title);

    // Update events are collected here and not pushed back at once; the nested loop would keep
    // taking the same event out again and never come to rest.
    std::vector<SDL_Event> deferred;
    while (!messageAnswered_) {
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) break;
        handleMessageEvent(event, deferred);
        while (!messageAnswered_ && SDL_PollEvent(&event)) handleMessageEvent(event, deferred);
        paintDirty();
    }
    SDL_DestroyWindow(window);
    messageWindow_ = Window{};
    message_.reset();
    Uint32 now = SDL_GetTicks();
    // Both gates open again even if a dialog still covers the main window; handle checks for an
    // open dialog separately.
    mainGate_.uncovered(now);
    dialogGate_.uncovered(now);
    setCursor(false);
    if (owner != nullptr) {
        // The keys go back to the owner (the box had them; without it they would go nowhere).
        SDL_RaiseWindow(owner);
        SDL_SetWindowInputFocus(owner);
    }
    // What was meant for later (the update check's answer) is handled once the box is gone.
    for (SDL_Event& event : deferred) SDL_PushEvent(&event);
    report(std::string("message answered: ") + title);
}

// One event while a message box is up: the box takes the keys and its own mouse input; input
// meant for the launcher's other windows is dropped (their presses are still shown to the
// gates, so their releases do not act either); the other windows keep painting.
bool LauncherApp::handleMessageEvent(const SDL_Event& event, std::vector<SDL_Event>& deferred) {
    Uint32 box = messageWindow_.id;
    if (event.type == SDL_QUIT) {
        // Ends this box and, through quit_, the main loop as well. run checks quit_ after the
        // settings warning, when the main loop has not started yet.
        quit_ = true;
        messageAnswered_ = true;
    } else if (event.type == timerEvent_) {
        // Ticks are still handled, so the splash and the fade keep moving, and the main window can
        // even appear while a box is up.
        handleTimer(event.user.code);
    } else if (event.type == updateEvent_) {
        deferred.push_back(event);
    } else if (event.type == SDL_WINDOWEVENT) {
        const SDL_WindowEvent& w = event.window;
        if (w.windowID == box) {
            if (w.event == SDL_WINDOWEVENT_CLOSE) messageAnswered_ = true;
            if (w.event == SDL_WINDOWEVENT_EXPOSED || w.event == SDL_WINDOWEVENT_SHOWN) {
                messageWindow_.dirty = true;
            }
        } else if (w.event == SDL_WINDOWEVENT_EXPOSED || w.event == SDL_WINDOWEVENT_SHOWN) {
            // Only repaint requests are passed on. A close request for another window is dropped,
            // so the owner cannot disappear under the box.
            handleWindowEvent(w);
        }
    } else if (event.type == SDL_MOUSEMOTION && event.motion.windowID == box) {
        bool over = message_->layout.button.contains(event.motion.x, event.motion.y);
        // Repaints only when the pointer crosses the button's edge, not on each move.
        if (over != message_->okHovered) messageWindow_.dirty = true;
        message_->okHovered = over;
        setCursor(over);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.windowID == box) {
            // OK needs both the press and the release inside the button: pressing elsewhere and
            // releasing on it, or dragging off before letting go, does not answer the box.
            messageOkPressed_ = message_->layout.button.contains(b.x, b.y);
        } else if (b.windowID == main_.id) {
            mainGate_.press(b.timestamp);
        } else if (b.windowID == dialogWindow_.id) {
            dialogGate_.press(b.timestamp);
        }
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.windowID == box) {
            if (messageOkPressed_ && message_->layout.button.contains(b.x, b.y)) {
                messageAnswered_ = true;
            }
            messageOkPressed_ = false;
        } else if (b.windowID == main_.id) {
            mainGate_.release();
        } else if (b.windowID == dialogWindow_.id) {
            dialogGate_.release();
        }
    } else if (event.type == SDL_KEYDOWN) {
        // Every key goes to the box, whichever window has the focus.
        if (closesMessage(event.key.keysym.sym)) messageAnswered_ = true;
    }
    return messageAnswered_;
}

void LauncherApp::setCursor(bool hand) {
    SDL_SetCursor(hand ? hand_ : arrow_);
}

// Index 0 starts a program directly in folder_, any other index one in a subfolder. File names are
// appended to folder_ without a separator, so it has to end in one.
void LauncherApp::launchTile(std::size_t index) {
    const char* name = index == 0 ? "rangedock" : "rangedrill";
    std::string path = folder_ + (index == 0 ? "rangedock" : "rangedrill/rangedrill");
    std::optional<int> running = runningCopies(name);
    // Only a known count above zero prevents a launch; with 0 or an unknown count the program is
    // started.
    if (running && *running > 0) {
        report(std::string("not launched, already running: ") + name);
        return;
    }
    if (startProgram(path)) {
        report("launched " + path);
        return;
    }
    report("cannot launch " + path);
    std::string text = "Could not launch:\n" + path +
                       "\n\nPlace the executable in the same folder as this launcher.";
    showMessage(MessageKind::Warning, "Launch Error", text, main_.window);
}

void LauncherApp::openDialog(DialogState state) {
    if (dialog_) return;  // one dialog at a time
    Rect place =
        placeOver(windowRect(main_.window), state.width, state.height, workAreaOf(main_.window));
    // Set before the window is created, which takes its title and size from it. If creation fails
    // it is reset; otherwise handle would treat the launcher as modal with no dialog to close.
    dialog_ = std::move(state);
    dialogWindow_.window =
        SDL_CreateWindow(dialog_->title.c_str(), place.left, place.top, dialog_->width,
                         dialog_->height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
    if (dialogWindow_.window == nullptr) {
        dialog_.reset();
        return;
    }
    dialogWindow_.id = SDL_GetWindowID(dialogWindow_.window);
    // A fresh gate, so no press left over from an earlier dialog counts for this one.
    dialogGate_ = PressGate(doubleClickTime());
    // Paired with uncovered in closeDialog.
    mainGate_.covered();
    // A tile held down when the dialog appears is let go without launching.
    if (mainState_ && mainState_->fade.finished) main_.dirty |= mainState_->mouseUp(-1, -1).repaint;
    SDL_SetWindowModalFor(dialogWindow_.window, main_.window);
    SDL_RaiseWindow(dialogWindow_.window);
    SDL_SetWindowInputFocus(dialogWindow_.window);
    setCursor(false);
    dialogWindow_.dirty = true;
    report(std::string("dialog open: ") + dialog_->title);
}

void LauncherApp::closeDialog() {
    if (!dialog_) return;
    SDL_DestroyWindow(dialogWindow_.window);
    // Sets the id back to 0 along with the window, so events still queued for the old window find
    // no match.
    dialogWindow_ = Window{};
    // Copied because the report at the end needs the title after dialog_ is gone.
    std::string title = dialog_->title;
    dialog_.reset();
    mainGate_.uncovered(SDL_GetTicks());
    setCursor(false);
    SDL_RaiseWindow(main_.window);
    SDL_SetWindowInputFocus(main_.window);
    main_.dirty = true;
    report("dialog closed: " + title);
}

// Called on the press of a link, not on its release. It returns only after the boxes it shows have
// been answered.
void LauncherApp::openLink(DialogLink link) {
    if (link == DialogLink::None || !dialog_) return;
    std::optional<std::string> url =
        dialogLinkAddress(link, dialog_->release.link, settings_.contentServer, settings_.webSite);
    if (!url) {
        report("link refused");
        return;
    }
    // Owner of both boxes below. It stays valid from one to the next because keys and close
    // requests do not reach the dialog while a box is up.
    SDL_Window* owner = dialogWindow_.window;
    if (openWithOpener(settings_.opener, *url)) {
        report("opened " + *url);
    } else {
        report("opener failed for " + *url);
        // When no program could be started for the address, the user gets it on the clipboard and
        // in the box, to paste by hand.
        SDL_SetClipboardText(url->c_str());
        SDL_PumpEvents();  // sends the selection ownership on before the message box blocks
        std::string text = copiedText + *url;
        showMessage(MessageKind::Information, "Info", text, owner);
    }
    // Shown whether or not the opener worked, so after a failure the user answers two boxes in a
    // row.
    showMessage(MessageKind::Warning, "Warning", installWarningText, owner);
}

}  // namespace launcher
