// A fresh App on a fresh data directory for one test; the directory is removed afterwards.
#pragma once

#include "engine/app/app.h"
#include "engine/core/world.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace testsupport {

// One frame at the game's 60 frames a second.
inline constexpr float kStep = 1.0f / 60;

class TempDir {
public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("stickerbook-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;
  const std::filesystem::path &path() const { return path_; }

private:
  std::filesystem::path path_;
};

inline engine::AppConfig TestConfig(const std::filesystem::path &dataDir) {
  engine::AppConfig config;
  config.dataDir = dataDir;
  config.contentDir = std::filesystem::path(STICKERBOOK_SOURCE_DIR) / "content";
  return config;
}

class TestApp {
public:
  TestApp() : config_(TestConfig(dir_.path())), app_(std::make_unique<engine::App>(config_)) {}
  explicit TestApp(engine::AppConfig config) : config_(std::move(config)) {
    if (config_.dataDir.empty()) config_.dataDir = dir_.path();
    app_ = std::make_unique<engine::App>(config_);
  }
  engine::App &app() { return *app_; }
  engine::World &world() { return app_->world(); }
  void Frames(int n) { app_->StepFrames(n); }
  void Frame() { app_->Step(); }
  const std::filesystem::path &dataDir() const { return dir_.path(); }
  // Ends this run (saving as a quit does) and starts a new one with the same configuration: the
  // same data directory (and trace).
  void Restart() {
    app_.reset();
    app_ = std::make_unique<engine::App>(config_);
  }

private:
  TempDir dir_;
  engine::AppConfig config_;
  std::unique_ptr<engine::App> app_;
};

} // namespace testsupport
