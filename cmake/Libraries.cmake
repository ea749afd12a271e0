# How a folder of the trainer becomes its library, and how a folder of tests becomes its test
# executable. Each folder's CMakeLists.txt calls one of these with what it builds on.

# Sources with a platform side: <name>_posix.cpp is built for Linux, <name>_win32.cpp for
# Windows, both behind one header; everything else is the same on both. (Tests follow the same
# rule: <name>_posix_test.cpp, <name>_win32_test.cpp.)
function(rangedrill_platform_sources out)
  set(sources ${ARGN})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix(_test)?\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win32(_test)?\\.cpp$")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# rangedrill_folder_library(<name> [SANITIZED] [SOURCES extra...] [DEPS libraries...]): the
# library rangedrill_<name> from the .cpp files of the calling folder (and the extra sources),
# linking DEPS publicly; sources are included from trainer/ ("poker/cards.h"). With SANITIZED,
# a core area: the unit tests link rangedrill_<name>_san, a copy built with AddressSanitizer and
# UndefinedBehaviorSanitizer on the _san copies of its DEPS (the library itself where the tests
# are built without sanitizers).
function(rangedrill_folder_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SANITIZED" "" "SOURCES;DEPS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  rangedrill_platform_sources(sources ${sources} ${arg_SOURCES})
  set(variants "")
  if(arg_SANITIZED AND RANGEDRILL_BUILD_TESTS AND RANGEDRILL_SANITIZE_TESTS)
    set(variants _san)
  endif()
  foreach(suffix "" ${variants})
    set(lib rangedrill_${name}${suffix})
    if(sources)
      add_library(${lib} STATIC ${sources})
      target_link_libraries(${lib} PUBLIC Threads::Threads)
      rangedrill_warnings(${lib})
      if(suffix STREQUAL "_san")
        rangedrill_sanitize(${lib})
      endif()
      set(scope PUBLIC)
    else()
      add_library(${lib} INTERFACE)
      set(scope INTERFACE)
    endif()
    target_include_directories(${lib} ${scope} ${RANGEDRILL_TRAINER_DIR})
    foreach(dep ${arg_DEPS})
      if(suffix AND TARGET ${dep}${suffix})
        target_link_libraries(${lib} ${scope} ${dep}${suffix})
      else()
        target_link_libraries(${lib} ${scope} ${dep})
      endif()
    endforeach()
  endforeach()
  if(arg_SANITIZED AND RANGEDRILL_BUILD_TESTS AND NOT variants)
    add_library(rangedrill_${name}_san ALIAS rangedrill_${name})
  endif()
endfunction()

# rangedrill_unit_test(<name> LIBS libraries... [SANITIZED]): the test executable test_<name>
# from the calling folder's .cpp files (its platform side chosen as in the program), with the
# shared fixtures of tests/ on its include path, registered with CTest test by test (Linux; the
# Windows build's are run under Wine by cmake/WindowsBuild.cmake). SANITIZED: the test's own code
# is built with the sanitizers too.
function(rangedrill_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SANITIZED" "" "LIBS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  rangedrill_platform_sources(sources ${sources})
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${RANGEDRILL_TESTS_DIR})
  target_link_libraries(test_${name} PRIVATE ${arg_LIBS} GTest::gtest_main GTest::gmock)
  rangedrill_warnings(test_${name})
  if(arg_SANITIZED)
    rangedrill_sanitize(test_${name})
  endif()
  rangedrill_test_code(test_${name})
  if(NOT WIN32)
    set(env "")
    if(arg_SANITIZED)
      set(env PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
    endif()
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST ${env})
  endif()
endfunction()
