// Index: the table (episodes.json) · the card, its friend and the bubbles · registering
//
// A bubbles-only episode: a card that waits right of the screen, the doll's slot and a friend on
// it, and a screen canvas of speech bubbles: the first shows when the episode starts, each one's
// list shows the next, and the last one's list ends the episode.
#include "content/episodes/episode_cards.h"

#include "content/dolls/content_json.h"
#include "content/episodes/episode_kit.h"
#include "content/episodes/scripted_episodes.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/episodes/bubble_episodes.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace content::episodes {

namespace {

using engine::GameObject;
using engine::Transform;
using game::EnvironmentBaseClass;
namespace kit = content::episode_kit;

// --- The table

struct EpisodeDef {
  std::string address, episode, card, voice;
  kit::LineGroup talks{.name = "PopUpTalks", .lines = {}};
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
                   .talks = {.name = "PopUpTalks", .lines = {}}};
    for (const auto &line : entry.value("lines", nlohmann::json::array()))
      def.talks.lines.push_back({.byDoll = line.value("speaker", "") == "doll",
                                 .text = line.value("text", ""),
                                 .clip = static_cast<int>(def.talks.lines.size()) + 1});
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

// --- The card, its friend and the bubbles

void BuildEpisode(EnvironmentBaseClass &episode, GameObject &root, const EpisodeDef &def) {
  Transform *card = kit::AddCard(episode, root, def.card);
  kit::AddFigure(card, {.name = "Friend", .art = "friend", .at = {2.4f, -1.3f, 0}});
  episode.PopUpTalksObject = kit::AddBubbleGroup(
      kit::AddBubbleCanvas(root), def.voice, def.talks,
      {game::DialogueAction::Call(&episode, &EnvironmentBaseClass::EnvironmentTasksCompleted)});
}

} // namespace

void RegisterEpisodes(engine::Assets &assets) {
  RegisterBeach(assets);
  RegisterCafeteria(assets);
  RegisterSportsWear(assets);
  RegisterWinter(assets);
  RegisterPajamaParty(assets);
  for (const EpisodeDef &def : ReadEpisodes()) {
    assets.RegisterTemplate(def.address, [def](GameObject &root) {
      root.SetName(def.episode);
      EnvironmentBaseClass *episode = AddEpisodeComponent(root, def.episode);
      if (!episode) {
        engine::Log::Error("[Episodes] unknown episode class " + def.episode);
        return;
      }
      BuildEpisode(*episode, root, def);
    });
  }
}

} // namespace content::episodes
