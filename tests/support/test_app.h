// A fresh App on a fresh data directory for one test; the directory is removed afterwards.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/app/app.h"
#include "engine/core/world.h"

namespace testsupport {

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
  TestApp() : app_(std::make_unique<engine::App>(TestConfig(dir_.path()))) {}
  explicit TestApp(engine::AppConfig config) {
    if (config.dataDir.empty()) config.dataDir = dir_.path();
    app_ = std::make_unique<engine::App>(std::move(config));
  }
  engine::App &app() { return *app_; }
  engine::World &world() { return app_->world(); }
  void Frames(int n) { app_->StepFrames(n); }
  void Frame() { app_->Step(); }
  const std::filesystem::path &dataDir() const { return dir_.path(); }
  // Ends this run (saving as a quit does) and starts a new one on the same data directory.
  void Restart() {
    app_.reset();
    app_ = std::make_unique<engine::App>(TestConfig(dir_.path()));
  }

private:
  TempDir dir_;
  std::unique_ptr<engine::App> app_;
};

} // namespace testsupport
