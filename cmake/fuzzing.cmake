# libFuzzer targets: built only by clang with ZENFOLD_FUZZ on. Every
# sanitizer report stops the fuzzer (-fno-sanitize-recover=all), so that a
# finding fails the run instead of scrolling past.
set(ZENFOLD_FUZZING OFF)
if(ZENFOLD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(ZENFOLD_FUZZING ON)
endif()

# A copy of a library with coverage feedback and sanitizers, so the fuzzer
# drives exactly the code the program runs.
function(zenfold_fuzz_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_libraries(${name} PRIVATE zenfold_warnings)
endfunction()

# Every fuzzer is also a dependency of `zenfold_fuzzers`, which builds them all.
if(ZENFOLD_FUZZING)
  add_custom_target(zenfold_fuzzers)
endif()

function(zenfold_fuzzer name source library)
  add_executable(${name} ${source})
  add_dependencies(zenfold_fuzzers ${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${library} zenfold_warnings)
endfunction()
