#pragma once
// The end of every frame that a window shows.

struct GLFWwindow;

namespace rangedrill {

// Renders the finished GUI frame into the window: viewport over the whole framebuffer, clear in
// the theme's background colour, the GUI draw data through the OpenGL 3 back end, swap.
// Call after ImGui::NewFrame and the frame's drawing, with the window's context current.
void presentFrame(GLFWwindow* window);

}  // namespace rangedrill
