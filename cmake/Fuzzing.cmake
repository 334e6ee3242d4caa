# Fuzz harnesses. Each harness is one source file that defines
# LLVMFuzzerTestOneInput, with a seed corpus of valid inputs committed in
# fuzz/corpus/<name>/.
#
# With VIZ_FUZZ (Clang only) the harnesses are libFuzzer programs under
# AddressSanitizer and UndefinedBehaviorSanitizer, and every library they use
# is instrumented for coverage; scripts/fuzz builds and runs them.
# Otherwise each harness is linked with a small driver that replays its corpus,
# and the test suite runs that replay as the test fuzz_replay.<name>.
option(VIZ_FUZZ "Build the fuzz harnesses as libFuzzer programs (Clang)" OFF)

if(VIZ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VIZ_FUZZ needs Clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# viz_add_fuzzer(<name> SOURCES ... LIBS ...): the harness <name>_fuzz.
function(viz_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target ${name}_fuzz)
  set(corpus "${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}")
  if(VIZ_FUZZ)
    add_executable(${target} ${ARG_SOURCES})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${target} ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp")
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  viz_target_defaults(${target})
  add_dependencies(fuzzers ${target})
  if(NOT VIZ_FUZZ AND VIZ_BUILD_TESTS)
    add_test(NAME fuzz_replay.${name} COMMAND ${target} "${corpus}")
    set_tests_properties(fuzz_replay.${name} PROPERTIES TIMEOUT 300 LABELS fuzz)
  endif()
endfunction()
