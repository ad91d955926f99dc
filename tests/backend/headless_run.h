// A run with the headless backend and the backend tests' own content folder (fixtures/), whose
// sprites live under sprites/engine_test/.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "support/test_app.h"

namespace testsupport {

inline std::filesystem::path BackendFixtures() {
  return std::filesystem::path(STICKERBOOK_SOURCE_DIR) / "tests" / "backend" / "fixtures";
}

inline engine::AppConfig FixtureConfig() {
  engine::AppConfig config = TestConfig({});
  config.contentDir = BackendFixtures();
  return config;
}

class HeadlessRun {
public:
  HeadlessRun() : run_(FixtureConfig()) {
    std::string error;
    platform_ = engine::HeadlessPlatform::Create(&error);
    EXPECT_TRUE(platform_) << error;
    if (platform_) run_.app().SetPlatform(platform_.get());
  }
  ~HeadlessRun() { run_.app().SetPlatform(nullptr); }
  bool ok() const { return platform_ != nullptr; }
  engine::HeadlessPlatform &platform() { return *platform_; }
  engine::SdlRenderer &renderer() { return platform_->renderer(); }
  TestApp &run() { return run_; }

  // The main camera: 192 pixels per unit, the origin at the play area's centre.
  engine::Camera *AddCamera(engine::Color background) {
    engine::GameObject *go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto *camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = background;
    return camera;
  }

private:
  TestApp run_;
  std::unique_ptr<engine::HeadlessPlatform> platform_;
};

} // namespace testsupport
