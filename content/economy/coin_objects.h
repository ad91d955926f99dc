// The coin wallet's objects: the coin counter a scene shows, and the process-wide coin-burst
// overlay (made once, at start-up, and kept across scene loads).
//
//   content::economy::CreateCoinBurstOverlay();
//   content::economy::AddCoinCounter(topBar, {.anchorMin = {0.5f, 1}, ...});
#pragma once

#include "engine/ui/rect_transform.h"
#include "game/economy/coin_burst_effect.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {
class CoinsManager;
}

namespace content::economy {

struct CoinBurstOverlayDef {
  engine::Vec2 centerPoint{540, 960}; // play-area pixels, where every burst starts
  game::CoinMoveType moveType = game::CoinMoveType::Explosion;
  int sortingOrder = 800; // above every scene's own canvases
};

// A root canvas with OverLayCalling and its burst; a second call makes one that removes itself.
engine::GameObject *CreateCoinBurstOverlay(const CoinBurstOverlayDef &def = {});

// The counter pill (about 320 x 100 canvas units: icon, balance, "+N" below it) with
// CoinsManager on it, under `parent`.
game::CoinsManager *AddCoinCounter(engine::Transform *parent, const engine::ui::RectDef &rect,
                                   bool battleMode = false);

} // namespace content::economy
