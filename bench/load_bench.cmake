# load_bench: the hand-rank table loader against reading the file, a straightforward loader and
# pandas, on the release data file (data/handranks.enc unless a path is given).
add_executable(load_bench ${CMAKE_CURRENT_LIST_DIR}/load_bench.cpp)
target_link_libraries(load_bench PRIVATE rangedrill_poker)
target_compile_definitions(load_bench PRIVATE
  LOAD_BENCH_DEFAULT_FILE="${CMAKE_SOURCE_DIR}/data/handranks.enc")
rangedrill_warnings(load_bench)
