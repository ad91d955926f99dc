// The App: owns the engine's services for one run and steps frames in one written order.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/platform.h"
#include "engine/app/service.h"

namespace engine {

class World;
class TweenManager;
class Dispatcher;
class FileService;
class PrefsStore;
class Assets;
class DrawRegistry;

struct AppConfig {
  std::filesystem::path dataDir;    // empty: the user's data directory for the game
  std::filesystem::path contentDir; // empty: the content folder of this checkout
  std::filesystem::path tracePath;  // empty: no trace
  uint64_t seed = 1;
  // Seconds per frame of a fixed-step clock (tests, the headless driver); 0 follows real time.
  double fixedStep = 1.0 / 60.0;
};

class App {
public:
  explicit App(AppConfig config = {});
  ~App(); // saves the preference store, finishes pending writes, closes the trace
  App(const App &) = delete;
  App &operator=(const App &) = delete;

  static App &Current();
  static bool Exists();

  // One frame, in the order written in app.cpp.
  void Step();
  // One frame lasting `realSeconds` whatever the clock: a hitch (a long load, a stalled device).
  void StepFor(double realSeconds);
  void StepFrames(int frames);
  // Steps whole frames until at least this much real (unscaled) time has passed.
  void StepSeconds(double seconds);

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_ || (platform_ && platform_->CloseRequested()); }

  // The backend; the App does not own it. Null means no input and no picture.
  void SetPlatform(Platform *platform) { platform_ = platform; }
  Platform *platform() const { return platform_; }

  // Adds a per-frame system; the App owns it and runs it until the App ends.
  template <class S> S &AddService(std::unique_ptr<S> service) {
    S &ref = *service;
    services_.push_back(std::move(service));
    return ref;
  }
  template <class S> S *FindService() const {
    for (const auto &s : services_)
      if (auto *found = dynamic_cast<S *>(s.get())) return found;
    return nullptr;
  }

  const AppConfig &config() const { return config_; }
  World &world() { return *world_; }
  TweenManager &tweens() { return *tweens_; }
  Dispatcher &dispatcher() { return *dispatcher_; }
  FileService &files() { return *files_; }
  PrefsStore &prefs() { return *prefs_; }
  Assets &assets() { return *assets_; }
  DrawRegistry &draws() { return *draws_; }

private:
  double NextFrameSeconds();

  AppConfig config_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<FileService> files_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<World> world_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<DrawRegistry> draws_;
  std::vector<std::unique_ptr<Service>> services_;
  Platform *platform_ = nullptr;
  bool quitRequested_ = false;
  std::chrono::steady_clock::time_point lastFrame_;
};

} // namespace engine
