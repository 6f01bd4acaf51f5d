# Flags every target of the project shares. Single-precision formulas must give the same results on every
# machine, so contraction into fused multiply-adds is off and fast-math is never used.
add_library(kavu_options INTERFACE)
target_compile_options(kavu_options INTERFACE -Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
target_include_directories(kavu_options INTERFACE ${PROJECT_SOURCE_DIR})
# In a batch a .cpp is no longer the main file, so g++ takes a coroutine frame holding a type of the file's
# anonymous namespace for a header's ODR trap; each .cpp is in one batch only, so there is none.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(kavu_options INTERFACE $<$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>:-Wno-subobject-linkage>)
endif()

# A library made of every .cpp below a folder; adding a file touches no shared list.
function(kavu_add_library name kind dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} ${kind} ${sources})
  target_link_libraries(${name} PUBLIC kavu_options)
endfunction()

# One GoogleTest executable per source folder, its tests found when CTest runs.
function(kavu_add_test_executable name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE kavu_testing GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# clang 14 emits debug information it cannot assemble for optimised coroutines under -fsanitize=function
# ("Cannot represent a difference across sections"), so that one check of indirect calls is left out.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_FLAGS MATCHES "fsanitize=[^ ]*undefined")
  target_compile_options(kavu_options INTERFACE -fno-sanitize=function)
endif()
