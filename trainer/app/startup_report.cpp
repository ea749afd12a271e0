/*
 * Prints benchmark and test lines to stderr, timed on the steady clock from the report's
 * construction. The inline wrappers in the header test enabled_ before calling the matching method
 * here, so those methods do not test it again. Answers are counted as they are given, while keys
 * and clicks are gathered from the GUI's input state when a frame is reported. report() therefore
 * has to run once per GUI frame, while that frame is still current.
 */
#include "app/startup_report.h"

#include <imgui.h>

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "system/open_file.h"

namespace rangedrill {
namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Relies on the GUI's enum keeping the left and right Ctrl, Shift, Alt and Super keys in one
// unbroken run.
bool isModifier(ImGuiKey key) {
    return key >= ImGuiKey_LeftCtrl && key <= ImGuiKey_RightSuper;
}

}  // namespace

std::int64_t testClockShiftSeconds() {
    const char* text = std::getenv("RANGEDRILL_TEST_CLOCK_SHIFT");
    if (text == nullptr || *text == '\0') return 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // strtoll stops at the first character it cannot use: "86400" gives a shift of one day, while
    // "5d" leaves end on the d and gives 0.
    return *end == '\0' ? static_cast<std::int64_t>(value) : 0;
}

// Presence alone switches reporting on, even with an empty value.
StartupReport::StartupReport()
    : StartupReport(std::getenv("RANGEDRILL_STARTUP_REPORT") != nullptr) {}

StartupReport::StartupReport(bool enabled)
    : start_(std::chrono::steady_clock::now()), enabled_(enabled) {}

void StartupReport::countInput() {
    // The keyboard's keys only: the GUI's key range also holds gamepad and mouse inputs.
    for (int k = ImGuiKey_NamedKey_BEGIN; k <= ImGuiKey_Oem102; ++k) {
        const auto key = static_cast<ImGuiKey>(k);
        // The false turns key repeat off, so a key held over many frames counts once.
        if (!isModifier(key) && ImGui::IsKeyPressed(key, false)) ++keys_;
    }
    for (int button = 0; button < ImGuiMouseButton_COUNT; ++button) {
        if (ImGui::IsMouseClicked(button)) ++clicks_;
    }
}

void StartupReport::report(const FrameFacts& facts) {
    // Taken once, before any output, so the lines of one call share the same time. When the very
    // first frame is already loaded, both start-up lines appear in that call.
    const double ms = millisecondsSince(start_);
    if (!firstFrameReported_) {
        firstFrameReported_ = true;
        std::fprintf(stderr, "rangedrill-startup: first-frame-ms=%.1f loading-screen=%d\n", ms,
                     facts.loaded ? 0 : 1);
    }
    if (facts.loaded && !loadedFrameReported_) {
        loadedFrameReported_ = true;
        std::fprintf(stderr, "rangedrill-startup: loaded-frame-ms=%.1f peak-rss-kb=%ld\n", ms,
                     peakResidentKilobytes());
    }
    // Must come before the frame line is printed, so that its totals include this frame's input.
    countInput();
    const ImGuiIO& io = ImGui::GetIO();
    const bool mouseKnown = ImGui::IsMousePosValid(&io.MousePos);
    std::fprintf(stderr,
                 "rangedrill-frame: n=%llu ms=%.1f loaded=%d window=%dx%d tables=%d awaiting=%d "
                 "answers=%llu keys=%llu clicks=%llu mouse=%d,%d\n",
                 static_cast<unsigned long long>(++frames_), ms, facts.loaded ? 1 : 0,
                 static_cast<int>(io.DisplaySize.x), static_cast<int>(io.DisplaySize.y),
                 facts.tables, facts.awaiting, static_cast<unsigned long long>(answers_),
                 static_cast<unsigned long long>(keys_), static_cast<unsigned long long>(clicks_),
                 mouseKnown ? static_cast<int>(io.MousePos.x) : -1,
                 mouseKnown ? static_cast<int>(io.MousePos.y) : -1);
    std::fflush(stderr);
}

void StartupReport::reportIdle(double wakeInMs) {
    // frames_ is not advanced here: the line names the last frame reported.
    std::fprintf(stderr, "rangedrill-idle: n=%llu ms=%.1f wake-ms=%.1f\n",
                 static_cast<unsigned long long>(frames_), millisecondsSince(start_),
                 wakeInMs < 0.0 ? -1.0 : wakeInMs);
    std::fflush(stderr);
}

void StartupReport::reportAnswer(int scenarioId, Action answer, bool correct) {
    std::fprintf(stderr, "rangedrill-answer: n=%llu scenario=%d answer=%s correct=%d\n",
                 static_cast<unsigned long long>(++answers_), scenarioId, actionName(answer),
                 correct ? 1 : 0);
    std::fflush(stderr);
}

// Reads only enabled_, which is set at construction, so the loader thread stays clear of the
// counters that the reporting methods change.
void StartupReport::holdLoaderIfAsked() const {
    if (!enabled_) return;
    const char* path = std::getenv("RANGEDRILL_HOLD_LOADER");
    if (path == nullptr || *path == '\0') return;
    std::FILE* pipe = openFile(path, "rb");
    if (pipe == nullptr) return;
    char buffer[256];
    // The content is dropped; only the end of the stream, or a read error, ends the wait.
    while (std::fread(buffer, 1, sizeof buffer, pipe) > 0) {
    }
    std::fclose(pipe);
}

}  // namespace rangedrill
