/*
 * Shared pieces for the paired stories: a night-coloured fade, a place for the girl, a man who
 * walks in, hidden effects and groups of spoken lines. AddTalks opens the talking by making the
 * bubble canvas and the first group; the canvas it returns is what later AddStepTalks calls build
 * on. Effects and the walker start hidden, for the story to show.
 */
#include "content/episodes/paired_parts.h"

#include "content/episodes/episode_kit.h"
#include "game/episodes/environment_pop_up_script.h"

#include <string>
#include <utility>
#include <vector>

namespace content::episode_kit {

namespace {
constexpr float kWalkerY = -1.3f;     // a 6-unit figure's middle, feet with the dolls'
constexpr float kWalkerStart = 6;     // units right of his place: off the card and the screen
constexpr float kHintOverHead = 3.5f; // the hand above his head, pointing down at him
} // namespace

engine::ui::Image *AddNightFade(engine::GameObject &root) {
  engine::ui::Image *veil = AddFadeScreen(root, "FadeScreen");
  veil->SetColor(engine::Color::FromBytes(42, 36, 87).WithAlpha(0));
  return veil;
}

engine::Transform *AddGirlSlot(engine::Transform *card, float x) {
  return AddTarget(card, "GirlSlot", {x, kFeetY, 0}, kSlotScale);
}

// His place is a target of its own and he is its child, so walking in means bringing his local x
// from 6 to 0, whatever placeX is. The hint hangs on the place, not on him, and so waits where he
// will stop.
engine::Transform *AddWalker(game::PairedWalkIn &episode, engine::Transform *card, const char *name,
                             std::string_view art, float placeX) {
  engine::Transform *place =
      AddTarget(card, (std::string(name) + "Place").c_str(), {placeX, kWalkerY, 0});
  engine::SpriteRenderer *walker =
      AddFigure(place, {.name = name, .art = art, .at = {kWalkerStart, 0, 0}, .active = false});
  engine::GameObject *hint = AddHandHint(place, "WalkerHint", {0, kHintOverHead, 0});
  // The hand's art points up; over his head it points down at him.
  hint->transform()->SetLocalScale({1, -1, 1});
  episode.showHandPointer = hint;
  return walker->transform();
}

engine::GameObject *AddEffect(engine::Transform *card, const char *name, std::string_view art,
                              engine::Vec2 size, engine::Vec3 at) {
  return AddFigure(card, {.name = name,
                          .art = art,
                          .size = size,
                          .at = at,
                          .order = kFrontOrder,
                          .active = false})
      ->gameObject();
}

// Builds the group with its closing actions, then adds the hiding of the group itself, which can
// only be named once it exists.
engine::GameObject *AddStepTalks(engine::Transform *canvas, const EpisodeLines &lines,
                                 std::string_view group, game::DialogueActions then) {
  engine::GameObject *talks =
      AddBubbleGroup(canvas, lines.voice, lines.Group(group), std::move(then));
  const std::vector<engine::Transform *> &bubbles = talks->transform()->children();
  // With no bubbles there is no closing list to extend.
  if (bubbles.empty()) return talks;
  game::DialogueActions &last = bubbles.back()
                                    ->gameObject()
                                    ->GetComponent<game::EnvironmentPopUpScript>()
                                    ->OnDialogueComplete;
  // Put in front, so that the old lines go before anything else happens: a list of "show the hint"
  // becomes "hide the talks, show the hint".
  last.insert(last.begin(), game::DialogueAction::Hide(talks));
  return talks;
}

// `voice` picks the episode's lines, while the group's name is fixed, so those lines need a
// "PopUpTalks" group.
engine::Transform *AddTalks(game::EnvironmentBaseClass &episode, engine::GameObject &root,
                            std::string_view voice, game::DialogueActions then) {
  engine::Transform *canvas = AddBubbleCanvas(root);
  episode.PopUpTalksObject =
      AddStepTalks(canvas, ReadEpisodeLines(voice), "PopUpTalks", std::move(then));
  return canvas;
}

} // namespace content::episode_kit
