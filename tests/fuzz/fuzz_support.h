// Shared by the fuzz targets: a scratch folder (in memory when run.sh gives one: saves sync their
// files, which on a disk would make every run cost milliseconds), quiet logging, and a failed
// property as a crash that libFuzzer reports with its input.
#pragma once

#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

// $STICKERBOOK_FUZZ_SCRATCH (run.sh makes one in memory and removes it), else a folder of this
// process's own under the temporary directory.
inline const std::filesystem::path &ScratchDir() {
  static const std::filesystem::path dir = [] {
    const char *given = std::getenv("STICKERBOOK_FUZZ_SCRATCH");
    const std::filesystem::path made =
        given && *given ? std::filesystem::path(given)
                        : std::filesystem::temp_directory_path() /
                              ("stickerbook-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    engine::Log::SetEchoToStderr(false);
    return made;
  }();
  return dir;
}

inline void Require(bool holds, const char *what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

} // namespace fuzz
