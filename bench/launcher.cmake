# Start-up benchmark of the launcher against an empty SDL window, interleaved in one run: process
# start -> splash on screen, as a ratio.
#   cmake --build <build> --target bench_launcher
if(TARGET BWTrainer)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(BENCH_SDL2 REQUIRED IMPORTED_TARGET sdl2)
  add_executable(empty_sdl_window ${CMAKE_CURRENT_LIST_DIR}/empty_sdl_window.cpp)
  target_link_libraries(empty_sdl_window PRIVATE PkgConfig::BENCH_SDL2)
  rangedrill_warnings(empty_sdl_window)

  find_program(RANGEDRILL_LAUNCHER_BENCH_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(RANGEDRILL_LAUNCHER_BENCH_PYTHON)
    add_custom_target(bench_launcher
      COMMAND ${CMAKE_COMMAND} -E env LAUNCHER_BIN=$<TARGET_FILE:BWTrainer>
              LAUNCHER_FONTS=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts
              RANGEDRILL_BIN=$<TARGET_FILE:BWTrainer>
              RANGEDRILL_ARTIFACTS=${CMAKE_BINARY_DIR}/artifacts/bench
              ${RANGEDRILL_LAUNCHER_BENCH_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/launcher_bench.py
              $<TARGET_FILE:empty_sdl_window> 15
      DEPENDS BWTrainer empty_sdl_window launcher_fonts
      USES_TERMINAL
      COMMENT "Start-up benchmark of the launcher")
  endif()
endif()
