# The Windows build of the trainer, made by the Linux build: a sub-build in <build>/windows with
# the MinGW-w64 toolchain, and its tests run under Wine by this build's CTest.
#   cmake --install <build>/windows --prefix P     lays out the Windows package in P/rangedrill
find_program(RANGEDRILL_MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(RANGEDRILL_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(RANGEDRILL_WINE wine64)
find_program(RANGEDRILL_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT RANGEDRILL_MINGW_CXX OR NOT RANGEDRILL_WINE OR NOT RANGEDRILL_WINESERVER)
  message(STATUS "Windows build: MinGW-w64 or Wine missing (scripts/setup installs them); not built")
  return()
endif()
set(GLFW_DIR "${CMAKE_SOURCE_DIR}/build/_deps/glfw" CACHE PATH
    "GLFW source folder for the Windows build (scripts/setup unpacks Debian's source package here)")

include(ExternalProject)
set(RANGEDRILL_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows)
ExternalProject_Add(rangedrill_windows
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${RANGEDRILL_WINDOWS_DIR}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/toolchains/mingw-w64-x86_64.cmake
             -DCMAKE_BUILD_TYPE=Release
             -DIMGUI_DIR=${IMGUI_DIR}
             -DGLFW_DIR=${GLFW_DIR}
             -DRANGEDRILL_BUILD_TESTS=${RANGEDRILL_BUILD_TESTS}
             -DRANGEDRILL_BUILD_GUI=ON
             -DLAUNCHER_IMAGES_DIR=${CMAKE_BINARY_DIR}/launcher/images
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)
# The launcher's images, drawn by the asset tool of this build, are the Windows launcher's
# resources.
if(TARGET launcher_images)
  add_dependencies(rangedrill_windows launcher_images)
endif()

if(NOT RANGEDRILL_BUILD_TESTS)
  return()
endif()

# One Wine prefix for every Windows test, made once by the first test run (wineboot) and kept in
# the build folder. Wine's own installers of .NET and the browser engine and its desktop menu
# entries are switched off; unit tests run without a display.
set(RANGEDRILL_WINE_PREFIX ${RANGEDRILL_WINDOWS_DIR}/wine-prefix)
set(RANGEDRILL_WINE_ENV
  "WINEPREFIX=${RANGEDRILL_WINE_PREFIX}"
  "WINEDEBUG=-all"
  "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d")
add_test(NAME windows.wine_prefix
  COMMAND ${CMAKE_COMMAND} -DACTION=make -DWINE=${RANGEDRILL_WINE}
          -DWINESERVER=${RANGEDRILL_WINESERVER} -DPREFIX=${RANGEDRILL_WINE_PREFIX}
          -P ${CMAKE_SOURCE_DIR}/cmake/wine_prefix.cmake)
add_test(NAME windows.wine_stop
  COMMAND ${CMAKE_COMMAND} -DACTION=stop -DWINESERVER=${RANGEDRILL_WINESERVER}
          -P ${CMAKE_SOURCE_DIR}/cmake/wine_prefix.cmake)
set_tests_properties(windows.wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 600
  ENVIRONMENT "${RANGEDRILL_WINE_ENV}" ENVIRONMENT_MODIFICATION "DISPLAY=unset:")
set_tests_properties(windows.wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60
  ENVIRONMENT "${RANGEDRILL_WINE_ENV}")

# The unit tests of the core areas, of the platform layer and of the launcher's rules with its
# Windows system layer, one CTest test per executable.
foreach(area system poker progress persistence training platform launcher_rules)
  string(REGEX REPLACE "_rules$" "" name ${area})
  add_test(NAME windows.unit.${name}
    COMMAND ${RANGEDRILL_WINE} ${RANGEDRILL_WINDOWS_DIR}/bin/test_${area}.exe)
  set(env ${RANGEDRILL_WINE_ENV})
  if(area STREQUAL "system")
    list(APPEND env "TZ=Asia/Kathmandu")  # local time in a fixed zone (UTC+5:45)
  endif()
  set_tests_properties(windows.unit.${name} PROPERTIES
    FIXTURES_REQUIRED wine TIMEOUT 600 LABELS windows
    ENVIRONMENT "${env}" ENVIRONMENT_MODIFICATION "DISPLAY=unset:")
endforeach()

# The Windows package, laid out by cmake --install of the Windows build, and the end-to-end tests
# of it under Wine on Xvfb (tests/windows, on the harness of tests/e2e). They have a Wine prefix
# of their own: their Wine server runs inside each test's PID namespace, the unit tests' outside.
if(NOT TARGET rangedrill OR NOT RANGEDRILL_E2E_PYTHON OR NOT RANGEDRILL_XVFB)
  return()
endif()
set(RANGEDRILL_WINDOWS_PACKAGE_ROOT ${RANGEDRILL_WINDOWS_DIR}/package)
add_test(NAME windows.package
  COMMAND ${CMAKE_COMMAND} --install ${RANGEDRILL_WINDOWS_DIR}
          --prefix ${RANGEDRILL_WINDOWS_PACKAGE_ROOT})
set_tests_properties(windows.package PROPERTIES FIXTURES_SETUP windows_package LABELS windows)

set(RANGEDRILL_WINE_E2E_PREFIX ${RANGEDRILL_WINDOWS_DIR}/wine-prefix-e2e)
add_test(NAME windows.wine_prefix_e2e
  COMMAND ${CMAKE_COMMAND} -DACTION=make -DWINE=${RANGEDRILL_WINE}
          -DWINESERVER=${RANGEDRILL_WINESERVER} -DPREFIX=${RANGEDRILL_WINE_E2E_PREFIX}
          -P ${CMAKE_SOURCE_DIR}/cmake/wine_prefix.cmake)
set_tests_properties(windows.wine_prefix_e2e PROPERTIES FIXTURES_SETUP wine_e2e TIMEOUT 600
  LABELS windows ENVIRONMENT "WINEPREFIX=${RANGEDRILL_WINE_E2E_PREFIX};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d"
  ENVIRONMENT_MODIFICATION "DISPLAY=unset:")

# The Linux launcher, for the pictures of both launchers side by side.
set(windows_launcher_env "")
if(TARGET BWTrainer)
  set(windows_launcher_env "LAUNCHER_BIN=$<TARGET_FILE:BWTrainer>;LAUNCHER_FONTS=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts;")
endif()
# The installer the Windows build makes (installer/CMakeLists.txt).
string(APPEND windows_launcher_env
       "RANGEDRILL_WINDOWS_SETUP=${RANGEDRILL_WINDOWS_DIR}/rangedrill-${PROJECT_VERSION}-setup.exe;")
file(GLOB windows_e2e_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/windows/test_*.py)
foreach(script ${windows_e2e_tests})
  get_filename_component(name ${script} NAME_WE)
  string(REGEX REPLACE "^test_windows_" "" short ${name})
  add_test(NAME windows.e2e_${short} COMMAND ${RANGEDRILL_E2E_PYTHON} ${script})
  set_tests_properties(windows.e2e_${short} PROPERTIES
    FIXTURES_REQUIRED "windows_package;wine_e2e"
    RESOURCE_LOCK rangedrill_wine_e2e_prefix  # one profile folder in the prefix
    TIMEOUT 300 LABELS "windows;e2e"
    ENVIRONMENT "${windows_launcher_env}RANGEDRILL_WINE=${RANGEDRILL_WINE};RANGEDRILL_WINESERVER=${RANGEDRILL_WINESERVER};RANGEDRILL_WINE_PREFIX=${RANGEDRILL_WINE_E2E_PREFIX};RANGEDRILL_WINDOWS_PACKAGE=${RANGEDRILL_WINDOWS_PACKAGE_ROOT}/rangedrill;RANGEDRILL_BIN=$<TARGET_FILE:rangedrill>;RANGEDRILL_DATA=${CMAKE_SOURCE_DIR}/data/handranks.enc;RANGEDRILL_ARTIFACTS=${CMAKE_BINARY_DIR}/artifacts/windows;PYTHONDONTWRITEBYTECODE=1")
endforeach()

# Start-up under Wine as a ratio to the Linux build, interleaved in one run (README figure):
#   cmake --build <build> --target bench_wine_startup
add_custom_target(bench_wine_startup
  COMMAND ${CMAKE_COMMAND} --install ${RANGEDRILL_WINDOWS_DIR} --prefix ${RANGEDRILL_WINDOWS_PACKAGE_ROOT}
  COMMAND ${CMAKE_COMMAND} -DACTION=make -DWINE=${RANGEDRILL_WINE}
          -DWINESERVER=${RANGEDRILL_WINESERVER} -DPREFIX=${RANGEDRILL_WINE_E2E_PREFIX}
          -P ${CMAKE_SOURCE_DIR}/cmake/wine_prefix.cmake
  COMMAND ${CMAKE_COMMAND} -E env RANGEDRILL_WINE=${RANGEDRILL_WINE}
          RANGEDRILL_WINESERVER=${RANGEDRILL_WINESERVER}
          RANGEDRILL_WINE_PREFIX=${RANGEDRILL_WINE_E2E_PREFIX}
          ${RANGEDRILL_E2E_PYTHON} ${CMAKE_SOURCE_DIR}/bench/wine_startup_bench.py
          $<TARGET_FILE:rangedrill> ${RANGEDRILL_WINDOWS_PACKAGE_ROOT}/rangedrill
          ${CMAKE_SOURCE_DIR}/data/handranks.enc 7
  DEPENDS rangedrill rangedrill_windows
  USES_TERMINAL
  COMMENT "Start-up of the Windows build under Wine against the Linux build")
