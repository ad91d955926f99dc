// What a particle system emits and how its particles live: the definition it is built from.
//
//   ParticleSystemDef{.duration = 1, .looping = false, .rateOverTime = 0,
//                     .bursts = {{.time = 0, .count = 30}}, .startLifetime = {0.4f, 0.8f},
//                     .startSpeed = {2, 4}, .shape = {.kind = ParticleShape::Point},
//                     .gravity = 9.8f}
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/min_max.h"

namespace engine {

struct ParticleBurst {
  float time = 0; // seconds into each cycle
  int count = 10;
};

enum class ParticleShape {
  Point,  // from the emitter, in every direction
  Circle, // from anywhere inside a circle of `radius`, outwards from its centre
  Cone,   // from a base of `radius` across the emitter's up axis, within `angle` of that axis
};

struct ParticleEmitShape {
  ParticleShape kind = ParticleShape::Cone;
  float radius = 0; // world units
  float angle = 25; // degrees either side of the emitter's up axis (cone)
};

struct ParticleSystemDef {
  // Emission: one cycle of `duration` seconds, repeated while looping.
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float rateOverTime = 10; // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000; // the pool is allocated once; emission beyond it is dropped

  // Each particle at birth.
  MinMax startLifetime = 5; // seconds
  MinMax startSpeed = 5;    // world units per second
  MinMax startSize = 1;     // world units across
  Color startColor = Color::White();
  ParticleEmitShape shape;

  // Over each particle's life (0 at birth, 1 at death): a tint from `colorStart` to `colorEnd`
  // multiplying the start colour (alpha included), and a size from 1× to `sizeEnd`×.
  Color colorStart = Color::White();
  Color colorEnd = Color::White();
  float sizeEnd = 1;
  float gravity = 0; // world units per second², pulling towards -y

  // Drawing. The sprite is a name for the sprite library; empty draws a soft white dot.
  std::string sprite;
  int sortingLayer = 0;
  int sortingOrder = 0;
};

} // namespace engine
