// What a speech bubble does when its line is finished: a list the episode's content wires, each
// entry typed ("show this object", "call this activity of this episode") rather than a method
// named by a string. The references are checked: an entry whose object or episode is gone does
// nothing, and references into an episode's template point into the copy once it is made. An
// activity runs at most once however many lists (or runs of one list) name it.
//
//   bubble->OnDialogueComplete = {DialogueAction::Show(nextBubble)};
//   last->OnDialogueComplete = {DialogueAction::Call(episode, &Environment_Beach::StartDrinking)};
#pragma once

#include "engine/core/game_object.h"
#include "game/episodes/environment_base_class.h"

#include <concepts>
#include <vector>

namespace game {

struct DialogueAction {
  using Activity = EnvironmentBaseClass::Activity;

  engine::Ref<engine::GameObject> show;      // activated; absent: nothing to show
  engine::Ref<engine::GameObject> hide;      // deactivated; absent: nothing to hide
  engine::Ref<EnvironmentBaseClass> episode; // whose activity runs; absent: none
  Activity activity = nullptr;

  static DialogueAction Show(engine::GameObject *object) {
    return {.show = object, .hide = nullptr, .episode = nullptr, .activity = nullptr};
  }
  static DialogueAction Hide(engine::GameObject *object) {
    return {.show = nullptr, .hide = object, .episode = nullptr, .activity = nullptr};
  }
  // `activity` is a public method of `episode`'s own class or of one it derives from.
  template <class Episode, class Owner>
  requires std::derived_from<Episode, Owner> && std::derived_from<Owner, EnvironmentBaseClass>
  static DialogueAction Call(Episode *episode, void (Owner::*activity)()) {
    return {.show = nullptr,
            .hide = nullptr,
            .episode = episode,
            .activity = static_cast<Activity>(activity)};
  }

  void Run() const {
    if (engine::GameObject *object = hide.get()) object->SetActive(false);
    if (engine::GameObject *object = show.get()) object->SetActive(true);
    if (EnvironmentBaseClass *target = episode.get()) target->RunActivityOnce(activity);
  }
};

using DialogueActions = std::vector<DialogueAction>;

} // namespace game
