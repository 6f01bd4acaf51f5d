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

# With KAVU_PRECOMPILED_HEADERS (the default and bench presets) one precompiled header serves each family of
# targets that share their flags: the libraries reuse the platform's, the test executables the testing library's.
# The sanitizer and fuzz presets build without, so a file that relies on the precompiled header for an include of
# its own still fails there.
# g++ 12 keeps no diagnostic pragma of a precompiled header, so the one false -Wdangling-pointer that
# platform/engine/Event.h silences (a raise's scope kept in its event until the scope ends) comes back there; with a
# precompiled header g++ 12 builds without that warning.
function(kavu_precompiled_flags target)
  target_compile_options(${target} PRIVATE
                         $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-dangling-pointer>)
endfunction()

function(kavu_precompile target header)
  if(KAVU_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled/${header})
    kavu_precompiled_flags(${target})
  endif()
endfunction()

function(kavu_reuse_precompiled target owner)
  if(KAVU_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    kavu_precompiled_flags(${target})
  endif()
endfunction()

# Test code runs once per test, so in the optimised preset it is built at -O1 (as the sanitizer preset builds
# everything): optimising fixtures took most of a test file's compile time. The preset gives everything line tables
# only (-g1: a backtrace keeps its files and lines), since describing every local for a debugger cost about a third
# of each file's compile time; to step through a test, use the asan preset (Debug, full -g).
function(kavu_test_flags target)
  target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo>:-O1;-g1>")
endfunction()

# One GoogleTest executable per source folder, its tests found when CTest runs; the files listed in
# KAVU_TEST_SOURCES_BUILT_APART come from a library of their own.
function(kavu_add_test_executable name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(KAVU_TEST_SOURCES_BUILT_APART)
    list(REMOVE_ITEM sources ${KAVU_TEST_SOURCES_BUILT_APART})
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE kavu_testing GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  kavu_test_flags(${name})
  kavu_reuse_precompiled(${name} kavu_testing)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# clang 14 emits debug information it cannot assemble for optimised coroutines under -fsanitize=function
# ("Cannot represent a difference across sections"), so that one check of indirect calls is left out.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_FLAGS MATCHES "fsanitize=[^ ]*undefined")
  target_compile_options(kavu_options INTERFACE -fno-sanitize=function)
endif()
