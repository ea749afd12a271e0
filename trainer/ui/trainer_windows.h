#pragma once
// The list of the trainer's windows, one row each, in the order the frame loop draws them after
// the tables: the five windows the header's buttons open and close, then the three popups that
// decide by themselves when they show. A new window is one row here and one file with its
// TrainerWindow (window_list.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace rangedrill {

enum class WindowId : std::uint8_t {
    MistakeReview,
    HandHistory,
    Analytics,
    Settings,
    HandLookup,
    RngPanel,
    AchievementToast,
    MultiTableNotice,
    Count  // not a window: the number of windows
};
inline constexpr std::size_t windowCount = static_cast<std::size_t>(WindowId::Count);

enum class WindowKind : std::uint8_t {
    Toggled,  // drawn while its open flag is set
    Popup,    // asked every frame whether it shows
};

struct WindowRow {
    const char* name;  // the GUI window name: its title, or a hidden "##" name
    WindowKind kind;
};

inline constexpr WindowRow windowRows[] = {
    {"Mistake Review", WindowKind::Toggled},    {"Hand History", WindowKind::Toggled},
    {"Analytics", WindowKind::Toggled},         {"Settings", WindowKind::Toggled},
    {"Hand Lookup", WindowKind::Toggled},       {"##rng_panel", WindowKind::Popup},
    {"##achievement_popup", WindowKind::Popup}, {"##multitable_warning", WindowKind::Popup},
};
static_assert(std::size(windowRows) == windowCount, "every window has its row");

inline constexpr const WindowRow& windowRow(WindowId id) {
    return windowRows[static_cast<std::size_t>(id)];
}
inline constexpr const char* windowName(WindowId id) {
    return windowRow(id).name;
}

// Which toggled windows are open; all start closed. The popups' flags are not used.
class WindowOpenFlags {
  public:
    bool isOpen(WindowId id) const { return open_[static_cast<std::size_t>(id)]; }
    void setOpen(WindowId id, bool open) { open_[static_cast<std::size_t>(id)] = open; }
    void toggle(WindowId id) { setOpen(id, !isOpen(id)); }

  private:
    std::array<bool, windowCount> open_{};
};

}  // namespace rangedrill
