// The window's system ties on Linux: the icon images built into the program; the session's end
// arrives as SIGTERM, which the frame loop collects.

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <array>

#include "app/texture_loader.h"
#include "app/window_icon.h"
#include "app/window_system.h"

namespace rangedrill {

void setProgramIcon(GLFWwindow* window) {
    std::array<RgbaImage, 3> decoded;
    std::array<GLFWimage, 3> images{};
    int count = 0;
    for (std::span<const unsigned char> png : windowIconImages()) {
        if (count == static_cast<int>(decoded.size())) break;
        RgbaImage image = decodeRgba(png.data(), png.size());
        if (!image.valid()) continue;
        auto k = static_cast<std::size_t>(count++);
        images[k] = {image.width, image.height, image.pixels.get()};
        decoded[k] = std::move(image);
    }
    if (count > 0) glfwSetWindowIcon(window, count, images.data());
}

void setIconAtOpening(GLFWwindow*) {}

struct SessionEndWatch::Hook {};

SessionEndWatch::SessionEndWatch() = default;
SessionEndWatch::~SessionEndWatch() = default;

void SessionEndWatch::watch(GLFWwindow*, std::function<void()>) {}

void SessionEndWatch::stop() {}

void showStartupFailure(const std::string&) {}

}  // namespace rangedrill
