# rangedrill_views_headless: the training views and the font set compiled against imgui_core
# alone (no GLFW, no GL), for the headless view tests and the frame benchmark. Included by both;
# defines the library once.
if(TARGET rangedrill_views_headless OR NOT TARGET imgui_core)
  return()
endif()

set(RANGEDRILL_VIEW_FILES
  table_view action_bar feedback header_bar header_text icon_painter streak_display theme_blender
  table_grid_view slot_view)
set(view_sources "")
foreach(name ${RANGEDRILL_VIEW_FILES})
  list(APPEND view_sources ${CMAKE_SOURCE_DIR}/trainer/ui/${name}.cpp)
endforeach()
list(APPEND view_sources ${CMAKE_SOURCE_DIR}/trainer/gui/font_set.cpp)

add_library(rangedrill_views_headless STATIC ${view_sources})
target_include_directories(rangedrill_views_headless PUBLIC ${CMAKE_SOURCE_DIR}/trainer)
target_link_libraries(rangedrill_views_headless PUBLIC rangedrill_core imgui_core)
rangedrill_warnings(rangedrill_views_headless)
