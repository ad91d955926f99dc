// Shared by the fuzz targets: a scratch folder in memory (saves sync their files, which on a disk
// would make every run cost milliseconds), quiet logging, and a failed property as a crash that
// libFuzzer reports with its input.
#pragma once

#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

inline const std::filesystem::path &ScratchDir() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto made = base / ("stickerbook-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchDir(), ec);
    });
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
