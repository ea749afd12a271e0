#include "app/gui_shell.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include <iostream>

#include "app/frame_present.h"
#include "gui/theme.h"

namespace rangedrill {
namespace {

constexpr int windowWidth = 1920;
constexpr int windowHeight = 1080;
constexpr const char* windowTitle = "Brasswick - Rangedrill v3.1.1";

// The window system's own words on its last error, else `fallback`.
std::string lastWindowError(const char* fallback) {
    const char* why = nullptr;
    glfwGetError(&why);
    return why != nullptr ? why : fallback;
}

void cannotStart(const std::string& line) {
    std::cerr << line << std::endl;
    showStartupFailure(line);
}

}  // namespace

void GuiShell::DestroyWindow::operator()(GLFWwindow* window) const {
    glfwDestroyWindow(window);
}

std::unique_ptr<GuiShell> GuiShell::open(GuiShellSetup setup) {
    std::unique_ptr<GuiShell> shell(new GuiShell());
    if (glfwInit() != GLFW_TRUE) {
        cannotStart("rangedrill: cannot open a window (" + lastWindowError("no display") + ")");
        return nullptr;
    }
    shell->windowSystem_.set(glfwTerminate);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // Hidden until it has its size and place (MainWindowPlace::open), which come from imgui.ini.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    shell->window_.reset(
        glfwCreateWindow(windowWidth, windowHeight, windowTitle, nullptr, nullptr));
    GLFWwindow* window = shell->window_.get();
    if (window == nullptr) {
        cannotStart("rangedrill: cannot open a window with OpenGL 3.3, which the trainer needs (" +
                    lastWindowError("no reason given") + ")");
        return nullptr;
    }
    setIconAtOpening(window);
    // Before the GUI layer's back end, which calls on to the callbacks it finds installed.
    watchWindowEvents(window, setup.windowEvent);
    shell->sessionEnd_.watch(window, std::move(setup.sessionEnded));
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    IMGUI_CHECKVERSION();
    if (ImGui::CreateContext() == nullptr) return nullptr;
    shell->guiContext_.set([] { ImGui::DestroyContext(); });
    ImGuiIO& io = ImGui::GetIO();
    shell->iniPath_ = setup.perUserFolder + "imgui.ini";
    shell->logPath_ = setup.perUserFolder + "imgui_log.txt";
    io.IniFilename = shell->iniPath_.c_str();
    io.LogFilename = shell->logPath_.c_str();
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;

    theme::apply(ImGui::GetStyle());

    if (!ImGui_ImplGlfw_InitForOpenGL(window, true)) return nullptr;
    shell->windowBackend_.set(ImGui_ImplGlfw_Shutdown);
    if (!ImGui_ImplOpenGL3_Init("#version 330")) return nullptr;
    shell->glBackend_.set(ImGui_ImplOpenGL3_Shutdown);
    return shell;
}

GuiShell::~GuiShell() {
    glBackend_.reset();
    windowBackend_.reset();
    guiContext_.reset();  // writes imgui.ini, the window's place with it
    place_.detach();
    sessionEnd_.stop();
    // The members go now: the window, then the window system.
}

}  // namespace rangedrill
