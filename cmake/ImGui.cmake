# Dear ImGui from the source folder that scripts/setup unpacks (never committed).
# imgui_core: the library alone (headless view tests); imgui: with the GLFW + OpenGL 3 back ends.
if(NOT EXISTS ${IMGUI_DIR}/imgui.h)
  message(FATAL_ERROR "Dear ImGui source not found in ${IMGUI_DIR}; run scripts/setup first "
                      "or pass -DIMGUI_DIR=<folder with imgui.h>")
endif()
if(NOT TARGET glfw)  # the Windows build makes it from source (cmake/WindowsTarget.cmake)
  find_package(glfw3 3.3 REQUIRED)
endif()
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)

set(imgui_sources ${IMGUI_DIR}/imgui.cpp ${IMGUI_DIR}/imgui_draw.cpp ${IMGUI_DIR}/imgui_tables.cpp
    ${IMGUI_DIR}/imgui_widgets.cpp)
if(NOT WIN32)
  list(APPEND imgui_sources ${IMGUI_DIR}/imgui_demo.cpp)  # nothing calls it; the Windows build leaves it out
endif()
add_library(imgui_core STATIC ${imgui_sources})
target_include_directories(imgui_core SYSTEM PUBLIC ${IMGUI_DIR})
# Third-party code: our warning flags are not applied, and its own warnings are silenced.
target_compile_options(imgui_core PRIVATE -w)

add_library(imgui STATIC
  ${IMGUI_DIR}/backends/imgui_impl_glfw.cpp ${IMGUI_DIR}/backends/imgui_impl_opengl3.cpp)
target_include_directories(imgui SYSTEM PUBLIC ${IMGUI_DIR}/backends)
target_compile_options(imgui PRIVATE -w)
target_link_libraries(imgui PUBLIC imgui_core glfw OpenGL::GL ${CMAKE_DL_LIBS})
