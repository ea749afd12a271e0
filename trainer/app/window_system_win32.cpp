// The window's system ties on Windows: icon resource 101, and the session's end, watched by
// wrapping the window procedure that GLFW installed.

#include <windows.h>
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_WIN32
#include <GLFW/glfw3native.h>

#include <filesystem>
#include <utility>

#include "system/utf8_path.h"

#include "app/window_system.h"

namespace rangedrill {
namespace {

constexpr int iconResource = 101;
constexpr const wchar_t* hookProperty = L"rangedrill.SessionEndWatch";

}  // namespace

void setProgramIcon(GLFWwindow* window) {
    HWND hwnd = glfwGetWin32Window(window);
    HINSTANCE program = GetModuleHandleW(nullptr);
    // Each icon is loaded at the system's own metric for its use, so neither has to be stretched
    // from the other. A size that fails to load sends no message, and the other is still tried.
    for (auto [which, size] :
         {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
        int pixels = GetSystemMetrics(size);
        // A shared icon belongs to the system, which frees it with the program.
        HANDLE icon = LoadImageW(program, MAKEINTRESOURCEW(iconResource), IMAGE_ICON, pixels,
                                 pixels, LR_SHARED);
        if (icon != nullptr) {
            SendMessageW(hwnd, WM_SETICON, static_cast<WPARAM>(which),
                         reinterpret_cast<LPARAM>(icon));
        }
    }
}

void setIconAtOpening(GLFWwindow* window) {
    setProgramIcon(window);
}

// A window procedure gets no pointer of ours, so it finds its Hook through a window property. The
// property does not own the Hook: it must be removed before the Hook is freed.
struct SessionEndWatch::Hook {
    GLFWwindow* window = nullptr;
    HWND hwnd = nullptr;
    WNDPROC previous = nullptr;
    std::function<void()> saveNow;

    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* hook = static_cast<Hook*>(GetPropW(hwnd, hookProperty));
        // Without the Hook the procedure GLFW installed is unknown here, so the system's default
        // has to answer.
        if (hook == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
        if (message == WM_QUERYENDSESSION) return TRUE;  // the trainer never holds up a logout
        if (message == WM_ENDSESSION) {
            if (wParam != FALSE) {  // the session really ends (FALSE: the end was called off)
                // The save runs to its end before this message returns, because Windows may end
                // the process at any time after that. The close flag counts only if the frame loop
                // still gets a turn.
                hook->saveNow();
                glfwSetWindowShouldClose(hook->window, GLFW_TRUE);
            }
            return 0;
        }
        return CallWindowProcW(hook->previous, hwnd, message, wParam, lParam);
    }
};

SessionEndWatch::SessionEndWatch() = default;

SessionEndWatch::~SessionEndWatch() {
    stop();
}

void SessionEndWatch::watch(GLFWwindow* window, std::function<void()> saveNow) {
    // Unhooking first keeps a second watch from storing our own procedure as the previous one,
    // which would make it call itself without end.
    stop();
    auto hook = std::make_unique<Hook>();
    hook->window = window;
    hook->hwnd = glfwGetWin32Window(window);
    hook->saveNow = std::move(saveNow);
    // The property goes in before the procedure is swapped, so the first message to arrive already
    // finds its Hook. On failure the local Hook is freed and hook_ stays empty.
    if (hook->hwnd == nullptr || !SetPropW(hook->hwnd, hookProperty, hook.get())) return;
    hook->previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hook->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Hook::procedure)));
    if (hook->previous == nullptr) {
        RemovePropW(hook->hwnd, hookProperty);
        return;
    }
    // Moving the owner leaves the Hook at the same address, so the pointer in the property stays
    // valid.
    hook_ = std::move(hook);
}

void SessionEndWatch::stop() {
    if (!hook_) return;
    // Undone in the reverse order of watch(): no message may reach our procedure once the property
    // is gone and the Hook freed.
    SetWindowLongPtrW(hook_->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook_->previous));
    RemovePropW(hook_->hwnd, hookProperty);
    hook_.reset();
}

void showStartupFailure(const std::string& text) {
    const std::filesystem::path wide = pathFromUtf8(text);  // UTF-8 to UTF-16
    MessageBoxW(nullptr, wide.c_str(), L"Rangedrill", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace rangedrill
