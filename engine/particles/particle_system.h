// A simple particle effect: emits by rate and bursts over a cycle, moves its particles in world
// space (they stay where they were born when the emitter moves) on the scaled clock, and draws
// them as upright quads in one batch. The pool and the vertex arrays are allocated when the
// system is made, so a frame allocates nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/draw.h"

namespace engine {

enum class ParticleStopBehavior {
  StopEmitting,         // live particles play out
  StopEmittingAndClear, // and vanish at once
};

struct Particle {
  Vec3 position; // world
  Vec3 velocity; // world units per second
  float age = 0;
  float lifetime = 1;
  float size = 1;
};

class ParticleSystem final : public Behaviour<ParticleSystem>, public WorldDrawable {
public:
  ParticleSystem() : ParticleSystem(ParticleSystemDef{}) {}
  explicit ParticleSystem(ParticleSystemDef def);
  ParticleSystem(const ParticleSystem &other); // the settings; the copy starts with no particles

  const ParticleSystemDef &settings() const { return def_; }
  // Replaces the settings; clears the particles and stops.
  void SetSettings(ParticleSystemDef def);
  void SetSortingOrder(int order) { def_.sortingOrder = order; }

  // Starts a cycle from its beginning; does nothing while already emitting.
  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(); // removes the live particles; emission goes on
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isEmitting() const { return emitting_; }
  bool isPlaying() const { return emitting_ || count_ > 0; } // emitting, or particles alive
  int particleCount() const { return count_; }
  float time() const { return time_; } // seconds into the current cycle
  std::span<const Particle> particles() const { return {pool_.data(), size_t(count_)}; }

  SortKey sortKey() const override { return {def_.sortingLayer, def_.sortingOrder}; }
  void DrawWorld(DrawContext &context) override;

protected:
  void OnEnable() override;
  void OnDisable() override { registration_.Leave(); }
  void Update() override;

private:
  void Allocate();
  void EmitOver(float seconds);
  void FireBursts();
  void Spawn();
  void Simulate(float seconds);
  const Sprite *DrawSprite();

  ParticleSystemDef def_;
  bool emitting_ = false;
  float time_ = 0;
  float rateCarry_ = 0; // the fraction of a particle the rate has owed so far
  std::vector<bool> burstFired_;
  std::vector<Particle> pool_; // maxParticles long; the first count_ are alive
  int count_ = 0;
  std::vector<Vertex> vertices_; // four per particle
  std::vector<int> indices_;     // six per particle, fixed
  SpritePtr sprite_;
  bool spriteResolved_ = false;
  DrawRegistration registration_;
};

} // namespace engine
