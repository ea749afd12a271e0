#pragma once
// The trainer's purple theme: style sizes and the colours of the loading screen and of every
// style colour that the streak palette does not rewrite.

#include <imgui.h>

namespace rangedrill::theme {

inline constexpr ImVec4 background{0.082f, 0.078f, 0.086f, 1.0f};
inline constexpr ImVec4 deepPurple{0.133f, 0.039f, 0.231f, 1.0f};
inline constexpr ImVec4 mutedPurple{0.365f, 0.224f, 0.561f, 1.0f};
inline constexpr ImVec4 purple{0.557f, 0.173f, 0.914f, 1.0f};
inline constexpr ImVec4 lightPurple{0.631f, 0.286f, 1.0f, 1.0f};
inline constexpr ImVec4 darkPurple{0.478f, 0.051f, 0.796f, 1.0f};
inline constexpr ImVec4 text{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr ImVec4 childBackground{0.09f, 0.07f, 0.11f, 1.0f};
inline constexpr ImVec4 popupBackground{0.10f, 0.08f, 0.14f, 0.95f};
inline constexpr ImVec4 invisible{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr ImVec4 titleBar{0.06f, 0.05f, 0.08f, 1.0f};
inline constexpr ImVec4 titleBarCollapsed{0.06f, 0.05f, 0.08f, 0.7f};
inline constexpr ImVec4 tableRowAlternate{0.10f, 0.07f, 0.14f, 0.4f};

// Starts from the library's dark style and applies the trainer's sizes and colours.
void apply(ImGuiStyle& style);

}  // namespace rangedrill::theme
