#pragma once
// Style colours and style variables changed for a scope: each scope counts what it pushed and
// pops exactly that when it ends, or earlier at pop(), so that the pushes and pops of a view
// cannot drift apart, whichever way it leaves.

#include <imgui.h>

namespace rangedrill {

class StyleColours {
  public:
    StyleColours() = default;
    StyleColours(ImGuiCol slot, const ImVec4& colour) { push(slot, colour); }
    StyleColours(ImGuiCol slot, ImU32 colour) { push(slot, colour); }
    ~StyleColours() { pop(); }
    StyleColours(const StyleColours&) = delete;
    StyleColours& operator=(const StyleColours&) = delete;

    StyleColours& push(ImGuiCol slot, const ImVec4& colour) {
        ImGui::PushStyleColor(slot, colour);
        ++count_;
        return *this;
    }
    StyleColours& push(ImGuiCol slot, ImU32 colour) {
        ImGui::PushStyleColor(slot, colour);
        ++count_;
        return *this;
    }
    // Restores the colours pushed so far, before the scope ends.
    void pop() {
        if (count_ > 0) ImGui::PopStyleColor(count_);
        count_ = 0;
    }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

class StyleVars {
  public:
    StyleVars() = default;
    StyleVars(ImGuiStyleVar var, float value) { push(var, value); }
    StyleVars(ImGuiStyleVar var, ImVec2 value) { push(var, value); }
    ~StyleVars() { pop(); }
    StyleVars(const StyleVars&) = delete;
    StyleVars& operator=(const StyleVars&) = delete;

    StyleVars& push(ImGuiStyleVar var, float value) {
        ImGui::PushStyleVar(var, value);
        ++count_;
        return *this;
    }
    StyleVars& push(ImGuiStyleVar var, ImVec2 value) {
        ImGui::PushStyleVar(var, value);
        ++count_;
        return *this;
    }
    // Restores the variables pushed so far, before the scope ends.
    void pop() {
        if (count_ > 0) ImGui::PopStyleVar(count_);
        count_ = 0;
    }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

}  // namespace rangedrill
