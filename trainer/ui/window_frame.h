#pragma once
// The one frame every trainer window is drawn in. A window describes itself in a WindowSpec (its
// GUI name, flags, size and placement rules, style overrides and closing rules) and hands its
// content to drawWindow, which begins the window, draws the content while the window is visible
// and ends it. So every window sizes, places and closes alike, and no view calls Begin or End.
//
//   WindowSpec spec{"Hand History"};
//   spec.flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
//   spec.sizeRule = SizeRule::Always;
//   spec.size = ImVec2(400, 500);
//   spec.placeRule = PlaceRule::CentreOnAppearing;
//   spec.closeOnOutsideClick = true;
//   if (!drawWindow(spec, [&] { drawRows(); })) requests.closeWindow(WindowId::HandHistory);
//
// Windows of the window list (window_list.h) get their name from the list and their close
// request made for them; drawWindow is for the frame's other windows (header, grid, loading).

#include <imgui.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace rangedrill {

enum class SizeRule : std::uint8_t {
    Free,       // the GUI layer's own size (saved, fitted or dragged)
    Always,     // `size` every frame
    FirstUse,   // `size` when the window is first used (later the saved size applies)
    FixedWidth  // width `size.x` every frame, the height fitted to the content (at most size.y
                // when that is above 0)
};

enum class PlaceRule : std::uint8_t {
    Free,               // the GUI layer's placement and saved position
    Always,             // `position` with `pivot` every frame
    FirstUse,           // `position` with `pivot` when first used; the user may move it later
    CentreOnAppearing,  // centred on the application window each time the window appears
    Centre              // centred on the application window every frame
};

// Style values for this window only; unset ones keep the theme's.
struct WindowStyle {
    std::optional<ImVec2> padding;
    std::optional<ImVec4> background;
    std::optional<ImVec4> border;
    std::optional<float> rounding;
    std::optional<float> borderSize;
    // The smallest size the GUI layer allows (its own minimum grows with the content scale).
    std::optional<ImVec2> minSize;
    // The font of the window, its title included, at this pixel size; none keeps the current one.
    ImFont* font = nullptr;
    float fontSize = 0.0f;
};

struct WindowSpec {
    explicit WindowSpec(const char* windowName = "") : name(windowName) {}

    const char* name;  // the GUI name: the title, or "##..." for a window without one
    ImGuiWindowFlags flags = ImGuiWindowFlags_None;
    SizeRule sizeRule = SizeRule::Free;
    ImVec2 size{};
    PlaceRule placeRule = PlaceRule::Free;
    ImVec2 position{};
    ImVec2 pivot{};
    WindowStyle style;
    bool closeButton = false;          // a close button in the title bar
    bool closeOnOutsideClick = false;  // a left click outside the window (and its pop-ups)
    // Kept whole inside the application window: a window larger than it shrinks to it (and
    // scrolls what no longer fits, unless its flags forbid scroll bars), and one that lies partly
    // outside, after a resize of the application window or a saved place, is moved back in.
    bool keepInside = false;
    float roomTop = 0.0f;  // the room for keepInside begins this far down (below the header bar)
};

// The place of a window of size `size` at `pos` moved the least that keeps it inside the room
// (`roomMin` to `roomMax`); a window larger than the room keeps its top left corner in it.
ImVec2 placeInside(ImVec2 pos, ImVec2 size, ImVec2 roomMin, ImVec2 roomMax);

namespace detail {
// Applies the rules, pushes the style, begins the window and pops the style again. True when the
// content should be drawn (the window is neither collapsed nor hidden). `open` is cleared by the
// close button.
bool beginWindow(const WindowSpec& spec, bool& open);
// Notices an outside click, ends the window. True while the window stays open.
bool endWindow(const WindowSpec& spec, bool open);
}  // namespace detail

// One frame of the window: content() runs inside it while it is visible. Returns false when the
// user asked to close the window in this frame (its close button, or a left click that was
// pressed and released outside it and outside its pop-ups); the caller decides what closing means.
template <typename Content>
bool drawWindow(const WindowSpec& spec, Content&& content) {
    bool open = true;
    if (detail::beginWindow(spec, open)) std::forward<Content>(content)();
    return detail::endWindow(spec, open);
}

}  // namespace rangedrill
