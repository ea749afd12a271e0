# Extra dependencies of the trainer's GUI: stb_image (PNG assets).
# Included by trainer/CMakeLists.txt after rangedrill_gui is defined.
if(WIN32)
  # The Windows program: stb_image, the icon resource, the GUI entry point and the package.
  include(${CMAKE_CURRENT_LIST_DIR}/app/windows_program.cmake)
  return()
endif()
pkg_check_modules(RANGEDRILL_STB REQUIRED IMPORTED_TARGET stb)
target_link_libraries(rangedrill_gui PUBLIC PkgConfig::RANGEDRILL_STB)

include(${CMAKE_CURRENT_LIST_DIR}/app/install.cmake)

# Tests of the application shell that need no display: the font slots, the loading screen and the
# hotkey dispatcher (in a headless GUI frame).
if(RANGEDRILL_BUILD_TESTS)
  file(GLOB app_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/*_test.cpp)
  if(app_test_sources)
    add_executable(test_app ${app_test_sources})
    target_link_libraries(test_app PRIVATE rangedrill_gui GTest::gtest_main)
    target_include_directories(test_app PRIVATE ${CMAKE_SOURCE_DIR}/tests)  # shared headless GUI context
    rangedrill_warnings(test_app)
    rangedrill_test_code(test_app)
    gtest_discover_tests(test_app DISCOVERY_MODE PRE_TEST)
  endif()
endif()

# The window icon built into the program, like an icon resource.
set(RANGEDRILL_ICON_IMAGES
  ${CMAKE_SOURCE_DIR}/assets/icon/rangedrill_16.png
  ${CMAKE_SOURCE_DIR}/assets/icon/rangedrill_32.png
  ${CMAKE_SOURCE_DIR}/assets/icon/rangedrill_48.png)
set(RANGEDRILL_ICON_SOURCE ${CMAKE_BINARY_DIR}/generated/window_icon_data.cpp)
string(REPLACE ";" "|" icon_image_list "${RANGEDRILL_ICON_IMAGES}")
add_custom_command(OUTPUT ${RANGEDRILL_ICON_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DOUT=${RANGEDRILL_ICON_SOURCE} -DIMAGES=${icon_image_list}
          -P ${CMAKE_CURRENT_LIST_DIR}/app/embed_images.cmake
  DEPENDS ${RANGEDRILL_ICON_IMAGES} ${CMAKE_CURRENT_LIST_DIR}/app/embed_images.cmake
  COMMENT "Embedding the window icon"
  VERBATIM)
target_sources(rangedrill_gui PRIVATE ${RANGEDRILL_ICON_SOURCE})
