/*
 * Gives a GUI style the trainer's look in two layers. The library's dark palette is written first
 * as a base for every colour, then fixed sizes and a table of slot and colour pairs go over it. A
 * slot the table leaves out therefore keeps its dark value, and a size not set here keeps what the
 * caller's style held.
 */
#include "gui/theme.h"

#include <utility>

namespace rangedrill::theme {
namespace {

struct ColourAssignment {
    ImGuiCol slot;
    ImVec4 colour;
};

// Rows are grouped by colour, not by widget, so one widget's states lie apart: a button is purple
// at rest, lightPurple when hovered and darkPurple when pressed. Each slot appears once; if one
// were listed twice, the later row would win.
constexpr ColourAssignment colours[] = {
    {ImGuiCol_WindowBg, background},
    {ImGuiCol_ScrollbarBg, background},
    {ImGuiCol_Border, deepPurple},
    {ImGuiCol_FrameBg, deepPurple},
    {ImGuiCol_TitleBgActive, deepPurple},
    {ImGuiCol_Header, deepPurple},
    {ImGuiCol_Separator, deepPurple},
    {ImGuiCol_ResizeGrip, deepPurple},
    {ImGuiCol_Tab, deepPurple},
    {ImGuiCol_TabDimmed, deepPurple},
    {ImGuiCol_TableHeaderBg, deepPurple},
    {ImGuiCol_TableBorderLight, deepPurple},
    {ImGuiCol_TextDisabled, mutedPurple},
    {ImGuiCol_FrameBgHovered, mutedPurple},
    {ImGuiCol_ScrollbarGrab, mutedPurple},
    {ImGuiCol_HeaderHovered, mutedPurple},
    {ImGuiCol_SeparatorHovered, mutedPurple},
    {ImGuiCol_TabDimmedSelected, mutedPurple},
    {ImGuiCol_TableBorderStrong, mutedPurple},
    {ImGuiCol_ScrollbarGrabHovered, purple},
    {ImGuiCol_SliderGrab, purple},
    {ImGuiCol_Button, purple},
    {ImGuiCol_HeaderActive, purple},
    {ImGuiCol_SeparatorActive, purple},
    {ImGuiCol_ResizeGripHovered, purple},
    {ImGuiCol_TabHovered, purple},
    {ImGuiCol_TabSelected, purple},
    {ImGuiCol_PlotHistogram, purple},
    {ImGuiCol_ScrollbarGrabActive, lightPurple},
    {ImGuiCol_CheckMark, lightPurple},
    {ImGuiCol_SliderGrabActive, lightPurple},
    {ImGuiCol_ButtonHovered, lightPurple},
    {ImGuiCol_ResizeGripActive, lightPurple},
    {ImGuiCol_PlotHistogramHovered, lightPurple},
    {ImGuiCol_FrameBgActive, darkPurple},
    {ImGuiCol_ButtonActive, darkPurple},
    {ImGuiCol_Text, text},
    {ImGuiCol_ChildBg, childBackground},
    {ImGuiCol_PopupBg, popupBackground},
    {ImGuiCol_BorderShadow, invisible},
    {ImGuiCol_TableRowBg, invisible},
    {ImGuiCol_TitleBg, titleBar},
    {ImGuiCol_TitleBgCollapsed, titleBarCollapsed},
    {ImGuiCol_TableRowBgAlt, tableRowAlternate},
};

}  // namespace

void apply(ImGuiStyle& style) {
    ImGui::StyleColorsDark(&style);
    style.WindowPadding = ImVec2(16, 16);
    style.WindowRounding = 8;
    style.WindowBorderSize = 1;
    style.ChildRounding = 6;
    style.PopupRounding = 6;
    style.FrameRounding = 6;
    style.ChildBorderSize = 1;
    style.FramePadding = ImVec2(10, 6);
    // With no frame border, the Border colour outlines windows and child windows but not buttons
    // or input fields.
    style.FrameBorderSize = 0;
    style.ItemSpacing = ImVec2(10, 8);
    style.ItemInnerSpacing = ImVec2(8, 6);
    style.ScrollbarSize = 12;
    style.ScrollbarRounding = 4;
    style.GrabRounding = 4;
    style.TabRounding = 4;
    style.GrabMinSize = 10;
    // The largest gap in pixels between a true circle and its polygon; a smaller value gives
    // rounder shapes at the cost of more vertices.
    style.CircleTessellationMaxError = 0.1f;
    style.AntiAliasedLines = true;
    style.AntiAliasedLinesUseTex = true;
    style.AntiAliasedFill = true;
    // This must follow StyleColorsDark, which rewrites the whole colour array and would undo these
    // entries.
    for (const ColourAssignment& c : colours) style.Colors[c.slot] = c.colour;
}

}  // namespace rangedrill::theme
