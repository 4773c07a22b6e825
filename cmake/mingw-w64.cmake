# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers: the
# -posix ones, whose thread model has std::thread and std::mutex (the win32
# one lacks them). Tests run under wine where it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZENFOLD_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZENFOLD_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZENFOLD_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZENFOLD_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZENFOLD_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The compilers' own runtime (libstdc++, libgcc, winpthread) goes into each
# program, so that a program runs without DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
find_program(ZENFOLD_WINE NAMES wine)
if(ZENFOLD_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENFOLD_WINE})
endif()
