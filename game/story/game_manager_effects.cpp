// Index: particles and emoji · badges · coin award · talking wobble
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/economy/coin_award.h"
#include "game/story/game_manager.h"

namespace game {

// ---- particles and emoji ----------------------------------------------------------------------

void GameManager::ShowParticles(engine::Vec3 position) {
  engine::ParticleSystem *particles = itemPlacedParticles.get();
  if (!particles) return;
  particles->transform()->SetPosition(position);
  particles->Play();
}

void GameManager::PlayRandomEmoji(engine::Vec3 position) {
  if (emojiParitcles.empty()) return;
  // This relies on the integer Range leaving out its upper bound: with 4 emoji the pick runs from
  // 0 to 3. An unset entry plays nothing and no other is picked.
  const int pick = engine::Random::Range(0, static_cast<int>(emojiParitcles.size()));
  engine::ParticleSystem *emoji = emojiParitcles[static_cast<size_t>(pick)].get();
  if (!emoji) return;
  emoji->transform()->SetPosition(position);
  emoji->Play();
}

// ---- badges -----------------------------------------------------------------------------------

namespace {
engine::GameObject *CopyUnder(const engine::Ref<engine::GameObject> &original,
                              engine::Transform *parent) {
  if (!original || !parent) return nullptr;
  engine::GameObject *copy = engine::Instantiate(*original, parent);
  copy->SetActive(true);
  return copy;
}
} // namespace

engine::GameObject *GameManager::GetRewardIconObject(engine::Transform *parent) {
  return CopyUnder(videoBadgeTemplate, parent);
}

engine::GameObject *GameManager::GetCoinIconObject(engine::Transform *parent, int coins) {
  engine::GameObject *badge = CopyUnder(coinBadgeTemplate, parent);
  // Each step down the badge tolerates a missing child. Without a label the badge is still
  // returned, showing the template's own text.
  engine::Transform *child = badge ? badge->transform()->GetChild(0) : nullptr;
  engine::Transform *grandchild = child ? child->GetChild(0) : nullptr;
  if (auto *label =
          grandchild ? grandchild->gameObject()->GetComponent<engine::ui::Text>() : nullptr)
    label->text = std::to_string(coins);
  return badge;
}

// ---- coin award -------------------------------------------------------------------------------

void GameManager::UpdateCoin(int coins, engine::Vec3) {
  // This field keeps only the latest amount; the payment below does not read it.
  addCoins = coins;
  // Each award carries its own amount, so two within the second both pay.
  AwardCoins(*this, coinTextUpdate, coins);
}

// ---- talking wobble ---------------------------------------------------------------------------

engine::Routine GameManager::StartTalkingAnimation(engine::Transform *tr, float duration,
                                                   bool allowMovingPos) {
  if (!allowMovingPos || !tr) co_return;
  // There is one saved pose for the whole controller, so one transform can talk at a time. A
  // second start before StopTalkingAnimation would save a pose from the middle of the wobble as
  // the one to return to.
  initialRotation = tr->localRotation();
  initialPosition = tr->localPosition();
  const engine::Vec3 angles = tr->localEulerAngles();
  // With z at 10 and a sway of 2 the head goes from 10 to 12 and back, 0.3 seconds each way,
  // without end.
  const float sway = engine::Random::Range(-3.0f, 3.0f);
  engine::tween::LocalRotate(tr, {angles.x, angles.y, angles.z + sway}, 0.3f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine);
  // The jump lands where it began, so only the hop itself is seen and the character does not
  // drift.
  engine::tween::LocalJump(tr, initialPosition, 0.3f, 1, 0.3f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine);
  // Waiting out the time does not end the loops; StopTalkingAnimation has to be called for that.
  co_await engine::WaitSeconds(duration);
}

void GameManager::StopTalkingAnimation(engine::Transform *tr, bool allowMovingPos) {
  // Pass the same flag as at the start: with true and no earlier start, the character would be
  // sent to a pose that was never saved from it.
  if (!allowMovingPos || !tr) return;
  // The endless wobble goes first, so that the way back runs its whole length and ends exactly
  // on the saved pose.
  engine::tween::Kill(tr);
  engine::tween::LocalRotate(tr, initialRotation.EulerAngles(), 0.5f);
  engine::tween::LocalMove(tr, initialPosition, 0.5f);
}

} // namespace game
