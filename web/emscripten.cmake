# Initial cache of the browser build (emcmake cmake -C web/emscripten.cmake):
# the programs as a page's modules, blocking on keys through Asyncify.
set(ZENFOLD_TESTS OFF CACHE BOOL "")
set(ZENFOLD_BENCH OFF CACHE BOOL "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
# Exceptions as JavaScript ones: wasm exceptions and Asyncify together
# crash this binaryen.
set(CMAKE_CXX_FLAGS "-fexceptions" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
# Asyncify lets the program wait for a key while the page runs. Its stack
# has room for the deepest key wait (a pick list inside a menu); the
# host's calls are virtual, so indirect calls cannot be left out of it.
# EXIT_RUNTIME runs the program's atexit handlers, which leave the last
# screen and the printed pages on the page; main_return.js makes a return
# from main after a key wait end the program too.
set(CMAKE_EXE_LINKER_FLAGS "-fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=16384 -sEXIT_RUNTIME=1 \
-sMODULARIZE=1 -sEXPORT_NAME=ZenfoldProgram -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web \
--post-js ${CMAKE_CURRENT_LIST_DIR}/../pc/browser/main_return.js" CACHE STRING "")
