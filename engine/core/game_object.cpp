/*
 * Implements the parts of a game object that depend on its world or its place in the hierarchy.
 * Creation and changes of the active flag are handed to the World, while paths and the scene slot
 * are worked out on each call by climbing the parents, so they are right after a move or a rename
 * with nothing to refresh.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name, World *world) : name_(std::move(name)), world_(world) {}

GameObject::GameObject(const GameObject &original, World *world)
    : Object(original), name_(original.name_), tag_(original.tag_),
      activeSelf_(original.activeSelf_), world_(world) {}

GameObject::~GameObject() {
  // Components die first, while the object they point at still exists.
  while (!components_.empty()) {
    // Cleared on each round, since a dying component's destructor may have looked others up and
    // filled the cache again. Removal runs from the back, so the Transform goes last.
    ComponentsChanged();
    components_.pop_back();
  }
}

GameObject *GameObject::Create(std::string name, Transform *parent) {
  return World::Current().CreateObject(std::move(name), parent, SceneSlot::Active);
}

GameObject *GameObject::CreateTemplate(std::string name) {
  return World::Current().CreateObject(std::move(name), nullptr, SceneSlot::Template);
}

SceneSlot GameObject::sceneSlot() const {
  const Transform *t = transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject()->rootSlot_;
}

bool GameObject::isTemplate() const { return sceneSlot() == SceneSlot::Template; }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Only the object's own flag is set here; activeInHierarchy_ also depends on the parents and is
  // left to the world.
  world_->RefreshActive(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component *raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  ComponentsChanged();
  // Comes last: the world may run life-cycle methods here, and these can already use the owner and
  // find the new component.
  world_->ComponentAttached(raw);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform *t = transform_->parent(); t; t = t->parent())
    path = t->gameObject()->name_ + "/" + path;
  return path;
}

bool GameObject::HasNameOrPath(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') == std::string_view::npos) return name_ == nameOrPath;
  const std::string path = Path();
  if (path.size() < nameOrPath.size()) return false;
  if (path.compare(path.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) != 0)
    return false;
  // The suffix must start at a whole name: "Book/Title" matches "Menu/Book/Title" but not
  // "NoteBook/Title", where the character before it is 'e'.
  return path.size() == nameOrPath.size() || path[path.size() - nameOrPath.size() - 1] == '/';
}

GameObject *GameObject::Find(std::string_view nameOrPath) {
  GameObject *found = nullptr;
  World::Current().ForEachObject([&](GameObject &o) {
    // The lambda can't end the visit, so testing found first keeps the earliest match and spares
    // later objects the string work.
    if (!found && o.activeInHierarchy() && o.HasNameOrPath(nameOrPath)) found = &o;
  });
  return found;
}

GameObject *GameObject::FindWithTag(std::string_view tag) {
  GameObject *found = nullptr;
  World::Current().ForEachObject([&](GameObject &o) {
    if (!found && o.activeInHierarchy() && o.CompareTag(tag)) found = &o;
  });
  return found;
}

} // namespace engine
