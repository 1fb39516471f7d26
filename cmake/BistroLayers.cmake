# One static library per layer. A layer's headers are reachable only through
# its target: each target exposes a private include root that holds a single
# link to its own folder, so including a layer you do not link fails to build.

set(BISTRO_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/include")

# Test files spend a good part of their compile time reading the same
# third-party headers (the test frameworks, JSON, fmt); a build without a
# compiler launcher precompiles them once for every test target. ccache does
# not cache files that use a precompiled header unless told to, so with a
# launcher the tests build without it (docs/build.md).
option(BISTRO_TEST_PCH "Precompile the test frameworks' headers once for every test target" ON)
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(BISTRO_TEST_PCH OFF)
endif()

function(bistro_test_pch target)
  if(NOT BISTRO_TEST_PCH)
    return()
  endif()
  # Built by a target of its own that defines nothing else, so every test
  # target can use it.
  if(NOT TARGET bistro_test_pch)
    file(WRITE "${CMAKE_BINARY_DIR}/pch/test_pch.cpp" "")
    add_library(bistro_test_pch STATIC "${CMAKE_BINARY_DIR}/pch/test_pch.cpp")
    target_link_libraries(bistro_test_pch PRIVATE GTest::gtest GTest::gmock fmt::fmt nlohmann_json::nlohmann_json)
    bistro_warnings(bistro_test_pch)
    bistro_test_optimisation(bistro_test_pch)
    target_precompile_headers(bistro_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>
      <fmt/format.h> <filesystem> <functional> <map> <memory> <optional> <sstream> <string> <string_view>
      <unordered_map> <vector>)
  endif()
  target_precompile_headers(${target} REUSE_FROM bistro_test_pch)
endfunction()

function(bistro_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # GCC 12 reports -Wrestrict on ordinary std::string appends at -O2/-O3
    # (a known false positive of its inliner), so it cannot gate the build.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(BISTRO_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()

# bistro_layer(<target> <folder under src> [EXCLUDE <subfolder>...]
#              [EXCLUDE_FILES <file under the folder>...] [DEPS <targets>...])
function(bistro_layer target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;EXCLUDE_FILES;DEPS" ${ARGN})
  set(src_dir "${PROJECT_SOURCE_DIR}/src/${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${src_dir}/*.cpp")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${src_dir}/${excluded}/")
  endforeach()
  foreach(excluded IN LISTS ARG_EXCLUDE_FILES)
    list(REMOVE_ITEM sources "${src_dir}/${excluded}")
  endforeach()

  set(inc_root "${BISTRO_INCLUDE_ROOT}/${target}")
  get_filename_component(link_parent "${inc_root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  if(NOT EXISTS "${inc_root}/${folder}")
    file(CREATE_LINK "${src_dir}" "${inc_root}/${folder}" SYMBOLIC)
  endif()

  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${inc_root}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    bistro_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${inc_root}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Tests are built at -Og in the optimised configurations: they need to run,
# not to be fast, and their template-heavy code compiles in about half the
# time of -O3. The game, its libraries and the benchmarks keep the
# configuration's level (-O3 in Release). A debug build stays at -O0.
function(bistro_test_optimisation target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og>)
  endif()
endfunction()

# bistro_test(<target> <folder under tests> DEPS <targets>...)
function(bistro_test target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock bistro_test_support)
  bistro_warnings(${target})
  bistro_test_optimisation(${target})
  bistro_test_pch(${target})
  # The test main sets the environment (source dir, binary, SDL dummy driver).
  # NO_PRETTY_VALUES: a parameterised case is listed under its own name, without
  # the printed parameter.
  gtest_discover_tests(${target}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES)
endfunction()
