// Index: art and colours · world (camera, room, particles, level-complete holder, doll groups) ·
// UI (top bar, name bubble, tick buttons, task bullets, tutorials, badge templates) · BuildScene
#include "content/gameplay/gameplay_scene.h"

#include "content/book/hands/hand_objects.h"
#include "content/book/sticker_pages.h"
#include "content/books/book_table.h"
#include "content/common/ui_kit.h"
#include "content/diary/diary_screen.h"
#include "content/dolls/doll_builder.h"
#include "content/economy/coin_objects.h"
#include "content/episodes/episode_capture.h"
#include "content/gameplay/gameplay_addresses.h"
#include "content/levelend/level_complete_screen.h"
#include "content/levelend/task_rows.h"
#include "content/makeup/makeup_screen.h"
#include "content/menu/screen_panels.h"
#include "content/menu/gown_button.h"
#include "content/selection/selection_screen.h"
#include "content/shell/shell_ui.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/ad_timer_indication_script.h"
#include "game/shell/scene_names.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"

#include <memory>
#include <string>
#include <tuple>

namespace content::gameplay {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using game::GameManager;
namespace ui = engine::ui;
using kit::AddImage;
using kit::AddText;
using kit::kStretch;

// --- Art and colours

constexpr Color kInk = Color::FromBytes(107, 74, 90);
constexpr Color kRose = Color::FromBytes(242, 123, 160);
constexpr Color kCream = Color::FromBytes(255, 247, 239);
constexpr Color kBackdrop = Color::FromBytes(251, 217, 230);

constexpr kit::ArtFolder Art{"gameplay"};

// --- World

// Backdrop canvases (negative orders) draw under the world: the room, over it the level's name
// tag, so that the doll lifted after dressing passes in front of the tag, and over both the
// diary, which the snapshot card and the big hand cross.
constexpr int kRoomCanvasOrder = -3, kNameTagCanvasOrder = -2, kDiaryCanvasOrder = -1;

void AddRoom() {
  GameObject *canvas = ui::CreateCanvas("RoomCanvas", {.sortingOrder = kRoomCanvasOrder});
  AddImage("Room", canvas->transform(), kStretch, Art("background", 1080, 1920));
}

// A one-shot burst of `art` (empty: soft dots), played where the controller moves it.
engine::ParticleSystem *AddBurst(const char *name, std::string art, Color start, Color end,
                                 int count, Vec2 speed, Vec2 size) {
  GameObject *go = GameObject::Create(name);
  return go->AddComponent<engine::ParticleSystem>(engine::ParticleSystemDef{
      .duration = 1,
      .looping = false,
      .playOnAwake = false,
      .rateOverTime = 0,
      .bursts = {{.time = 0, .count = count}},
      .maxParticles = count,
      .startLifetime = {0.7f, 1.1f},
      .startSpeed = {speed.x, speed.y},
      .startSize = {size.x, size.y},
      .startColor = start,
      .shape = {.kind = engine::ParticleShape::Cone, .radius = 0.2f, .angle = 40},
      .colorEnd = end,
      .sizeEnd = 0.6f,
      .gravity = 2,
      .sprite = std::move(art),
      .sortingOrder = 50,
  });
}

void AddParticles(GameManager &gm) {
  const Color fade = Color::White().WithAlpha(0);
  for (const char *emoji : {"emoji_heart", "emoji_smile", "emoji_star"}) {
    const std::string name = std::string("Emoji_") + (emoji + 6);
    gm.emojiParitcles.push_back(AddBurst(name.c_str(), std::string("gameplay/") + emoji,
                                         Color::White(), fade, 6, {2, 3.5f}, {0.5f, 0.8f}));
  }
  gm.itemPlacedParticles =
      AddBurst("ItemPlacedParticles", "gameplay/sparkle", Color::FromBytes(255, 240, 200), fade, 24,
               {2, 4}, {0.15f, 0.35f});
}

// The level-complete screen and the episode under it come from their own modules; the scene
// holds the place they go.
void AddLevelCompleteHolder(GameManager &gm) {
  GameObject *holder = GameObject::Create("LevelComplete");
  GameObject *parent = GameObject::Create("EnvironmentParent", holder->transform());
  holder->SetActive(false);
  gm.LevelComplete = holder;
  gm.LevelComplete_EnvironmentParent = parent->transform();
}

// Where the doll stands in the book: above the spread, in the room's free middle band.
constexpr dolls::DollDef kDollInBook{.position = {0, 1.5f, 0}, .scale = 0.6f, .sortingOrder = 20};

void AddDollGroups(GameManager &gm) {
  for (auto [name, model, boys] : {std::tuple{"FemaleModels", &gm.femaleCharacter, false},
                                   std::tuple{"MaleModels", &gm.maleCharacter, true}}) {
    GameObject *parent = GameObject::Create(name);
    parent->SetActive(false);
    model->modelParent = parent;
    // In card order: the saved doll index picks its template.
    for (const dolls::DollEntry *doll : boys ? dolls::Boys() : dolls::Girls())
      model->modelTemplates.emplace_back(dolls::CreateDollTemplate(*doll, kDollInBook));
  }
  // The doll's spots for makeup (nearer, larger) and after it (back on the card's side).
  GameObject *makeUp = GameObject::Create("CharacterForMakeUp");
  makeUp->transform()->SetPosition({0, 0.6f, 0});
  makeUp->transform()->SetLocalScale({0.8f, 0.8f, 1});
  gm.characterForMakeUpTr = makeUp->transform();
  GameObject *after = GameObject::Create("CharacterAfterMakeUp");
  after->transform()->SetPosition({0, 1.5f, 0});
  after->transform()->SetLocalScale({kDollInBook.scale, kDollInBook.scale, 1});
  gm.character_After_MakeUpTr = after->transform();
}

// --- UI

ui::RectDef AtTop(Vec2 position, Vec2 size) {
  return {.anchorMin = {0.5f, 1},
          .anchorMax = {0.5f, 1},
          .anchoredPosition = position,
          .sizeDelta = size};
}
ui::RectDef AtBottom(Vec2 position, Vec2 size) {
  return {.anchorMin = {0.5f, 0},
          .anchorMax = {0.5f, 0},
          .anchoredPosition = position,
          .sizeDelta = size};
}

GameObject *AddGroup(const char *name, Transform *parent, const ui::RectDef &rect = kStretch) {
  return ui::CreateUiObject(name, parent, rect);
}

void AddTopBar(GameManager &gm, Transform *canvas) {
  GameObject *top = AddGroup(
      "TopUi", canvas,
      {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 200}});
  AddImage("Bar", top->transform(), kStretch, Art("top_bar", 1080, 200));
  economy::AddCoinCounter(top->transform(), AtTop({-330, -82}, {320, 100}));
  menu::AddSpecialDressButton(gm, top->transform(), AtTop({400, -86}, {130, 130}));
  top->SetActive(false);
  gm.TopUi = top;
}

void AddNameBubble(GameManager &gm) {
  Transform *canvas =
      ui::CreateCanvas("NameTagCanvas", {.sortingOrder = kNameTagCanvasOrder})->transform();
  ui::Image *tag =
      AddImage("LevelNameTag", canvas, AtTop({0, -360}, {760, 240}), Art("name_tag", 760, 240));
  // It grows to full size when the dress-up screen comes in.
  tag->transform()->SetLocalScale({0.85f, 0.85f, 1});
  gm.levelNameText =
      AddText("LevelName", tag->transform(), {.anchoredPosition = {0, 18}, .sizeDelta = {660, 120}},
              std::string(kLevelTitles[0]), 54, Color::White(), true);
  ui::Image *day =
      AddImage("DayPill", tag->transform(), {.anchoredPosition = {0, -118}, .sizeDelta = {260, 80}},
               Art("day_pill", 260, 80));
  gm.levelDayText =
      AddText("LevelDay", day->transform(), {.anchoredPosition = {0, 4}, .sizeDelta = {240, 70}},
              "Day 1", 40, kRose, true);
  gm.gameplayNameTagObj = tag->transform();
}

// The tick's pulse: the button swells and the pointing hand bobs under it.
engine::AnimatorControllerPtr PulseController(const std::string &button, const std::string &hint,
                                              float hintY) {
  auto pulse = std::make_shared<engine::AnimationClip>("Pulse", true);
  for (auto axis : {engine::AnimProperty::ScaleX, engine::AnimProperty::ScaleY})
    pulse->AddTrack(button, axis, {{0, 1}, {0.45f, 1.1f}, {0.9f, 1}});
  pulse->AddTrack(hint, engine::AnimProperty::PositionY,
                  {{0, hintY}, {0.45f, hintY + 24}, {0.9f, hintY}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Pulse", pulse);
  return controller;
}

// Under `screen`: the parent with the highlight animator, the button as child 0 and the
// pointing hint as child 1; the button ends the step, then runs its Next handler.
ui::Button *AddTickButton(GameManager &gm, Transform *screen, const char *name,
                          void (GameManager::*tick)(), void (GameManager::*next)()) {
  constexpr float kHintY = -185;
  const std::string button = name, hint = button + "Hint";
  GameObject *parent = AddGroup((button + "Parent").c_str(), screen,
                                {.anchorMin = {1, 0},
                                 .anchorMax = {1, 0},
                                 .anchoredPosition = {-160, 330},
                                 .sizeDelta = {220, 220}});
  parent->AddComponent<engine::Animator>(PulseController(button, hint, kHintY));
  ui::Image *image =
      AddImage(name, parent->transform(), kStretch, Art("tick_button", 220, 220), true);
  auto *tickButton = image->gameObject()->AddComponent<ui::Button>();
  tickButton->targetGraphic = image;
  tickButton->interactable = false; // until the step is complete
  tickButton->onClick.AddListener(&gm, tick);
  tickButton->onClick.AddListener(&gm, next);
  AddImage(hint.c_str(), parent->transform(),
           {.anchoredPosition = {0, kHintY}, .sizeDelta = {130, 162}},
           Art("pointing_hand", 130, 162))
      ->gameObject()
      ->SetActive(false);
  return tickButton;
}

// The panel holds the strip (its first child), which holds the bullets.
GameObject *AddTaskBullets(Transform *screen, const char *name) {
  GameObject *panel = AddGroup(name, screen, AtBottom({0, 130}, {420, 120}));
  ui::Image *strip = AddImage("Strip", panel->transform(), kStretch, Art("tasks_panel", 420, 120));
  for (int i = 0; i < 3; ++i)
    AddImage(("Bullet" + std::to_string(i + 1)).c_str(), strip->transform(),
             {.anchoredPosition = {-120.0f + 120.0f * i, 4}, .sizeDelta = {80, 80}},
             Art("bullet", 80, 80));
  panel->SetActive(false);
  return panel;
}

void AddStepScreens(GameManager &gm, Transform *canvas) {
  GameObject *dressUp = AddGroup("DressUpUi", canvas);
  gm.dressUpBtn = AddTickButton(gm, dressUp->transform(), "DressUpTick",
                                &GameManager::DressUpTickButton, &GameManager::ClickDressUpNextBtn);
  gm.dressUpUi_TasksBullets = AddTaskBullets(dressUp->transform(), "DressUpTasks");
  levelend::AddTasksCompletionBar(gm.dressUpUi_TasksBullets.get());
  dressUp->SetActive(false);
  gm.dressUpUi = dressUp;

  GameObject *makeUp = AddGroup("MakeUpUi", canvas);
  gm.makeUpBtn = AddTickButton(gm, makeUp->transform(), "MakeUpTick",
                               &GameManager::MakeUpTickButton, &GameManager::ClickMakeUpNextBtn);
  gm.makeUpUi_TasksBullets = AddTaskBullets(makeUp->transform(), "MakeUpTasks");
  makeUp->SetActive(false);
  gm.makeUpUi = makeUp;
  if (engine::GameObject *top = gm.TopUi.get())
    levelend::AddTaskRows(top->transform(), makeUp->transform());

  GameObject *idle = AddGroup("IdleTimer", canvas);
  idle->SetActive(false);
  gm.idleTimerObject = idle;
}

GameObject *AddTutorial(Transform *canvas, const char *name, std::string line, float y) {
  ui::Image *pill = AddImage(name, canvas, {.anchoredPosition = {0, y}, .sizeDelta = {760, 110}},
                             Art("tutorial_pill", 760, 110));
  AddText("Line", pill->transform(), {.anchoredPosition = {0, 4}, .sizeDelta = {700, 90}},
          std::move(line), 42, kCream, true);
  pill->gameObject()->SetActive(false);
  return pill->gameObject();
}

// The drag hint stands beside the doll, in the room's free band left of her, pointing at her:
// over the book it would hide the stickers it asks for.
GameObject *AddDragTutorial(Transform *canvas) {
  constexpr Vec2 kSize{400, 170};
  ui::Image *bubble =
      AddImage("DragTutorialText", canvas, {.anchoredPosition = {-315, 180}, .sizeDelta = kSize},
               Art("tutorial_bubble", static_cast<int>(kSize.x), static_cast<int>(kSize.y)));
  AddText("Line", bubble->transform(), {.anchoredPosition = {-14, 4}, .sizeDelta = {320, 130}},
          "Drag a sticker onto your doll", 40, kCream, true);
  bubble->gameObject()->SetActive(false);
  return bubble->gameObject();
}

// Inactive originals the controller copies onto locked stickers.
void AddBadgeTemplates(GameManager &gm, Transform *canvas) {
  GameObject *templates = AddGroup("Templates", canvas);
  templates->SetActive(false);
  // The lock badges sit on stickers, which live in the book's world, not on this canvas.
  book::AddLockBadgeTemplates(gm);
  gm.itemIdLabelTemplate =
      AddText("ItemIdLabel", templates->transform(), {.sizeDelta = {200, 80}}, "", 24, kInk, false)
          ->gameObject();
}

// The idle countdown's badge under the top bar; the script switches itself off while the remote
// StopIntAdOnIdle is set.
void AddIdleCountdown(GameManager &gm, Transform *canvas) {
  GameObject *holder = AddGroup("IdleAdCountdown", canvas);
  GameObject *badge =
      ui::CreateUiObject("AdTimerBadge", holder->transform(), AtTop({445, -230}, {170, 84}));
  badge->AddComponent<ui::Image>()->SetColor({1, 1, 1, 0.92f});
  auto *idle = holder->AddComponent<game::AdTimerIndicationScript>();
  idle->timerObj = badge;
  idle->countDownText = AddText(game::AdTimerIndicationScript::kTextName, badge->transform(),
                                kStretch, "", 50, kInk, true);
  holder->SetActive(false); // shown with the dress-up screen
  gm.idleTimerObject = holder;
}

void AddUi(GameManager &gm) {
  GameObject *canvas = ui::CreateCanvas("GameplayCanvas");
  Transform *root = canvas->transform();
  AddTopBar(gm, root);
  AddNameBubble(gm);
  AddStepScreens(gm, root);
  gm.dragTutorialText = AddDragTutorial(root);
  gm.SwipeToTurnPageTutorial =
      AddTutorial(root, "SwipeToTurnPageTutorial", "Swipe to turn the page", -380);
  AddBadgeTemplates(gm, root);
  AddIdleCountdown(gm, root);
}

void WireAddresses(GameManager &gm) {
  for (const books::BookEntry &book : books::kStoryBooks)
    gm.storyBookPaths.emplace_back(book.address);
  gm.episodeAddresses.assign(kEpisodeAddresses.begin(), kEpisodeAddresses.end());
  gm.makeUpBookAddress = kMakeUpBookAddress;
  gm.levelNames.assign(kLevelTitles.begin(), kLevelTitles.end());
}

} // namespace

void BuildScene() {
  // The 1920-pixel play area at 100 pixels per unit.
  kit::AddCamera({.background = kBackdrop, .orthographicSize = 9.6f});
  AddRoom();
  GameObject *controller = GameObject::Create("GameManager");
  auto *gm = controller->AddComponent<GameManager>();
  WireAddresses(*gm);
  AddParticles(*gm);
  AddLevelCompleteHolder(*gm);
  AddDollGroups(*gm);
  AddUi(*gm);
  selection::AddSelectionScreen(*gm);
  levelend::AddLevelCompleteScreen();
  episodes::AddEnvironmentCapture();
  diary::AddGameplayDiary(kDiaryCanvasOrder);
  makeup::AddMakeUpScreen(*gm);
  book::CreateDragHand();
  book::CreateMakeUpModeHand();
  book::CreateBigHand();
  menu::AddScreenManager(game::SceneNames::Gameplay);
  shell::AddFadeCover();
}

} // namespace content::gameplay
