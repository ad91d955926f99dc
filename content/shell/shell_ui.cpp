/*
 * Builds the pieces the shell's scenes are put together from: a camera with a backdrop canvas,
 * pill buttons, and the cover that hides a scene change. A scene starts with AddScreen, hangs its
 * widgets on the canvas it returns, and may end with AddFadeCover, which makes a separate canvas
 * that sorts above them. The cover's animator runs the controller built here and is handed to a
 * FadeSceneLoader, whose kFadeTrigger names both the trigger and the state it leads to.
 */
#include "content/shell/shell_ui.h"

#include "content/shell/shell_scenes.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/button_click_sound.h"
#include "game/shell/fade_scene_loader.h"

#include <memory>

namespace content::shell {

namespace ui = engine::ui;
using engine::GameObject;

namespace {

// Over the scene's screens and under the privacy panel.
constexpr int kCoverSortingOrder = 1000;
constexpr float kRevealSeconds = 0.45f;
constexpr float kFadeOutSeconds = 0.8f; // inside the loader's 1-second wait

// Fades alpha from 1 to 0 in FadeIn, moves to Idle when that clip ends, and takes kFadeTrigger
// from any state, so a scene change can be asked for even during the reveal. No clip sets a
// length, so each lasts until its last key: 0.45, 0 and 0.8 seconds.
engine::AnimatorControllerPtr CoverController() {
  auto reveal = std::make_shared<engine::AnimationClip>("FadeIn");
  reveal->AddTrack("", engine::AnimProperty::ColorA, {{0, 1}, {kRevealSeconds, 0}});
  auto idle = std::make_shared<engine::AnimationClip>("Idle");
  idle->AddTrack("", engine::AnimProperty::ColorA, {{0, 0}});
  auto fadeOut = std::make_shared<engine::AnimationClip>("FadeOut");
  fadeOut->AddTrack("", engine::AnimProperty::ColorA, {{0, 0}, {kFadeOutSeconds, 1}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("FadeIn", reveal)
      .AddState("Idle", idle)
      .AddState(std::string(game::FadeSceneLoader::kFadeTrigger), fadeOut)
      .AddExitTransition("FadeIn", "Idle")
      .AddTransition(engine::AnimatorController::kAnyState, game::FadeSceneLoader::kFadeTrigger,
                     std::string(game::FadeSceneLoader::kFadeTrigger));
  return controller;
}

} // namespace

ui::RectDef Centered(engine::Vec2 offset, engine::Vec2 size) {
  return {.anchoredPosition = offset, .sizeDelta = size};
}

GameObject *AddScreen(const char *canvasName) {
  kit::AddCamera({.background = colors::kSky});

  GameObject *canvas = ui::CreateCanvas(canvasName);
  kit::AddImage("Backdrop", canvas->transform(), kStretch,
                Art("background", engine::kPlayWidth, engine::kPlayHeight));
  return canvas;
}

ui::Button *AddPillButton(const char *name, engine::Transform *parent, const ui::RectDef &rect,
                          const char *art, std::string label, int fontSize) {
  GameObject *go = ui::CreateUiObject(name, parent, rect);
  auto *image = go->AddComponent<ui::Image>();
  image->sprite = Art(art, static_cast<int>(rect.sizeDelta.x), static_cast<int>(rect.sizeDelta.y));
  // The label sits on the pill's face, above its lip.
  const ui::RectDef face{.anchorMin = {0, 0},
                         .anchorMax = {1, 1},
                         .anchoredPosition = {0, rect.sizeDelta.y * 0.04f},
                         .sizeDelta = {0, 0}};
  // Opposite-corner anchors with a zero sizeDelta give the label the pill's own size; a 170-high
  // pill lifts it by 170 * 0.04 = 6.8.
  AddText("Label", go->transform(), face, std::move(label), fontSize, engine::Color::White(), true);
  auto *button = go->AddComponent<ui::Button>();
  button->targetGraphic = image;
  auto *click = go->AddComponent<game::ButtonClickSound>();
  // Subscribed before the button is returned, so a caller adds only its own action.
  button->onClick.AddListener(click, &game::ButtonClickSound::Play);
  return button;
}

void AddFadeCover() {
  GameObject *canvas = ui::CreateCanvas("FadeCanvas", {.sortingOrder = kCoverSortingOrder});
  GameObject *cover = ui::CreateUiObject(kFadeCoverName, canvas->transform(), kStretch);
  auto *image = cover->AddComponent<ui::Image>();
  image->SetColor(colors::kCover);
  // The cover spans the screen even at alpha 0, and would otherwise take the presses meant for the
  // widgets below.
  image->raycastTarget = false;
  auto *animator = cover->AddComponent<engine::Animator>(CoverController());
  canvas->AddComponent<game::FadeSceneLoader>()->fadingAnimator = animator;
}

} // namespace content::shell
