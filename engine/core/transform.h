// Position, rotation and scale in a hierarchy. Sibling order is draw order; child 0 is first.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform final : public Behaviour<Transform> {
public:
  Transform() = default;
  Transform(const Transform &other); // copies the local pose; hierarchy is rebuilt by the clone

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::Euler(degrees); }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  Vec3 lossyScale() const;
  void Rotate(Vec3 eulerDegrees); // about the local axes

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

  Transform *parent() const { return parent_; }
  // Keeps the world pose unless worldPositionStays is false. A null parent makes it a root.
  void SetParent(Transform *parent, bool worldPositionStays = true);
  Transform *root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform *GetChild(int index) const; // nullptr when out of range
  const std::vector<Transform *> &children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const Transform *ancestor) const; // true for itself too
  // A direct child by name, or a path of names separated by '/'.
  Transform *Find(std::string_view path) const;

private:
  friend class GameObject;
  friend class World;

  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Transform *parent_ = nullptr;
  std::vector<Transform *> children_;
};

} // namespace engine
