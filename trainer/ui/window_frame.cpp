#include "ui/window_frame.h"

#include <algorithm>
#include <cfloat>

#include "gui/style_scope.h"

namespace rangedrill {

ImVec2 placeInside(ImVec2 pos, ImVec2 size, ImVec2 roomMin, ImVec2 roomMax) {
    auto axis = [](float p, float s, float lo, float hi) {
        return std::max(lo, std::min(p, hi - s));
    };
    return ImVec2(axis(pos.x, size.x, roomMin.x, roomMax.x),
                  axis(pos.y, size.y, roomMin.y, roomMax.y));
}

}  // namespace rangedrill

namespace rangedrill::detail {

bool beginWindow(const WindowSpec& spec, bool& open) {
    ImGuiWindowFlags flags = spec.flags;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const float roomTop = std::clamp(spec.roomTop, 0.0f, viewport->Size.y);
    const ImVec2 room(viewport->Size.x, viewport->Size.y - roomTop);
    if (spec.keepInside && spec.sizeRule != SizeRule::FixedWidth) {
        ImGui::SetNextWindowSizeConstraints(ImVec2(0.0f, 0.0f), room);
    }
    switch (spec.sizeRule) {
        case SizeRule::Free:
            break;
        case SizeRule::Always:
            ImGui::SetNextWindowSize(spec.size);
            break;
        case SizeRule::FirstUse:
            ImGui::SetNextWindowSize(spec.size, ImGuiCond_FirstUseEver);
            break;
        case SizeRule::FixedWidth: {
            ImVec2 most(spec.size.x, spec.size.y > 0.0f ? spec.size.y : FLT_MAX);
            if (spec.keepInside) most = ImVec2(std::min(most.x, room.x), std::min(most.y, room.y));
            ImGui::SetNextWindowSizeConstraints(ImVec2(most.x, 0.0f), most);
            flags |= ImGuiWindowFlags_AlwaysAutoResize;
            break;
        }
    }
    const ImVec2 centre = viewport->GetCenter();
    switch (spec.placeRule) {
        case PlaceRule::Free:
            break;
        case PlaceRule::Always:
            ImGui::SetNextWindowPos(spec.position, ImGuiCond_Always, spec.pivot);
            break;
        case PlaceRule::FirstUse:
            ImGui::SetNextWindowPos(spec.position, ImGuiCond_FirstUseEver, spec.pivot);
            break;
        case PlaceRule::CentreOnAppearing:
            ImGui::SetNextWindowPos(centre, ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
            break;
        case PlaceRule::Centre:
            ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
            break;
    }

    // The window takes these values at Begin; its content draws with the theme's again.
    const WindowStyle& style = spec.style;
    StyleVars vars;
    StyleColours colours;
    if (style.padding) vars.push(ImGuiStyleVar_WindowPadding, *style.padding);
    if (style.rounding) vars.push(ImGuiStyleVar_WindowRounding, *style.rounding);
    if (style.borderSize) vars.push(ImGuiStyleVar_WindowBorderSize, *style.borderSize);
    if (style.minSize) vars.push(ImGuiStyleVar_WindowMinSize, *style.minSize);
    if (style.background) colours.push(ImGuiCol_WindowBg, *style.background);
    if (style.border) colours.push(ImGuiCol_Border, *style.border);
    if (style.font != nullptr) ImGui::PushFont(style.font, style.fontSize);
    const bool visible = ImGui::Begin(spec.name, spec.closeButton ? &open : nullptr, flags);
    if (spec.keepInside) {
        // Its size is already within the room; its place is brought back in before anything
        // is drawn, so no frame shows it cut off.
        const ImVec2 pos = ImGui::GetWindowPos();
        const ImVec2 inside = placeInside(
            pos, ImGui::GetWindowSize(), ImVec2(viewport->Pos.x, viewport->Pos.y + roomTop),
            ImVec2(viewport->Pos.x + room.x, viewport->Pos.y + roomTop + room.y));
        if (inside.x != pos.x || inside.y != pos.y) ImGui::SetWindowPos(inside);
    }
    return visible;
}

bool endWindow(const WindowSpec& spec, bool open) {
    if (spec.closeOnOutsideClick) {
        // A click counts when it was pressed outside and is then released: a drag that starts
        // inside never closes the window, and a click on a button that toggles the window (the
        // button acts on release too) closes it in the same frame instead of reopening it.
        ImGuiStorage* storage = ImGui::GetStateStorage();
        // The press and the release usually fall in different frames, so the press is remembered
        // in the window's own storage, under an ID made inside that window.
        const ImGuiID pressedOutside = ImGui::GetID("##pressed_outside");
        // Drops a press left over from an earlier showing, which would otherwise let the next
        // release close the window at once.
        if (ImGui::IsWindowAppearing()) storage->SetBool(pressedOutside, false);
        const bool inside = ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows |
                                                   ImGuiHoveredFlags_AllowWhenBlockedByPopup |
                                                   ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
        // Each new press overwrites the flag, so one that starts inside clears it. Testing the
        // press before the release also handles both arriving in one frame.
        if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) storage->SetBool(pressedOutside, !inside);
        if (ImGui::IsMouseReleased(ImGuiMouseButton_Left) && storage->GetBool(pressedOutside)) {
            storage->SetBool(pressedOutside, false);
            open = false;
        }
    }
    // End is due even when Begin returned false, so it does not depend on whether the content was
    // drawn.
    ImGui::End();
    if (spec.style.font != nullptr) ImGui::PopFont();
    return open;
}

}  // namespace rangedrill::detail
