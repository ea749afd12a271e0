# The include rules between the trainer's layers, checked on the sources:
#   system  <-  core (poker, progress, persistence, training)  <-  gui (fonts, textures)  <-  ui
#   (views)  <-  app
# and beside them the platform layer, which the launcher links without any GUI. A file breaks the
# rules when it includes a layer above its own or, below the GUI, a GUI library's header.
#   cmake -DROOT=<source folder> -P check_layers.cmake
set(gui_headers "imgui|GLFW/|GL/|stb_image")
set(broken "")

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
