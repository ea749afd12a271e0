// BWTrainer.exe, the launcher on Windows: checks that the machine is online, shows the layered
// splash and the product tiles in Win32 windows painted with GDI+, starts the chosen program,
// and checks for newer versions. The rules (layout, fade, dialogs, release, links, settings) are
// the shared library's; this file holds the windows, their messages and the start-up order.

#include <windows.h>
// After windows.h, which these need:
#include <objidl.h>
// After objidl.h (IStream), which GDI+ needs:
#include <gdiplus.h>
#include <shlwapi.h>
#include <windowsx.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "dialog.h"
#include "http.h"
#include "layout.h"
#include "messages.h"
#include "modal_rules.h"
#include "platform/platform.h"
#include "programs.h"
#include "settings.h"
#include "text_rules.h"
#include "update_check.h"
#include "views_win32.h"
#include "win32_text.h"

namespace launcher {
namespace {

// Runs the launcher as one object whose state is shared by three window procedures on a single
// message loop. main publishes that object through a global pointer, and its run method does the
// checks, builds the splash and a still hidden main window, starts the update check and then pumps
// messages. The splash's timer ends the splash, and destroying that window is what shows the main
// window and starts its fade. Dialogs run a nested loop inside the handler that opened them, and
// message boxes bring their own, so the optional dialog state and the two press gates decide which
// input counts. Painting goes through an off-screen surface, and everything built on GDI+ has to
// be released before GDI+ shuts down.
constexpr const char* programName = "BWTrainer";
constexpr int updateDelayMs = 5000;
constexpr wchar_t splashClass[] = L"BWSplashClass";
constexpr wchar_t mainClass[] = L"BWTrainerClass";
constexpr wchar_t modalClass[] = L"BWModalClass";
// Private to this program: values from WM_APP up do not collide with system messages. It carries
// no data; the release itself waits in the mailbox.
constexpr UINT updateMessage = WM_APP + 1;
// Timer ids are per window, so the splash and the main window can both use this one.
constexpr UINT_PTR tickTimer = 1;
// Asks for about 62 ticks a second (1000 / 16). WM_TIMER is a low-priority message that is not
// queued up, so a busy thread gets fewer ticks.
constexpr UINT tickMs = 16;

// Resource ids of the program (BWTrainer.rc.in).
constexpr int trainerTileId = 102;
constexpr int calculatorTileId = 103;
constexpr int splashLogoId = 104;
constexpr int iconId = 105;
constexpr int fontIds[] = {201, 202, 204};

// The bytes of an RT_RCDATA resource of this program; empty when it is missing.
std::pair<const void*, DWORD> resourceBytes(int id) {
    HMODULE self = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (found == nullptr) return {nullptr, 0};
    HGLOBAL loaded = LoadResource(self, found);
    if (loaded == nullptr) return {nullptr, 0};
    // Resource memory belongs to the loaded module and stays valid while the program runs, so
    // callers neither free nor copy it.
    return {LockResource(loaded), SizeofResource(self, found)};
}

// An image decoded by GDI+ from a PNG resource; null when it cannot be (drawing skips it).
std::unique_ptr<Gdiplus::Image> loadImage(int id) {
    auto [data, size] = resourceBytes(id);
    if (data == nullptr || size == 0) return nullptr;
    IStream* stream = SHCreateMemStream(static_cast<const BYTE*>(data), size);
    if (stream == nullptr) return nullptr;
    // The bitmap is copied out of the stream, so it does not depend on it afterwards.
    std::unique_ptr<Gdiplus::Bitmap> decoded(Gdiplus::Bitmap::FromStream(stream));
    std::unique_ptr<Gdiplus::Image> image;
    if (decoded && decoded->GetLastStatus() == Gdiplus::Ok) {
        image.reset(decoded->Clone(0, 0, static_cast<INT>(decoded->GetWidth()),
                                   static_cast<INT>(decoded->GetHeight()), PixelFormat32bppPARGB));
        // A clone can be an object that holds an error, so its status is checked too; callers then
        // only have to test for null.
        if (image && image->GetLastStatus() != Gdiplus::Ok) image.reset();
    }
    // The decoded bitmap still reads from the stream, so it has to go before the stream is
    // released.
    decoded.reset();
    stream->Release();
    return image;
}

// The launcher's faces, added from its resources to a font collection of this process only
// (nothing is installed for the user, no file is written), and the families chosen among them.
void loadFonts(Win32Resources& res) {
    res.fonts = std::make_unique<Gdiplus::PrivateFontCollection>();
    for (int id : fontIds) {
        auto [data, size] = resourceBytes(id);
        // GDI+ is handed the resource memory itself, which outlives the collection. A missing face
        // is skipped and the others are still added.
        if (data != nullptr) res.fonts->AddMemoryFont(data, static_cast<INT>(size));
    }
    INT count = res.fonts->GetFamilyCount();
    std::vector<std::string> names;
    if (count > 0) {
        std::vector<Gdiplus::FontFamily> families(static_cast<std::size_t>(count));
        INT found = 0;
        res.fonts->GetFamilies(count, families.data(), &found);
        for (INT i = 0; i < found; ++i) {
            WCHAR name[LF_FACESIZE] = L"";
            if (families[static_cast<std::size_t>(i)].GetFamilyName(name) == Gdiplus::Ok) {
                names.push_back(utf8FromWide(name));
            }
        }
    }
    // The choice is made even when no name was found, so the families are set on each path.
    res.families = chooseFamilies(names);
    // Only reports a chosen family that GDI+ cannot open; the choice stays as it is. The generic
    // name sans-serif is exempt because it is not a face in the collection.
    for (const std::string* family : {&res.families.ui, &res.families.title}) {
        Gdiplus::FontFamily usable(wideFromUtf8(*family).c_str(), res.fonts.get());
        if (*family != "sans-serif" && !usable.IsAvailable()) {
            report("font family cannot be used: " + *family);
        }
    }
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    report("fonts: " + (list.empty() ? std::string("none") : list));
}

// A 32-bit top-down DIB section with its memory DC, for one paint: GDI+ draws into its pixels
// (premultiplied alpha, which the layered splash needs), GDI copies it to the screen.
class Surface {
  public:
    Surface(HDC reference, int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height makes the first row in memory the top one, which is the order the GDI+
        // bitmap in draw expects with its positive stride.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        dc_ = CreateCompatibleDC(reference);
        // The DC's previous bitmap is kept for the destructor. It stays null when either object
        // could not be created, and ok() relies on that.
        if (bitmap_ != nullptr && dc_ != nullptr) old_ = SelectObject(dc_, bitmap_);
    }
    ~Surface() {
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first, then the DC and the bitmap are deleted.
        if (old_ != nullptr) SelectObject(dc_, old_);
        if (dc_ != nullptr) DeleteDC(dc_);
        if (bitmap_ != nullptr) DeleteObject(bitmap_);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    bool ok() const { return bits_ != nullptr && old_ != nullptr; }
    HDC dc() const { return dc_; }

    // Wraps the section's pixels in a GDI+ bitmap without copying them and lets the painter draw
    // there. Without a usable surface the painter is not called, so callers test ok() again before
    // they copy from dc().
    template <class Painter>
    void draw(Painter painter) {
        if (!ok()) return;
        // The stride is four bytes a pixel, so a width of 400 gives 1600 bytes a row. Rows of
        // 32-bit pixels need no padding.
        Gdiplus::Bitmap canvas(width_, height_, width_ * 4, PixelFormat32bppPARGB,
                               static_cast<BYTE*>(bits_));
        Gdiplus::Graphics g(&canvas);
        setUpGraphics(g);
        painter(g);
        // GDI+ may still hold drawing back; the pixels must be complete before GDI reads them
        // through the DC.
        g.Flush(Gdiplus::FlushIntentionSync);
    }

  private:
    int width_, height_;
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
    // Points into the DIB section and is freed with bitmap_, not on its own.
    void* bits_ = nullptr;
};

// Holds the windows, their state and the resources for one run. Teardown is explicit: run calls
// cleanUp once startUp has been tried, because the GDI+ objects must go before the GDI+ shutdown.
class LauncherApp {
  public:
    int run();

    LRESULT splashProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT mainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT modalProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    bool startUp();
    bool registerClasses();
    void createSplash();
    void createMainWindow();
    void paintSplashWindow();
    void showMainWindow();
    void launchTile(std::size_t index);
    void openDialog(DialogState state);
    void openLink(DialogLink link);
    void showMessage(HWND owner, UINT flags, const char* title, const std::string& text);
    void trackLeave(HWND hwnd);
    void cleanUp();

    HINSTANCE instance_ = GetModuleHandleW(nullptr);
    std::string folder_;
    LauncherSettings settings_;
    // The factor a is computed twice: first from the monitor width alone, then with the monitor's
    // DPI once the splash window exists.
    LauncherScale scale_;
    int splashSide_ = 0;
    // The full rectangle of the monitor chosen for the splash, in virtual-screen coordinates, so
    // left and top can be negative. The main window is centred on the same monitor.
    RECT monitor_{};
    // The GDI+ token; zero means not started, and cleanUp then skips the shutdown.
    ULONG_PTR gdiplus_ = 0;
    Win32Resources res_;
    TileTexts texts_;
    std::string launcherVersion_;
    HCURSOR arrow_ = nullptr;
    HCURSOR hand_ = nullptr;

    HWND splash_ = nullptr;
    HWND main_ = nullptr;
    HWND dialogWindow_ = nullptr;
    SplashState splashState_;
    std::unique_ptr<MainWindowState> mainState_;
    // Holds a value from just before the dialog window is created until after it is gone. Handlers
    // use it as the test for an open dialog.
    std::optional<DialogState> dialog_;
    // Keeps openDialog's loop running; the dialog's WM_DESTROY clears it.
    bool modalOpen_ = false;
    // Set once and not cleared, so the main window is shown and faded in a single time.
    bool mainShown_ = false;
    // Presses on the main window and on the dialog, held back while something covers them and
    // for a double-click time after it closed.
    PressGate mainGate_{GetDoubleClickTime()};
    PressGate dialogGate_{GetDoubleClickTime()};
    bool fading_ = false;

    ReleaseMailbox updateOffers_;  // the update check's release, for the UI thread
    std::unique_ptr<UpdateCheck> updateCheck_;
};

// Window procedures get no object pointer, so they reach the launcher through this. It must be set
// before the first window is created, because CreateWindowExW already sends messages.
LauncherApp* app = nullptr;

LRESULT CALLBACK splashProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return app->splashProc(hwnd, message, wParam, lParam);
}
LRESULT CALLBACK mainProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return app->mainProc(hwnd, message, wParam, lParam);
}
LRESULT CALLBACK modalProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return app->modalProc(hwnd, message, wParam, lParam);
}

// BeginPaint and EndPaint run even for an empty client area: they mark the window as painted, and
// without them Windows would keep sending WM_PAINT.
void paintWindow(HWND hwnd, const std::function<void(Gdiplus::Graphics&)>& painter) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    int w = client.right - client.left, h = client.bottom - client.top;
    if (w > 0 && h > 0) {
        // Everything is drawn off-screen first and reaches the window in one copy.
        Surface surface(dc, w, h);
        surface.draw(painter);
        if (surface.ok()) BitBlt(dc, 0, 0, w, h, surface.dc(), 0, 0, SRCCOPY);
    }
    EndPaint(hwnd, &ps);
}

// Returns 1 when there is no connection or the start fails, 0 when another copy runs, and
// otherwise the code carried by WM_QUIT. The checks come before GDI+ and the windows, so those
// early returns have nothing to clean up.
int LauncherApp::run() {
    // Libraries load only from the system folder and the launcher's own.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_APPLICATION_DIR);

    folder_ = executableFolder();
    std::string settingsPath = folder_ + std::string(settingsFileName);
    const rangedrill::Result<LauncherSettings> loaded = loadSettings(settingsPath);
    if (!loaded) {
        std::string text = "The settings file\n" + settingsPath + "\ncannot be used (" +
                           loaded.error() + ").\n\nThe launcher uses its built-in settings.";
        report("settings: " + loaded.error());
        showMessage(nullptr, MB_OK | MB_ICONWARNING, "Settings", text);
    }
    // Settings that failed to load are replaced as a whole by the defaults, so the code below can
    // use them without another check.
    settings_ = loaded.valueOr(LauncherSettings{});
    if (!settings_.caBundle.empty()) {
        report("ca_bundle is not used on Windows: the system's root certificates are");
    }

    // The probe is tried only when the HTTP layer came up; either failure ends the program with
    // the same message.
    if (!initHttp() || !probeConnection(settings_)) {
        report("no connection");
        showMessage(nullptr, MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND, "No Connection",
                    noConnectionText);
        return 1;
    }

    // The manifest declares per-monitor DPI awareness (version 2); this only confirms it where
    // the program was started without its manifest.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);

    std::optional<int> copies = runningCopies(programName);
    // A count that cannot be obtained is treated like a running copy, and the launcher does not
    // start.
    if (!copies || !rangedrill::mayStart(*copies)) {
        report("another copy is running");
        return 0;
    }
    if (!startUp()) {
        cleanUp();
        return 1;
    }
    MSG msg;
    int code = 0;
    for (;;) {
        // GetMessageW has three results: positive for a message, 0 for WM_QUIT and -1 for an
        // error. An error leaves the loop with code 0 and still reaches cleanUp.
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            code = static_cast<int>(msg.wParam);
            break;
        }
        if (got < 0) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    cleanUp();
    return code;
}

// The order matters: GDI+ before fonts and images, the cursors before the window classes that use
// them, the splash before the main window that takes its DPI from it. On false the caller runs
// cleanUp, which copes with a partial start.
bool LauncherApp::startUp() {
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&gdiplus_, &input, nullptr) != Gdiplus::Ok) {
        report("GDI+ cannot start");
        gdiplus_ = 0;
        return false;
    }
    loadFonts(res_);
    res_.splashLogo = loadImage(splashLogoId);
    arrow_ = LoadCursorW(nullptr, IDC_ARROW);
    hand_ = LoadCursorW(nullptr, IDC_HAND);
    if (!registerClasses()) return false;
    createSplash();
    if (splash_ == nullptr) return false;
    // The tiles' images are needed only once the splash is up.
    res_.trainerTile = loadImage(trainerTileId);
    res_.calculatorTile = loadImage(calculatorTileId);
    texts_.version[0] = "v" + readVersionFile("c");
    texts_.version[1] = "v" + readVersionFile("p");
    launcherVersion_ = readVersionFile("t");
    createMainWindow();
    if (main_ == nullptr) return false;

    // Started last because its callback posts to main_, which must exist by then.
    updateCheck_ = std::make_unique<UpdateCheck>(
        settings_, updateDelayMs,
        [this](ProductRelease release) {
            // The release goes into the mailbox before the message is posted, so the handler finds
            // it there. The callback touches no window state itself; the dialog is opened by
            // mainProc.
            updateOffers_.post(std::move(release));
            PostMessageW(main_, updateMessage, 0, 0);
        },
        [](CheckOutcome outcome) { report(std::string("update check: ") + outcomeText(outcome)); });
    return true;
}

// The three classes differ only in name, procedure and, for the main window, the icon, so two of
// them start as copies of the first.
bool LauncherApp::registerClasses() {
    auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    WNDCLASSEXW modal{};
    modal.cbSize = sizeof modal;
    modal.lpfnWndProc = modalProcedure;
    modal.hInstance = instance_;
    modal.hbrBackground = black;
    modal.hCursor = arrow_;
    modal.lpszClassName = modalClass;
    WNDCLASSEXW splash = modal;
    splash.lpfnWndProc = splashProcedure;
    splash.lpszClassName = splashClass;
    WNDCLASSEXW main = modal;
    main.lpfnWndProc = mainProcedure;
    main.lpszClassName = mainClass;
    main.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    return RegisterClassExW(&modal) != 0 && RegisterClassExW(&splash) != 0 &&
           RegisterClassExW(&main) != 0;
}

void LauncherApp::createSplash() {
    // The monitor under the pointer, else the primary one.
    POINT pointer{};
    // If this fails the point stays at 0,0, which lies on the primary monitor.
    GetCursorPos(&pointer);
    HMONITOR monitor = MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    monitor_ = info.rcMonitor;
    int w = monitor_.right - monitor_.left, h = monitor_.bottom - monitor_.top;
    scale_ = computeScale(w, 1.0f);
    splashSide_ = splashSide(scale_);
    // Centred on the monitor: with a width of 1920 and a side of 400 the offset is (1920 - 400) /
    // 2 = 760, added to the monitor's left edge. The tool-window style keeps the splash off the
    // taskbar.
    splash_ = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, splashClass, L"",
                              WS_POPUP, monitor_.left + (w - splashSide_) / 2,
                              monitor_.top + (h - splashSide_) / 2, splashSide_, splashSide_,
                              nullptr, nullptr, instance_, nullptr);
    if (splash_ == nullptr) return;
    // A from the width and the monitor's scaling, read from the splash window once it exists.
    float dpiScale = static_cast<float>(GetDpiForWindow(splash_)) / 96.0f;
    // Only a is replaced. The factor s and the splash side computed from the first scale stay, so
    // they still match the window already created.
    scale_.a = computeScale(w, dpiScale).a;
    report("scale A=" + std::to_string(scale_.a) + " S=" + std::to_string(scale_.s));
    // A layered window shows what UpdateLayeredWindow last gave it, so it gets its picture before
    // it becomes visible.
    paintSplashWindow();
    ShowWindow(splash_, SW_SHOWNOACTIVATE);
    UpdateWindow(splash_);
    report("splash shown");
}

void LauncherApp::paintSplashWindow() {
    HDC screen = GetDC(nullptr);
    {
        // The surface lives in an inner block so that it is destroyed before the screen DC it was
        // made from is released.
        Surface surface(screen, splashSide_, splashSide_);
        surface.draw([&](Gdiplus::Graphics& g) {
            paintSplash(g, res_, splashSide_, scale_.s, splashState_.dots());
        });
        if (surface.ok()) {
            POINT origin{0, 0};
            SIZE size{splashSide_, splashSide_};
            // The constant alpha of 255 leaves transparency to each pixel's own alpha, which must
            // be premultiplied.
            BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            // The null position keeps the window where it is; only its picture changes.
            UpdateLayeredWindow(splash_, screen, nullptr, &size, surface.dc(), &origin, 0, &blend,
                                ULW_ALPHA);
        }
    }
    ReleaseDC(nullptr, screen);
}

// Creates the window without WS_VISIBLE; showMainWindow reveals it when the splash goes. The
// splash must still exist, as its DPI is used for the frame.
void LauncherApp::createMainWindow() {
    DerivedSizes sizes = derivedSizes(scale_.a);
    // Set before the window is created, because mainProc reads it and can be called during the
    // creation.
    mainState_ = std::make_unique<MainWindowState>(scale_.a);
    DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, sizes.mainWidth, sizes.mainHeight};
    // The derived sizes are for the client area; this adds the caption and borders at the DPI of
    // the splash's monitor.
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, GetDpiForWindow(splash_));
    int w = frame.right - frame.left, h = frame.bottom - frame.top;
    int mw = monitor_.right - monitor_.left, mh = monitor_.bottom - monitor_.top;
    std::wstring title = wideFromUtf8("Brasswick Rangedrill v" + displayText(launcherVersion_));
    main_ = CreateWindowExW(WS_EX_APPWINDOW, mainClass, title.c_str(), style,
                            monitor_.left + (mw - w) / 2, monitor_.top + (mh - h) / 2, w, h,
                            nullptr, nullptr, instance_, nullptr);
    if (main_ == nullptr) return;
    for (auto [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
        int side = GetSystemMetrics(metric);
        auto icon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                                  side, side, LR_DEFAULTCOLOR));
        // If an icon cannot be loaded, the window keeps the system icon given to its class.
        if (icon != nullptr) SendMessageW(main_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
}

// Reached from the splash's WM_DESTROY. It does nothing when the main window was not created, as
// when cleanUp destroys the splash after a failed start.
void LauncherApp::showMainWindow() {
    if (main_ == nullptr || mainShown_) return;
    ShowWindow(main_, SW_SHOW);
    UpdateWindow(main_);
    SetForegroundWindow(main_);
    BringWindowToTop(main_);
    mainShown_ = true;
    report("main window shown");
    fading_ = true;
    SetTimer(main_, tickTimer, tickMs, nullptr);
}

// Drives the splash with its timer: each tick either repaints it or ends it. Ticks are handled
// only once run's loop is pumping, and by then startUp has created the main window.
LRESULT LauncherApp::splashProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            SetTimer(hwnd, tickTimer, tickMs, nullptr);
            return 0;
        case WM_TIMER:
            if (splashState_.tick()) {
                DestroyWindow(hwnd);
            } else {
                paintSplashWindow();
            }
            return 0;
        case WM_DESTROY:
            KillTimer(hwnd, tickTimer);
            splash_ = nullptr;
            showMainWindow();
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// Windows reports a leave once per request, so this is asked for again on each mouse move.
void LauncherApp::trackLeave(HWND hwnd) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = hwnd;
    TrackMouseEvent(&track);
}

// Turns messages into calls on mainState_, which tells whether to repaint or act. Opening a dialog
// from here does not return until it is closed, so other messages reach this procedure in the
// meantime.
LRESULT LauncherApp::mainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            // Claims the background is erased: WM_PAINT covers the whole client area, and an erase
            // before it would flicker.
            return 1;
        case WM_PAINT:
            paintWindow(hwnd, [&](Gdiplus::Graphics& g) {
                paintMainWindow(g, res_, *mainState_, texts_, scale_.a);
            });
            return 0;
        case WM_TIMER:
            if (fading_) {
                if (mainState_->fade.tick()) {
                    KillTimer(hwnd, tickTimer);
                    fading_ = false;
                    report("main window faded in");
                }
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_MOUSEMOVE:
            trackLeave(hwnd);
            // The macros keep the sign. With the mouse captured, a point 5 pixels left of the
            // window must read as -5, not 65531.
            if (mainState_->mouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_MOUSELEAVE:
            // The point -1,-1 lies outside the client area, so whatever was hovered lets go.
            if (mainState_->mouseMove(-1, -1)) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT) {
                SetCursor(mainState_->handCursor() && !dialog_ ? hand_ : arrow_);
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
            // GetMessageTime and the GetTickCount passed to uncovered count on the same clock, so
            // the gate can compare them.
            if (!mainGate_.press(static_cast<std::uint32_t>(GetMessageTime()))) return 0;
            if (mainState_->mouseDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
                // With the capture, the button's release arrives here even when the pointer has
                // left the window.
                SetCapture(hwnd);
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONUP: {
            // Comes before the gate's check, so a refused release cannot leave the mouse captured.
            if (GetCapture() == hwnd) ReleaseCapture();
            if (!mainGate_.release()) return 0;
            MainWindowState::Release release =
                mainState_->mouseUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            if (release.repaint) InvalidateRect(hwnd, nullptr, FALSE);
            for (std::size_t i = 0; i < 2; ++i) {
                if (release.launch[i]) launchTile(i);
            }
            if (release.help) openDialog(helpDialog(scale_.a));
            return 0;
        }
        case updateMessage: {
            // Tells the mailbox whether a dialog is open, and opens the update dialog only if a
            // release comes back.
            if (std::optional<ProductRelease> release =
                    updateOffers_.takeOffer(dialog_.has_value())) {
                openDialog(updateDialog(scale_.a, std::move(*release)));
            }
            return 0;
        }
        case WM_CLOSE:
            if (dialog_) return 0;  // a disabled owner does not close while its dialog is open
            DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            KillTimer(hwnd, tickTimer);
            // Ends run's loop; a dialog loop that sees the quit first passes it on.
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Handles the dialog's input and painting. Closing only destroys the window; openDialog's loop
// then ends and clears the rest of the state.
LRESULT LauncherApp::modalProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            // Without a state to draw, the default procedure handles the message and validates the
            // window.
            if (dialog_) {
                paintWindow(hwnd, [&](Gdiplus::Graphics& g) {
                    paintDialog(g, res_, *dialog_, settings_.supportEmail);
                });
                return 0;
            }
            break;
        case WM_MOUSEMOVE:
            trackLeave(hwnd);
            if (dialog_ && dialog_->mouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_MOUSELEAVE:
            if (dialog_ && dialog_->mouseMove(-1, -1)) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT) {
                SetCursor(dialog_ && dialog_->handCursor() ? hand_ : arrow_);
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
            // The gate is asked first, so it sees each press even when there is no dialog state.
            if (dialogGate_.press(static_cast<std::uint32_t>(GetMessageTime())) && dialog_) {
                openLink(dialog_->mouseDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            }
            return 0;
        case WM_LBUTTONUP:
            if (dialogGate_.release() && dialog_ &&
                dialog_->mouseUpCloses(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
                DestroyWindow(hwnd);
            }
            return 0;
        case WM_KEYDOWN:
            if (keyClosesDialog(static_cast<int>(wParam))) DestroyWindow(hwnd);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) SetFocus(hwnd);
            return 0;
        case WM_DESTROY:
            modalOpen_ = false;
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Opens a dialog and blocks until it is closed, running its own loop meanwhile. State is set
// before the window is created, because WS_VISIBLE makes it receive messages, painting included,
// during creation.
void LauncherApp::openDialog(DialogState state) {
    if (dialog_ || main_ == nullptr) return;  // one dialog at a time
    dialog_ = std::move(state);
    // Centred over the main window, whole on the work area of its monitor.
    RECT owner{};
    GetWindowRect(main_, &owner);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(main_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    Rect place = placeOver(Rect{owner.left, owner.top, owner.right, owner.bottom}, dialog_->width,
                           dialog_->height, Rect{work.left, work.top, work.right, work.bottom});
    std::wstring title = wideFromUtf8(dialog_->title);
    modalOpen_ = true;
    dialogWindow_ = CreateWindowExW(WS_EX_TOOLWINDOW, modalClass, title.c_str(),
                                    WS_POPUP | WS_VISIBLE, place.left, place.top, place.width(),
                                    place.height(), main_, nullptr, instance_, nullptr);
    if (dialogWindow_ == nullptr) {
        modalOpen_ = false;
        dialog_.reset();
        return;
    }
    // A new gate for each dialog, so nothing held back for an earlier one carries over.
    dialogGate_ = PressGate(GetDoubleClickTime());
    mainGate_.covered();
    // A tile held down when the dialog appears is let go without launching.
    if (mainState_->fade.finished && mainState_->mouseUp(-1, -1).repaint) {
        InvalidateRect(main_, nullptr, FALSE);
    }
    if (GetCapture() == main_) ReleaseCapture();
    // This is what makes the dialog modal: a disabled window gets no mouse or keyboard input. It
    // has to be undone on each way out of the loop.
    EnableWindow(main_, FALSE);
    SetForegroundWindow(dialogWindow_);
    SetFocus(dialogWindow_);
    report("dialog open: " + dialog_->title);

    // The dialog's own message loop: keys and the wheel go to the dialog whichever launcher
    // window they were meant for.
    MSG msg;
    while (modalOpen_) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // This loop has removed the quit message, so it is posted again with the same code;
            // otherwise run's loop would wait on.
            PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
            break;
        }
        if (got < 0) break;
        switch (msg.message) {
            case WM_KEYDOWN:
            case WM_KEYUP:
            case WM_CHAR:
            case WM_SYSKEYDOWN:
            case WM_SYSKEYUP:
            case WM_MOUSEWHEEL:
                if (IsWindow(dialogWindow_)) msg.hwnd = dialogWindow_;
                break;
            default:
                break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The owner is enabled before the dialog goes, so the activation returns to it.
    EnableWindow(main_, TRUE);
    // Still a window only when the loop ended through a quit or an error rather than by the dialog
    // closing itself.
    if (IsWindow(dialogWindow_)) DestroyWindow(dialogWindow_);
    dialogWindow_ = nullptr;
    // Copied because the reset on the next line destroys the state that owns the title.
    std::string closed = dialog_->title;
    dialog_.reset();
    // Starts the hold-off: with a double-click time of 500 ms, a dialog closed at tick 10000 keeps
    // presses back until about 10500, so the second click of a double-click does not launch a
    // tile.
    mainGate_.uncovered(GetTickCount());
    SetForegroundWindow(main_);
    InvalidateRect(main_, nullptr, FALSE);
    report("dialog closed: " + closed);
}

// Opens the address for a link of the dialog, with the clipboard as the fallback when it cannot be
// opened. The install warning follows in both cases, but not for a refused link.
void LauncherApp::openLink(DialogLink link) {
    if (link == DialogLink::None || !dialog_) return;
    std::optional<std::string> url =
        dialogLinkAddress(link, dialog_->release.link, settings_.contentServer, settings_.webSite);
    if (!url) {
        report("link refused");
        return;
    }
    HWND owner = dialogWindow_;
    if (openWithOpener(settings_.opener, *url)) {
        report("opened " + *url);
    } else {
        report("the shell could not open " + *url);
        std::wstring wide = wideFromUtf8(*url);
        if (OpenClipboard(owner)) {
            EmptyClipboard();
            // Counts the terminating zero, which CF_UNICODETEXT needs: three characters take (3 +
            // 1) * 2 = 8 bytes.
            std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
            if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
                if (void* target = GlobalLock(block)) {
                    std::memcpy(target, wide.c_str(), bytes);
                    GlobalUnlock(block);
                    // On success the system owns the block and it must not be freed here; on
                    // failure it is still ours.
                    if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
                } else {
                    GlobalFree(block);
                }
            }
            CloseClipboard();
        }
        showMessage(owner, MB_OK | MB_ICONINFORMATION, "Info", copiedText + *url);
    }
    showMessage(owner, MB_OK | MB_ICONWARNING, "Warning", installWarningText);
}

// Shows a box and returns after the answer. It also works before any window exists. The box pumps
// messages itself, so timers and update messages are still handled while it is up.
void LauncherApp::showMessage(HWND owner, UINT flags, const char* title, const std::string& text) {
    // The windows show their latest state first (a tile just released no longer looks pressed).
    if (main_ != nullptr && mainShown_) UpdateWindow(main_);
    mainGate_.covered();
    dialogGate_.covered();
    MessageBoxW(owner, wideFromUtf8(text).c_str(), wideFromUtf8(title).c_str(), flags);
    mainGate_.uncovered(GetTickCount());
    dialogGate_.uncovered(GetTickCount());
    // Clicks and keys given to the launcher's windows while the box was up are dropped: they were
    // meant for windows the box made unusable.
    MSG msg;
    // An empty body is enough, since each call removes one message until none in the range is
    // left.
    while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    // The range starts at WM_LBUTTONDOWN, one above WM_MOUSEMOVE, so moves stay queued and
    // hovering stays current.
    while (PeekMessageW(&msg, nullptr, WM_LBUTTONDOWN, WM_MOUSELAST, PM_REMOVE)) {
    }
    report(std::string("message answered: ") + title);
}

// Starts the program of tile 0 or 1 unless it is already running. Unlike the check in run, a count
// that cannot be obtained does not stop the launch.
void LauncherApp::launchTile(std::size_t index) {
    const char* name = index == 0 ? "rangedock" : "rangedrill";
    std::string path = folder_ + (index == 0 ? "rangedock.exe" : "rangedrill\\rangedrill.exe");
    std::optional<int> running = runningCopies(name);
    if (running && *running > 0) {
        report(std::string("not launched, already running: ") + name);
        return;
    }
    const rangedrill::Status started = startProgram(path);
    if (started) {
        report("launched " + path);
        return;
    }
    report("cannot launch " + path + " (" + started.error() + ")");
    std::string text = "Could not launch:\n" + path +
                       "\n\nPlace the executable in the same folder as this launcher.";
    showMessage(main_, MB_OK | MB_ICONWARNING, "Launch Error", text);
}

// Copes with a partial start as well as a normal end: each step is skipped or harmless when its
// object was not created.
void LauncherApp::cleanUp() {
    updateCheck_.reset();  // the check ends before anything it might use goes
    // main_ keeps its handle after the window is destroyed, so IsWindow tells whether there is
    // anything left to destroy.
    if (main_ != nullptr && IsWindow(main_)) DestroyWindow(main_);
    if (splash_ != nullptr && IsWindow(splash_)) DestroyWindow(splash_);
    // Releases the images and fonts now, because GDI+ objects must not be destroyed after the
    // shutdown below.
    res_ = Win32Resources{};
    if (gdiplus_ != 0) Gdiplus::GdiplusShutdown(gdiplus_);
    gdiplus_ = 0;
}

}  // namespace
}  // namespace launcher

int main() {
    launcher::LauncherApp launcher;
    // Set before run, which creates the windows, and cleared only after run has destroyed them.
    launcher::app = &launcher;
    int code = launcher.run();
    launcher::app = nullptr;
    return code;
}
