// Index: the card · the nail-art screens · registering
//
// No doll is carried in on this level: the card stands in place from the start and shows the
// chosen girl's picture. After the welcome lines a hint points at the table and a press opens the
// nail-art screen; its tick ends the episode with the finished nails on the card's place.
#include "content/episodes/nail_salon.h"

#include "content/common/ui_kit.h"
#include "content/dolls/doll_builder.h"
#include "content/episodes/episode_kit.h"
#include "content/episodes/episode_parts.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/episodes/environment_nail_salon.h"

namespace content::episodes {

namespace nail_salon_parts {

namespace kit = content::kit;

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using game::DialogueAction;
using game::Environment_NailSalon;
namespace ek = content::episode_kit;

constexpr Vec3 kCardPlace{0, 1.5f, 0};
constexpr int kNailArtCanvasOrder = 6;

// ---- the card

void AddGirlPicture(Environment_NailSalon &salon) {
  for (const dolls::DollEntry *girl : dolls::Girls())
    salon.modelsSprite.push_back(engine::SpriteLibrary::Current().GetSized(girl->full, 500, 1000));
  // Her picture is chosen when the episode is made, from "GirlID".
  GameObject *girl = GameObject::Create("Girl", salon.characterTr.get());
  auto *picture = girl->AddComponent<engine::SpriteRenderer>();
  picture->sortingOrder = ek::kFigureOrder;
  salon.modelSprite = picture;
}

void AddCard(Environment_NailSalon &salon, GameObject &root) {
  Transform *card = ek::AddCard(salon, root, "nail_salon_card");
  card->SetLocalPosition(kCardPlace);
  AddGirlPicture(salon);
  ek::AddFigure(card, {.name = "Friend", .art = "manicurist", .at = {2.4f, -1.3f, 0}});
  for (float x : {-0.6f, 0.5f})
    AddDecoration(card, {.name = "PolishBottle",
                         .art = "polish_bottle",
                         .size = {60, 96},
                         .at = {x, -0.1f, 0},
                         .order = ek::kPropOrder});
  salon.handIndicator = ek::AddHandHint(card, "NailHint", {0.1f, -0.9f, 0});
}

// ---- the nail-art screens

// The nail-art book brings its own screen with the nail tools later. Until then this screen is
// the hand on its cushion with a tick that is live at once and completes the episode: it is not
// wired as the episode's nailArtTickBtn, which stays off until the tools report OnNailArtComplete.
void AddNailArtScreens(Environment_NailSalon &salon, GameObject &root) {
  Transform *nailArt =
      ek::AddSecondCard(root, "Environment_NailArt_1", "nail_art_table", kCardPlace);
  GameObject *canvas =
      engine::ui::CreateCanvas("NailArtCanvas", {.sortingOrder = kNailArtCanvasOrder});
  canvas->transform()->SetParent(nailArt, false);
  engine::ui::Image *tick = kit::AddImage(
      "NailArtTickButton", canvas->transform(),
      {.anchoredPosition = {0, -520}, .sizeDelta = {200, 200}},
      engine::SpriteLibrary::Current().GetSized("gameplay/tick_button", 200, 200), true);
  auto *button = tick->gameObject()->AddComponent<engine::ui::Button>();
  button->targetGraphic = tick;
  button->onClick.AddListener(&salon, &Environment_NailSalon::NailArtComplete);
  nailArt->gameObject()->SetActive(false);
  salon.Environment_NailArt_1 = nailArt->gameObject();
  Transform *done = ek::AddSecondCard(root, "Environment_NailArt_2", "nail_art_done", kCardPlace);
  done->gameObject()->SetActive(false);
  salon.Environment_NailArt_2 = done->gameObject();
}

void BuildNailSalon(GameObject &root) {
  root.SetName("Environment_NailSalon");
  auto *salon = root.AddComponent<Environment_NailSalon>();
  AddCard(*salon, root);
  AddNailArtScreens(*salon, root);

  Transform *canvas = ek::AddBubbleCanvas(root);
  const ek::EpisodeLines lines = ek::ReadEpisodeLines("nail_salon");
  GameObject *talks = ek::AddBubbleGroup(canvas, lines.voice, lines.Group("PopUpTalks"), {});
  SetGroupEnd(*talks, {DialogueAction::Hide(talks),
                       DialogueAction::Call(salon, &Environment_NailSalon::ShowHandIndicator)});
  salon->PopUpTalksObject = talks;
}

} // namespace nail_salon_parts

void RegisterNailSalon(engine::Assets &assets) {
  assets.RegisterTemplate("Episodes/NailSalon", nail_salon_parts::BuildNailSalon);
}

} // namespace content::episodes
