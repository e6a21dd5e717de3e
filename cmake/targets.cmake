# How libraries and programs are declared. A target is a folder: it is made of every .cpp file in it.

# Parses the heavy outside headers once for the whole build.
add_library(pomu_precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp)
target_precompile_headers(pomu_precompiled PRIVATE
  <algorithm> <any> <array> <chrono> <coroutine> <filesystem> <fstream> <functional> <map> <memory> <mutex>
  <optional> <random> <set> <span> <string> <thread> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
target_link_libraries(pomu_precompiled PRIVATE fmt::fmt)
# Programs too are compiled as plain position-independent code, or they could not share that header.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)

function(pomu_folder_target target folder)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATELY_USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC fmt::fmt ${ARG_USES} PRIVATE ${ARG_PRIVATELY_USES})
  target_precompile_headers(${target} REUSE_FROM pomu_precompiled)
endfunction()

# pomu_library(<target> <folder> [USES <target>...] [PRIVATELY_USES <target>...])
# A static library of the folder's sources, leaving out main.cpp.
function(pomu_library target folder)
  add_library(${target} STATIC)
  pomu_folder_target(${target} ${folder} ${ARGN})
endfunction()

# pomu_program(<target> <main file> <library>...)
function(pomu_program target main)
  add_executable(${target} ${main})
  target_link_libraries(${target} PRIVATE ${ARGN})
  target_precompile_headers(${target} REUSE_FROM pomu_precompiled)
  add_dependencies(game ${target})
endfunction()
