/*
 * Computes world poses on demand from local ones and edits the hierarchy. Nothing in world space
 * is cached: reads walk the parent_ chain, and world setters convert their argument into the
 * parent's space before storing it. A transform is listed either in its parent's children_ or in
 * one of the World's root lists, and SetParent moves it between them. Structural edits end by
 * telling the World, which then refreshes what depends on order or activity.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

Transform::Transform(const Transform &other)
    : Behaviour<Transform>(other), localPosition_(other.localPosition_),
      localRotation_(other.localRotation_), localScale_(other.localScale_) {}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = local;
  // Each level scales, then rotates, then translates. With scale 2, no rotation and position
  // (10,0,0), the point (1,0,0) becomes (12,0,0) before the parent's turn.
  for (const Transform *t = this; t; t = t->parent_)
    p = t->localPosition_ + t->localRotation_ * Vec3::Scale(t->localScale_, p);
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Recurses to the root first, then undoes translation, rotation and scale on the way back down,
  // the exact reverse of TransformPoint.
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
  // An axis scaled to 0 has no inverse; it yields 0 instead of an infinity or NaN.
  auto safe = [](float v, float s) { return s == 0 ? 0 : v / s; };
  return {safe(unrotated.x, localScale_.x), safe(unrotated.y, localScale_.y),
          safe(unrotated.z, localScale_.z)};
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
  // World rotation is parent times local, so the parent's inverse has to be applied on the left.
  localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Rotate(Vec3 eulerDegrees) {
  localRotation_ = localRotation_ * Quat::Euler(eulerDegrees);
}

Transform *Transform::root() {
  Transform *t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform *ancestor) const {
  for (const Transform *t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform *parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the transform itself, so this also refuses making it its own parent. A
  // cycle would keep every walk up parent_ from ending.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Cannot make '" + gameObject()->name() + "' a child of its own descendant");
    return;
  }
  World &world = *gameObject()->world_;
  // The world pose and slot are read before parent_ changes, since these getters follow the old
  // chain.
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  const SceneSlot slot = gameObject()->sceneSlot();

  if (parent_)
    std::erase(parent_->children_, this);
  else
    world.RemoveRoot(gameObject());
  parent_ = parent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    world.AddRoot(gameObject(), slot == SceneSlot::Template ? SceneSlot::Active : slot);

  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    // Divides the old world scale by the new parent's: 6 under a parent of 2 gives a local 3.
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::One();
    auto safe = [](float v, float s) { return s == 0 ? 0 : v / s; };
    localScale_ = {safe(scale.x, parentScale.x), safe(scale.y, parentScale.y),
                   safe(scale.z, parentScale.z)};
  }
  world.TouchStructure();
  // Comes last because it may run callbacks, which then see the finished links and pose.
  world.RefreshActive(gameObject());
}

Transform *Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  const auto &roots = gameObject()->world_->Roots(gameObject()->sceneSlot());
  auto it = std::find(roots.begin(), roots.end(), gameObject());
  return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto &list, auto *item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the item is taken out, so the index means its final place: moving A to 1 in A,
    // B, C gives B, A, C, and a huge index lands at the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  if (parent_)
    move(parent_->children_, this);
  else
    move(gameObject()->world_->RootsOf(gameObject()->sceneSlot()), gameObject());
  gameObject()->world_->TouchStructure();
}

// Consumes one name per round: "a/b" looks for child "a", then "b" below it. The first sibling
// with a matching name wins without backtracking, and an empty path returns this transform.
Transform *Transform::Find(std::string_view path) const {
  const Transform *current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform *next = nullptr;
    for (const Transform *child : current->children_)
      if (child->gameObject()->name() == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform *>(current);
}

} // namespace engine
