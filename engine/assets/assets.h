// Templates by address, loaded and instantiated asynchronously; settings by resource path; the
// content folder that sprites and sounds are found in.
//
// A template is built by content code the first time its address is loaded, then cached: later
// loads and copies use the same template, including changes made to it after loading.
// Every load completes on a later frame (never inside the call), with success or failure.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/async.h"
#include "engine/core/game_object.h"

namespace engine {

using TemplateBuilder = std::function<void(GameObject &root)>;
using LoadPtr = AsyncPtr<Ref<GameObject>>;

class Assets {
public:
  explicit Assets(std::filesystem::path contentRoot);
  ~Assets();
  Assets(const Assets &) = delete;
  Assets &operator=(const Assets &) = delete;
  static Assets &Current();

  void RegisterTemplate(std::string address, TemplateBuilder build);
  bool HasAddress(std::string_view address) const;

  // The template itself (never active). Fails for an unknown address.
  LoadPtr LoadAsset(std::string_view address);
  // A copy of the template under `parent` (or a root of the active scene).
  LoadPtr InstantiateAsync(std::string_view address, Transform *parent = nullptr);
  // The template if it has been loaded already, else nullptr; for code that must not wait.
  GameObject *LoadedTemplate(std::string_view address) const;

  // JSON settings under the content folder's "resources/", found by path without extension
  // ("Configurations/AdsSettings"). Absent or malformed files log and give nothing.
  std::optional<nlohmann::json> LoadSettings(std::string_view resourcePath) const;
  // A file of the content folder by relative path.
  std::filesystem::path ContentPath(std::string_view relative) const;
  const std::filesystem::path &contentRoot() const { return contentRoot_; }

  // Completes the loads asked for before this frame. Called once per frame by the App.
  void Update();
  size_t pendingCount() const { return pending_.size(); }

private:
  struct Pending {
    std::string address;
    Ref<Transform> parent;
    bool instantiate;
    bool hadParent;
    LoadPtr result;
    int64_t requestedFrame;
  };
  GameObject *BuildTemplate(const std::string &address);
  LoadPtr Request(std::string_view address, Transform *parent, bool instantiate);

  std::filesystem::path contentRoot_;
  std::unordered_map<std::string, TemplateBuilder> builders_;
  std::unordered_map<std::string, Ref<GameObject>> loaded_;
  std::vector<Pending> pending_;
};

} // namespace engine
