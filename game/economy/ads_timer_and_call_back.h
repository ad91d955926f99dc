// The game's own interstitial pacing, on the game clock (scaled seconds since start). Empty until
// the first extension, so every interstitial is refused before it; ready once the deadline in
// force is strictly past. The ads manager extends it whenever it extends its own timer, and the
// remote settings re-read the delays after a fetch. One per process: the first survives scene
// loads, a later copy removes itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace game {

enum class GameType { Tavimo = 0 };

class AdsTimerAndCallBack final : public engine::Behaviour<AdsTimerAndCallBack> {
public:
  static inline engine::Ref<AdsTimerAndCallBack> Instance;

  struct Delays {
    float firstAd = 0, regular = 0; // seconds
  };
  struct Deadlines {
    double firstAd = 0, regular = 0; // game-clock seconds
  };

  GameType Gametype = GameType::Tavimo;
  std::map<GameType, Delays> interstitialDelays;
  std::map<GameType, Deadlines> interstitialTimers;
  std::map<GameType, bool> hasFirstAdBeenShown;
  std::function<void()> OnRewardCompleteOnInter;

  // The object, and the runtime told to ask it (pacing) and to extend it with its own timer.
  static void Create();

  void SetInterstitialDelay(GameType game, float firstAdDelay, float regularAdDelay,
                            bool HasFirstWatced);
  void SetInterstitialDelayForAllGame(); // from AppConstants, first-ad flag cleared
  void ExtendInterstitialTime(GameType game);
  // Nothing excluded when `excludedGames` is empty.
  void ExtendInterstitialTimeForAll(const std::vector<GameType> &excludedGames = {});
  bool ReadyForNextInterstitials(GameType game) const;
  bool ShouldShowAd(GameType game) const { return ReadyForNextInterstitials(game); }
  bool ISFirstAdWatch(GameType game) const;
  void SetInterstitialFirstAdsWatchedStatus(GameType game) { hasFirstAdBeenShown[game] = true; }
  void ShowInterstitials(std::function<void()> onReward) {
    OnRewardCompleteOnInter = std::move(onReward);
  }
  void InvokeReward();

protected:
  void Awake() override;
  void Start() override;
};

} // namespace game
