#include "ui/window_list.h"

#include <cstddef>
#include <utility>

namespace rangedrill {

void WindowList::install(WindowId id, std::unique_ptr<TrainerWindow> window) {
    windows_[static_cast<std::size_t>(id)] = std::move(window);
}

TrainerWindow* WindowList::window(WindowId id) const {
    return windows_[static_cast<std::size_t>(id)].get();
}

void WindowList::drawAll(const WindowOpenFlags& open, ViewRequests& requests) {
    for (std::size_t i = 0; i < windowCount; ++i) {
        TrainerWindow* window = windows_[i].get();
        if (window == nullptr) continue;
        const auto id = static_cast<WindowId>(i);
        const bool drawn =
            windowRow(id).kind == WindowKind::Toggled ? open.isOpen(id) : window->shows();
        if (!drawn) continue;
        WindowSpec spec = window->spec();
        spec.name = windowName(id);
        // The windows the header opens stay whole below it; the popups place themselves (the
        // toast slides in from above the top edge).
        if (windowRow(id).kind == WindowKind::Toggled) {
            spec.keepInside = true;
            spec.roomTop = roomTop_;
        }
        if (!drawWindow(spec, [&] { window->drawContent(requests); })) requests.closeWindow(id);
    }
}

}  // namespace rangedrill
