#include "app/frame_present.h"

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>  // the input queue and the overlays' fades

#include <cstdlib>
#include <cstring>
#include <thread>

#include "gui/theme.h"

namespace rangedrill {
namespace {

constexpr double minimizedWaitSeconds = 0.1;
constexpr auto rateCheckEvery = std::chrono::seconds(2);

// A 64-bit hash taken a word at a time (the vertex data of a full frame is a few hundred
// kilobytes, so this costs well under a millisecond).
class PictureHasher {
  public:
    void add(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        while (bytes >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            mix(word);
            p += 8;
            bytes -= 8;
        }
        std::uint64_t tail = 0;
        if (bytes > 0) std::memcpy(&tail, p, bytes);
        mix(tail ^ (static_cast<std::uint64_t>(bytes) << 56));
    }
    template <typename T>
    void addValue(const T& value) {
        add(&value, sizeof value);
    }
    std::uint64_t value() const { return h_; }

  private:
    void mix(std::uint64_t word) {
        h_ ^= word * 0x9E3779B97F4A7C15ull;
        h_ = (h_ << 29 | h_ >> 35) * 0xBF58476D1CE4E5B9ull;
    }
    std::uint64_t h_ = 0x243F6A8885A308D3ull;
};

// The trainer's one window's flag (watchWindowEvents). The window's user pointer and its size,
// position and maximize callbacks belong to the window's placement, so the callbacks here are
// only those nothing else sets.
bool* windowEventSeen = nullptr;

void noteWindowEvent(GLFWwindow*) {
    if (windowEventSeen != nullptr) *windowEventSeen = true;
}

}  // namespace

bool guiInputQueued() {
    return ImGui::GetCurrentContext()->InputEventsQueue.Size > 0;
}

bool guiNeedsFrame() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const bool dimming = g.DimBgRatio > 0.0f && g.DimBgRatio < 1.0f;
    // A keyboard focus or activation asked for in this frame lands in the next ones, without
    // changing the picture until then (a text field focused after Enter).
    const bool navigating = g.NavMoveSubmitted || g.NavMoveScoringItems ||
                            g.NavMoveForwardToNextFrame || g.NavInitRequest ||
                            g.NavNextActivateId != 0 || g.NavActivateId != 0;
    // A shortcut's route takes effect in the frame after the one that asked for it: until then
    // a key chord would go to its old owner (Ctrl+A to a field that has just taken the keys).
    bool routing = false;
    for (const ImGuiKeyRoutingData& route : g.KeysRoutingTable.Entries) {
        if (route.RoutingNext != route.RoutingCurr) routing = true;
    }
    return g.InputEventsQueue.Size > 0 || dimming || g.NavWindowingTarget != nullptr ||
           g.IO.WantTextInput || navigating || routing;
}

std::uint64_t pictureHash() {
    PictureHasher hash;
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr || !data->Valid) return 0;
    hash.addValue(data->DisplayPos);
    hash.addValue(data->DisplaySize);
    hash.addValue(data->FramebufferScale);
    for (const ImDrawList* list : data->CmdLists) {
        hash.add(list->VtxBuffer.Data, static_cast<std::size_t>(list->VtxBuffer.size_in_bytes()));
        hash.add(list->IdxBuffer.Data, static_cast<std::size_t>(list->IdxBuffer.size_in_bytes()));
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            hash.addValue(cmd.ClipRect);
            hash.addValue(cmd.GetTexID());
            hash.addValue(cmd.VtxOffset);
            hash.addValue(cmd.IdxOffset);
            hash.addValue(cmd.ElemCount);
        }
    }
    return hash.value();
}

void watchWindowEvents(GLFWwindow* window, bool* seen) {
    windowEventSeen = seen;
    glfwSetFramebufferSizeCallback(window, [](GLFWwindow* w, int, int) { noteWindowEvent(w); });
    glfwSetWindowRefreshCallback(window, [](GLFWwindow* w) { noteWindowEvent(w); });
    glfwSetWindowContentScaleCallback(window,
                                      [](GLFWwindow* w, float, float) { noteWindowEvent(w); });
    glfwSetWindowIconifyCallback(window, [](GLFWwindow* w, int) { noteWindowEvent(w); });
}

void presentFrame(GLFWwindow* window) {
    ImGui::Render();
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(theme::background.x, theme::background.y, theme::background.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glfwSwapBuffers(window);
}

GLFWmonitor* monitorAt(double x, double y) {
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    for (int i = 0; i < count; ++i) {
        int mx = 0, my = 0;
        const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
        if (mode == nullptr) continue;
        glfwGetMonitorPos(monitors[i], &mx, &my);
        // The right and bottom edges are exclusive: with a monitor 1920 wide at x = 0, the point x
        // = 1920 belongs to the neighbour that starts there, so no point on a shared edge matches
        // both.
        if (x >= mx && x < mx + mode->width && y >= my && y < my + mode->height) return monitors[i];
    }
    return glfwGetPrimaryMonitor();
}

double windowRefreshRate(GLFWwindow* window) {
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetWindowPos(window, &x, &y);
    glfwGetWindowSize(window, &w, &h);
    GLFWmonitor* monitor = monitorAt(x + w / 2.0, y + h / 2.0);
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    return mode != nullptr ? static_cast<double>(mode->refreshRate) : 0.0;
}

FramePacing::FramePacing() : enabled_(std::getenv("RANGEDRILL_BENCH_UNPACED") == nullptr) {}

bool FramePacing::beginFrame(GLFWwindow* window) {
    if (!enabled_) return true;
    if (glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE) {
        glfwWaitEventsTimeout(minimizedWaitSeconds);
        pacer_.restart();
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    // rateChecked_ forces the lookup on the first paced frame, when rateCheckedAt_ holds no real
    // time yet. The rate is set before frameStart, so a changed interval already applies to this
    // frame.
    if (!rateChecked_ || now - rateCheckedAt_ >= rateCheckEvery) {
        pacer_.setRefreshRate(windowRefreshRate(window));
        rateCheckedAt_ = now;
        rateChecked_ = true;
    }
    std::this_thread::sleep_until(pacer_.frameStart(now));
    return true;
}

}  // namespace rangedrill
