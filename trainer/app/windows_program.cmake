# The Windows program, included by trainer/app/CMakeLists.txt in the cross build.

# stb_image is one portable header: the Windows build compiles Debian's copy itself (Debian's
# library is for Linux), with its file calls reading paths as UTF-8 through the wide-character
# calls.
find_path(RANGEDRILL_STB_DIR stb_image.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(stb_source ${CMAKE_BINARY_DIR}/generated/stb_image.c)
file(WRITE ${stb_source}.in
     "#define STB_IMAGE_IMPLEMENTATION\n#define STBI_WINDOWS_UTF8\n#include <stb_image.h>\n")
configure_file(${stb_source}.in ${stb_source} COPYONLY)
add_library(stb_image STATIC ${stb_source})
target_include_directories(stb_image SYSTEM PUBLIC ${RANGEDRILL_STB_DIR})
target_compile_definitions(stb_image PUBLIC STBI_WINDOWS_UTF8)
target_compile_options(stb_image PRIVATE -w)  # third-party code
target_link_libraries(rangedrill_app PUBLIC stb_image)

# The program's manifest (DPI awareness, supported Windows versions), and its icon as icon
# resource 101 (16, 32 and 48 pixels, the images the Linux build embeds) packed into an icon file,
# compiled by windres with the version resource.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(RANGEDRILL_ICON_IMAGES
  ${CMAKE_SOURCE_DIR}/assets/icon/rangedrill_16.png
  ${CMAKE_SOURCE_DIR}/assets/icon/rangedrill_32.png
  ${CMAKE_SOURCE_DIR}/assets/icon/rangedrill_48.png)
set(RANGEDRILL_ICO ${CMAKE_BINARY_DIR}/generated/rangedrill.ico)
set(RANGEDRILL_RC ${CMAKE_BINARY_DIR}/generated/rangedrill.rc)
add_custom_command(OUTPUT ${RANGEDRILL_ICO}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/pack_icon.py ${RANGEDRILL_ICO}
          ${RANGEDRILL_ICON_IMAGES}
  DEPENDS ${RANGEDRILL_ICON_IMAGES} ${CMAKE_CURRENT_LIST_DIR}/pack_icon.py
  COMMENT "Packing the program icon"
  VERBATIM)
set(RANGEDRILL_MANIFEST ${CMAKE_BINARY_DIR}/generated/rangedrill.exe.manifest)
set(MANIFEST_NAME Rangedrill)
set(MANIFEST_DESCRIPTION "Rangedrill, the PLO6 preflop trainer")
configure_file(${CMAKE_SOURCE_DIR}/cmake/program.manifest.in ${RANGEDRILL_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/rangedrill.rc.in ${RANGEDRILL_RC} @ONLY)
set_source_files_properties(${RANGEDRILL_RC} PROPERTIES
  OBJECT_DEPENDS "${RANGEDRILL_ICO};${RANGEDRILL_MANIFEST}")

target_sources(rangedrill PRIVATE ${RANGEDRILL_RC})
set_target_properties(rangedrill PROPERTIES WIN32_EXECUTABLE ON)  # the GUI entry point

# ---- The Windows package: cmake --install <windows build> --prefix P --------------------------
#   P/rangedrill/rangedrill.exe          the program
#   P/rangedrill/data/handranks.enc      found as "data/handranks.enc" beside the program
#   P/rangedrill/assets/...              found as "assets" beside the program
#   P/rangedrill/fonts/OpenSans-*.ttf    the UI faces where Windows has no Segoe UI
#   P/rangedrill/licences/*.txt          the licences of what the program carries
#   P/rangedrill-<version>-windows-x86_64.zip   the folder rangedrill/ as one zip file
set(RANGEDRILL_DATA_FILE ${CMAKE_SOURCE_DIR}/data/handranks.enc)
set(RANGEDRILL_OPEN_SANS_DIR /usr/share/fonts/truetype/open-sans)
foreach(face Regular Bold)
  if(NOT EXISTS ${RANGEDRILL_OPEN_SANS_DIR}/OpenSans-${face}.ttf)
    message(FATAL_ERROR "${RANGEDRILL_OPEN_SANS_DIR}/OpenSans-${face}.ttf is missing "
                        "(Debian package fonts-open-sans; scripts/setup installs it)")
  endif()
endforeach()
set(RANGEDRILL_ZIP rangedrill-${PROJECT_VERSION}-windows-x86_64.zip)

install(CODE "
  if(NOT EXISTS \"${RANGEDRILL_DATA_FILE}\")
    message(FATAL_ERROR \"${RANGEDRILL_DATA_FILE} is missing: run scripts/setup first\")
  endif()")
install(FILES ${RANGEDRILL_DATA_FILE} DESTINATION rangedrill/data)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION rangedrill/assets
        FILES_MATCHING PATTERN "*.png")
install(FILES ${RANGEDRILL_OPEN_SANS_DIR}/OpenSans-Regular.ttf
              ${RANGEDRILL_OPEN_SANS_DIR}/OpenSans-Bold.ttf DESTINATION rangedrill/fonts)
# Licence texts: what is linked into the program (Dear ImGui, GLFW, stb_image, the MinGW-w64
# run-time and the GCC run-time libraries, under the GCC Runtime Library Exception) and the fonts.
set(licences
  "${IMGUI_DIR}/LICENSE.txt|dear-imgui.txt"
  "${GLFW_DIR}/LICENSE.md|glfw.txt"
  "/usr/share/doc/libstb-dev/copyright|stb.txt"
  "/usr/share/doc/mingw-w64-x86-64-dev/copyright|mingw-w64-runtime.txt"
  "/usr/share/doc/gcc-mingw-w64-base/copyright|gcc-runtime-libraries.txt"
  "/usr/share/common-licenses/GPL-3|gcc-runtime-libraries-GPL-3.txt"
  "/usr/share/doc/fonts-open-sans/copyright|open-sans.txt"
  "/usr/share/common-licenses/Apache-2.0|open-sans-Apache-2.0.txt")
foreach(entry ${licences})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 from)
  list(GET entry 1 to)
  if(NOT EXISTS ${from})
    message(FATAL_ERROR "licence text ${from} is missing")
  endif()
  install(FILES ${from} DESTINATION rangedrill/licences RENAME ${to})
endforeach()

install(TARGETS rangedrill RUNTIME DESTINATION rangedrill)
# Last, once the folder is complete: the zip of it, beside it.
install(CODE "
  file(REMOVE \"\${CMAKE_INSTALL_PREFIX}/${RANGEDRILL_ZIP}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -E tar cf \"${RANGEDRILL_ZIP}\" --format=zip
                          rangedrill
                  WORKING_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" RESULT_VARIABLE zipped)
  if(NOT zipped EQUAL 0)
    message(FATAL_ERROR \"could not zip \${CMAKE_INSTALL_PREFIX}/rangedrill\")
  endif()
  message(STATUS \"Packed: \${CMAKE_INSTALL_PREFIX}/${RANGEDRILL_ZIP}\")")
