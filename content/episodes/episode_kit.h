// The pieces every episode's content builds from: the card that slides in, figures and props
// on it, empty targets, the pointing hand, and the speech bubbles with their voiced lines.
//
//   Transform *card = episode_kit::AddCard(*episode, root, "beach_card");
//   episode_kit::AddFigure(card, {.name = "Drink", .art = "coconut", .size = {120, 160}, .at = {1,
//   0}}); episode_kit::EpisodeLines lines = kit::ReadEpisodeLines("beach");
//   episode_kit::AddBubbleGroup(canvas, lines, "SecondPopUp", {DialogueAction::Call(...)});
//
// The lines of an episode live in content/episodes/lines/VOICE.json: {"voice": VOICE, "groups":
// [{"name": NAME, "lines": [{"speaker": "doll"|"friend", "text": ...}, ...]}, ...]}. Their voice
// clips are sounds/episodes/VOICE_N.ogg, N counting from 1 over every group in order
// (scripts/make_sounds.sh episodes makes them).
//
// Index: the card · figures, targets, hints · lines · bubbles
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/episodes/dialogue_action.h"
#include "game/episodes/environment_base_class.h"

#include <string>
#include <string_view>
#include <vector>

namespace content::episode_kit {

// ---- the card -----------------------------------------------------------------------------------

// The episode's script on the template's root, which is named after the class (scripts address
// it: @Environment_Beach/...).
template <class Episode> Episode *AddEpisode(engine::GameObject &root, const char *className) {
  root.SetName(className);
  return root.AddComponent<Episode>();
}

// Sorting orders on the card: its art, then figures and props over it.
inline constexpr int kCardOrder = 1, kPropOrder = 2, kFigureOrder = 3;
// Over the dolls (their sorting group is 20): a chair arm in front of her, hints.
inline constexpr int kFrontOrder = 30, kHintOrder = 40;

// Where a card stands once it has slid in: world x 0, this high (the middle of the play area
// above the level's bottom bar).
inline constexpr float kCardY = 1.5f;

// The card (1080 × 1080 art, as wide as the play area) right of the screen, where it waits to
// slide in, and the doll's slot on it (the episode's environmentCardTr and characterTr).
engine::Transform *AddCard(game::EnvironmentBaseClass &episode, engine::GameObject &root,
                           std::string_view art);

// A further card of the same size at `at` (local to the root): a scene the story moves on to.
engine::Transform *AddSecondCard(engine::GameObject &root, const char *name, std::string_view art,
                                 engine::Vec3 at);
// A slot for a doll on a card, as the card's own doll slot is: at her feet's place, at her size.
engine::Transform *AddDollSlot(engine::Transform *card, const char *name, engine::Vec3 at);

// ---- figures, targets, hints --------------------------------------------------------------------

struct FigureDef {
  const char *name = "Figure";
  std::string_view art;        // in content/sprites/episodes
  engine::Vec2 size{300, 600}; // pixels the art is drawn at (100 per unit)
  engine::Vec3 at{};           // local position
  float scale = 1;
  int order = kFigureOrder;
  bool active = true;
};

// A sprite under `parent`: a character, a prop, a backdrop layer.
engine::SpriteRenderer *AddFigure(engine::Transform *parent, const FigureDef &def);

// An empty object under `parent` at a local place: a slot or a jump target.
engine::Transform *AddTarget(engine::Transform *parent, const char *name, engine::Vec3 at,
                             float scale = 1);

// The pointing hand hint, switched off.
engine::GameObject *AddHandHint(engine::Transform *parent, const char *name, engine::Vec3 at);

// ---- lines
// ---------------------------------------------------------------------------------------

struct Line {
  bool byDoll = false;
  std::string text;
  int clip = 0; // N of the voice clip VOICE_N
};
struct LineGroup {
  std::string name;
  std::vector<Line> lines;
};
struct EpisodeLines {
  std::string voice;
  std::vector<LineGroup> groups;
  // The group of that name; an empty one (logged) when there is none.
  const LineGroup &Group(std::string_view name) const;
};

// Reads content/episodes/lines/VOICE.json; empty (logged) when it is missing or malformed.
EpisodeLines ReadEpisodeLines(std::string_view voice);

// ---- bubbles
// -------------------------------------------------------------------------------------

// A screen-wide veil over the episode (its own canvas, above the bubbles), transparent and
// letting presses through: the episodes fade it in and out between their scenes.
engine::ui::Image *AddFadeScreen(engine::GameObject &root, const char *name);

// The episode's screen canvas for its bubbles, under the root.
engine::Transform *AddBubbleCanvas(engine::GameObject &root);

// One group of bubbles under the canvas, switched off: the first bubble shows with the group,
// each one's list hides it and shows the next, and the last one's list hides it and runs `last`.
// Returns the group.
engine::GameObject *AddBubbleGroup(engine::Transform *canvas, const std::string &voice,
                                   const LineGroup &group, game::DialogueActions last);

} // namespace content::episode_kit
