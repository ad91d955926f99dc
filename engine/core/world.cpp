/*
 * Owns the game objects and runs their life: creation, cloning, waking, frame callbacks,
 * destruction and scene changes. Activity changes of a subtree go through RefreshActive, which
 * leads to WakeComponent and EnableComponent or to DisableComponent; enabling lists a component in
 * live_ for updates and, until it has started, in startQueue_. Removal only blanks slots in live_,
 * startQueue_ and objects_, so loops running by index keep their place, and the gaps are closed
 * later. Destroy and LoadScene merely queue work that FlushDestroyed and ApplyPendingSceneLoad
 * carry out.
 */
#include "engine/core/world.h"

#include "engine/core/clone_remap.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
World *currentWorld = nullptr;

// Lists parents before their children and siblings in order. Instantiate relies on the root being
// first, and DestroyNow walks the list backwards to release children first.
void CollectSubtree(GameObject *object, std::vector<GameObject *> &out) {
  out.push_back(object);
  for (Transform *child : object->transform()->children()) CollectSubtree(child->gameObject(), out);
}
} // namespace

World::World() {
  assert(!currentWorld && "a World already exists - destroy the old App before making another");
  currentWorld = this;
}

World::~World() {
  // Tear down without life-cycle callbacks: the process (or the test) is ending.
  batchDepth_ = 1;
  for (auto &o : objects_)
    if (o) o->destroying_ = true;
  objects_.clear();
  currentWorld = nullptr;
}

World &World::Current() {
  assert(currentWorld && "no World - did the test create an App?");
  return *currentWorld;
}

bool World::Exists() { return currentWorld != nullptr; }

// --- Scenes ---------------------------------------------------------------------------------

void World::RegisterScene(std::string name, std::function<void()> build) {
  scenes_.push_back({std::move(name), std::move(build)});
}

int World::SceneIndex(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

void World::LoadScene(std::string_view name) {
  const int index = SceneIndex(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build");
    return;
  }
  LoadScene(index);
}

void World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  // Nothing is loaded yet: with no frames to wait, the load happens in the next
  // ApplyPendingSceneLoad, so the caller's scene survives until then.
  pendingLoads_.push_back({buildIndex, 0, nullptr});
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  const int index = SceneIndex(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build");
    return nullptr;
  }
  return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Waits through one ApplyPendingSceneLoad, which reports progress 0.9, and loads in the one
  // after it.
  pendingLoads_.push_back({buildIndex, 1, op});
  return op;
}

void World::AddSceneLoadedListener(std::function<void(const std::string &, int)> listener) {
  sceneLoadedListeners_.push_back(std::move(listener));
}

void World::DontDestroyOnLoad(GameObject *object) {
  if (!object) return;
  // Only roots belong to a slot's list, so the whole tree around the object is kept, not just the
  // object. Trees already persistent, and templates, are left as they are.
  GameObject *root = object->transform()->root()->gameObject();
  if (root->sceneSlot() != SceneSlot::Active) return;
  RemoveRoot(root);
  AddRoot(root, SceneSlot::Persistent);
}

void World::ApplyPendingSceneLoad() {
  if (pendingLoads_.empty()) return;
  // The list is taken out first, so loads requested by a scene's build function or a listener join
  // a fresh list and wait for the next call.
  auto pending = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (PendingLoad &load : pending) {
    if (load.framesToWait > 0) {
      --load.framesToWait;
      if (load.operation) load.operation->SetProgress(0.9f);
      pendingLoads_.push_back(std::move(load));
      continue;
    }
    DoSceneLoad(load.index);
    if (load.operation) load.operation->Complete();
  }
}

void World::DoSceneLoad(int index) {
  // A copy, because DestroyNow removes each root from activeRoots_ during the loop. Persistent and
  // template roots are in other lists and stay.
  std::vector<GameObject *> roots = activeRoots_;
  for (GameObject *root : roots) DestroyNow(root);
  FlushDestroyed();
  activeName_ = scenes_[index].name;
  activeIndex_ = index;
  {
    // Holds back Awake and OnEnable until the whole scene is built, so they can find objects built
    // after their own. The batch closes before the listeners run.
    LifecycleBatch batch(*this);
    scenes_[index].build();
  }
  for (auto &listener : sceneLoadedListeners_) listener(activeName_, activeIndex_);
}

// --- Objects --------------------------------------------------------------------------------

std::vector<GameObject *> &World::RootsOf(SceneSlot slot) {
  switch (slot) {
  case SceneSlot::Active: return activeRoots_;
  case SceneSlot::Persistent: return persistentRoots_;
  case SceneSlot::Template: return templateRoots_;
  }
  return activeRoots_;
}

const std::vector<GameObject *> &World::Roots(SceneSlot slot) const {
  return const_cast<World *>(this)->RootsOf(slot);
}

void World::AddRoot(GameObject *object, SceneSlot slot, int index) {
  object->rootSlot_ = slot;
  auto &roots = RootsOf(slot);
  // A negative index, or one at or past the end, appends.
  if (index < 0 || index >= static_cast<int>(roots.size()))
    roots.push_back(object);
  else
    roots.insert(roots.begin() + index, object);
}

void World::RemoveRoot(GameObject *object) {
  // Finds the list through rootSlot_, so a move between slots must call this before AddRoot
  // overwrites the slot.
  auto &roots = RootsOf(object->rootSlot_);
  std::erase(roots, object);
}

GameObject *World::CreateObject(std::string name, Transform *parent, SceneSlot slot) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), this));
  GameObject *object = owned.get();
  // worldIndex_ must match the object's position in objects_, because ReleaseObject frees the
  // object through it; Compact renumbers after closing gaps.
  object->worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  ++objectCount_;
  TouchStructure();
  auto transform = std::make_unique<Transform>();
  object->transform_ = transform.get();
  transform->owner_ = object;
  object->components_.push_back(std::move(transform));
  object->ComponentsChanged();
  if (parent) {
    object->transform_->parent_ = parent;
    parent->children_.push_back(object->transform_);
  } else {
    AddRoot(object, slot);
  }
  const bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
  // The flag is set directly, without RefreshActive, since the new object has only its Transform
  // and no component to wake.
  object->activeInHierarchy_ = parentActive && object->sceneSlot() != SceneSlot::Template;
  return object;
}

GameObject *World::Instantiate(const GameObject &original, Transform *parent) {
  std::vector<GameObject *> originals;
  CollectSubtree(const_cast<GameObject *>(&original), originals);

  detail::CloneRemap remap;
  for (GameObject *o : originals) {
    // Every object and component gets its copy's control block before anything is copied, so a Ref
    // copied early can already point at a component that is cloned later.
    remap.Prepare(*o);
    for (const auto &c : o->components_) remap.Prepare(*c);
  }

  std::vector<GameObject *> copies;
  copies.reserve(originals.size());
  for (GameObject *o : originals) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*o, this));
    GameObject *copy = owned.get();
    copy->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++objectCount_;
    copies.push_back(copy);
  }
  // Components are copied once every object exists, so Refs between them resolve.
  for (size_t i = 0; i < originals.size(); ++i) {
    GameObject *copy = copies[i];
    for (const auto &c : originals[i]->components_) {
      std::unique_ptr<Component> clone = c->Clone();
      clone->owner_ = copy;
      if (c.get() == originals[i]->transform_)
        copy->transform_ = static_cast<Transform *>(clone.get());
      copy->components_.push_back(std::move(clone));
    }
    copy->ComponentsChanged();
  }
  // Starts at 1 because the first original's parent lies outside the copied tree. Each other
  // parent comes earlier in the list, and appending in list order keeps sibling order: A with
  // children B and C gives A' with B' and C'.
  for (size_t i = 1; i < originals.size(); ++i) {
    const Transform *originalParent = originals[i]->transform_->parent_;
    const auto at = std::find(originals.begin(), originals.end(), originalParent->gameObject());
    Transform *copyParent = copies[static_cast<size_t>(at - originals.begin())]->transform_;
    copies[i]->transform_->parent_ = copyParent;
    copyParent->children_.push_back(copies[i]->transform_);
  }

  GameObject *root = copies.front();
  if (parent) {
    root->transform_->parent_ = parent;
    parent->children_.push_back(root->transform_);
  } else {
    AddRoot(root, SceneSlot::Active);
  }
  // RefreshActive stops at an object whose flag doesn't change, so the copies start inactive for
  // the active ones to count as changed and be woken.
  for (GameObject *copy : copies) copy->activeInHierarchy_ = false;
  TouchStructure();
  RefreshActive(root);
  return root;
}

GameObject *World::Instantiate(const GameObject &original, Vec3 position, Quat rotation,
                               Transform *parent) {
  GameObject *copy = Instantiate(original, parent);
  copy->transform()->SetPosition(position);
  copy->transform()->SetRotation(rotation);
  return copy;
}

// --- Life cycle -----------------------------------------------------------------------------

void World::RefreshActive(GameObject *object) {
  // First settle the flags of the whole subtree, then run the callbacks, so every callback sees
  // the final state; callbacks that change activity again re-enter here, each depth with a
  // list of its own, kept so that switching objects on and off never allocates.
  if (activityDepth_ == activityLists_.size()) activityLists_.emplace_back();
  std::vector<GameObject *> &changed = activityLists_[activityDepth_++];
  changed.clear();
  auto settle = [&](auto &self, GameObject *o) -> void {
    const Transform *p = o->transform_->parent_;
    const bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    const bool now =
        o->activeSelf_ && parentActive && o->sceneSlot() != SceneSlot::Template && !o->destroying_;
    // An unchanged flag leaves the descendants' flags as they were too, so the walk can stop here.
    if (now == o->activeInHierarchy_) return;
    o->activeInHierarchy_ = now;
    changed.push_back(o);
    for (Transform *child : o->transform_->children_) self(self, child->gameObject());
  };
  settle(settle, object);
  if (!changed.empty()) TouchStructure();
  for (GameObject *o : changed) {
    // Reads the flag again because an earlier callback may have switched the object back. A
    // repeated call does no harm: components already awake, live or disabled are skipped.
    if (o->activeInHierarchy_)
      Activate(o);
    else
      Deactivate(o);
  }
  --activityDepth_;
}

void World::Activate(GameObject *object) {
  // Goes by index and reads the size each round, since Awake or OnEnable may add components to
  // this object.
  for (size_t i = 0; i < object->components_.size(); ++i) {
    if (!object->activeInHierarchy_) return;
    Component *c = object->components_[i].get();
    if (c == object->transform_) continue;
    ComponentAttached(c);
  }
}

void World::Deactivate(GameObject *object) {
  for (size_t i = 0; i < object->components_.size(); ++i) {
    // An OnDisable may switch the object on again; the rest then stays enabled.
    if (object->activeInHierarchy_) return;
    DisableComponent(object->components_[i].get());
  }
}

void World::ComponentAttached(Component *c) {
  TouchStructure();
  if (!c->owner_->activeInHierarchy_ || c == c->owner_->transform_) return;
  // The batch records the object, not the component, so one that gains three components is listed
  // three times; the end of the batch sorts that out.
  if (batchDepth_ > 0) {
    batchActivations_.push_back(c->owner_);
    return;
  }
  WakeComponent(c);
  // Awake may have switched its own object off, in which case OnEnable must not follow.
  if (c->owner_->activeInHierarchy_) EnableComponent(c);
}

void World::WakeComponent(Component *c) {
  if (c->awoken_ || c->destroying_) return;
  // Set before the call, so an Awake that leads back here isn't run twice.
  c->awoken_ = true;
  c->Awake();
}

void World::EnableComponent(Component *c) {
  // live_ on the component mirrors its place in the live_ list; checking it keeps a component from
  // being listed twice.
  if (!c->enabled_ || c->live_ || c->destroying_ || !c->owner_->activeInHierarchy_) return;
  c->live_ = true;
  TouchStructure();
  live_.push_back(c);
  // startQueued_ prevents a second entry when a component is disabled and enabled again before its
  // Start.
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.push_back(c);
  }
  // Called last, once the component is fully registered, so OnEnable may disable it again at once.
  c->OnEnable();
}

void World::DisableComponent(Component *c) {
  if (!c->live_) return;
  c->live_ = false;
  TouchStructure();
  auto it = std::find(live_.begin(), live_.end(), c);
  // Blanked, not erased, because RunUpdates or RunLateUpdates may be walking this list by index.
  if (it != live_.end()) *it = nullptr;
  needsCompact_ = true;
  // Disabling ends routines only; entries in invokes_ last until the component is destroyed.
  routines_.StopAllOf(c);
  c->OnDisable();
}

World::LifecycleBatch::LifecycleBatch(World &world) : world_(world) { ++world_.batchDepth_; }

World::LifecycleBatch::~LifecycleBatch() {
  // Only the outermost of nested batches does the waking.
  if (--world_.batchDepth_ > 0) return;
  // Wake and enable in creation order every component that became active inside the batch.
  auto pending = std::move(world_.batchActivations_);
  world_.batchActivations_.clear();
  // Held as Refs because a callback may destroy an object further down the list. Only neighbouring
  // repeats are merged: A, A, B, A becomes A, B, A, and the second visit to A passes over what is
  // already awake and live.
  std::vector<Ref<GameObject>> objects;
  for (GameObject *o : pending)
    if (objects.empty() || objects.back().get() != o) objects.emplace_back(o);
  for (auto &ref : objects) {
    GameObject *o = ref.get();
    if (!o) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      if (!o->activeInHierarchy_) break;
      Component *c = o->components_[i].get();
      if (c == o->transform_) continue;
      world_.WakeComponent(c);
      if (o->activeInHierarchy_) world_.EnableComponent(c);
    }
  }
}

// --- Frame phases ---------------------------------------------------------------------------

void World::RunStarts() {
  // The size is read each round, so a component enabled by another's Start gets its own Start in
  // this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component *c = startQueue_[i];
    if (!c) continue;
    c->startQueued_ = false;
    // One that isn't live is passed over with startQueued_ cleared, which marks it for keeping
    // below.
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    c->Start();
  }
  // A component disabled before its Start keeps waiting for it; compacted in place, so frames
  // with such components allocate nothing.
  size_t kept = 0;
  for (size_t i = 0; i < startQueue_.size(); ++i)
    if (Component *c = startQueue_[i]; c && !c->started_ && !c->startQueued_ && !c->destroying_) {
      // Setting the mark again also drops duplicates: a second entry for the same component now
      // fails the test. As kept never exceeds i, no unread entry is overwritten.
      c->startQueued_ = true;
      startQueue_[kept++] = c;
    }
  startQueue_.resize(kept);
}

void World::RunUpdates() {
  ++updating_;
  // The count is fixed up front: with three entries, a component enabled during the pass lands at
  // index 3 and waits for the next pass. The list can't shrink meanwhile, since Compact does
  // nothing while updating_ is above zero.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component *c = live_[i];
    if (c && c->live_ && c->started_) c->Update();
  }
  --updating_;
}

void World::RunLateUpdates() {
  ++updating_;
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component *c = live_[i];
    // The list is read afresh, so a component disabled during RunUpdates gets no LateUpdate.
    if (c && c->live_ && c->started_) c->LateUpdate();
  }
  --updating_;
}

// --- Destruction ----------------------------------------------------------------------------

void World::Destroy(GameObject *object, float delay) {
  if (!object) return;
  if (delay > 0) {
    // The due time is on the scaled clock, so a time scale of 0 holds the countdown.
    timedDestroys_.push_back({Ref<GameObject>(object), Time::time() + delay});
    return;
  }
  QueueDestroy(object);
}

void World::Destroy(Component *component) {
  if (!component) return;
  if (component == component->owner_->transform_) {
    Log::Error("Destroying the Transform component is not allowed - destroy the object instead");
    return;
  }
  QueueDestroy(component);
}

void World::QueueDestroy(Object *object) {
  // The object lives on until FlushDestroyed, but its destroying_ flag works at once: a flagged
  // component is not woken or enabled, and a flagged object counts as inactive when its activity
  // is next settled.
  destroyQueue_.push_back(object);
  if (auto *go = dynamic_cast<GameObject *>(object))
    go->destroying_ = true;
  else if (auto *c = dynamic_cast<Component *>(object))
    c->destroying_ = true;
}

void World::DestroyImmediate(GameObject *object) {
  if (object) DestroyNow(object);
}

void World::FlushDestroyed() {
  for (auto &timed : timedDestroys_)
    if (timed.object && Time::time() >= timed.due) {
      QueueDestroy(timed.object.get());
      // Emptying the Ref lets the erase below drop the entry, together with those whose target
      // died before its time.
      timed.object.Reset();
    }
  std::erase_if(timedDestroys_, [](const TimedDestroy &t) { return !t.object; });

  // Repeats because OnDisable and OnDestroy may queue more. An object queued twice is destroyed
  // once, as its second Ref then reads as absent.
  while (!destroyQueue_.empty()) {
    // Raw pointers may already be gone (a child queued before its parent): hold Refs.
    std::vector<Ref<Object>> batch;
    batch.reserve(destroyQueue_.size());
    for (Object *o : destroyQueue_) batch.emplace_back(o);
    destroyQueue_.clear();
    for (auto &ref : batch) {
      Object *o = ref.get();
      if (!o) continue;
      if (auto *go = dynamic_cast<GameObject *>(o))
        DestroyNow(go);
      else if (auto *c = dynamic_cast<Component *>(o))
        DestroyComponentNow(c);
    }
  }
  Compact();
}

void World::DestroyNow(GameObject *object) {
  std::vector<GameObject *> subtree;
  CollectSubtree(object, subtree);
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  // The whole subtree is flagged before any callback, so callbacks see it as inactive and
  // RefreshActive can't switch part of it on again.
  for (GameObject *o : subtree) {
    o->destroying_ = true;
    o->activeInHierarchy_ = false;
  }
  // All components in the subtree are disabled before the first OnDestroy, so none of them hears
  // OnDestroy while others are still live.
  for (auto &ref : refs)
    if (GameObject *o = ref.get())
      for (size_t i = 0; i < o->components_.size(); ++i) DisableComponent(o->components_[i].get());
  for (auto &ref : refs)
    if (GameObject *o = ref.get())
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component *c = o->components_[i].get();
        c->destroying_ = true;
        // Only components that had their Awake get OnDestroy. Clearing awoken_ first keeps it to
        // one call, and destroying_ stops a new Awake.
        if (c->awoken_) {
          c->awoken_ = false;
          c->OnDestroy();
        }
      }
  TouchStructure();
  if (Transform *p = object->transform_->parent_)
    std::erase(p->children_, object->transform_);
  else
    RemoveRoot(object);
  object->transform_->parent_ = nullptr;
  // Backwards through a parents-first list, so children go before their parents; objects that a
  // callback already destroyed read as absent.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it)
    if (GameObject *o = it->get()) ReleaseObject(o);
}

void World::DestroyComponentNow(Component *c) {
  DisableComponent(c);
  if (c->awoken_) {
    c->awoken_ = false;
    c->OnDestroy();
  }
  // Repeated after DisableComponent because that returns early for a component that isn't live,
  // and OnDestroy may have started new routines.
  routines_.StopAllOf(c);
  invokes_.CancelAll(c);
  // Blanked so that RunStarts, which may be running this component's Start, keeps its index.
  std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component *>(nullptr));
  TouchStructure();
  auto &list = c->owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto &p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  c->owner_->ComponentsChanged();
}

void World::ReleaseObject(GameObject *object) {
  for (const auto &c : object->components_) {
    routines_.StopAllOf(c.get());
    invokes_.CancelAll(c.get());
    std::replace(startQueue_.begin(), startQueue_.end(), c.get(),
                 static_cast<Component *>(nullptr));
  }
  // Children are released before their parents: neither side may keep a pointer to the other.
  if (Transform *p = object->transform_->parent_) std::erase(p->children_, object->transform_);
  for (Transform *child : object->transform_->children_) child->parent_ = nullptr;
  object->transform_->children_.clear();
  --objectCount_;
  needsCompact_ = true;
  // Frees the object but leaves an empty slot, so the worldIndex_ of the others stays right until
  // Compact.
  objects_[object->worldIndex_].reset();
}

void World::Compact() {
  // When refused during an update pass, needsCompact_ stays set and a later call does the work.
  if (!needsCompact_ || updating_ > 0) return;
  std::erase(live_, nullptr);
  std::erase(objects_, nullptr);
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
  needsCompact_ = false;
}

} // namespace engine
