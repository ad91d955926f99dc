/*
 * Queues template loads and settles them once per frame. LoadAsset and InstantiateAsync both go
 * through Request, which records a Pending entry and hands back a shared result; Update later
 * builds or reuses the template and marks that result succeeded or failed. Builders and finished
 * templates sit in two maps under the same address, so a builder has to be registered by the time
 * its load is settled, not when it is asked for. LoadSettings bypasses the queue and reads its
 * file before returning.
 */
#include "engine/assets/assets.h"

#include <cassert>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

namespace {
Assets *currentAssets = nullptr;
}

Assets::Assets(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {
  assert(!currentAssets && "an Assets registry already exists");
  currentAssets = this;
}

Assets::~Assets() {
  // Callers share these results and may outlive the registry; no later Update will settle them, so
  // they are abandoned here.
  for (Pending &p : pending_) p.result->Abandon();
  currentAssets = nullptr;
}

Assets &Assets::Current() {
  assert(currentAssets && "no Assets registry - did the test create an App?");
  return *currentAssets;
}

void Assets::RegisterTemplate(std::string address, TemplateBuilder build) {
  // Registering an address again replaces its builder, but a template already cached in loaded_
  // stays in use.
  builders_[std::move(address)] = std::move(build);
}

bool Assets::HasAddress(std::string_view address) const {
  return builders_.count(std::string(address)) > 0;
}

LoadPtr Assets::LoadAsset(std::string_view address) { return Request(address, nullptr, false); }

LoadPtr Assets::InstantiateAsync(std::string_view address, Transform *parent) {
  return Request(address, parent, true);
}

LoadPtr Assets::Request(std::string_view address, Transform *parent, bool instantiate) {
  auto result = std::make_shared<AsyncResult<Ref<GameObject>>>();
  // The parent may be destroyed while the load waits, so hadParent is taken from the raw pointer
  // now, to tell a lost parent from none given.
  pending_.push_back({std::string(address), Ref<Transform>(parent), instantiate, parent != nullptr,
                      result, Time::frameCount()});
  return result;
}

GameObject *Assets::LoadedTemplate(std::string_view address) const {
  auto it = loaded_.find(std::string(address));
  return it == loaded_.end() ? nullptr : it->second.get();
}

GameObject *Assets::BuildTemplate(const std::string &address) {
  if (GameObject *cached = LoadedTemplate(address)) return cached;
  auto it = builders_.find(address);
  if (it == builders_.end()) return nullptr;
  GameObject *root = GameObject::CreateTemplate(address);
  it->second(*root);
  loaded_[address] = Ref<GameObject>(root);
  return root;
}

void Assets::Update() {
  if (pending_.empty()) return;
  // Loads asked for during this frame wait for the next one; completions may ask for more.
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending &p : pending_)
    (p.requestedFrame < Time::frameCount() ? due : later).push_back(std::move(p));
  // Put back before the loop, so a request made by a builder or a completion is appended here
  // while the loop walks the separate due list.
  pending_ = std::move(later);
  for (Pending &p : due) {
    GameObject *templ = BuildTemplate(p.address);
    if (!templ) {
      Log::Warning("Asset load failed: no template at address '" + p.address + "'");
      p.result->Fail();
      continue;
    }
    if (!p.instantiate) {
      p.result->Succeed(Ref<GameObject>(templ));
      continue;
    }
    // Without this test a lost parent would look like no parent, and the copy would turn up as a
    // root of the scene.
    if (p.hadParent && !p.parent) {
      Log::Warning("Instantiate of '" + p.address + "' dropped: its parent was destroyed");
      p.result->Fail();
      continue;
    }
    GameObject *copy = World::Current().Instantiate(*templ, p.parent.get());
    p.result->Succeed(Ref<GameObject>(copy));
  }
}

std::filesystem::path Assets::ContentPath(std::string_view relative) const {
  return contentRoot_ / std::filesystem::path(std::string(relative));
}

std::optional<nlohmann::json> Assets::LoadSettings(std::string_view resourcePath) const {
  const auto path = ContentPath("resources/" + std::string(resourcePath) + ".json");
  std::ifstream in(path);
  if (!in) {
    Log::Warning("Settings '" + std::string(resourcePath) + "' not found at " + path.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The false argument turns off exceptions: a syntax error gives a discarded value, tested next.
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) {
    Log::Warning("Settings '" + std::string(resourcePath) + "' is not valid JSON: " + path.string());
    return std::nullopt;
  }
  return json;
}

} // namespace engine
