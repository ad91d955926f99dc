/*
 * Links a clip's tracks to the objects below one root, then writes sampled values to them. The
 * constructor does the path and component searches once, and Apply reuses the results on each
 * call. Targets and tracks are matched by index alone, so Apply must be given the clip the binding
 * was built from.
 */
#include "engine/anim/clip_binding.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/colorable.h"

namespace engine {

namespace {

bool IsColor(AnimProperty p) {
  return p == AnimProperty::ColorR || p == AnimProperty::ColorG || p == AnimProperty::ColorB ||
         p == AnimProperty::ColorA;
}

// Read-modify-write of one axis, so tracks of other axes (and unanimated axes) are kept.
void SetAxis(Vec3 &v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

// Relies on the order of AnimProperty: position, scale, rotation, each as x, y, z. ScaleY is 4 and
// ScaleX is 3, so the axis is 1, which is y. Callers must sort out colours and Active first, since
// the last branch would treat them as rotation.
void ApplyToTransform(Transform &t, AnimProperty p, float value) {
  const int index = static_cast<int>(p);
  if (p <= AnimProperty::PositionZ) {
    Vec3 v = t.localPosition();
    SetAxis(v, index - int(AnimProperty::PositionX), value);
    t.SetLocalPosition(v);
  } else if (p <= AnimProperty::ScaleZ) {
    Vec3 v = t.localScale();
    SetAxis(v, index - int(AnimProperty::ScaleX), value);
    t.SetLocalScale(v);
  } else {
    Vec3 v = t.localEulerAngles();
    SetAxis(v, index - int(AnimProperty::RotationX), value);
    t.SetLocalEulerAngles(v);
  }
}

void ApplyToColor(Colorable &c, AnimProperty p, float value) {
  Color color = c.color();
  switch (p) {
  case AnimProperty::ColorR: color.r = value; break;
  case AnimProperty::ColorG: color.g = value; break;
  case AnimProperty::ColorB: color.b = value; break;
  default: color.a = value; break;
  }
  c.SetColor(color);
}

} // namespace

ClipBinding::ClipBinding(const AnimationClip &clip, Transform &root) {
  targets_.reserve(clip.tracks().size());
  for (const AnimationTrack &track : clip.tracks()) {
    // Added before the search, so a track whose object is missing still takes a slot and later
    // tracks keep their index.
    Target &target = targets_.emplace_back();
    Transform *t = track.path.empty() ? &root : root.Find(track.path);
    if (!t) {
      Log::Warning("[Animator] clip '" + clip.name() + "': no object '" + track.path +
                   "' below '" + root.gameObject()->name() + "'");
      continue;
    }
    target.object = t->gameObject();
    if (!IsColor(track.property)) continue;
    target.colorable = t->gameObject()->GetComponent<Colorable>();
    // Apply tests this before it uses colorable; it stays null when the object has no Colorable,
    // and the track is then skipped.
    target.colorOwner = dynamic_cast<Component *>(target.colorable);
    if (!target.colorable)
      Log::Warning("[Animator] clip '" + clip.name() + "': '" + t->gameObject()->name() +
                   "' has nothing with a colour to animate");
  }
}

void ClipBinding::Apply(const AnimationClip &clip, float time) const {
  const auto &tracks = clip.tracks();
  for (size_t i = 0; i < targets_.size() && i < tracks.size(); ++i) {
    const Target &target = targets_[i];
    GameObject *object = target.object.get();
    if (!object) continue;
    const AnimationTrack &track = tracks[i];
    const float value = track.Evaluate(time);
    if (track.property == AnimProperty::Active) {
      const bool active = value >= 0.5f;
      // SetActive is called only on a change, so a track that stays at 1 does not repeat it every
      // frame.
      if (object->activeSelf() != active) object->SetActive(active);
    } else if (IsColor(track.property)) {
      if (target.colorOwner) ApplyToColor(*target.colorable, track.property, value);
    } else {
      ApplyToTransform(*object->transform(), track.property, value);
    }
  }
}

} // namespace engine
