// Index: starting a burst · planning one coin · the paths · each frame
#include "game/economy/coin_burst_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/inside_circle.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// The explosion's share of a flight spent bursting out before the pull to the end.
constexpr float kBurstShare = 0.35f;

} // namespace

// ---- starting a burst -------------------------------------------------------------------------

void CoinBurstEffect::Play(Vec3 start, Vec3 end, CoinMoveType type) {
  // Start times are readings of this clock, so it may go back to zero only when no coin is flying;
  // otherwise coins in the air would jump back along their paths.
  if (coinsInFlight() == 0) clock_ = 0; // keeps the clock small over a long run
  for (int i = 0; i < itemCount_; ++i) {
    // The reference holds only until the next IdleFlight call, which may grow the vector. Plan
    // marks the slot as flying, so the next turn picks another one.
    Flight &flight = IdleFlight();
    Plan(flight, i, {start.x, start.y}, {end.x, end.y}, type);
    flight.coin->transform()->SetPosition(start);
    // Zero scale keeps a coin with a later start time invisible while it waits.
    flight.coin->transform()->SetLocalScale({0, 0, 1});
    flight.coin->SetActive(true);
  }
}

int CoinBurstEffect::coinsInFlight() const {
  return static_cast<int>(
      std::count_if(flights_.begin(), flights_.end(), [](const Flight &f) { return f.flying; }));
}

CoinBurstEffect::Flight &CoinBurstEffect::IdleFlight() {
  for (Flight &flight : flights_)
    if (!flight.flying && flight.coin) return flight;
  engine::GameObject *coin = engine::ui::CreateUiObject("Coin" + std::to_string(flights_.size()),
                                                        transform(), {.sizeDelta = coinSize});
  auto *image = coin->AddComponent<engine::ui::Image>();
  image->sprite = coinSprite;
  image->raycastTarget = false;
  coin->SetActive(false);
  Flight &flight = flights_.emplace_back();
  flight.coin = coin;
  return flight;
}

// ---- planning one coin ------------------------------------------------------------------------

void CoinBurstEffect::Plan(Flight &flight, int index, Vec2 from, Vec2 to, CoinMoveType type) const {
  // Runs from 0 for the first coin to 1 for the last: five coins get 0, 0.25, 0.5, 0.75 and 1. A
  // single coin takes 0, which avoids dividing by zero.
  const float share = itemCount_ > 1 ? static_cast<float>(index) / (itemCount_ - 1) : 0;
  flight.from = from;
  flight.to = to;
  flight.type = type;
  flight.flying = true;
  switch (type) {
  case CoinMoveType::Explosion:
    flight.startsAt = clock_;
    flight.seconds = duration * engine::Random::Range(0.75f, 1.0f);
    flight.bend = from + RandomInsideCircle(300);
    break;
  case CoinMoveType::Jump:
    // The last coin leaves at 0.45 of the duration and flies for 0.55 of it, so it lands just as
    // the duration ends. Fly splits its time 0.4 and 0.6 for the same reason.
    flight.startsAt = clock_ + share * 0.45f * duration;
    flight.seconds = 0.55f * duration;
    flight.bend = {engine::Random::Range(180.0f, 420.0f), 0};
    break;
  case CoinMoveType::Fly: {
    flight.startsAt = clock_ + share * 0.4f * duration;
    flight.seconds = 0.6f * duration;
    const Vec2 along = to - from;
    // A unit vector at right angles to the flight: a path of (300, 400) gives (-0.8, 0.6). The
    // floor of 1 avoids dividing by zero when start and end coincide.
    const Vec2 across = Vec2{-along.y, along.x} * (1 / std::max(1.0f, along.Length()));
    flight.bend = Lerp(from, to, 0.5f) + across * engine::Random::Range(-350.0f, 350.0f);
    break;
  }
  }
}

// ---- the paths (screen space: y grows downwards, so "up" subtracts) -------------------------

Vec2 CoinBurstEffect::PointOf(const Flight &f, float u) {
  using engine::Ease;
  switch (f.type) {
  case CoinMoveType::Explosion:
    // Both legs meet at the scatter point when u is 0.35, since the first easing ends at 1 and the
    // second begins at 0, so the coin does not jump.
    if (u < kBurstShare)
      return Lerp(f.from, f.bend, engine::Evaluate(Ease::OutCubic, u / kBurstShare));
    return Lerp(f.bend, f.to,
                engine::Evaluate(Ease::InQuad, (u - kBurstShare) / (1 - kBurstShare)));
  case CoinMoveType::Jump: {
    const Vec2 p = Lerp(f.from, f.to, engine::Evaluate(Ease::InOutSine, u));
    // The factor 4u(1 - u) is 0 at both ends and 1 halfway. With a height of 300, a coin at u =
    // 0.25 is lifted by 225.
    return {p.x, p.y - f.bend.x * 4 * u * (1 - u)};
  }
  case CoinMoveType::Fly: {
    const float t = engine::Evaluate(Ease::InOutQuad, u);
    // A quadratic Bezier curve: it starts and ends exactly on the two points, and bend only pulls
    // it sideways.
    return Lerp(Lerp(f.from, f.bend, t), Lerp(f.bend, f.to, t), t);
  }
  }
  return f.to;
}

// Each coin pops up to full size as it leaves and shrinks a little as it lands.
float CoinBurstEffect::ScaleOf(float u) {
  constexpr float kPop = 0.15f;
  if (u < kPop) return engine::Evaluate(engine::Ease::OutBack, u / kPop);
  // Starts at 1, where the pop ends, and falls to 0.65 at landing; u = 0.575 gives 0.825.
  return 1 - 0.35f * (u - kPop) / (1 - kPop);
}

// ---- each frame -------------------------------------------------------------------------------

void CoinBurstEffect::Update() {
  clock_ += engine::Time::deltaTime();
  for (Flight &flight : flights_) {
    if (!flight.flying) continue;
    engine::GameObject *coin = flight.coin.get();
    // The coin object can be destroyed in mid-flight; clearing the flag keeps coinsInFlight from
    // counting it.
    if (!coin) {
      flight.flying = false;
      continue;
    }
    // The clamp holds a coin that has not started yet at its starting point instead of a negative
    // progress.
    const float u = std::clamp((clock_ - flight.startsAt) / flight.seconds, 0.0f, 1.0f);
    if (clock_ >= flight.startsAt + flight.seconds) {
      flight.flying = false;
      coin->SetActive(false);
      continue;
    }
    const Vec2 p = PointOf(flight, u);
    coin->transform()->SetPosition({p.x, p.y, 0});
    const float s = clock_ < flight.startsAt ? 0 : ScaleOf(u);
    coin->transform()->SetLocalScale({s, s, 1});
  }
}

} // namespace game
