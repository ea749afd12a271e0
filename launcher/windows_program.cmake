# BWTrainer.exe, the Windows launcher (included by launcher/CMakeLists.txt in the cross build):
# Win32 windows painted with GDI+, on the shared rules and the Windows system layer. One file:
# the images drawn by the Linux build's asset tool (LAUNCHER_IMAGES_DIR, passed in by
# cmake/WindowsBuild.cmake), the fonts made from Debian's, the icon and the manifest are its
# resources.
set(LAUNCHER_IMAGES_DIR "" CACHE PATH "The launcher's images drawn by the Linux build")
if(NOT EXISTS ${LAUNCHER_IMAGES_DIR}/trainer_tile.png)
  message(FATAL_ERROR "the launcher's images are not in '${LAUNCHER_IMAGES_DIR}' "
                      "(the Linux build draws them: cmake --build <build> --target launcher_images)")
endif()
# The fonts: GDI+ draws TrueType outlines only, without variation axes. Inter comes as Debian's
# variable TrueType font, instanced at regular and bold weight (as the family "Inter UI"); Sora
# SemiBold, the tile titles' face, has its CFF outlines turned into TrueType ones. Both with
# fontTools (python3-fonttools) by tools/fonts/windows_fonts.py.
set(inter_variable /usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf)
set(sora_semibold /usr/share/fonts/opentype/sora/Sora-SemiBold.otf)
foreach(font ${inter_variable} ${sora_semibold})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing (fonts-inter-variable, fonts-sora; scripts/setup "
                        "installs them)")
  endif()
endforeach()
find_program(LAUNCHER_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(fonts_dir ${CMAKE_BINARY_DIR}/generated/fonts)
set(font_tool ${CMAKE_SOURCE_DIR}/tools/fonts/windows_fonts.py)
set(LAUNCHER_FONT_UI ${fonts_dir}/InterUI-Regular.ttf)
set(LAUNCHER_FONT_UI_BOLD ${fonts_dir}/InterUI-Bold.ttf)
set(LAUNCHER_FONT_TITLE ${fonts_dir}/Sora-SemiBold.ttf)
add_custom_command(OUTPUT ${LAUNCHER_FONT_UI} ${LAUNCHER_FONT_UI_BOLD}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts_dir}
  COMMAND ${LAUNCHER_FONT_PYTHON} ${font_tool} instance ${inter_variable} ${LAUNCHER_FONT_UI} 400
          "Inter UI" Regular
  COMMAND ${LAUNCHER_FONT_PYTHON} ${font_tool} instance ${inter_variable} ${LAUNCHER_FONT_UI_BOLD}
          700 "Inter UI" Bold
  DEPENDS ${inter_variable} ${font_tool}
  COMMENT "Making the launcher's Inter faces"
  VERBATIM)
add_custom_command(OUTPUT ${LAUNCHER_FONT_TITLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts_dir}
  COMMAND ${LAUNCHER_FONT_PYTHON} ${font_tool} truetype ${sora_semibold} ${LAUNCHER_FONT_TITLE}
  DEPENDS ${sora_semibold} ${font_tool}
  COMMENT "Making the launcher's title face"
  VERBATIM)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(generated ${CMAKE_BINARY_DIR}/generated)
set(LAUNCHER_ICO ${generated}/BWTrainer.ico)
add_custom_command(OUTPUT ${LAUNCHER_ICO}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/trainer/app/pack_icon.py ${LAUNCHER_ICO}
          ${LAUNCHER_IMAGES_DIR}/icon.png
  DEPENDS ${LAUNCHER_IMAGES_DIR}/icon.png ${CMAKE_SOURCE_DIR}/trainer/app/pack_icon.py
  COMMENT "Packing the launcher's icon"
  VERBATIM)
set(LAUNCHER_MANIFEST ${generated}/BWTrainer.exe.manifest)
set(MANIFEST_NAME BWTrainer)
set(MANIFEST_DESCRIPTION "BW Trainer, the Rangedrill launcher")
configure_file(${CMAKE_SOURCE_DIR}/cmake/program.manifest.in ${LAUNCHER_MANIFEST} @ONLY)
set(LAUNCHER_RC ${generated}/BWTrainer.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BWTrainer.rc.in ${LAUNCHER_RC} @ONLY)
set_source_files_properties(${LAUNCHER_RC} PROPERTIES OBJECT_DEPENDS
  "${LAUNCHER_FONT_UI};${LAUNCHER_FONT_UI_BOLD};${LAUNCHER_FONT_TITLE};${LAUNCHER_ICO};${LAUNCHER_MANIFEST};${LAUNCHER_IMAGES_DIR}/trainer_tile.png;${LAUNCHER_IMAGES_DIR}/calculator_tile.png;${LAUNCHER_IMAGES_DIR}/splash_logo.png")

add_executable(BWTrainer WIN32 app_win32.cpp views_win32.cpp ${LAUNCHER_RC})
target_link_libraries(BWTrainer PRIVATE launcher_rules gdiplus gdi32 user32 shlwapi ole32)
rangedrill_warnings(BWTrainer)

# The launcher and its version files at the root of the package, beside rangedrill/ (the
# launcher reads "p" and "t" from its working folder, which the Start-menu shortcut sets to the
# program's folder).
install(TARGETS BWTrainer RUNTIME DESTINATION .)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/version/p "${PROJECT_VERSION}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/version/t "${PROJECT_VERSION}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/version/p ${CMAKE_CURRENT_BINARY_DIR}/version/t
        DESTINATION .)

if(RANGEDRILL_BUILD_TESTS)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/launcher ${CMAKE_BINARY_DIR}/tests/launcher)
endif()
