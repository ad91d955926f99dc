// Index: art and placement numbers · doll records · animations · card template · world ·
// captions and speech · AddSelectionScreen
#include "content/selection/selection_screen.h"

#include "content/common/ui_kit.h"
#include "content/dolls/doll_builder.h"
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

// A card is the paper of make_art.py with the doll printed on it: the doll's own whole-canvas
// pictures (figure, sticker edge) at kPrint of her size, her canvas centred on the card.
constexpr float kCardW = 320, kCardH = 460;
constexpr float kPrint = 0.42f;

// The card's paper, rasterised at twice its size on screen, so the chosen card stays crisp
// when it grows.
engine::SpritePtr Art(const std::string &name, float width, float height) {
  constexpr float kSharp = 2;
  engine::SpritePtr base = engine::SpriteLibrary::Current().GetSized(
      "selection/" + name, static_cast<int>(width * kSharp), static_cast<int>(height * kSharp));
  if (!base) return base;
  auto sharp = std::make_shared<engine::Sprite>(*base);
  sharp->pixelsPerUnit = base->pixelsPerUnit * kSharp;
  return sharp;
}

// A point of the doll, in her local units, on the card (units from the card's centre).
Vec3 OnCard(Vec3 dollLocal) { return {dollLocal.x * kPrint, dollLocal.y * kPrint, 0}; }

// ---- doll records -----------------------------------------------------------------------------

// One record per doll of the group, in the doll table's order, which is the doll templates'
// order on the level controller: the record's modelIndex names the template the player gets,
// and its pictures are that doll's own.
std::vector<game::ModelsDataPtr> Dolls(bool boys) {
  std::vector<game::ModelsDataPtr> records;
  const std::vector<const dolls::DollEntry *> group = boys ? dolls::Boys() : dolls::Girls();
  for (int i = 0; i < static_cast<int>(group.size()); ++i) {
    const dolls::DollEntry &doll = *group[static_cast<size_t>(i)];
    auto record = std::make_shared<game::ModelsDataSO>(dolls::ModelRecord(doll, i));
    // "Doll_golden" is printed on "card_girl_golden" or "card_boy_golden".
    const std::string paper = std::string(boys ? "card_boy_" : "card_girl_") + doll.id.substr(5);
    record->modelSprite = Art(paper, kCardW, kCardH);
    record->eyelidObjectPos = OnCard(dolls::EyelidPosition());
    record->stickerObjectPos = {};
    records.push_back(std::move(record));
  }
  return records;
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

// The white backing tenses, tears away downwards and fades; its last event ends the peel. It
// moves in the sticker sheet's space, which is printed at kPrint.
engine::AnimatorControllerPtr PeelController() {
  auto peel = std::make_shared<engine::AnimationClip>("Pull_Sticker");
  peel->AddTrack("", Prop::PositionY,
                 {{0, 0}, {1.6f, 0}, {2.4f, 0.12f / kPrint}, {3.2f, -2.6f / kPrint}})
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

void Print(engine::SpriteRenderer *renderer) {
  renderer->transform()->SetLocalScale({kPrint, kPrint, 1});
}

// Children in the order the card script relies on: print, eyelid, sticker sheet, full figure,
// hand. Over the paper the sticker's edge, then the printed doll and her blinking eyes; the
// full figure takes the print's place when she is chosen.
GameObject *AddCardTemplate(Transform *parent) {
  GameObject *card = GameObject::Create("CardTemplate", parent);
  auto *script = card->AddComponent<game::Model_Ui_Script>();
  script->modelSpr = card->AddComponent<engine::SpriteRenderer>();
  script->modelSpr->sortingOrder = 10;
  auto *collider = card->AddComponent<engine::BoxCollider2D>();
  collider->size = {kCardW / 100, kCardH / 100};
  script->boxCollider = collider;
  Transform *root = card->transform();

  script->printSpr = AddSprite("Print", root, nullptr, 12);
  Print(script->printSpr.get());
  script->eyelidSpr = AddSprite("Eyelid", root, nullptr, 13);
  Print(script->eyelidSpr.get());
  script->eyelidSpr->SetColor(Color::White().WithAlpha(0));
  script->eyelidSpr->gameObject()->AddComponent<engine::Animator>(BlinkController());

  GameObject *sheet = GameObject::Create("StickerSheet", root);
  sheet->transform()->SetLocalScale({kPrint, kPrint, 1});
  script->stickerSpr = AddSprite("Sticker", sheet->transform(), nullptr, 11);
  GameObject *sticker = script->stickerSpr->gameObject();
  script->stickerAnim = sticker->AddComponent<engine::Animator>(PeelController());
  script->stickerAnimReceiver = sticker->AddComponent<game::HandAnimationEventReceiver>();

  script->fullModelSpr = AddSprite("FullModel", root, nullptr, 14);
  Print(script->fullModelSpr.get());
  script->modelTr = script->fullModelSpr->transform();
  script->fullModelSpr->gameObject()->SetActive(false);

  // The hand takes her by the top of her hair.
  const Vec3 grip = OnCard(dolls::LayerPosition("Hat")) + Vec3{0.35f, 0.3f, 0};
  engine::SpriteRenderer *hand =
      AddSprite("Hand", root, Art("hand_hold", 126, 112), 15, {grip.x + 2.2f, grip.y + 1.6f, 0});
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
  AddText(pill->transform(), {700, 100}, "Swipe down to peel off!", 44, kInk);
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
  for (auto [model, anchors, records, boys] :
       {std::tuple{&gm.femaleCharacter, &manager->FemaleModelPos, &manager->femaleModelsDataSO,
                   false},
        std::tuple{&gm.maleCharacter, &manager->MaleModelPos, &manager->maleModelsDataSO, true}}) {
    GameObject *parent = model->modelParent.get();
    if (!parent) continue;
    parent->transform()->SetParent(root, false);
    *anchors = AddAnchors(parent);
    *records = Dolls(boys);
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
