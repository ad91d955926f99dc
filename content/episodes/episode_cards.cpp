// Index: the table (episodes.json) · the card and its figures · the bubbles · registering
//
// A bubbles-only episode: a card that waits right of the screen, the doll's slot and a friend on
// it, and a screen canvas of speech bubbles: the first shows when the episode starts, each one's
// list shows the next, and the last one's list ends the episode.
#include "content/episodes/episode_cards.h"

#include "content/common/ui_kit.h"
#include "content/dolls/content_json.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/episodes/bubble_episodes.h"
#include "game/episodes/environment_pop_up_script.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace content::episodes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using game::EnvironmentBaseClass;

constexpr kit::ArtFolder Art{"episodes"};
constexpr Color kInk = Color::FromBytes(107, 74, 90);

// --- The table

struct Line {
  bool byDoll = false;
  std::string text;
};
struct EpisodeDef {
  std::string address, episode, card, voice;
  std::vector<Line> lines;
};

std::vector<EpisodeDef> ReadEpisodes() {
  std::vector<EpisodeDef> defs;
  const auto json = dolls::ReadContentObject("episodes/episodes.json", "Episodes");
  if (!json || !json->contains("episodes")) return defs;
  for (const auto &entry : (*json)["episodes"]) {
    EpisodeDef def{.address = entry.value("address", ""),
                   .episode = entry.value("episode", ""),
                   .card = entry.value("card", ""),
                   .voice = entry.value("voice", ""),
                   .lines = {}};
    for (const auto &line : entry.value("lines", nlohmann::json::array()))
      def.lines.push_back({line.value("speaker", "") == "doll", line.value("text", "")});
    defs.push_back(std::move(def));
  }
  return defs;
}

// The episode classes a table entry may name.
EnvironmentBaseClass *AddEpisodeComponent(GameObject &root, const std::string &name) {
  static const std::map<std::string, std::function<EnvironmentBaseClass *(GameObject &)>,
                        std::less<>>
      kinds{
          {"Environment_College",
           [](GameObject &go) { return go.AddComponent<game::Environment_College>(); }},
          {"Environment_Purposal",
           [](GameObject &go) { return go.AddComponent<game::Environment_Purposal>(); }},
          {"Environment_TheLibraryEncounter",
           [](GameObject &go) { return go.AddComponent<game::Environment_TheLibraryEncounter>(); }},
      };
  const auto kind = kinds.find(name);
  return kind == kinds.end() ? nullptr : kind->second(root);
}

// --- The card and its figures

// The card is as wide as the play area (1080 pixels at 100 per unit) and stands where the doll
// waits after makeup; it starts off the screen's right edge and slides in.
constexpr float kCardY = 1.5f, kCardStartX = 12;
constexpr int kCardOrder = 1, kFigureOrder = 3;

void AddCard(EnvironmentBaseClass &episode, GameObject &root, const EpisodeDef &def) {
  GameObject *card = GameObject::Create("EpisodeCard", root.transform());
  card->transform()->SetLocalPosition({kCardStartX, kCardY, 0});
  auto *art = card->AddComponent<engine::SpriteRenderer>();
  art->sprite = Art(def.card, 1080, 1080);
  art->sortingOrder = kCardOrder;
  episode.environmentCardTr = card->transform();

  // The doll's feet on the card's path, left of the middle; the friend on the right.
  GameObject *slot = GameObject::Create("CharacterSlot", card->transform());
  slot->transform()->SetLocalPosition({-2.2f, -1.4f, 0});
  slot->transform()->SetLocalScale({0.62f, 0.62f, 1});
  episode.characterTr = slot->transform();

  GameObject *friendFigure = GameObject::Create("Friend", card->transform());
  friendFigure->transform()->SetLocalPosition({2.4f, -1.3f, 0});
  auto *figure = friendFigure->AddComponent<engine::SpriteRenderer>();
  figure->sprite = Art("friend", 300, 600);
  figure->sortingOrder = kFigureOrder;
}

// --- The bubbles

GameObject *AddBubble(Transform *parent, const Line &line, engine::AudioClipPtr voice) {
  // Over the speaker's head, on the screen canvas (the card has arrived when they show).
  const float x = line.byDoll ? -130.0f : 130.0f;
  engine::ui::Image *bubble =
      kit::AddImage("SpeechBubble", parent, {.anchoredPosition = {x, 560}, .sizeDelta = {720, 300}},
                    Art("speech_bubble", 720, 300), true);
  if (!line.byDoll) bubble->transform()->SetLocalScale({-1, 1, 1});
  engine::ui::Text *text = kit::AddText("Line", bubble->transform(),
                                        {.anchoredPosition = {0, 28}, .sizeDelta = {600, 200}},
                                        line.text, 44, kInk, true);
  // The bubble is mirrored for the friend; the line is not.
  if (!line.byDoll) text->transform()->SetLocalScale({-1, 1, 1});
  auto *script = bubble->gameObject()->AddComponent<game::EnvironmentPopUpScript>();
  script->dialogueText = text;
  script->myTextAudioClip = std::move(voice);
  bubble->gameObject()->SetActive(false);
  return bubble->gameObject();
}

void AddBubbles(EnvironmentBaseClass &episode, GameObject &root, const EpisodeDef &def) {
  GameObject *canvas = engine::ui::CreateCanvas("EpisodeCanvas", {.sortingOrder = 4});
  canvas->transform()->SetParent(root.transform(), false);
  GameObject *talks = engine::ui::CreateUiObject("PopUpTalks", canvas->transform(), kit::kStretch);
  talks->SetActive(false);
  episode.PopUpTalksObject = talks;

  std::vector<GameObject *> bubbles;
  for (size_t i = 0; i < def.lines.size(); ++i)
    bubbles.push_back(
        AddBubble(talks->transform(), def.lines[i],
                  engine::AudioClip::Find("episodes/" + def.voice + "_" + std::to_string(i + 1))));
  if (bubbles.empty()) return;
  bubbles.front()->SetActive(true);
  for (size_t i = 0; i < bubbles.size(); ++i) {
    auto *script = bubbles[i]->GetComponent<game::EnvironmentPopUpScript>();
    // The line before makes room for the next one; the last line stays until the end hides it.
    script->OnDialogueComplete =
        i + 1 < bubbles.size() ? game::DialogueActions{game::DialogueAction::Hide(bubbles[i]),
                                                       game::DialogueAction::Show(bubbles[i + 1])}
                               : game::DialogueActions{game::DialogueAction::Call(
                                     &episode, &EnvironmentBaseClass::EnvironmentTasksCompleted)};
  }
}

} // namespace

void RegisterEpisodes(engine::Assets &assets) {
  for (const EpisodeDef &def : ReadEpisodes()) {
    assets.RegisterTemplate(def.address, [def](GameObject &root) {
      EnvironmentBaseClass *episode = AddEpisodeComponent(root, def.episode);
      if (!episode) {
        engine::Log::Error("[Episodes] unknown episode class " + def.episode);
        return;
      }
      AddCard(*episode, root, def);
      AddBubbles(*episode, root, def);
    });
  }
}

} // namespace content::episodes
