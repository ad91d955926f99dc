// Index: art and placement numbers · doll records · animations · card template · world ·
// captions and speech · AddSelectionScreen
#include "content/selection/selection_screen.h"

#include "content/common/ui_kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/story/game_manager.h"
#include "game/story/selection_manager.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>

namespace content::selection {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using game::SelectionManager;
namespace ui = engine::ui;
using Prop = engine::AnimProperty;

// ---- art and placement numbers ----------------------------------------------------------------

constexpr Color kInk = Color::FromBytes(107, 74, 90);
constexpr Color kRose = Color::FromBytes(242, 123, 160);
constexpr Color kCream = Color::FromBytes(255, 247, 239);

// The figure space of make_art.py (200 x 480 units) and where a card prints it.
constexpr float kCardW = 320, kCardH = 460;
constexpr float kCardScale = 0.79f, kFigX = 81, kFigY = 26;
constexpr float kFigW = 200, kFigH = 480, kBackPad = 16;
constexpr float kLidX0 = 62, kLidY0 = 84, kLidX1 = 138, kLidY1 = 108;

// Card pixels of a point of figure space, as a local offset from the card's centre (units).
Vec3 OnCard(float figX, float figY) {
  const float x = kFigX + figX * kCardScale, y = kFigY + figY * kCardScale;
  return {(x - kCardW / 2) / 100, (kCardH / 2 - y) / 100, 0};
}

// Rasterised at twice its size on screen, so the chosen card stays crisp when it grows.
engine::SpritePtr Art(const std::string &name, float width, float height) {
  constexpr float kSharp = 2;
  engine::SpritePtr base = engine::SpriteLibrary::Current().GetSized(
      "selection/" + name, static_cast<int>(width * kSharp), static_cast<int>(height * kSharp));
  if (!base) return base;
  auto sharp = std::make_shared<engine::Sprite>(*base);
  sharp->pixelsPerUnit = base->pixelsPerUnit * kSharp;
  return sharp;
}

// ---- doll records -----------------------------------------------------------------------------

constexpr std::array<const char *, 3> kDollIds{"Doll_black", "Doll_golden", "Doll_white"};

std::vector<game::ModelsDataPtr> Dolls(const char *group) {
  std::vector<game::ModelsDataPtr> dolls;
  for (int i = 0; i < static_cast<int>(kDollIds.size()); ++i) {
    const std::string id = kDollIds[static_cast<size_t>(i)];
    const std::string lower = std::string(group) + "_" + id.substr(5); // "girl_golden"
    auto doll = std::make_shared<game::ModelsDataSO>();
    doll->modelIndex = i;
    doll->dollId = id;
    doll->modelSprite = Art("card_" + lower, kCardW, kCardH);
    doll->modelsEyeLid =
        Art("eyelid_" + lower, (kLidX1 - kLidX0) * kCardScale, (kLidY1 - kLidY0) * kCardScale);
    doll->stickerSprite = Art("sticker_" + lower, (kFigW + 2 * kBackPad) * kCardScale,
                              (kFigH + 2 * kBackPad) * kCardScale);
    doll->fullModelSprite = Art("full_" + lower, kFigW * kCardScale, kFigH * kCardScale);
    doll->eyelidObjectPos = OnCard((kLidX0 + kLidX1) / 2, (kLidY0 + kLidY1) / 2);
    doll->stickerObjectPos = OnCard(kFigW / 2, kFigH / 2);
    dolls.push_back(std::move(doll));
  }
  return dolls;
}

// ---- animations -------------------------------------------------------------------------------

// The eyelid closes for a moment every few seconds.
engine::AnimatorControllerPtr BlinkController() {
  auto blink = std::make_shared<engine::AnimationClip>("Blink", true);
  blink->AddTrack("", Prop::ColorA,
                  {{0, 0}, {2.6f, 0}, {2.62f, 1}, {2.76f, 1}, {2.78f, 0}, {3.4f, 0}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Blink", blink);
  return controller;
}

// The white backing tenses, tears away downwards and fades; its last event ends the peel.
engine::AnimatorControllerPtr PeelController() {
  auto peel = std::make_shared<engine::AnimationClip>("Pull_Sticker");
  peel->AddTrack("", Prop::PositionY, {{0, 0}, {1.6f, 0}, {2.4f, 0.12f}, {3.2f, -2.6f}})
      .AddTrack("", Prop::RotationZ, {{0, 0}, {1.6f, 0}, {2.4f, 4}, {3.2f, -16}})
      .AddTrack("", Prop::ScaleY, {{0, 1}, {1.6f, 1}, {2.0f, 0.97f}, {2.4f, 1}})
      .AddTrack("", Prop::ColorA, {{0, 1}, {2.6f, 1}, {3.2f, 0}})
      .AddEvent(3.3f, std::string(game::HandAnimationEventReceiver::kEventName));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", nullptr)
      .AddState("Pull", peel)
      .AddTransition(engine::AnimatorController::kAnyState, "Pull", "Pull_Sticker");
  return controller;
}

// The hand comes down onto her hair, holds her while the backing goes, and leaves.
engine::AnimatorControllerPtr HoldController(Vec3 grip) {
  const Vec3 away{grip.x + 2.2f, grip.y + 1.6f, 0};
  auto hold = std::make_shared<engine::AnimationClip>("Hold");
  hold->AddTrack("", Prop::PositionX, {{0, away.x}, {0.6f, grip.x}, {2.9f, grip.x}, {3.5f, away.x}})
      .AddTrack("", Prop::PositionY, {{0, away.y}, {0.6f, grip.y}, {2.9f, grip.y}, {3.5f, away.y}})
      .AddTrack("", Prop::ColorA, {{0, 0}, {0.3f, 1}, {3.2f, 1}, {3.5f, 0}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", nullptr)
      .AddState("Hold", hold)
      .AddTransition(engine::AnimatorController::kAnyState, "Hold", "Hold");
  return controller;
}

// The pointing hand bobs while it waits and taps at each card.
engine::AnimatorControllerPtr PointerController(float restY) {
  auto idle = std::make_shared<engine::AnimationClip>("Idle", true);
  idle->AddTrack("Sprite", Prop::PositionY, {{0, restY}, {0.5f, restY - 0.12f}, {1, restY}});
  auto tap = std::make_shared<engine::AnimationClip>("Select");
  for (auto axis : {Prop::ScaleX, Prop::ScaleY})
    tap->AddTrack("Sprite", axis, {{0, 1}, {0.15f, 0.82f}, {0.4f, 1}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", idle)
      .AddState("Select", tap)
      .AddTransition(engine::AnimatorController::kAnyState, "Select", "Select")
      .AddTransition(engine::AnimatorController::kAnyState, "Idle", "SelectIdle")
      .AddExitTransition("Select", "Idle");
  return controller;
}

// ---- card template ----------------------------------------------------------------------------

engine::SpriteRenderer *AddSprite(const char *name, Transform *parent, engine::SpritePtr sprite,
                                  int order, Vec3 position = {}) {
  GameObject *go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(position);
  auto *renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

// Children in the order the card script relies on: frame, eyelid, sticker sheet, full figure,
// hand. The backing sorts below the card picture, so it only shows once the card has faded.
GameObject *AddCardTemplate(Transform *parent) {
  GameObject *card = GameObject::Create("CardTemplate", parent);
  auto *script = card->AddComponent<game::Model_Ui_Script>();
  script->modelSpr = card->AddComponent<engine::SpriteRenderer>();
  script->modelSpr->sortingOrder = 10;
  auto *collider = card->AddComponent<engine::BoxCollider2D>();
  collider->size = {kCardW / 100, kCardH / 100};
  script->boxCollider = collider;
  Transform *root = card->transform();

  AddSprite("Frame", root, Art("card_frame", kCardW, kCardH), 11);
  script->eyelidSpr = AddSprite("Eyelid", root, nullptr, 12);
  script->eyelidSpr->SetColor(Color::White().WithAlpha(0));
  script->eyelidSpr->gameObject()->AddComponent<engine::Animator>(BlinkController());

  GameObject *sheet = GameObject::Create("StickerSheet", root);
  script->stickerSpr = AddSprite("Sticker", sheet->transform(), nullptr, 9);
  GameObject *sticker = script->stickerSpr->gameObject();
  script->stickerAnim = sticker->AddComponent<engine::Animator>(PeelController());
  script->stickerAnimReceiver = sticker->AddComponent<game::HandAnimationEventReceiver>();

  const Vec3 figure = OnCard(kFigW / 2, kFigH / 2);
  script->fullModelSpr = AddSprite("FullModel", root, nullptr, 13, figure);
  script->modelTr = script->fullModelSpr->transform();
  script->fullModelSpr->gameObject()->SetActive(false);

  const Vec3 grip = OnCard(150, 20);
  engine::SpriteRenderer *hand =
      AddSprite("Hand", root, Art("hand_hold", 126, 112), 14, {grip.x + 2.2f, grip.y + 1.6f, 0});
  hand->SetColor(Color::White().WithAlpha(0));
  script->handAnim = hand->gameObject()->AddComponent<engine::Animator>(HoldController(grip));

  card->SetActive(false);
  return card;
}

// ---- world ------------------------------------------------------------------------------------

constexpr std::array<float, 3> kAnchorX{-3.5f, 0, 3.5f};
constexpr float kAnchorY = 0.2f;

std::vector<engine::Ref<Transform>> AddAnchors(GameObject *group) {
  std::vector<engine::Ref<Transform>> anchors;
  for (size_t i = 0; i < kAnchorX.size(); ++i) {
    GameObject *anchor =
        GameObject::Create("CardAnchor" + std::to_string(i + 1), group->transform());
    anchor->transform()->SetLocalPosition({kAnchorX[i], kAnchorY, 0});
    anchors.emplace_back(anchor->transform());
  }
  return anchors;
}

// The fingertip of the pointing hand is the object's position.
game::HandIndicatorAnim *AddPointingHand(Transform *parent) {
  constexpr float kRestY = -0.8f;
  GameObject *hand = GameObject::Create("HandIndicator", parent);
  hand->transform()->SetPosition({kAnchorX[0], kAnchorY, 0});
  AddSprite("Sprite", hand->transform(),
            engine::SpriteLibrary::Current().GetSized("gameplay/pointing_hand", 130, 162), 30,
            {-0.05f, kRestY, 0});
  auto *indicator = hand->AddComponent<game::HandIndicatorAnim>();
  indicator->animator = hand->AddComponent<engine::Animator>(PointerController(kRestY));
  hand->SetActive(false);
  return indicator;
}

// ---- captions and speech ----------------------------------------------------------------------

// Screen art, unlike the cards', is rasterised at the size it is shown.
ui::Image *AddImage(const char *name, Transform *parent, engine::Vec2 position, engine::Vec2 size,
                    const char *art) {
  constexpr kit::ArtFolder kScreenArt{"selection"};
  return kit::AddImage(name, parent, {.anchoredPosition = position, .sizeDelta = size},
                       kScreenArt(art, static_cast<int>(size.x), static_cast<int>(size.y)));
}

void AddText(Transform *parent, engine::Vec2 size, std::string text, int fontSize, Color color) {
  kit::AddText("Text", parent, {.sizeDelta = size}, std::move(text), fontSize, color, true);
}

GameObject *AddCaption(const char *name, Transform *canvas, float y, const char *pill,
                       std::string line, Color color) {
  ui::Image *image = AddImage(name, canvas, {0, y}, {760, 120}, pill);
  AddText(image->transform(), {700, 100}, std::move(line), 44, color);
  return image->gameObject();
}

GameObject *AddSwipeHint(Transform *canvas) {
  GameObject *hint = ui::CreateUiObject("SwipeHint", canvas, {.sizeDelta = {760, 320}});
  AddImage("Arrow", hint->transform(), {0, -330}, {110, 120}, "arrow_down");
  ui::Image *pill = AddImage("Pill", hint->transform(), {0, -470}, {760, 120}, "pill_cream");
  AddText(pill->transform(), {700, 100}, "Swipe down to peel her off!", 44, kInk);
  hint->SetActive(false);
  return hint;
}

GameObject *AddSpeech(Transform *canvas, SelectionManager &manager) {
  GameObject *speech = ui::CreateUiObject("SpeechCloud", canvas, {.sizeDelta = {760, 520}});
  ui::Image *cloud = AddImage("Cloud", speech->transform(), {0, -420}, {640, 256}, "speech_cloud");
  AddText(cloud->transform(), {560, 150}, "Pick your style!", 54, kRose);
  ui::Image *go = AddImage("LetsGoButton", speech->transform(), {0, -640}, {420, 110}, "pill_rose");
  go->raycastTarget = true;
  AddText(go->transform(), {380, 90}, "Let's go!", 46, kCream);
  auto *button = go->gameObject()->AddComponent<ui::Button>();
  button->targetGraphic = go;
  button->onClick.AddListener(&manager, &SelectionManager::ModelDialogueEnds);
  speech->SetActive(false);
  return speech;
}

} // namespace

void AddSelectionScreen(game::GameManager &gm) {
  GameObject *screen = GameObject::Create("SelectionScreen");
  auto *manager = screen->AddComponent<SelectionManager>();
  Transform *root = screen->transform();

  // The level controller opens its group; the cards go under the group's anchors, and the
  // whole screen goes when the doll is in the book.
  for (auto [model, anchors, dolls, group] :
       {std::tuple{&gm.femaleCharacter, &manager->FemaleModelPos, &manager->femaleModelsDataSO,
                   "girl"},
        std::tuple{&gm.maleCharacter, &manager->MaleModelPos, &manager->maleModelsDataSO, "boy"}}) {
    GameObject *parent = model->modelParent.get();
    if (!parent) continue;
    parent->transform()->SetParent(root, false);
    *anchors = AddAnchors(parent);
    *dolls = Dolls(group);
  }
  manager->cardTemplate = AddCardTemplate(root);
  manager->handIndicator = AddPointingHand(root);
  if (gm.TopUi) manager->coinBarTr = gm.TopUi->transform();

  GameObject *canvas = ui::CreateCanvas("SelectionCanvas", {.sortingOrder = 5});
  canvas->transform()->SetParent(root, false);
  Transform *ui = canvas->transform();
  manager->hideObjsAfterModelSelect.emplace_back(
      AddCaption("PickDollCaption", ui, -520, "pill_rose", "Tap the doll you love!", kCream));
  manager->showObjsAfterModelSelect.emplace_back(AddSwipeHint(ui));
  manager->modelCloudPopUp = AddSpeech(ui, *manager);
}

} // namespace content::selection
