# The include rules between the layers, checked on the sources. Inside the trainer's core each
# area builds only on the ones before it:
#   system  <-  poker  <-  progress  <-  persistence  <-  training
# above the core: gui (fonts, textures)  <-  ui (views)  <-  app (the program's shell), and beside
# them the platform layer on system alone, which the launcher links without any GUI. A file breaks
# the rules when it includes a layer above its own or beside it, or, below the GUI, a GUI
# library's header. The views are compiled against ImGui alone (no GLFW, GL or image loader), and
# the launcher includes nothing of the trainer's views or shell.
# With -DCHECK=frame instead: every window is begun by the one window frame, so no file but
# ui/window_frame.cpp calls ImGui::Begin.
#   cmake -DROOT=<source folder> [-DCHECK=frame] -P check_layers.cmake
set(gui_headers "imgui|GLFW/|GL/|stb_image")
set(window_headers "GLFW/|GL/|stb_image")
set(broken "")

if(CHECK STREQUAL "frame")
  include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)
  lines_matching("ImGui::Begin[ \t]*\\(" "ui/window_frame.cpp")
  if(broken)
    message(FATAL_ERROR "windows begun outside the window frame:${broken}")
  endif()
  message(STATUS "layers: every window is begun by the window frame")
  return()
endif()

# check_files(<folder> <files> <forbidden>): no file of <folder> whose path below it starts with
# <files> includes a path that starts with <forbidden> (regular expressions).
function(check_files folder pattern forbidden)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${ROOT}/${folder} ${f})
    if(NOT rel MATCHES "^(${pattern})")
      continue()
    endif()
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "include[ \t]*[<\"](${forbidden})")
        set(broken "${broken}\n  ${folder}/${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

# The core, in order: each area may include the areas before it, nothing after it.
set(core system poker progress persistence training)
set(above "")
list(REVERSE core)
foreach(area ${core})
  check_files(trainer "${area}/" "${above}platform/|gui/|ui/|app/|${gui_headers}")
  string(PREPEND above "${area}/|")
endforeach()
check_files(trainer "platform/" "poker/|progress/|persistence/|training/|gui/|ui/|app/|${gui_headers}")
check_files(trainer "gui/" "ui/|app/|platform/|${window_headers}")
check_files(trainer "ui/" "app/|platform/|${window_headers}")
check_files(launcher "" "gui/|ui/|app/|imgui")

if(broken)
  message(FATAL_ERROR "includes against the layering:${broken}")
endif()
message(STATUS "layers: every include follows the layering")
