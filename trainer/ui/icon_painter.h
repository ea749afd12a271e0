#pragma once
// Small vector icons of the header's buttons and the history and filter windows. Each draws
// inside the square of side s whose top-left corner is (x, y), filled in the given colour.

#include <imgui.h>

namespace rangedrill::IconPainter {

void DrawAnalyticsIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);
void DrawFilterIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);
void DrawSettingsIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);
void DrawHistoryIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);
void DrawReviewIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);
void DrawPauseIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);
void DrawPlayIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);
void DrawLookupIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);
void DrawRerollIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);
// Three dots in a row: the header's overflow button ("more").
void DrawMoreIcon(ImDrawList* dl, ImVec2 topLeft, float s, ImU32 col);

}  // namespace rangedrill::IconPainter
