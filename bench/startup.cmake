# Start-up benchmark of the trainer against an empty GLFW + OpenGL 3.3 window, interleaved in one
# run: process start -> first frame and -> first loaded frame, as ratios, and peak resident memory.
#   cmake --build <build> --target bench_startup
if(TARGET rangedrill)
  add_executable(empty_window ${CMAKE_CURRENT_LIST_DIR}/empty_window.cpp)
  target_link_libraries(empty_window PRIVATE glfw OpenGL::GL)
  rangedrill_warnings(empty_window)

  find_program(RANGEDRILL_BENCH_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(RANGEDRILL_BENCH_PYTHON)
    add_custom_target(bench_startup
      COMMAND ${RANGEDRILL_BENCH_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/startup_bench.py
              $<TARGET_FILE:rangedrill> $<TARGET_FILE:empty_window>
              ${CMAKE_SOURCE_DIR}/data/handranks.enc 11
      DEPENDS rangedrill empty_window
      USES_TERMINAL
      COMMENT "Start-up benchmark of the trainer")
  endif()
endif()
