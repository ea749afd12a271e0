# Start-up benchmark of the trainer (time to the first loaded frame, peak resident memory):
#   cmake --build <build> --target bench_startup
if(TARGET rangedrill)
  find_program(RANGEDRILL_BENCH_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(RANGEDRILL_BENCH_PYTHON)
    add_custom_target(bench_startup
      COMMAND ${RANGEDRILL_BENCH_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/startup_bench.py
              $<TARGET_FILE:rangedrill> ${CMAKE_SOURCE_DIR}/data/handranks.enc 5
      DEPENDS rangedrill
      USES_TERMINAL
      COMMENT "Start-up benchmark of the trainer")
  endif()
endif()
