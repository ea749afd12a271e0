# Colours live in the style tables only: the trainer's theme (gui/theme.h) and the streak box's
# tier palette (ui/streak_style.h). Anywhere else in the trainer a colour written out as numbers
# is a fault, whichever way it is written: IM_COL32(...), rgba(...) and the like, an ImVec4 of
# numbers, a brace of four float numbers, a packed opaque 0xFF...... value or ImGui's named ones.
#   cmake -DROOT=<source folder> -P check_colours.cmake
set(tables "gui/theme.h|ui/streak_style.h")
set(h "[0-9A-Fa-f]")
set(n "-?[0-9]*\\.[0-9]*f?")
set(literal
    "(IM_COL32|[Rr]gba?|ImColor)[ \t]*\\([ \t]*[0-9.]"
    "IM_COL32_(WHITE|BLACK)"
    "ImVec4[ \t]*[({][ \t]*-?[0-9.]"
    "ImVec4[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]*=?[ \t]*{[ \t]*-?[0-9.]"
    "{[ \t]*${n}[ \t]*,[ \t]*${n}[ \t]*,[ \t]*${n}[ \t]*,[ \t]*${n}[ \t]*}"
    "0[xX][Ff][Ff]${h}${h}${h}${h}${h}${h}([^0-9A-Fa-f]|$)")
list(JOIN literal "|" literal)

set(broken "")
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)
lines_matching("${literal}" "${tables}")
if(broken)
  message(FATAL_ERROR "colours written out beside the style tables (name a role of gui/theme.h):${broken}")
endif()
message(STATUS "layers: every colour of the trainer is a role of its style tables")
