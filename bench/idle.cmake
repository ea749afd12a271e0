# Idle CPU use of the trainer under Xvfb, the frame loop that draws only when something changes
# against the continuous loop in the same run (a dealt table, with the timer on, the loading
# screen, minimized), as ratios; exits non-zero when a target is missed:
#   cmake --build <build> --target bench_idle
if(TARGET rangedrill)
  find_program(RANGEDRILL_BENCH_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(RANGEDRILL_BENCH_PYTHON)
    add_custom_target(bench_idle
      COMMAND ${RANGEDRILL_BENCH_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/idle_bench.py
              $<TARGET_FILE:rangedrill> ${CMAKE_SOURCE_DIR}/data/handranks.enc 3 5
      DEPENDS rangedrill
      USES_TERMINAL
      COMMENT "Idle CPU benchmark of the trainer")
  endif()
endif()
