/*
 * Simulates, emits and draws particles from a fixed pool in which the live ones fill the first
 * count_ slots. Update moves the survivors before it emits, so deaths free slots for that frame's
 * births, and a newborn first moves on the next Update. Rate, bursts and outside requests all go
 * through Emit, which holds the pool limit for Spawn. DrawWorld rewrites the live quads' vertices
 * from each particle's age, while the indices stay as Allocate laid them out.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/float_to_int.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/soft_dot.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinLifetime = 1e-3f; // a zero lifetime would never be seen and divide by zero

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Counter-clockwise from +x in the emitter's own plane: 90 degrees gives (0, 1), its up axis.
Vec3 Direction(float degrees) {
  const float radians = degrees * kDeg2Rad;
  return {std::cos(radians), std::sin(radians), 0};
}
} // namespace

ParticleSystem::ParticleSystem(ParticleSystemDef def) : def_(std::move(def)) { Allocate(); }

// Emission state, clocks and registration keep their defaults, so the copy is idle until it is
// enabled or played. It takes over a sprite already looked up.
ParticleSystem::ParticleSystem(const ParticleSystem &other)
    : Behaviour(other), def_(other.def_), sprite_(other.sprite_),
      spriteResolved_(other.spriteResolved_) {
  Allocate();
}

void ParticleSystem::Allocate() {
  // A negative limit would turn into a huge size_t below.
  def_.maxParticles = std::max(def_.maxParticles, 0);
  const size_t max = size_t(def_.maxParticles);
  pool_.assign(max, Particle{});
  vertices_.assign(max * 4, Vertex{});
  indices_.resize(max * 6);
  // Two triangles share each quad's diagonal: particle 1 has base 4 and gets 4, 5, 6 and 4, 6, 7.
  for (size_t i = 0; i < max; ++i) {
    const int base = int(i * 4);
    const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(quad, quad + 6, indices_.begin() + std::ptrdiff_t(i * 6));
  }
  // Must stay as long as def_.bursts, because FireBursts indexes both with one counter.
  burstFired_.assign(def_.bursts.size(), false);
  count_ = 0;
}

void ParticleSystem::SetSettings(ParticleSystemDef def) {
  // Compared before the move below overwrites the old name.
  const bool newSprite = def.sprite != def_.sprite;
  def_ = std::move(def);
  emitting_ = false;
  Allocate();
  if (newSprite) {
    sprite_.reset();
    spriteResolved_ = false;
  }
}

// Disabling leaves emitting_ alone, so a system enabled again in mid-cycle carries on from there,
// while a finished one-shot with playOnAwake starts over.
void ParticleSystem::OnEnable() {
  registration_.Join(static_cast<WorldDrawable *>(this));
  if (def_.playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  time_ = 0;
  rateCarry_ = 0;
  std::fill(burstFired_.begin(), burstFired_.end(), false);
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() { count_ = 0; }

// A count of zero or less emits nothing, and a full pool drops the rest: with 990 of 1000 alive,
// Emit(30) adds 10.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && count_ < def_.maxParticles; ++i) Spawn();
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  Simulate(dt);
  if (emitting_) EmitOver(dt);
}

void ParticleSystem::Simulate(float seconds) {
  const float fall = def_.gravity * seconds;
  for (int i = 0; i < count_;) {
    Particle &p = pool_[size_t(i)];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // Unordered removal: the last particle takes this slot, so removal costs nothing.
      p = pool_[size_t(--count_)];
      // The index stays put, since the particle moved into this slot has not been aged yet.
      continue;
    }
    // Velocity changes before position, so the new speed already counts: from rest with gravity 10
    // and a 0.1 s step, y velocity becomes -1 and the particle drops 0.1.
    p.velocity.y -= fall;
    p.position += p.velocity * seconds;
    ++i;
  }
}

void ParticleSystem::EmitOver(float seconds) {
  // With a zero duration every step would be 0 and a looping system would never leave the loop.
  const float duration = std::max(def_.duration, 1e-3f);
  float remaining = seconds;
  // A long frame can cross the end of several cycles; each gets its bursts and its share of rate.
  while (emitting_) {
    // Steps stop at the cycle's end: at 0.9 of a 1 s cycle, a 0.25 s frame is split into 0.1 and
    // then 0.15 in the next cycle.
    const float step = std::min(remaining, duration - time_);
    time_ += step;
    remaining -= step;
    // At 10 per second and 60 frames per second each frame adds about 0.17, so a particle comes
    // out roughly every sixth frame.
    rateCarry_ += def_.rateOverTime * step;
    const int due = SaturatingInt(rateCarry_);
    rateCarry_ -= float(due);
    Emit(due);
    // Comes before the end-of-cycle test so that a burst timed at the very end still fires.
    FireBursts();
    if (time_ < duration) break;
    if (!def_.looping) {
      emitting_ = false;
      break;
    }
    time_ = 0;
    std::fill(burstFired_.begin(), burstFired_.end(), false);
    if (remaining <= 0) {
      FireBursts(); // a burst at 0 belongs to the cycle that starts now
      break;
    }
  }
}

// A burst fires on the first step that reaches its time, once per cycle. It is marked even if the
// pool is full, so what doesn't fit is lost rather than delayed.
void ParticleSystem::FireBursts() {
  for (size_t i = 0; i < def_.bursts.size(); ++i) {
    if (burstFired_[i] || def_.bursts[i].time > time_) continue;
    burstFired_[i] = true;
    Emit(def_.bursts[i].count);
  }
}

// Needs a free slot, which Emit checks. The slot may hold a dead particle, so every field is
// written.
void ParticleSystem::Spawn() {
  const Transform &t = *transform();
  Vec3 offset{};
  Vec3 direction{};
  switch (def_.shape.kind) {
  case ParticleShape::Point: direction = Direction(Random::Range(0.0f, 360.0f)); break;
  // One direction sets both place and motion. With radius 2, a random value of 0.25 puts the birth
  // at distance 1, so a quarter of births fall in the inner quarter of the area.
  case ParticleShape::Circle: {
    direction = Direction(Random::Range(0.0f, 360.0f));
    // sqrt spreads births evenly over the disc's area instead of crowding the centre.
    offset = direction * (def_.shape.radius * std::sqrt(Random::Value()));
    break;
  }
  // The default angle of 25 gives directions from 65 to 115 degrees, where 90 is the emitter's up.
  case ParticleShape::Cone: {
    const float spread =
        def_.shape.angle > 0 ? Random::Range(-def_.shape.angle, def_.shape.angle) : 0.0f;
    direction = Direction(90 + spread);
    if (def_.shape.radius > 0)
      offset = Vec3{Random::Range(-def_.shape.radius, def_.shape.radius), 0, 0};
    break;
  }
  }
  const Quat rotation = t.rotation();
  Particle &p = pool_[size_t(count_++)];
  // The emitter's rotation and position apply at birth only; its scale is not used.
  p.position = t.position() + rotation * offset;
  p.velocity = rotation * direction * def_.startSpeed.Draw();
  p.age = 0;
  p.lifetime = std::max(def_.startLifetime.Draw(), kMinLifetime);
  p.size = def_.startSize.Draw();
}

// The lookup waits for the first draw with live particles. Its result is kept even if null, until
// SetSettings brings a different sprite name.
const Sprite *ParticleSystem::DrawSprite() {
  if (!spriteResolved_) {
    sprite_ = def_.sprite.empty() ? SoftDotSprite() : SpriteLibrary::Current().Get(def_.sprite);
    spriteResolved_ = true;
  }
  return sprite_.get();
}

void ParticleSystem::DrawWorld(DrawContext &context) {
  if (count_ == 0) return;
  const Sprite *sprite = DrawSprite();
  const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  const Vec2 ppu = context.view().pixelsPerUnit;
  for (int i = 0; i < count_; ++i) {
    const Particle &p = pool_[size_t(i)];
    // Stays below 1, because Simulate removes a particle once its age reaches its lifetime.
    const float life = p.age / p.lifetime;
    const Color tint = Multiply(def_.startColor, Color::Lerp(def_.colorStart, def_.colorEnd, life));
    // With a start size of 2 and sizeEnd 0.5, a particle halfway through its life is 1.5 across.
    const float size = p.size * Lerp(1, def_.sizeEnd, life);
    const Vec2 c = context.WorldToOutput(p.position);
    const float hx = size * ppu.x / 2, hy = size * ppu.y / 2;
    // Bottom-left, bottom-right, top-right, top-left; output y grows downwards.
    Vertex *v = &vertices_[size_t(i) * 4];
    v[0] = {{c.x - hx, c.y + hy}, tint, {uv.x, uv.y + uv.height}};
    v[1] = {{c.x + hx, c.y + hy}, tint, {uv.x + uv.width, uv.y + uv.height}};
    v[2] = {{c.x + hx, c.y - hy}, tint, {uv.x + uv.width, uv.y}};
    v[3] = {{c.x - hx, c.y - hy}, tint, {uv.x, uv.y}};
  }
  // Particles change size all their lives: their picture keeps its own.
  const TextureHandle texture = sprite ? sprite->Texture() : TextureHandle{};
  if (sprite && sprite->Unusable()) return;
  context.renderer().DrawTriangles(texture, std::span(vertices_.data(), size_t(count_) * 4),
                                   std::span(indices_.data(), size_t(count_) * 6));
}

} // namespace engine
