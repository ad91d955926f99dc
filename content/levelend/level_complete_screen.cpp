// Index: art and layout · the meter (dial, zones, needle) · the canvas (title, reward, buttons) ·
// confetti · the screen's leaving · AddLevelCompleteScreen
#include "content/levelend/level_complete_screen.h"

#include "content/common/ui_kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/levelend/level_complete_script.h"
#include "game/levelend/multiplier_arrow_script.h"
#include "game/levelend/tasks_completion_bar.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace content::levelend {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using game::LevelCompleteScript;
namespace ui = engine::ui;

// --- Art and layout

constexpr kit::ArtFolder Art{"levelend"};
constexpr Color kInk = Color::FromBytes(107, 74, 90);
constexpr Color kCream = Color::FromBytes(255, 247, 239);

// The meter stands under the episode card (its lower edge is at y = -3.9), above the buttons.
constexpr Vec3 kMeterPivot{0, -6.7f, 0};
// The needle turns to 62 degrees on either side, just past the outermost zones at 60, so its tip
// crosses the centre of each zone before it turns back. One crossing takes 1.1 seconds.
constexpr float kZoneRadius = 2.1f, kNeedleSweep = 62, kSweepSeconds = 1.1f;
constexpr int kMeterOrder = 60;

// One scoring spot on the dial's arc. The angle follows the same sense as the needle's Z rotation,
// so a needle turned to 30 points at the zone with angle 30.
struct Zone {
  int multiplier;
  float angle; // degrees from straight up, positive to the left
  Color color;
};
// Listed from left to right and mirrored about the 5 at the top. Neighbours stand 30 degrees
// apart, which at radius 2.1 puts their centres about 1.09 units from each other.
constexpr std::array<Zone, 5> kZones{{
    {2, 60, Color::FromBytes(123, 184, 242)},
    {3, 30, Color::FromBytes(143, 208, 138)},
    {5, 0, Color::FromBytes(242, 201, 123)},
    {3, -30, Color::FromBytes(143, 208, 138)},
    {2, -60, Color::FromBytes(123, 184, 242)},
}};

// Leaves the new object's position alone. Callers that need an offset set it through the returned
// renderer's transform.
engine::SpriteRenderer *AddSprite(const char *name, Transform *parent, engine::SpritePtr sprite,
                                  int order) {
  GameObject *go = GameObject::Create(name, parent);
  auto *renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

// --- The meter

void AddZones(Transform *meter) {
  // std::sin and std::cos take radians, while the table is in degrees.
  constexpr float kDegrees = 3.14159265f / 180;
  for (size_t i = 0; i < kZones.size(); ++i) {
    const Zone &zone = kZones[i];
    engine::SpriteRenderer *disc = AddSprite(("Zone_" + std::to_string(i)).c_str(), meter,
                                             Art("meter_zone", 60, 60), kMeterOrder + 1);
    disc->SetColor(zone.color);
    Transform *tr = disc->transform();
    // The angle is measured from straight up, so the sine gives x and the cosine gives y; the
    // minus sign sends positive angles left. Angle 60 lands at about (-1.82, 1.05) and angle 0 at
    // (0, 2.1).
    tr->SetLocalPosition({-std::sin(zone.angle * kDegrees) * kZoneRadius,
                          std::cos(zone.angle * kDegrees) * kZoneRadius, 0});
    tr->SetLocalScale({1.6f, 1.6f, 1});
    // The multiplier travels as tag text, "2", "3" or "5", because the object's name holds only
    // its index. Both zones of a mirrored pair carry the same tag.
    disc->gameObject()->SetTag(std::to_string(zone.multiplier));
    auto *trigger = disc->gameObject()->AddComponent<engine::CircleCollider2D>();
    // Kept small so that the tip touches one zone at most. Even enlarged by the disc's scale to
    // 0.32, plus the tip's 0.1, the reach is 0.42, under half the 1.09 between centres. Between
    // zones the tip touches none.
    trigger->radius = 0.2f;
    trigger->isTrigger = true;
    // The digit is a child of the disc, so it takes on the 1.6 scale. Its picture comes from the
    // book's art, hence the direct library call instead of Art.
    AddSprite("Digit", tr,
              engine::SpriteLibrary::Current().GetSized(
                  "book/digit_" + std::to_string(zone.multiplier), 20, 30),
              kMeterOrder + 2);
  }
}

// A looping swing from 62 to -62 and back in 2.2 seconds. The last key repeats the first so that
// the loop restarts without a jump, and the empty path makes the clip turn the animator's own
// object.
engine::AnimatorControllerPtr SweepController() {
  auto sweep = std::make_shared<engine::AnimationClip>("Sweep", true);
  sweep->AddTrack(
      "", engine::AnimProperty::RotationZ,
      {{0, kNeedleSweep}, {kSweepSeconds, -kNeedleSweep}, {2 * kSweepSeconds, kNeedleSweep}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Sweep", sweep);
  return controller;
}

// Everything here hangs on one pivot. Draw orders rise from the dial (60) through zones (61) and
// digits (62) to the arm (63). The screen receives the needle's animator, and the tip receives the
// screen.
void AddMeter(LevelCompleteScript &screen, Transform *root) {
  GameObject *meter = GameObject::Create("RewardMeter", root);
  meter->transform()->SetLocalPosition(kMeterPivot);
  engine::SpriteRenderer *dial =
      AddSprite("Dial", meter->transform(), Art("meter_dial", 600, 320), kMeterOrder);
  // Only the dial's picture is raised; the zones and the needle are measured from the pivot
  // itself.
  dial->transform()->SetLocalPosition({0, 1.4f, 0});
  AddZones(meter->transform());

  // The needle is a bare object at the pivot, with its picture raised on a child. Turning it
  // therefore swings the arm about its foot and not about the picture's middle.
  GameObject *needle = GameObject::Create("MeterNeedle", meter->transform());
  screen.meterNeedleAnimator = needle->AddComponent<engine::Animator>(SweepController());
  AddSprite("Arm", needle->transform(), Art("meter_needle", 40, 240), kMeterOrder + 3)
      ->transform()
      ->SetLocalPosition({0, 1.2f, 0});
  GameObject *tip = GameObject::Create("Tip", needle->transform());
  // The same radius as the zones, so the sensor travels along the arc on which their centres lie.
  tip->transform()->SetLocalPosition({0, kZoneRadius, 0});
  auto *sensor = tip->AddComponent<engine::CircleCollider2D>();
  sensor->radius = 0.1f;
  sensor->isTrigger = true;
  tip->AddComponent<game::MultiplierArrowScript>()->levelCompleteScript = &screen;
}

// --- The canvas

ui::Button *AddButton(const char *name, Transform *parent, const ui::RectDef &rect,
                      engine::SpritePtr art, void (LevelCompleteScript::*press)(),
                      LevelCompleteScript &screen) {
  // The handler is a member function bound to the given screen component, so both buttons share
  // this builder and differ only in layout, art and handler.
  ui::Image *image = kit::AddImage(name, parent, rect, std::move(art), true);
  auto *button = image->gameObject()->AddComponent<ui::Button>();
  button->targetGraphic = image;
  button->onClick.AddListener(&screen, press);
  return button;
}

void AddCanvas(LevelCompleteScript &screen, Transform *root) {
  GameObject *canvas = ui::CreateCanvas("LevelCompleteCanvas", {.sortingOrder = 6});
  // Under the root the canvas is shown and hidden with the meter, and the leaving clip can reach
  // its children by path from there.
  canvas->transform()->SetParent(root, false);
  Transform *ui = canvas->transform();
  const ui::RectDef top{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}};
  const ui::RectDef bottom{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}};

  ui::RectDef title = top;
  title.anchoredPosition = {0, -260};
  title.sizeDelta = {860, 200};
  ui::Image *ribbon = kit::AddImage("LevelCompleteTitle", ui, title, Art("ribbon", 860, 200));
  kit::AddText("Title", ribbon->transform(), {.anchoredPosition = {0, 10}, .sizeDelta = {700, 120}},
               "Level Complete!", 54, kCream, true);

  // The two buttons share one row above the bottom banner advert (168 px), the claim on the left.
  ui::RectDef claim = bottom;
  // With centred pivots the claim spans x from -487 to 73 and the plain button from 126 to 486, so
  // the pair is centred with a gap of 53. The claim's lower edge is at 180, just above the
  // banner's 168. Changing one width means moving both.
  claim.anchoredPosition = {-207, 260};
  claim.sizeDelta = {560, 160};
  ui::Button *claimButton = AddButton("ClaimButton", ui, claim, Art("button_claim", 560, 160),
                                      &LevelCompleteScript::ClaimRewardBtn, screen);
  // The text box covers -110 to 230 of a button reaching from -280 to 280, which leaves the left
  // end of the art free.
  screen.rewardMultiplierText = kit::AddText("RewardText", claimButton->transform(),
                                             {.anchoredPosition = {60, 4}, .sizeDelta = {340, 120}},
                                             "x200", 70, kCream, true);
  screen.coinsStartingPos_300 = claimButton->transform();

  ui::RectDef plain = bottom;
  plain.anchoredPosition = {306, 260};
  plain.sizeDelta = {360, 100};
  ui::Button *noThanks = AddButton("NoThanksButton", ui, plain, Art("button_plain", 360, 100),
                                   &LevelCompleteScript::NoThanksButton, screen);
  kit::AddText("Label", noThanks->transform(), {.sizeDelta = {320, 80}}, "No, thanks", 40, kInk,
               true);
  screen.coinsStartingPos_100 = noThanks->transform();
}

// --- Confetti

void AddConfetti(Transform *root) {
  // A single burst of 80 with no steady rate; maxParticles must be at least the burst's count or
  // pieces would be lost. No reference is kept, so playOnAwake is what starts it.
  GameObject *go = GameObject::Create("Confetti", root);
  go->transform()->SetLocalPosition({0, 8, 0});
  go->AddComponent<engine::ParticleSystem>(engine::ParticleSystemDef{
      .duration = 2,
      .looping = false,
      .playOnAwake = true,
      .rateOverTime = 0,
      .bursts = {{.time = 0, .count = 80}},
      .maxParticles = 80,
      .startLifetime = {2.5f, 3.5f},
      .startSpeed = {1, 4},
      .startSize = {0.15f, 0.3f},
      .startColor = Color::FromBytes(242, 123, 160),
      .shape = {.kind = engine::ParticleShape::Cone, .radius = 4, .angle = 30},
      .colorEnd = Color::FromBytes(123, 184, 242),
      .sizeEnd = 0.8f,
      .gravity = 1,
      .sprite = "gameplay/sparkle",
      .sortingOrder = kMeterOrder + 5,
  });
}

// --- The screen's leaving ("LevelComplete"): the meter and the buttons shrink away

engine::AnimatorControllerPtr LeavingController() {
  // Each listed object swells from 1 to 1.08 by 0.12 seconds and is down to 0 at 0.4. The paths
  // start at GameoverUi and must match the names given in AddMeter and AddCanvas. The confetti is
  // not listed, so it keeps its size.
  constexpr float kSeconds = 0.4f;
  auto leave = std::make_shared<engine::AnimationClip>("LevelComplete", false);
  for (const char *path :
       {"RewardMeter", "LevelCompleteCanvas/ClaimButton", "LevelCompleteCanvas/NoThanksButton",
        "LevelCompleteCanvas/LevelCompleteTitle"})
    for (auto axis : {engine::AnimProperty::ScaleX, engine::AnimProperty::ScaleY})
      leave->AddTrack(path, axis, {{0, 1}, {kSeconds * 0.3f, 1.08f}, {kSeconds, 0}});
  // The empty "Shown" clip gives the animator something to rest in that moves nothing, until
  // "LevelComplete" is called for from whichever state is current.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Shown", std::make_shared<engine::AnimationClip>("Shown", false))
      .AddState("LevelComplete", leave)
      .AddTransition(engine::AnimatorController::kAnyState, "LevelComplete", "LevelComplete");
  return controller;
}

} // namespace

// The script sits on the host and the visuals on its child GameoverUi, so hiding the visuals
// leaves the script's own object active. The child is switched off last, once everything under it
// is built and linked.
void AddLevelCompleteScreen() {
  GameObject *host = GameObject::Create("LevelCompleteScreen");
  auto *screen = host->AddComponent<LevelCompleteScript>();
  GameObject *gameover = GameObject::Create("GameoverUi", host->transform());
  gameover->AddComponent<engine::Animator>(LeavingController());
  screen->GameoverUi = gameover;
  AddMeter(*screen, gameover->transform());
  AddCanvas(*screen, gameover->transform());
  AddConfetti(gameover->transform());
  gameover->SetActive(false);
}

// Does nothing for a null panel. A panel without children still gets the bar component, but no
// points.
void AddTasksCompletionBar(GameObject *panel) {
  if (!panel) return;
  auto *bar = panel->AddComponent<game::TasksCompletionBar>();
  // Our strip lies across: with the special-dress button's place taken, it hangs left of the
  // right edge under the top bar rather than right of its corner, or it would leave the screen.
  bar->swappedPivot = {1, 1};
  bar->swappedPosition = {-16, 400};
  Transform *strip = panel->transform()->GetChild(0);
  if (!strip) return;
  strip->SetLocalScale({0, 0, 1}); // until the bar pops it in
  // Bullets are found by number from 1 and the search ends at the first gap: with Bullet1, Bullet2
  // and Bullet4, two points are added. The list keeps the bullets' order.
  for (int i = 1;; ++i) {
    Transform *bullet = strip->Find("Bullet" + std::to_string(i));
    if (!bullet) break;
    ui::Image *point =
        kit::AddImage("Point", bullet, {.sizeDelta = {52, 52}}, Art("task_point", 52, 52));
    // White with zero alpha hides the point while keeping its art's own colours for when the alpha
    // is raised.
    point->SetColor(Color::White().WithAlpha(0));
    bar->barPointsTr.emplace_back(point);
  }
}

} // namespace content::levelend
