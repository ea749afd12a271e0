# frame_bench: CPU time and heap allocations per frame of the full trainer view (header bar and
# six tables) drawn headless, against an empty GUI frame in the same run:
#   cmake --build <build> --target frame_bench && <build>/bin/frame_bench [frames]
if(TARGET rangedrill_ui)
  add_executable(frame_bench ${CMAKE_CURRENT_LIST_DIR}/frame_bench.cpp)
  target_include_directories(frame_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(frame_bench PRIVATE rangedrill_ui)
  rangedrill_warnings(frame_bench)
endif()
