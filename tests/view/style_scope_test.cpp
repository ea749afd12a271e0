// The scoped style pushes: a scope pops what it pushed and only that, when it ends, at pop(),
// or on an early way out, leaving the style stacks and values as it found them.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include "gui/style_scope.h"
#include "gui/theme.h"
#include "view/headless_imgui.h"

namespace rangedrill {
namespace {

bool sameColour(const ImVec4& a, const ImVec4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

TEST(StyleScope, PopsExactlyItsOwnPushesHoweverItEnds) {
    headless::Context ctx;
    ctx.newFrame();
    ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImVec4 button = ImGui::GetStyle().Colors[ImGuiCol_Button];
    const float rounding = ImGui::GetStyle().FrameRounding;
    const int colours = g.ColorStack.Size;
    const int vars = g.StyleVarStack.Size;

    ImGui::PushStyleColor(ImGuiCol_Text, theme::white);  // someone else's, left alone
    {
        StyleColours outer(ImGuiCol_Button, theme::toolButton);
        outer.push(ImGuiCol_ButtonHovered, theme::toolButtonHovered);
        StyleVars varsScope(ImGuiStyleVar_FrameRounding, 2.0f);
        varsScope.push(ImGuiStyleVar_FramePadding, ImVec2(1.0f, 1.0f));
        EXPECT_EQ(outer.count(), 2);
        EXPECT_EQ(g.ColorStack.Size, colours + 3);
        EXPECT_EQ(g.StyleVarStack.Size, vars + 2);
        EXPECT_TRUE(sameColour(ImGui::GetStyle().Colors[ImGuiCol_Button], theme::toolButton));
        {
            StyleColours inner;
            inner.push(ImGuiCol_Button, theme::selected);
            inner.pop();  // early, and the end of the scope pops nothing more
            EXPECT_EQ(inner.count(), 0);
            EXPECT_TRUE(sameColour(ImGui::GetStyle().Colors[ImGuiCol_Button], theme::toolButton));
        }
        EXPECT_EQ(g.ColorStack.Size, colours + 3);
        // A way out of a loop in the middle, as a view's early return.
        for (int i = 0; i < 3; ++i) {
            StyleColours each(ImGuiCol_Border, theme::noticeBorder);
            if (i == 1) break;
        }
        EXPECT_EQ(g.ColorStack.Size, colours + 3);
    }
    EXPECT_EQ(g.ColorStack.Size, colours + 1);
    EXPECT_EQ(g.StyleVarStack.Size, vars);
    EXPECT_TRUE(sameColour(ImGui::GetStyle().Colors[ImGuiCol_Button], button));
    EXPECT_EQ(ImGui::GetStyle().FrameRounding, rounding);
    ImGui::PopStyleColor();
    ctx.endFrame();
}

}  // namespace
}  // namespace rangedrill
