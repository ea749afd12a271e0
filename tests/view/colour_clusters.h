#pragma once
// Finding drawn shapes by their colour in headless frames: the vertices of one exact colour
// grouped into separate rectangles (a row of buttons gives one rectangle per button), and the
// windows whose names contain a part.

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

namespace headless {

// The rectangles covered by the shapes filled in colour col, sorted top to bottom and then left
// to right.
inline std::vector<ImRect> colourClusters(const ImDrawList& list, ImU32 col) {
    // Every triangle drawn wholly in the colour, then triangles whose boxes meet merged: the filled
    // shapes of one colour that do not touch come out as separate rectangles.
    std::vector<ImRect> boxes;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
            ImRect box;
            bool all = true;
            for (unsigned k = 0; k < 3 && all; ++k) {
                const ImDrawVert& v = list.VtxBuffer[static_cast<int>(
                    cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + k)])];
                all = v.col == col;
                if (k == 0) box = ImRect(v.pos, v.pos);
                box.Add(v.pos);
            }
            if (all) boxes.push_back(box);
        }
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = boxes.size() - 1; j > i; --j) {
                const ImRect& a = boxes[i];
                const ImRect& b = boxes[j];
                // Touching counts: a shape's triangles share edges. (Anti-aliasing keeps the
                // fills of two shapes drawn side by side a pixel apart.)
                if (a.Min.x <= b.Max.x && a.Max.x >= b.Min.x && a.Min.y <= b.Max.y &&
                    a.Max.y >= b.Min.y) {
                    boxes[i].Add(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
        }
    }
    std::sort(boxes.begin(), boxes.end(), [](const ImRect& a, const ImRect& b) {
        if (std::abs(a.Min.y - b.Min.y) > 2.0f) return a.Min.y < b.Min.y;
        return a.Min.x < b.Min.x;
    });
    return boxes;
}

// The active window whose name contains `part` (the first in creation order), or nullptr.
inline ImGuiWindow* activeWindow(const char* part) {
    for (ImGuiWindow* w : GImGui->Windows) {
        if (w->Active && std::string(w->Name).find(part) != std::string::npos) return w;
    }
    return nullptr;
}

// Clusters of a colour in the active window whose name contains `part`; empty without one.
inline std::vector<ImRect> clustersIn(const char* part, ImU32 col) {
    ImGuiWindow* w = activeWindow(part);
    return w != nullptr ? colourClusters(*w->DrawList, col) : std::vector<ImRect>{};
}

}  // namespace headless
