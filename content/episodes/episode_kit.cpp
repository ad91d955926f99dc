// Index: the card · figures, targets, hints · lines · bubbles
#include "content/episodes/episode_kit.h"

#include "content/common/ui_kit.h"
#include "content/dolls/content_json.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/episodes/environment_pop_up_script.h"

namespace content::episode_kit {

namespace {

using engine::GameObject;
using engine::Transform;

// Called with a picture's name and its size in pixels; the kit's episode art goes through it,
// except the pointing hand.
constexpr content::kit::ArtFolder Art{"episodes"};
constexpr engine::Color kInk = engine::Color::FromBytes(107, 74, 90);

// The card stands where the doll waits after makeup; it starts off the screen's right edge.
constexpr float kCardStartX = 12;
constexpr float kDollSlotScale = 0.62f;
// The veil's canvas sorts above the bubbles', so a fade covers a bubble that is still showing.
constexpr int kBubbleCanvasOrder = 4, kFadeCanvasOrder = 6;

} // namespace

// ---- the card -----------------------------------------------------------------------------------

Transform *AddCard(game::EnvironmentBaseClass &episode, GameObject &root, std::string_view art) {
  // The 1080-pixel art is 10.8 units wide, so at x 12 its left edge is at 6.6, beyond the play
  // area's edge at 5.4. A wider card would need a larger start x.
  Transform *card = AddSecondCard(root, "EpisodeCard", art, {kCardStartX, kCardY, 0});
  // The slot below is a child of this card and travels with it: from x 9.8 while the card waits to
  // -2.2 once it rests at 0.
  episode.environmentCardTr = card;
  // The doll on the card's path, left of the middle.
  episode.characterTr = AddDollSlot(card, "CharacterSlot", {-2.2f, -1.4f, 0});
  return card;
}

Transform *AddSecondCard(GameObject &root, const char *name, std::string_view art,
                         engine::Vec3 at) {
  GameObject *card = GameObject::Create(name, root.transform());
  card->transform()->SetLocalPosition(at);
  auto *sprite = card->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = Art(art, 1080, 1080);
  sprite->sortingOrder = kCardOrder;
  return card->transform();
}

Transform *AddDollSlot(Transform *card, const char *name, engine::Vec3 at) {
  return AddTarget(card, name, at, kDollSlotScale);
}

// ---- figures, targets, hints --------------------------------------------------------------------

engine::SpriteRenderer *AddFigure(Transform *parent, const FigureDef &def) {
  GameObject *figure = GameObject::Create(def.name, parent);
  figure->transform()->SetLocalPosition(def.at);
  figure->transform()->SetLocalScale({def.scale, def.scale, 1});
  auto *sprite = figure->AddComponent<engine::SpriteRenderer>();
  // The size sets how large the art is drawn, and `scale` multiplies that: the default 300 × 600
  // at scale 1 is 3 × 6 units. Fractions of a pixel are cut off.
  sprite->sprite = Art(def.art, static_cast<int>(def.size.x), static_cast<int>(def.size.y));
  sprite->sortingOrder = def.order;
  figure->SetActive(def.active);
  return sprite;
}

// The scale passes to whatever is parented here, which is how a doll slot gives its doll a size;
// plain jump targets keep 1.
Transform *AddTarget(Transform *parent, const char *name, engine::Vec3 at, float scale) {
  GameObject *target = GameObject::Create(name, parent);
  target->transform()->SetLocalPosition(at);
  target->transform()->SetLocalScale({scale, scale, 1});
  return target->transform();
}

GameObject *AddHandHint(Transform *parent, const char *name, engine::Vec3 at) {
  GameObject *hint = GameObject::Create(name, parent);
  hint->transform()->SetLocalPosition(at);
  auto *sprite = hint->AddComponent<engine::SpriteRenderer>();
  // This picture lives with the gameplay art, so it is fetched by its full name instead of through
  // Art.
  sprite->sprite = engine::SpriteLibrary::Current().GetSized("gameplay/pointing_hand", 130, 162);
  sprite->sortingOrder = kHintOrder;
  hint->SetActive(false);
  return hint;
}

// ---- lines
// ---------------------------------------------------------------------------------------

const LineGroup &EpisodeLines::Group(std::string_view name) const {
  // The first match wins if a name occurs twice. The result points into this object, so keep the
  // EpisodeLines alive while using it; the fallback is static and outlives the call.
  for (const LineGroup &group : groups)
    if (group.name == name) return group;
  engine::Log::Error("[Episodes] no lines " + std::string(name) + " for " + voice);
  static const LineGroup kNone;
  return kNone;
}

EpisodeLines ReadEpisodeLines(std::string_view voice) {
  EpisodeLines lines{.voice = std::string(voice), .groups = {}};
  const auto json =
      dolls::ReadContentObject("episodes/lines/" + std::string(voice) + ".json", "Episodes");
  // The voice is already filled in, so a later Group call can still name the episode in its error.
  if (!json) return lines;
  // Counted outside the group loop, as clip numbers run on: groups of two and three lines get
  // clips 1, 2 and 3, 4, 5. Inserting or reordering lines therefore renumbers the clips of those
  // after it.
  int clip = 0;
  for (const auto &group : json->value("groups", nlohmann::json::array())) {
    LineGroup read{.name = group.value("name", ""), .lines = {}};
    // Only the exact speaker "doll" counts as hers; another or a missing speaker makes it the
    // friend's line.
    for (const auto &line : group.value("lines", nlohmann::json::array()))
      read.lines.push_back({.byDoll = line.value("speaker", "") == "doll",
                            .text = line.value("text", ""),
                            .clip = ++clip});
    lines.groups.push_back(std::move(read));
  }
  return lines;
}

// ---- bubbles
// -------------------------------------------------------------------------------------

namespace {

GameObject *AddBubble(Transform *parent, const Line &line, engine::AudioClipPtr voice) {
  // Over the speaker's head, on the screen canvas (the card has arrived when they show).
  const float x = line.byDoll ? -130.0f : 130.0f;
  engine::ui::Image *bubble = content::kit::AddImage(
      "SpeechBubble", parent, {.anchoredPosition = {x, 560}, .sizeDelta = {720, 300}},
      Art("speech_bubble", 720, 300), true);
  // Flipping the bubble flips its children too, so the text is flipped again below and reads
  // normally. The text sits at x 0, so the flip does not move it sideways.
  if (!line.byDoll) bubble->transform()->SetLocalScale({-1, 1, 1});
  engine::ui::Text *text = content::kit::AddText(
      "Line", bubble->transform(), {.anchoredPosition = {0, 28}, .sizeDelta = {600, 200}},
      line.text, 44, kInk, true);
  // The bubble is mirrored for the friend; the line is not.
  if (!line.byDoll) text->transform()->SetLocalScale({-1, 1, 1});
  auto *script = bubble->gameObject()->AddComponent<game::EnvironmentPopUpScript>();
  script->dialogueText = text;
  script->myTextAudioClip = std::move(voice);
  // Each bubble starts hidden; AddBubbleGroup then switches on the first one alone.
  bubble->gameObject()->SetActive(false);
  return bubble->gameObject();
}

} // namespace

engine::ui::Image *AddFadeScreen(GameObject &root, const char *name) {
  GameObject *canvas = engine::ui::CreateCanvas("FadeCanvas", {.sortingOrder = kFadeCanvasOrder});
  canvas->transform()->SetParent(root.transform(), false);
  engine::ui::Image *veil =
      content::kit::AddImage(name, canvas->transform(), content::kit::kStretch, nullptr);
  // Alpha 0 keeps the veil invisible until an episode fades it in.
  veil->SetColor(engine::Color::FromBytes(255, 246, 250).WithAlpha(0));
  return veil;
}

Transform *AddBubbleCanvas(GameObject &root) {
  GameObject *canvas =
      engine::ui::CreateCanvas("EpisodeCanvas", {.sortingOrder = kBubbleCanvasOrder});
  canvas->transform()->SetParent(root.transform(), false);
  return canvas->transform();
}

// The group is switched off before its bubbles are made, so the first bubble can be set active
// without appearing; it shows when the group does.
GameObject *AddBubbleGroup(Transform *canvas, const std::string &voice, const LineGroup &group,
                           game::DialogueActions last) {
  GameObject *talks = engine::ui::CreateUiObject(group.name, canvas, content::kit::kStretch);
  talks->SetActive(false);
  std::vector<GameObject *> bubbles;
  for (const Line &line : group.lines)
    bubbles.push_back(
        AddBubble(talks->transform(), line,
                  engine::AudioClip::Find("episodes/" + voice + "_" + std::to_string(line.clip))));
  // Without lines there is no bubble to hold `last`, so those actions never run and the caller
  // gets an empty group.
  if (bubbles.empty()) return talks;
  bubbles.front()->SetActive(true);
  // With three lines, the first list is hide 0, show 1; the second is hide 1, show 2; the third is
  // hide 2, then `last`. The Hide comes first so that two bubbles do not overlap.
  for (size_t i = 0; i < bubbles.size(); ++i) {
    // Each line makes room for what follows: the next line, or the step its group leads to.
    game::DialogueActions then{game::DialogueAction::Hide(bubbles[i])};
    if (i + 1 < bubbles.size())
      then.push_back(game::DialogueAction::Show(bubbles[i + 1]));
    else
      then.insert(then.end(), last.begin(), last.end());
    bubbles[i]->GetComponent<game::EnvironmentPopUpScript>()->OnDialogueComplete = std::move(then);
  }
  return talks;
}

} // namespace content::episode_kit
