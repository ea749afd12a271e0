# review_bench: CPU time and heap allocations per frame of the mistake review (with the session
# graph) and the analytics window over a full history, the cost of opening the review, a
# refilter, and the session log re-read every frame against the kept rows:
#   cmake --build <build> --target review_bench && <build>/bin/review_bench [frames]
if(TARGET rangedrill_ui)
  add_executable(review_bench ${CMAKE_CURRENT_LIST_DIR}/review_bench.cpp)
  target_include_directories(review_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(review_bench PRIVATE rangedrill_ui)
  rangedrill_warnings(review_bench)
endif()
