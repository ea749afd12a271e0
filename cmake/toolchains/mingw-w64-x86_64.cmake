# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (POSIX thread model, so that
# std::thread and std::mutex work), e.g.
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RANGEDRILL_MINGW_TRIPLE x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER ${RANGEDRILL_MINGW_TRIPLE}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER ${RANGEDRILL_MINGW_TRIPLE}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER ${RANGEDRILL_MINGW_TRIPLE}-windres REQUIRED)

# Headers and libraries come from the MinGW-w64 tree only; programs (python3, the host tools)
# from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${RANGEDRILL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ run-time libraries (libgcc, libstdc++, winpthread) are linked into every
# executable, so a program runs without any MinGW DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Release builds at -O2 like the Linux build (GCC 12 at -O3 reports false -Wrestrict warnings in
# std::string concatenation, which -Werror turns into errors).
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of Release builds")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of Release builds")
