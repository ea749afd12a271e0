/*
 * Puts a finished GUI frame on the screen and decides when the next one may start. Control runs
 * through beginFrame ahead of a frame's events and through presentFrame at its end. Between the
 * two stands the refresh rate: windowRefreshRate finds the monitor under the window's centre by
 * way of monitorAt, and beginFrame feeds that rate to the pacer whose start time it sleeps until.
 */
#include "app/frame_present.h"

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <cstdlib>
#include <thread>

#include "app/theme.h"

namespace rangedrill {
namespace {

constexpr double minimizedWaitSeconds = 0.1;
constexpr auto rateCheckEvery = std::chrono::seconds(2);

}  // namespace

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
