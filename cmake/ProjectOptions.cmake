# Shared compile settings: warnings for every target of the project and the
# optional sanitizer builds.

if(VIZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers' default options, linked into every target made after this.
  # Plain code, so it also links into the tools built without the sanitizers.
  add_library(viz_sanitizer_defaults OBJECT "${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp")
  target_compile_options(viz_sanitizer_defaults PRIVATE -fno-sanitize=all)
  link_libraries(viz_sanitizer_defaults)
endif()

# The ThreadSanitizer build checks the server and the network code (see
# VIZ_TSAN_TEST_FOLDERS in tests/CMakeLists.txt); -O1 keeps it quick.
if(VIZ_TSAN)
  if(VIZ_SANITIZE)
    message(FATAL_ERROR "VIZ_TSAN and VIZ_SANITIZE cannot be combined")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=thread)
  add_library(viz_tsan_defaults OBJECT "${CMAKE_CURRENT_LIST_DIR}/tsan_defaults.cpp")
  target_compile_options(viz_tsan_defaults PRIVATE -fno-sanitize=all)
  link_libraries(viz_tsan_defaults)
endif()

# viz_target_defaults(<target>): warnings (as errors when VIZ_WERROR is on).
function(viz_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 reports false -Wrestrict overlaps inside std::string at -O2/-O3
  # (GCC bug 105651); the warning says nothing about our code there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VIZ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# viz_add_subdirectories(): adds every direct subfolder that has a CMakeLists.txt.
function(viz_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
       "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
