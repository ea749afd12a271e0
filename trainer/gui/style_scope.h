#pragma once
// Style colours and style variables changed for a scope: each scope counts what it pushed and
// pops exactly that when it ends, or earlier at pop(), so that the pushes and pops of a view
// cannot drift apart, whichever way it leaves.

#include <imgui.h>

namespace rangedrill {
namespace detail {

struct ColourStack {
    static void push(ImGuiCol slot, const ImVec4& colour) { ImGui::PushStyleColor(slot, colour); }
    static void push(ImGuiCol slot, ImU32 colour) { ImGui::PushStyleColor(slot, colour); }
    static void pop(int count) { ImGui::PopStyleColor(count); }
};

struct VarStack {
    static void push(ImGuiStyleVar var, float value) { ImGui::PushStyleVar(var, value); }
    static void push(ImGuiStyleVar var, ImVec2 value) { ImGui::PushStyleVar(var, value); }
    static void pop(int count) { ImGui::PopStyleVar(count); }
};

}  // namespace detail

template <typename Stack>
class StyleScope {
  public:
    StyleScope() = default;
    template <typename Value>
    StyleScope(int slot, const Value& value) {
        push(slot, value);
    }
    ~StyleScope() { pop(); }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

    template <typename Value>
    StyleScope& push(int slot, const Value& value) {
        Stack::push(slot, value);
        ++count_;
        return *this;
    }
    // Restores what was pushed so far, before the scope ends.
    void pop() {
        if (count_ > 0) Stack::pop(count_);
        count_ = 0;
    }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

// Style colours (ImGuiCol_...) by ImVec4 or ImU32.
using StyleColours = StyleScope<detail::ColourStack>;
// Style variables (ImGuiStyleVar_...) by float or ImVec2.
using StyleVars = StyleScope<detail::VarStack>;

}  // namespace rangedrill
