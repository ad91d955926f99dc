// The coin burst: a handful of coin pictures that fly from one screen point to another in one of
// three styles. It draws on the canvas it sits in; positions are that canvas's world positions,
// which for a root canvas are play-area pixels.
//
// Coins are kept and reused: a burst takes the idle ones and adds more only when a burst needs
// more than ever before, so bursts after the first allocate nothing. A second burst while one
// flies takes further coins and leaves the first one's coins to land.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

#include <vector>

namespace game {

enum class CoinMoveType {
  Explosion = 0, // the coins burst out around the start, then are drawn in to the end
  Jump = 1,      // one after another, each hops to the end in an arc
  Fly = 2,       // a stream, each along its own curve
};

class CoinBurstEffect : public engine::Behaviour<CoinBurstEffect> {
public:
  engine::SpritePtr coinSprite;
  engine::Vec2 coinSize{72, 72}; // canvas units
  float duration = 1;            // seconds from the start of a burst to its last landing

  void SetItemCount(int count) { itemCount_ = count < 0 ? 0 : count; }
  int itemCount() const { return itemCount_; }
  // Sends itemCount() coins from `start` to `end`.
  void Play(engine::Vec3 start, engine::Vec3 end, CoinMoveType type);
  int coinsInFlight() const;

protected:
  void Update() override;

private:
  struct Flight {
    engine::Ref<engine::GameObject> coin;
    engine::Vec2 from, bend, to; // bend: the scatter point, the arc's height or the curve's pull
    float startsAt = 0, seconds = 1;
    CoinMoveType type = CoinMoveType::Fly;
    bool flying = false;
  };
  Flight &IdleFlight();
  void Plan(Flight &flight, int index, engine::Vec2 from, engine::Vec2 to, CoinMoveType type) const;
  static engine::Vec2 PointOf(const Flight &flight, float progress);
  static float ScaleOf(float progress);

  int itemCount_ = 50;
  float clock_ = 0; // seconds since the effect started running
  std::vector<Flight> flights_;
};

} // namespace game
