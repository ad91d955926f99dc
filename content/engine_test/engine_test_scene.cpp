// Index: art and colours · world (camera, zone, dress, star, burst, audio) · UI · BuildScene
#include "content/engine_test/engine_test_scene.h"

#include "content/common/ui_kit.h"
#include "content/engine_test/engine_test_parts.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>

namespace content::engine_test {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;
using kit::AddText;
using kit::kStretch;

// --- Art and colours. SVGs are rasterised at the size they are shown, then scaled to it.

constexpr Color kBackground = Color::FromBytes(253, 240, 230);
constexpr Color kInk = Color::FromBytes(91, 58, 41);
constexpr Color kZoneIdle = Color::FromBytes(120, 170, 220);
constexpr Color kZoneLit = Color::FromBytes(92, 195, 143);
constexpr Color kTrack = Color::FromBytes(255, 209, 220);
constexpr Color kFill = Color::FromBytes(226, 85, 122);
constexpr float kStickerScale = 0.55f; // the 300-pixel stickers at 100 pixels per unit

constexpr kit::ArtFolder Art{"engine_test"};

// Makes a parentless object with one sprite and returns it for the caller to add colliders and
// behaviours. Art gets 0 x 0 here, unlike the UI pictures, which pass their shown size; the size
// in the world is set through the scale.
GameObject *WorldSprite(const char *name, const char *art, Vec3 position, float scale,
                        int sortingOrder) {
  GameObject *go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  go->transform()->SetLocalScale({scale, scale, 1});
  auto *sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = Art(art, 0, 0);
  sprite->sortingOrder = sortingOrder;
  return go;
}

// --- World

engine::AudioSource *AddAudio() {
  GameObject *go = GameObject::Create("Audio");
  engine::AudioSourceDef def;
  // Must equal kStartVolume in AddUi: the slider is set without notifying, so nothing copies its
  // first value to this source.
  def.volume = 0.5f;
  def.playOnAwake = false;
  return go->AddComponent<engine::AudioSource>(std::move(def));
}

void AddZone(engine::AudioSource *audio) {
  GameObject *go = WorldSprite(kZoneName, "zone", {1.25f, 2.6f, 0}, kStickerScale, 0);
  auto *sprite = go->GetComponent<engine::SpriteRenderer>();
  // DropZone recolours only when the zone fills or empties, so the idle tint has to be applied
  // here for the time before the first entry.
  sprite->SetColor(kZoneIdle);
  auto *trigger = go->AddComponent<engine::BoxCollider2D>();
  trigger->isTrigger = true;
  trigger->size = {2.6f, 2.6f};
  auto *zone = go->AddComponent<DropZone>();
  zone->tinted = sprite;
  zone->audio = audio;
  zone->enterClip = engine::AudioClip::Find("engine_test/tone");
  zone->idleColor = kZoneIdle;
  zone->litColor = kZoneLit;
}

void AddDress() {
  // Starts clear of the zone: the centres are 2.5 units apart and each sticker is 3 x 0.55 = 1.65
  // wide. Order 2 draws it over the zone (0) and the star (1) at rest; DragHome lifts it to 10
  // while held.
  GameObject *go = WorldSprite(kDressName, "dress", {-1.25f, 2.6f, 0}, kStickerScale, 2);
  go->AddComponent<engine::BoxCollider2D>()->size = {2.4f, 2.6f};
  go->AddComponent<DragHome>();
}

// Idle bobs the star gently; the Pulse trigger swells it once, with an event at the peak.
engine::AnimatorControllerPtr StarController(float restY) {
  // The keys are absolute heights, hence restY: for -0.2 the star goes to -0.05 at one second and
  // is back at two. Equal first and last keys let the loop repeat without a jump.
  auto idle = std::make_shared<engine::AnimationClip>("StarIdle", true);
  idle->AddTrack("", engine::AnimProperty::PositionY, {{0, restY}, {1, restY + 0.15f}, {2, restY}});
  auto pulse = std::make_shared<engine::AnimationClip>("StarPulse");
  // Absolute scales too: the end keys must match the 0.6 that AddStar gives the star, or it would
  // jump when the pulse starts.
  for (auto axis : {engine::AnimProperty::ScaleX, engine::AnimProperty::ScaleY})
    pulse->AddTrack("", axis, {{0, 0.6f}, {0.25f, 0.85f}, {0.5f, 0.6f}});
  pulse->AddEvent(0.25f, "PulsePeak");
  auto controller = std::make_shared<engine::AnimatorController>();
  // The trigger name must match the SetTrigger call in OnPlayClicked. The exit transition names no
  // trigger, so Idle resumes once the pulse has played.
  controller->AddState("Idle", idle)
      .AddState("Pulse", pulse)
      .AddTransition(engine::AnimatorController::kAnyState, "Pulse", "Pulse")
      .AddExitTransition("Pulse", "Idle");
  return controller;
}

engine::Animator *AddStar() {
  constexpr float kRestY = -0.2f;
  GameObject *go = WorldSprite(kStarName, "star", {0, kRestY, 0}, 0.6f, 1);
  go->AddComponent<AnimationEventLog>();
  return go->AddComponent<engine::Animator>(StarController(kRestY));
}

engine::ParticleSystem *AddBurst(Vec3 at) {
  GameObject *go = GameObject::Create("Burst");
  go->transform()->SetPosition(at);
  // Nothing here emits by itself: no start on awake, no rate, no bursts. Particles come from Emit
  // in OnPlayClicked, 40 a click by default, so a limit of 200 leaves room for five clicks' worth
  // alive at once.
  return go->AddComponent<engine::ParticleSystem>(engine::ParticleSystemDef{
      .duration = 1,
      .looping = false,
      .playOnAwake = false,
      .rateOverTime = 0,
      .bursts = {},
      .maxParticles = 200,
      .startLifetime = {0.5f, 0.9f},
      .startSpeed = {2, 4},
      .startSize = {0.12f, 0.28f},
      .startColor = Color::FromBytes(255, 209, 102),
      .shape = {.kind = engine::ParticleShape::Circle, .radius = 0.3f},
      .colorEnd = Color::FromBytes(244, 122, 154, 0),
      .sizeEnd = 0.4f,
      .gravity = 4,
      .sprite = {},
      .sortingOrder = 5,
  });
}

// --- UI

ui::Button *AddButton(engine::Transform *canvas) {
  GameObject *go = ui::CreateUiObject(kButtonName, canvas,
                                      {.anchoredPosition = {0, -330}, .sizeDelta = {500, 150}});
  auto *image = go->AddComponent<ui::Image>();
  image->sprite = Art("button", 500, 150);
  AddText("Label", go->transform(), kStretch, "Play", 60, Color::White(), true);
  auto *button = go->AddComponent<ui::Button>();
  button->targetGraphic = image;
  return button;
}

ui::Slider *AddSlider(engine::Transform *canvas) {
  // The slider's own rect is the track a press lands on: taller than the bar, for a finger.
  GameObject *go = ui::CreateUiObject(kSliderName, canvas,
                                      {.anchoredPosition = {0, -500}, .sizeDelta = {720, 90}});
  // Invisible, but it covers the full 90 units, so the press area reaches 31 units above and below
  // the 28-unit bar.
  go->AddComponent<ui::Image>()->SetColor(Color::Clear());
  // Stretched anchors with a width delta of 0 give the parent's 720 units; track and fill share
  // the rect so that they line up.
  const ui::RectDef bar{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {0, 28}};
  ui::CreateUiObject("Track", go->transform(), bar)->AddComponent<ui::Image>()->SetColor(kTrack);
  GameObject *fill = ui::CreateUiObject("Fill", go->transform(), bar);
  fill->AddComponent<ui::Image>()->SetColor(kFill);
  GameObject *handle = ui::CreateUiObject("Handle", go->transform(), {.sizeDelta = {80, 80}});
  handle->AddComponent<ui::Image>()->sprite = Art("knob", 80, 80);
  auto *slider = go->AddComponent<ui::Slider>();
  slider->fillRect = fill->GetComponent<ui::RectTransform>();
  slider->handleRect = handle->GetComponent<ui::RectTransform>();
  return slider;
}

void AddUi(EngineTestPanel &panel) {
  GameObject *canvas = ui::CreateCanvas("Canvas");
  engine::Transform *root = canvas->transform();
  // Anchor and pivot are both at the top centre, so offsets run down from the canvas's top edge to
  // the text's own: the title covers 80 to 190 and the hint starts at 190.
  const ui::RectDef top{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}};
  ui::RectDef title = top;
  title.anchoredPosition = {0, -80};
  title.sizeDelta = {1000, 110};
  AddText("Title", root, title, "Engine test", 76, kInk, true);
  ui::RectDef hint = top;
  hint.anchoredPosition = {0, -190};
  hint.sizeDelta = {960, 70};
  AddText("Hint", root, hint, "Drag the dress into the box", 42, kInk);

  ui::Button *button = AddButton(root);
  button->onClick.AddListener(&panel, &EngineTestPanel::OnPlayClicked);
  panel.button = button->transform();

  ui::Slider *slider = AddSlider(root);
  constexpr float kStartVolume = 0.5f;
  // The label below is made from the same value, so slider, text and source agree before the first
  // drag.
  slider->SetValueWithoutNotify(kStartVolume);
  slider->onValueChanged.AddListener(&panel, &EngineTestPanel::OnVolumeChanged);
  panel.volumeText =
      AddText(kVolumeTextName, root, {.anchoredPosition = {0, -580}, .sizeDelta = {600, 70}},
              VolumeLabel(kStartVolume), 44, kInk);
}

} // namespace

// Order matters: the audio source exists before the zone and the panel that share it, the star
// before the burst that is placed on it, and the panel before AddUi, which binds its listeners to
// it.
void BuildScene() {
  kit::AddCamera({.background = kBackground});
  engine::AudioSource *audio = AddAudio();
  AddZone(audio);
  AddDress();

  GameObject *controller = GameObject::Create("EngineTest");
  auto *panel = controller->AddComponent<EngineTestPanel>();
  panel->audio = audio;
  panel->clickClip = engine::AudioClip::Find("engine_test/tick");
  engine::Animator *star = AddStar();
  panel->star = star;
  // The position is read once, at build time, so the burst stays at the star's rest height while
  // the star bobs.
  panel->burst = AddBurst(star->transform()->position());
  AddUi(*panel);
}

} // namespace content::engine_test
