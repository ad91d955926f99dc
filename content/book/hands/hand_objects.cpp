// Index: the hold and release animations · the hand's tree · the three hands
#include "content/book/hands/hand_objects.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/book/hands/big_hand_manager.h"
#include "game/book/hands/hand_drag_manager.h"
#include "game/book/hands/make_up_mode_hand.h"

#include <memory>

namespace content::book {

namespace {

using engine::AnimProperty;
using engine::GameObject;
using game::AnimatedHand;

constexpr const char *kOpen = "Open";
constexpr const char *kGrip = "Grip";

// --- The hold and release animations: the open and gripping pictures swap, with a small
// squeeze as the fingers close and a small spring as they open.

engine::AnimationClipPtr Pose(const char *name, bool gripping, float squeeze, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->AddTrack(kOpen, AnimProperty::Active, {{0, gripping ? 0.0f : 1.0f}});
  clip->AddTrack(kGrip, AnimProperty::Active, {{0, gripping ? 1.0f : 0.0f}});
  for (AnimProperty axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    clip->AddTrack("", axis,
                   seconds > 0
                       ? std::vector<engine::Keyframe>{{0, 1}, {seconds / 2, squeeze}, {seconds, 1}}
                       : std::vector<engine::Keyframe>{{0, 1}});
  return clip;
}

const engine::AnimatorControllerPtr &HandController() {
  static const engine::AnimatorControllerPtr controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Idle", Pose("Idle", false, 1, 0))
        .AddState("Hold", Pose("Hold", true, 0.9f, 0.16f))
        .AddState("Release", Pose("Release", false, 1.08f, 0.2f))
        .AddTransition(engine::AnimatorController::kAnyState, "Hold", AnimatedHand::kHoldTrigger)
        .AddTransition(engine::AnimatorController::kAnyState, "Release",
                       AnimatedHand::kReleaseTrigger);
    return engine::AnimatorControllerPtr(std::move(c));
  }();
  return controller;
}

// --- The hand's tree: root → visible hand → pose (animator) → open and gripping pictures.
// The fingertips sit on the root's position, so the hand grips what it is sent to; the arm
// reaches down to the right.

void AddPicture(GameObject *pose, const char *name, const char *sprite, int order, bool shown) {
  GameObject *picture = GameObject::Create(name, pose->transform());
  picture->AddComponent<engine::SpriteRenderer>(
      engine::SpriteRendererDef{.sprite = sprite, .sortingOrder = order});
  picture->SetActive(shown);
}

template <class Hand> GameObject *CreateHand(const char *name, const HandDef &def) {
  GameObject *root = GameObject::Create(name);
  root->transform()->SetPosition(def.restPosition);
  root->transform()->SetLocalScale({def.scale, def.scale, def.scale});
  GameObject *visible = GameObject::Create("Hand", root->transform());
  visible->transform()->SetLocalPosition({0.35f, -1.1f, 0});
  visible->transform()->SetLocalEulerAngles({0, 0, 18});
  GameObject *pose = GameObject::Create("Pose", visible->transform());
  AddPicture(pose, kOpen, "hands/hand_open", def.sortingOrder, true);
  AddPicture(pose, kGrip, "hands/hand_grip", def.sortingOrder, false);
  pose->AddComponent<engine::Animator>(HandController());
  root->AddComponent<Hand>();
  return root;
}

} // namespace

GameObject *CreateDragHand(const HandDef &def) {
  return CreateHand<game::HandDragManager>("HandDragManager", def);
}
GameObject *CreateMakeUpModeHand(const HandDef &def) {
  return CreateHand<game::MakeUpModeHand>("MakeUpModeHand", def);
}
GameObject *CreateBigHand(const HandDef &def) {
  return CreateHand<game::BigHandManager>("BigHandManager", def);
}

} // namespace content::book
