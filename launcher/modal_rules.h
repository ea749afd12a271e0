#pragma once
// Rules of the windows that sit over the main window (the dialogs and the message boxes): where
// one is placed, how a message box is laid out at the launcher's scale, and which presses of the
// mouse may act on a window once something that covered it has closed. No window system here.

#include <cstdint>
#include <optional>

#include "layout.h"

namespace launcher {

// A window of width x height centred over owner, then moved (and, when larger, cut to the
// size of the area) so that it lies whole inside the work area of its screen.
Rect placeOver(const Rect& owner, int width, int height, const Rect& workArea);

// The kinds of message box, each with its icon.
enum class MessageKind { Error, Warning, Information };

// A message box at scale A: the frame of the dialogs (title bar 52A, footer 64A with an "OK"
// button of 130A x 38A), the icon on the left and the text beside it, wrapped at
// messageTextWidth.
struct MessageBoxLayout {
    int width = 0;
    int height = 0;
    Rect icon{};    // the icon's square
    Rect text{};    // where the wrapped text is drawn, top-aligned
    Rect button{};  // the OK button
};

// The widest a message's lines may be on a work area this wide: 460A, less on a narrow screen so
// that the box stays whole on it.
int messageTextWidth(float a, int workAreaWidth);

// The box around a text that, wrapped at messageTextWidth, measured textWidth x textHeight: at
// least 360A wide, and no taller than the work area (a longer text is cut at the box's foot).
MessageBoxLayout messageBoxLayout(float a, int textWidth, int textHeight, int workAreaHeight);

// Whether a press of the mouse acts on a window that dialogs or message boxes cover from time to
// time. A press acts only when nothing covers the window and at least the system's double-click
// time has passed since the last cover closed: the second press of a double click on a dialog's
// Close (or a box's OK), which lands on the window below once the first has closed it, does not
// act there. The release of a press that did not act does not act either.
class PressGate {
  public:
    explicit PressGate(std::uint32_t doubleClickMs) : doubleClickMs_(doubleClickMs) {}

    void covered() { ++covers_; }
    // A cover closed at nowMs (milliseconds of the clock that stamps the presses).
    void uncovered(std::uint32_t nowMs);

    // A press at timeMs: true when it acts.
    bool press(std::uint32_t timeMs);
    // The release that follows: true when its press acted.
    bool release();

  private:
    std::uint32_t doubleClickMs_;
    int covers_ = 0;
    std::optional<std::uint32_t> uncoveredAt_;
    bool pressActs_ = true;
};

}  // namespace launcher
