// The coin counter: it shows the wallet's balance (CoinWallet, the balance's only writer). Told
// of a change through the hub's coinTextUpdate (after the wallet took it), it counts the shown
// number to the balance over one second, with "+N" (or "-N") beside it and a little punch of the
// counter. A run that ends mid-count has lost nothing: the wallet stored the change when it was
// made.
//
// It hears the story controller's coinTextUpdate, or with isBattleMode the battle
// controller's coinTextUpdateBattle. One per scene that shows coins.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/event/event.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"

#include <functional>

namespace game {

// The battle controller's coin event, defined here until that controller exists: it declares
// `static inline engine::Event<int> &coinTextUpdateBattle = BattleCoinLink::coinTextUpdateBattle;`
struct BattleCoinLink {
  static inline engine::Event<int> coinTextUpdateBattle; // coins to add (< 0 spends)
};

class CoinsManager : public engine::Behaviour<CoinsManager> {
public:
  static inline engine::Ref<CoinsManager> instance; // set when enabled

  // Scene-wired.
  engine::Ref<engine::Transform> coinImgTr;  // the counter's coin icon: flying coins land there
  engine::Ref<engine::ui::Text> coinText;    // the balance
  engine::Ref<engine::ui::Text> scoresToAdd; // "+N" while counting
  bool isBattleMode = false;
  engine::Ref<engine::GameObject> coinTemplate; // one flying coin; its first child is its trail
  float coinsJumpDur = 1;                       // seconds
  float coinsJumpForce = 2;                     // world units
  engine::Ease coinJumpEase = engine::Ease::InQuart;

  static constexpr float kCountSeconds = 1;
  // The flying coin travels in canvas pixels; its scatter and jump are given in world units,
  // as the gameplay camera shows them (100 pixels to the unit).
  static constexpr float kPixelsPerUnit = 100;

  // Shows the wallet's balance.
  void UpdateCoinsText();
  // Flies one coin from the screen point (x, y) to the coin icon, then calls
  // onCompleteCallback. `coins` is not used; `index` stretches the last leg (index x 1.2 s).
  void AddCoinsWithAnimation(int coins, float index, float x, float y, bool hideTrailParticles,
                             std::function<void()> onCompleteCallback);

protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

private:
  void OnCoinsChanged(int amount);
  engine::Routine CountTo(int amount);

  int shown_ = 0; // the number on the counter now
};

} // namespace game
