// Game objects: a name, a tag, an active flag and an ordered list of components, the first of
// which is always the Transform. Objects are owned by the World; hold them through Ref<>.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SceneSlot { Active, Persistent, Template };

class GameObject final : public Object {
public:
  // A new object under `parent`, or a root of the active scene. Its components are created as
  // they are added when it is active in the hierarchy.
  static GameObject *Create(std::string name, Transform *parent = nullptr);
  // A new root in template space: never active in the hierarchy, only copied by Instantiate.
  static GameObject *CreateTemplate(std::string name);

  GameObject(const GameObject &) = delete;
  ~GameObject() override;

  const std::string &name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string &tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const;
  bool IsDestroying() const { return destroying_; }
  SceneSlot sceneSlot() const;

  Transform *transform() const { return transform_; }

  template <class T, class... Args> T *AddComponent(Args &&...args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T *raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // Found by the type's id among the last answers this object gave; only an ask for a type not
  // among them since the components last changed searches the components.
  template <class T> T *GetComponent() const {
    const void *type = TypeId<T>();
    for (const Lookup &known : lookups_)
      if (known.type == type) return static_cast<T *>(known.component);
    T *found = nullptr;
    for (const auto &c : components_)
      if ((found = dynamic_cast<T *>(c.get()))) break;
    lookups_[nextLookup_++ % lookups_.size()] = {type, found};
    return found;
  }
  template <class T> std::vector<T *> GetComponents() const {
    std::vector<T *> out;
    for (const auto &c : components_)
      if (auto *t = dynamic_cast<T *>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first from this object, skipping inactive objects unless asked.
  template <class T> T *GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return nullptr;
    if (T *t = GetComponent<T>()) return t;
    for (Transform *child : transform_->children())
      if (T *t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T *> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T *> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T> T *GetComponentInParent(bool includeInactive = false) const {
    for (const Transform *t = transform_; t; t = t->parent()) {
      const GameObject *go = t->gameObject();
      if (!includeInactive && !go->activeInHierarchy_ && !go->isTemplate()) continue;
      if (T *found = go->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>> &components() const { return components_; }

  // The first active object with this name, or with a path ending in this suffix ("Book/Title").
  static GameObject *Find(std::string_view nameOrPath);
  static GameObject *FindWithTag(std::string_view tag);
  // The object's path from its root, names joined by '/'.
  std::string Path() const;
  // Whether the name is `nameOrPath`, or (with a '/') the path ends in that whole suffix.
  bool HasNameOrPath(std::string_view nameOrPath) const;

private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject(std::string name, World *world);
  GameObject(const GameObject &original, World *world); // for Instantiate: no components yet

  void Attach(std::unique_ptr<Component> component);
  void ComponentsChanged() { lookups_.fill({}); }
  template <class T> static const void *TypeId() {
    static constexpr char id = 0;
    return &id;
  }
  template <class T> void CollectInChildren(std::vector<T *> &out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return;
    for (const auto &c : components_)
      if (auto *t = dynamic_cast<T *>(c.get())) out.push_back(t);
    for (Transform *child : transform_->children())
      child->gameObject()->CollectInChildren(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  SceneSlot rootSlot_ = SceneSlot::Active; // meaningful on roots; children follow their root
  World *world_;
  size_t worldIndex_ = 0;
  Transform *transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // GetComponent's last answers by type id (the T subobject, or null), forgotten when
  // components_ changes; a fixed few, so that asking never allocates.
  struct Lookup {
    const void *type = nullptr;
    void *component = nullptr;
  };
  mutable std::array<Lookup, 6> lookups_{};
  mutable uint8_t nextLookup_ = 0;
};

template <class T> T *Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T *Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T *Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
