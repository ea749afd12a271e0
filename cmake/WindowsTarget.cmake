# What the Windows cross build needs that the Linux build takes from Debian's -dev packages:
# GoogleTest from the source that Debian's googletest package installs, GLFW from the source of
# Debian's glfw3 package that scripts/setup unpacks. Both are third-party code: built without our
# warning flags.
enable_language(RC)  # windres: the program's icon and version resources
add_link_options($<$<CONFIG:Release>:-s>)  # the program ships without its symbol tables
add_compile_definitions(WIN32_LEAN_AND_MEAN)  # what windows.h leaves out is included by name

set(GLFW_DIR "${CMAKE_SOURCE_DIR}/build/_deps/glfw" CACHE PATH
    "GLFW source folder (scripts/setup unpacks Debian's source package here)")
set(RANGEDRILL_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest source folder")

if(RANGEDRILL_BUILD_TESTS)
  if(NOT EXISTS ${RANGEDRILL_GOOGLETEST_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest source not found in ${RANGEDRILL_GOOGLETEST_DIR} "
                        "(Debian package googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  add_subdirectory(${RANGEDRILL_GOOGLETEST_DIR} ${CMAKE_BINARY_DIR}/_deps/googletest EXCLUDE_FROM_ALL)
  foreach(lib gtest gtest_main gmock gmock_main)  # like the tests' own code
    target_compile_options(${lib} PRIVATE ${RANGEDRILL_TEST_CODE_FLAGS})
  endforeach()
  # GoogleTest's own CMake files define the GTest:: names the tests link.
endif()

if(RANGEDRILL_BUILD_GUI)
  if(NOT EXISTS ${GLFW_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GLFW source not found in ${GLFW_DIR}; run scripts/setup first "
                        "or pass -DGLFW_DIR=<GLFW source folder>")
  endif()
  set(GLFW_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
  set(GLFW_BUILD_TESTS OFF CACHE BOOL "" FORCE)
  set(GLFW_BUILD_DOCS OFF CACHE BOOL "" FORCE)
  set(GLFW_INSTALL OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GLFW_DIR} ${CMAKE_BINARY_DIR}/_deps/glfw EXCLUDE_FROM_ALL)
endif()
