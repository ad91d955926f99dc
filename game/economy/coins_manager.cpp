// Index: listening · counting · one flying coin
#include "game/economy/coins_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/inside_circle.h"
#include "game/state/hub_events.h"

#include <cmath>
#include <string>

namespace game {

// GameManager serves here only as the template argument that picks the event set, so a declaration
// is enough.
class GameManager;
using StoryCoins = HubEvents<GameManager>;

// ---- listening --------------------------------------------------------------------------------

void CoinsManager::OnEnable() {
  instance = this;
  if (isBattleMode) BattleCoinLink::coinTextUpdateBattle.Add(this, &CoinsManager::OnCoinsChanged);
}

void CoinsManager::Start() {
  UpdateCoinsText();
  if (!isBattleMode) StoryCoins::coinTextUpdate.Add(this, &CoinsManager::OnCoinsChanged);
}

// Both handlers are removed without asking isBattleMode, so a mode changed after subscribing
// leaves none behind.
void CoinsManager::OnDisable() {
  StoryCoins::coinTextUpdate.Remove(this, &CoinsManager::OnCoinsChanged);
  BattleCoinLink::coinTextUpdateBattle.Remove(this, &CoinsManager::OnCoinsChanged);
}

void CoinsManager::UpdateCoinsText() {
  // Set even with no text wired, because the next count starts from shown_.
  shown_ = CoinWallet::Balance();
  if (coinText) coinText->text = std::to_string(shown_);
}

// ---- counting ---------------------------------------------------------------------------------

void CoinsManager::OnCoinsChanged(int amount) { StartCoroutine(CountTo(amount)); }

// `amount` feeds only the log and the label; the count itself runs from shown_ to the wallet's
// balance. With 100 shown and 150 in the wallet, the counter reads 125 after half a second and
// ends on 150.
engine::Routine CoinsManager::CountTo(int amount) {
  engine::Log::Message("Coins are being added " + std::to_string(amount));
  // From what the counter shows to what the wallet holds: overlapping counts and changes made
  // before this counter existed all settle on the balance.
  const int current = shown_;
  // Read once, so the wallet must have taken the change before the event is raised.
  const int target = CoinWallet::Balance();
  if (scoresToAdd) {
    // to_string writes the minus itself, so only the plus is added: 50 gives "+50", -100 gives
    // "-100".
    scoresToAdd->text = (amount >= 0 ? "+" : "") + std::to_string(amount);
    scoresToAdd->gameObject()->SetActive(true);
  }
  engine::tween::PunchScale(transform(), {-0.05f, -0.05f, 0}, 0.5f, 1, 1)
      .OnComplete([self = engine::Ref<CoinsManager>(this)] {
        if (self) self->transform()->SetLocalScale({1, 1, 1});
      });
  for (float elapsed = 0; elapsed < kCountSeconds;) {
    // Time is added before drawing, so the first pass already moves the number. The last pass may
    // overshoot, as in 0.99 + 0.03 = 1.02; clamping t to 1 keeps the number from passing the
    // target.
    elapsed += engine::Time::deltaTime();
    const double t = std::fmin(elapsed / kCountSeconds, 1.0);
    // Halves go to the even neighbour (the default rounding mode).
    shown_ = static_cast<int>(
        std::lrint(current + (static_cast<double>(target) - static_cast<double>(current)) * t));
    if (coinText) coinText->text = std::to_string(shown_);
    co_await engine::WaitFrame();
  }
  // An overlapping count may have written shown_ during the last wait, so the target is set once
  // more.
  shown_ = target;
  if (scoresToAdd) scoresToAdd->gameObject()->SetActive(false);
  if (coinText) coinText->text = std::to_string(target);
}

// ---- one flying coin --------------------------------------------------------------------------

void CoinsManager::AddCoinsWithAnimation(int, float index, float x, float y,
                                         bool hideTrailParticles,
                                         std::function<void()> onCompleteCallback) {
  engine::Transform *icon = coinImgTr.get();
  if (!coinTemplate || !icon) {
    engine::Log::Warning("[CoinsManager] no flying-coin template or coin icon");
    return;
  }
  auto *iconRect = icon->gameObject()->GetComponent<engine::ui::RectTransform>();
  engine::ui::Canvas *canvas = iconRect ? iconRect->canvas() : nullptr;
  engine::GameObject *coin = engine::World::Current().Instantiate(
      *coinTemplate, {x, y, 0}, engine::Quat{}, canvas ? canvas->transform() : nullptr);
  if (!coin) {
    engine::Log::Warning("[CoinsManager] the flying coin could not be made");
    return;
  }
  coin->SetActive(true);
  coin->transform()->SetAsLastSibling();
  // The child count is checked first because a template without a trail has no child 0.
  if (hideTrailParticles && coin->transform()->childCount() > 0)
    coin->transform()->GetChild(0)->gameObject()->SetActive(false);

  // The coin hops to a random point at most 4 x 100 = 400 pixels from its start.
  const engine::Vec2 scatter = RandomInsideCircle(4 * kPixelsPerUnit);
  const engine::Vec3 hop{x + scatter.x, y + scatter.y, 0};
  engine::Transform *tr = coin->transform();
  // The legs run one after another: 1.2 s of scaling, coinsJumpDur of hopping, then index x 1.2 s
  // to the icon. With the default jump and index 0.5 that is 1.2 + 1 + 0.6 = 2.8 s. The icon's
  // scale and position are read while the sequence is built, so an icon that moves later is not
  // followed.
  engine::tween::NewSequence()
      .Append(
          engine::tween::Scale(tr, icon->localScale() * 1.3f, 1.2f).SetEase(engine::Ease::Linear))
      // Canvas y grows downwards: a negative power hops up the screen.
      .Append(engine::tween::Jump(tr, hop, -coinsJumpForce * kPixelsPerUnit, 1, coinsJumpDur)
                  .SetEase(coinJumpEase))
      .Append(engine::tween::Move(tr, icon->position(), index * 1.2f).SetEase(engine::Ease::InSine))
      .OnComplete(
          [coinRef = engine::Ref<engine::GameObject>(coin), done = std::move(onCompleteCallback)] {
            if (done) done();
            // Its tweens die with it.
            if (engine::GameObject *c = coinRef.get()) engine::Destroy(c);
          });
}

} // namespace game
