/*
 * Carries the window's placement from one run to the next through a settings section of ImGui's
 * ini file. The handler has to be added before that file is read; its read functions fill saved_,
 * from which open() derives the starting placement. From then on three GLFW callbacks lead to
 * follow(), which keeps now_ up to date, and now_ is what gets written back. detach() ends the
 * following but leaves now_ intact.
 */
#include "app/main_window_place.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdio>
#include <cstring>

#include "app/frame_present.h"

namespace rangedrill {
namespace {

constexpr const char* kSettingsType = "TrainerWindow";
constexpr const char* kSettingsEntry = "Main";

ScreenRect workAreaOf(GLFWmonitor* monitor) {
    ScreenRect r;
    if (monitor != nullptr) glfwGetMonitorWorkarea(monitor, &r.x, &r.y, &r.w, &r.h);
    return r;
}

// Null once detach() has cleared the user pointer, hence the test in each callback.
MainWindowPlace* placeOf(GLFWwindow* window) {
    return static_cast<MainWindowPlace*>(glfwGetWindowUserPointer(window));
}

}  // namespace

// The handler's UserData points at this object, so it must not stay in a living context after the
// object is gone. The context is tested first because the handler lookup needs one.
MainWindowPlace::~MainWindowPlace() {
    if (handlerAdded_ && ImGui::GetCurrentContext() != nullptr &&
        ImGui::FindSettingsHandler(kSettingsType) != nullptr) {
        ImGui::RemoveSettingsHandler(kSettingsType);
    }
}

void MainWindowPlace::detach() {
    if (window_ == nullptr) return;
    glfwSetWindowPosCallback(window_, nullptr);
    glfwSetWindowSizeCallback(window_, nullptr);
    glfwSetWindowMaximizeCallback(window_, nullptr);
    glfwSetWindowUserPointer(window_, nullptr);
    window_ = nullptr;
}

void MainWindowPlace::addSettingsHandler() {
    ImGuiSettingsHandler handler;
    handler.TypeName = kSettingsType;
    // ImGui finds handlers by this hash, so it must be made from the same string as TypeName.
    handler.TypeHash = ImHashStr(kSettingsType);
    handler.ReadOpenFn = &MainWindowPlace::readOpen;
    handler.ReadLineFn = &MainWindowPlace::readLine;
    handler.WriteAllFn = &MainWindowPlace::writeAll;
    handler.UserData = this;
    if (ImGui::FindSettingsHandler(kSettingsType) != nullptr) {
        ImGui::RemoveSettingsHandler(kSettingsType);
    }
    // ImGui copies the handler, so the local may go out of scope. It expects no second handler of
    // the same type, hence the removal above.
    ImGui::AddSettingsHandler(&handler);
    handlerAdded_ = true;
}

void* MainWindowPlace::readOpen(ImGuiContext*, ImGuiSettingsHandler* handler, const char* name) {
    // A null return makes ImGui skip the lines of that entry.
    if (std::strcmp(name, kSettingsEntry) != 0) return nullptr;
    auto* place = static_cast<MainWindowPlace*>(handler->UserData);
    place->saved_ = WindowPlacement{};
    return place;
}

void MainWindowPlace::readLine(ImGuiContext*, ImGuiSettingsHandler*, void* entry,
                               const char* line) {
    auto* place = static_cast<MainWindowPlace*>(entry);
    int a = 0, b = 0;
    // Both numbers must convert: "Pos=120,80" counts 2 and is taken, "Pos=120" counts 1 and is
    // ignored.
    if (std::sscanf(line, "Pos=%d,%d", &a, &b) == 2) {
        place->saved_.client.x = a;
        place->saved_.client.y = b;
    } else if (std::sscanf(line, "Size=%d,%d", &a, &b) == 2) {
        place->saved_.client.w = a;
        place->saved_.client.h = b;
        // Only a positive size makes the entry usable: after "Size=0,600" open() starts as if
        // nothing had been saved.
        place->savedRead_ = a > 0 && b > 0;
    } else if (std::sscanf(line, "Maximized=%d", &a) == 1) {
        place->saved_.maximized = a != 0;
    }
}

void MainWindowPlace::writeAll(ImGuiContext*, ImGuiSettingsHandler* handler, ImGuiTextBuffer* out) {
    const auto* place = static_cast<const MainWindowPlace*>(handler->UserData);
    if (!place->shown_) return;  // never shown: nothing of its own to keep
    const WindowPlacement& p = place->now_;
    out->appendf("[%s][%s]\nPos=%d,%d\nSize=%d,%d\nMaximized=%d\n\n", kSettingsType, kSettingsEntry,
                 p.client.x, p.client.y, p.client.w, p.client.h, p.maximized ? 1 : 0);
}

void MainWindowPlace::open(GLFWwindow* window) {
    // The monitor under the pointer (GLFW gives the pointer relative to a window only).
    double cx = 0, cy = 0;
    int wx = 0, wy = 0;
    glfwGetCursorPos(window, &cx, &cy);
    glfwGetWindowPos(window, &wx, &wy);
    // A pointer at (50, 40) in a window at (100, 200) is at (150, 240) on the desktop.
    workArea_ = workAreaOf(monitorAt(wx + cx, wy + cy));
    std::vector<ScreenRect> areas;
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    for (int i = 0; i < count; ++i) areas.push_back(workAreaOf(monitors[i]));
    glfwGetWindowFrameSize(window, &frame_.left, &frame_.top, &frame_.right, &frame_.bottom);

    opened_ = startPlacement(savedRead_ ? &saved_ : nullptr, areas, workArea_, frame_);
    now_ = opened_;
    // The window is not maximized yet; follow() below takes the flag from the window itself.
    now_.maximized = false;
    // Size and position are set while the window is still hidden, and maximizing comes last, so
    // that leaving the maximized state returns to this placement.
    glfwSetWindowSize(window, opened_.client.w, opened_.client.h);
    glfwSetWindowPos(window, opened_.client.x, opened_.client.y);
    glfwShowWindow(window);
    if (opened_.maximized) glfwMaximizeWindow(window);

    window_ = window;
    shown_ = true;
    // The callbacks find this object through the user pointer, so it is set first. The changes
    // made above came before the callbacks, and the closing follow() picks up their result; it
    // needs window_ set.
    glfwSetWindowUserPointer(window, this);
    glfwSetWindowPosCallback(window, &MainWindowPlace::moved);
    glfwSetWindowSizeCallback(window, &MainWindowPlace::resized);
    glfwSetWindowMaximizeCallback(window, &MainWindowPlace::maximized);
    follow();
}

// The place kept is the one outside the maximized and the minimized state.
void MainWindowPlace::follow() {
    if (window_ == nullptr) return;
    const bool max = glfwGetWindowAttrib(window_, GLFW_MAXIMIZED) == GLFW_TRUE;
    const bool iconified = glfwGetWindowAttrib(window_, GLFW_ICONIFIED) == GLFW_TRUE;
    WindowPlacement next = now_;
    // A minimized window keeps its earlier flag, so one minimized from the maximized state is
    // still stored as maximized.
    if (!iconified) next.maximized = max;
    // A 1280x720 window that is then maximized keeps 1280x720 and its old position in now_; only
    // the flag changes.
    if (!max && !iconified) {
        glfwGetWindowPos(window_, &next.client.x, &next.client.y);
        int w = 0, h = 0;
        glfwGetWindowSize(window_, &w, &h);
        if (w > 0 && h > 0) {
            next.client.w = w;
            next.client.h = h;
        }
    }
    // Callbacks that change nothing do not schedule a write of the ini file.
    if (next == now_) return;
    now_ = next;
    if (ImGui::GetCurrentContext() != nullptr) ImGui::MarkIniSettingsDirty();
}

// The reported coordinates are ignored: they do not tell whether the window is maximized or
// minimized, so follow() asks for the whole state again.
void MainWindowPlace::moved(GLFWwindow* window, int, int) {
    if (MainWindowPlace* place = placeOf(window)) place->follow();
}

void MainWindowPlace::resized(GLFWwindow* window, int, int) {
    if (MainWindowPlace* place = placeOf(window)) place->follow();
}

void MainWindowPlace::maximized(GLFWwindow* window, int) {
    if (MainWindowPlace* place = placeOf(window)) place->follow();
}

}  // namespace rangedrill
