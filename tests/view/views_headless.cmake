# rangedrill_views_headless: the views and the GUI resources compiled against imgui_core
# alone (no GLFW, no GL), for the headless view tests and the frame benchmark. Included by both;
# defines the library once.
if(TARGET rangedrill_views_headless OR NOT TARGET imgui_core)
  return()
endif()

# Every view and the GUI resources: the views include nothing of the application shell, so all
# of trainer/ui builds without GLFW or GL.
file(GLOB view_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/trainer/ui/*.cpp
  ${CMAKE_SOURCE_DIR}/trainer/ui/review/*.cpp
  ${CMAKE_SOURCE_DIR}/trainer/gui/*.cpp)
# The trainer's theme too, so that headless frames have its paddings and spacings.
list(APPEND view_sources ${CMAKE_SOURCE_DIR}/trainer/app/theme.cpp)

add_library(rangedrill_views_headless STATIC ${view_sources})
target_include_directories(rangedrill_views_headless PUBLIC ${CMAKE_SOURCE_DIR}/trainer)
target_link_libraries(rangedrill_views_headless PUBLIC rangedrill_core imgui_core)
rangedrill_warnings(rangedrill_views_headless)
