#pragma once
// The state and mouse and key rules of the launcher's modal dialogs (help and update): one at a
// time, its Close button and links. The window that shows it lives in the application.

#include <optional>
#include <string>
#include <string_view>

#include "layout.h"
#include "release.h"

namespace launcher {

enum class DialogMode { Help, Update };

// Which link a click opened.
enum class DialogLink { None, Manual, ReleaseDownload, DownloadPage };

struct DialogState {
    DialogMode mode = DialogMode::Help;
    std::string title;
    int width = 0;
    int height = 0;
    float a = 1.0f;
    ProductRelease release;  // update mode

    Rect close{};
    bool closeHovered = false;
    Rect manualLink{};  // help mode
    bool manualHovered = false;
    Rect rowLink{};  // update mode, live only when an update is available
    bool rowHovered = false;
    Rect footerLink{};  // update mode
    bool footerHovered = false;

    // Updates the hovered flags; true when one changed (repaint).
    bool mouseMove(int x, int y);
    bool handCursor() const;
    // The link under a pressed left button.
    DialogLink mouseDown(int x, int y) const;
    // True when the release of the left button closes the dialog.
    bool mouseUpCloses(int x, int y) const;
};

// A column of the update dialog, in units of A: its texts start at left and are cut with an
// ellipsis at right, a gap before the next column starts.
struct DialogColumn {
    float left;
    float right;
};
namespace updateColumns {
inline constexpr DialogColumn product{22, 172};
inline constexpr DialogColumn latest{180, 327};
inline constexpr DialogColumn current{335, 397};
inline constexpr DialogColumn link{405, 480};
}  // namespace updateColumns

// Closing keys: Escape and Enter (either Return key), as key codes of the window system (SDL
// on Linux, virtual keys on Windows).
bool keyClosesDialog(int keycode);

// The help dialog: "Help", 540A x 190A.
DialogState helpDialog(float a);
// The update dialog: "New software version is available!", 500A x 260A.
DialogState updateDialog(float a, ProductRelease release);

// Where a dialog's link leads: the release's download under the content server, or the manual
// or download page of the web site, only when that is a safe https link on the site's host.
std::optional<std::string> dialogLinkAddress(DialogLink link, std::string_view releaseLink,
                                             std::string_view contentServer,
                                             std::string_view webSite);

}  // namespace launcher
