# The include rules between the trainer's layers, checked on the sources:
#   system  <-  core (poker, progress, persistence, training)  <-  gui (fonts, textures)  <-  ui
#   (views)  <-  app
# and beside them the platform layer, which the launcher links without any GUI. A file breaks the
# rules when it includes a layer above its own or, below the GUI, a GUI library's header.
# With -DCHECK=frame instead: every window is begun by the one window frame, so no file but
# ui/window_frame.cpp calls ImGui::Begin.
#   cmake -DROOT=<source folder> [-DCHECK=frame] -P check_layers.cmake
set(gui_headers "imgui|GLFW/|GL/|stb_image")
set(broken "")

if(CHECK STREQUAL "frame")
  file(GLOB_RECURSE files ${ROOT}/trainer/*.h ${ROOT}/trainer/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${ROOT}/trainer ${f})
    if(rel STREQUAL "ui/window_frame.cpp")
      continue()
    endif()
    file(STRINGS ${f} calls REGEX "ImGui::Begin[ \t]*\\(")
    foreach(line ${calls})
      string(STRIP "${line}" line)
      set(broken "${broken}\n  trainer/${rel}: ${line}")
    endforeach()
  endforeach()
  if(broken)
    message(FATAL_ERROR "windows begun outside the window frame:${broken}")
  endif()
  message(STATUS "layers: every window is begun by the window frame")
  return()
endif()

function(check_files pattern forbidden)
  file(GLOB_RECURSE files ${ROOT}/trainer/*.h ${ROOT}/trainer/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${ROOT}/trainer ${f})
    if(NOT rel MATCHES "^(${pattern})")
      continue()
    endif()
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "include[ \t]*[<\"](${forbidden})")
        set(broken "${broken}\n  trainer/${rel}: ${line}" PARENT_SCOPE)
        set(broken "${broken}\n  trainer/${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
endfunction()

check_files("system/" "poker/|progress/|persistence/|training/|app/|ui/|gui/|${gui_headers}")
check_files("poker/|progress/|persistence/|training/" "app/|ui/|gui/|${gui_headers}")
check_files("gui/" "app/|ui/")
check_files("ui/" "app/")
check_files("app/platform|app/startup_paths" "ui/|gui/|${gui_headers}")

if(broken)
  message(FATAL_ERROR "includes against the layering:${broken}")
endif()
message(STATUS "layers: every include follows the layering")
