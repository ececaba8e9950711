# Shared build helpers. Every area globs its own sources so that adding a
# file never means editing a list elsewhere.

set(PEBBLE_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

if(PEBBLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# pebble_library(NAME DIR <dir> [DEPS ...]): a static library of every .cpp under DIR.
function(pebble_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${PEBBLE_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# pebble_tests(NAME DIR <dir> [TIMEOUT <seconds>] DEPS ...): one GoogleTest binary of every .cpp under DIR;
# each test may run TIMEOUT seconds (300 unless given).
function(pebble_tests name)
  cmake_parse_arguments(ARG "" "DIR;TIMEOUT" "DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} $<TARGET_OBJECTS:pebble_test_support>)
  target_compile_options(${name} PRIVATE ${PEBBLE_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    PEBBLE_TEST_CONTENT_DIR="${PEBBLE_CONTENT_DIR}"
    PEBBLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()
