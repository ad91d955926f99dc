// The World owns every game object, runs their life cycle, and loads scenes.
//
// Index: scenes · objects and instantiation · destruction · frame phases · lifecycle batches
#pragma once

#include "engine/core/async.h"
#include "engine/core/game_object.h"
#include "engine/routine/invoke.h"
#include "engine/routine/scheduler.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World {
public:
  World();
  ~World();
  World(const World &) = delete;
  World &operator=(const World &) = delete;

  // The world of the running App. Asserts when there is none.
  static World &Current();
  static bool Exists();

  // --- Scenes. The build index is the order of registration.
  void RegisterScene(std::string name, std::function<void()> build);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  int SceneIndex(std::string_view name) const; // -1 when unknown
  const std::string &activeSceneName() const { return activeName_; }
  int activeSceneIndex() const { return activeIndex_; }
  // Replaces the active scene at the end of this frame. An unknown scene is logged and ignored.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  // As LoadScene, one frame later; the operation is done once the new scene is built.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Called after each scene load with the scene's name and build index.
  void AddSceneLoadedListener(std::function<void(const std::string &, int)> listener);
  // Keeps a root object (and its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject *object);

  // --- Objects.
  GameObject *CreateObject(std::string name, Transform *parent, SceneSlot slot);
  // A copy of `original` and its children, components included. Refs inside the original that
  // point inside it point at the copies. Under `parent`, keeping the local pose (or a root).
  GameObject *Instantiate(const GameObject &original, Transform *parent = nullptr);
  GameObject *Instantiate(const GameObject &original, Vec3 position, Quat rotation,
                          Transform *parent = nullptr);
  const std::vector<GameObject *> &Roots(SceneSlot slot) const;
  // Every live object in creation order (templates included); for searches and tools.
  template <class F> void ForEachObject(F &&f) const {
    for (const auto &o : objects_)
      if (o && !o->destroying_) f(*o);
  }
  template <class T> T *FindObjectOfType(bool includeInactive = false) const {
    for (const auto &o : objects_) {
      if (!o || o->destroying_ || o->isTemplate()) continue;
      if (!includeInactive && !o->activeInHierarchy()) continue;
      if (T *t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  size_t objectCount() const { return objectCount_; }
  // Changes whenever the shape of the hierarchy may have changed: an object created, copied,
  // destroyed, reparented or reordered among its siblings, or a component enabled, disabled or
  // added. Work that follows the hierarchy (draw orders, layouts) redoes itself only then.
  uint64_t structureVersion() const { return structureVersion_; }
  void TouchStructure() { ++structureVersion_; }

  // --- Destruction: deferred to the end of the frame (or after `delay` scaled seconds).
  void Destroy(GameObject *object, float delay = 0);
  void Destroy(Component *component);
  void DestroyImmediate(GameObject *object);

  // --- Frame phases, called by the App in its written order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  void ApplyPendingSceneLoad();

  RoutineScheduler &routines() { return routines_; }
  InvokeScheduler &invokes() { return invokes_; }

  // Defers Awake/OnEnable of objects built inside it until it ends, so a builder can wire fields
  // before any component wakes, as when a scene is loaded.
  class LifecycleBatch {
  public:
    explicit LifecycleBatch(World &world);
    ~LifecycleBatch();
    LifecycleBatch(const LifecycleBatch &) = delete;
    LifecycleBatch &operator=(const LifecycleBatch &) = delete;

  private:
    World &world_;
  };

private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct SceneDef {
    std::string name;
    std::function<void()> build;
  };
  struct PendingLoad {
    int index = -1;
    int framesToWait = 0;
    std::shared_ptr<AsyncOperation> operation;
  };
  struct TimedDestroy {
    Ref<GameObject> object;
    double due;
  };

  std::vector<GameObject *> &RootsOf(SceneSlot slot);
  void AddRoot(GameObject *object, SceneSlot slot, int index = -1);
  void RemoveRoot(GameObject *object);

  // Life cycle.
  void RefreshActive(GameObject *object); // recompute activeInHierarchy below and run callbacks
  void Activate(GameObject *object);
  void Deactivate(GameObject *object);
  void WakeComponent(Component *component);
  void EnableComponent(Component *component);
  void DisableComponent(Component *component);
  void ComponentAttached(Component *component);
  void QueueDestroy(Object *object);
  void DestroyNow(GameObject *object);
  void DestroyComponentNow(Component *component);
  void ReleaseObject(GameObject *object);
  void DoSceneLoad(int index);
  void Compact();

  std::vector<SceneDef> scenes_;
  std::string activeName_;
  int activeIndex_ = -1;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::function<void(const std::string &, int)>> sceneLoadedListeners_;

  std::vector<std::unique_ptr<GameObject>> objects_; // nulled on release, compacted later
  size_t objectCount_ = 0;
  uint64_t structureVersion_ = 0;
  std::vector<GameObject *> activeRoots_, persistentRoots_, templateRoots_;

  std::vector<Component *> live_;       // enabled components in enable order; nulled on disable
  std::vector<Component *> startQueue_; // enabled, not yet started
  std::vector<Object *> destroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<GameObject *> batchActivations_;
  // RefreshActive's lists of changed objects, one per depth of re-entry (a deque keeps them in
  // place while a deeper one is added).
  std::deque<std::vector<GameObject *>> activityLists_;
  size_t activityDepth_ = 0;
  int batchDepth_ = 0;
  int updating_ = 0;
  bool needsCompact_ = false;

  RoutineScheduler routines_;
  InvokeScheduler invokes_;
};

// Shorthands for game code, acting on the current world.
inline GameObject *Instantiate(const GameObject &original, Transform *parent = nullptr) {
  return World::Current().Instantiate(original, parent);
}
inline void Destroy(GameObject *object, float delay = 0) {
  World::Current().Destroy(object, delay);
}
inline void Destroy(Component *component) { World::Current().Destroy(component); }

} // namespace engine
