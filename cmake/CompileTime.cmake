# Compile time: the test command builds three trees on a fresh clone, and most of that time is
# the compiler reading and instantiating the same headers again for every source file.
#
# Unity builds: each target compiles its sources in batches, one translation unit a batch, so a
# header is parsed once a batch. Sources of one batch share their anonymous namespaces and
# file-level `using`s; when two files define the same file-local name, rename one of the helpers
# or list the file in the target's SKIP_UNITY_BUILD_INCLUSION (stickerbook_unity_skip below).
option(STICKERBOOK_UNITY "Compile each target's sources in batches (unity build)" ON)
set(CMAKE_UNITY_BUILD ${STICKERBOOK_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
if(STICKERBOOK_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A batch includes its sources as headers, so g++ warns of a test fixture in an anonymous
  # namespace as if a header declared it.
  target_compile_options(stickerbook_warnings INTERFACE -Wno-subobject-linkage)
endif()

# Precompiled headers: the heavy headers most sources include, compiled once a tree for each
# kind of target and reused by every target of that kind. The owner of a kind is a one-file
# object library with the same usage requirements, so that no real target waits for another.
set(stickerbook_pch_common <algorithm> <cmath> <filesystem> <functional> <map> <memory>
  <optional> <string> <string_view> <unordered_map> <vector> <nlohmann/json.hpp>)
set(stickerbook_pch_common_links nlohmann_json::nlohmann_json Threads::Threads)
set(stickerbook_pch_sdl ${stickerbook_pch_common} <SDL.h>)
set(stickerbook_pch_sdl_links ${stickerbook_pch_common_links} SDL2::SDL2)
set(stickerbook_pch_tests ${stickerbook_pch_common} <gtest/gtest.h> <gmock/gmock.h>)
set(stickerbook_pch_tests_links ${stickerbook_pch_common_links} GTest::gtest GTest::gmock)

# stickerbook_precompile(TARGET KIND): KIND is common, sdl or tests. The owner is made by the
# first call of its kind, in that directory (where the kind's imported targets are known).
function(stickerbook_precompile target kind)
  set(owner stickerbook_pch_${kind})
  if(NOT TARGET ${owner})
    set(source ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Owns the ${kind} precompiled header.\n")
    add_library(${owner} OBJECT ${source})
    target_link_libraries(${owner} PRIVATE ${stickerbook_pch_${kind}_links} stickerbook_warnings)
    target_precompile_headers(${owner} PRIVATE ${stickerbook_pch_${kind}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
  # A header compiled with other flags is silently parsed again from text: say so instead.
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

# stickerbook_unity_skip(FILE...): sources compiled on their own, outside the batches.
# Call it in the directory that adds the target; paths are relative to that directory.
function(stickerbook_unity_skip)
  if(ARGN)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
