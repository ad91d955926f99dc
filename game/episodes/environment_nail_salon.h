// Environment_NailSalon: the nail-salon level's episode. It starts at once (no doll is carried
// in: the card shows the chosen girl's picture); after the welcome bubbles a hint shows and one
// press opens the nail-art screen; the tick button of that screen completes the episode. The
// tick waits for OnNailArtComplete, which the nail-art tools raise.
//
// The static events and NailFilerStarted are the nail-art tools' meeting point.
#pragma once

#include "engine/core/game_object.h"
#include "engine/event/event.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/episodes/environment_base_class.h"
#include "game/episodes/one_press.h"
#include "game/state/level_links.h"

#include <vector>

namespace game {

class Environment_NailSalon : public engine::Behaviour<Environment_NailSalon, EnvironmentBaseClass>,
                              public NailSalonLink {
public:
  // ---- statics: the nail-art tools' events (OnNailArtComplete is the link's) ----------------
  static inline engine::Event<> OnFilingComplete, OnNailArtStart, OnSoapAppliedComplete,
      OnFilerApplied, OnNailApplied;
  static inline bool NailFilerStarted = false;

  // ---- scene-wired ----------------------------------------------------------------------------
  std::vector<engine::SpritePtr> modelsSprite; // the girls' pictures, by "GirlID"
  engine::Ref<engine::SpriteRenderer> modelSprite;
  engine::Ref<engine::ui::Button> nailArtTickBtn; // off until OnNailArtComplete
  engine::Ref<engine::GameObject> handIndicator, Environment_NailArt_1, Environment_NailArt_2;

  // ---- operations -----------------------------------------------------------------------------
  // The hint; the next press opens the nail-art screen. One press per episode.
  void ShowHandIndicator();
  // The tick: the finished nails, then the completion.
  void NailArtComplete();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void EnableTickButton();
  void OpenNailArt();

  OnePress nailArtPress;
};

} // namespace game
