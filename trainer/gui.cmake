# Extra dependencies of the trainer's GUI: fontconfig (the UI fonts), stb_image (PNG assets).
# Included by trainer/CMakeLists.txt after rangedrill_gui is defined.
find_package(PkgConfig REQUIRED)
pkg_check_modules(RANGEDRILL_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(RANGEDRILL_STB REQUIRED IMPORTED_TARGET stb)
target_link_libraries(rangedrill_gui PUBLIC PkgConfig::RANGEDRILL_FONTCONFIG PkgConfig::RANGEDRILL_STB)

include(${CMAKE_CURRENT_LIST_DIR}/app/install.cmake)
