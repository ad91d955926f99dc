// The three carrying hands as scene objects, for the scenes that use them: each is a root of
// the active scene, resting off screen, drawn above the book and the doll.
//
//   content::book::CreateDragHand();      // HandDragManager
//   content::book::CreateMakeUpModeHand(); // MakeUpModeHand (its hand hidden until called)
//   content::book::CreateBigHand();        // BigHandManager
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace content::book {

struct HandDef {
  engine::Vec3 restPosition{}; // world units; off screen
  float scale = 1;             // the hand's own scale before it is enlarged for holding
  int sortingOrder = 900;
};

// Rest points below the bottom right corner of the portrait play area (10.8 x 19.2 units).
inline constexpr HandDef kDragHand{.restPosition = {6.5f, -12, 0}, .scale = 1};
inline constexpr HandDef kMakeUpModeHand{.restPosition = {6.5f, -12, 0}, .scale = 1};
inline constexpr HandDef kBigHand{.restPosition = {7.5f, -14, 0}, .scale = 1.6f};

engine::GameObject *CreateDragHand(const HandDef &def = kDragHand);
engine::GameObject *CreateMakeUpModeHand(const HandDef &def = kMakeUpModeHand);
engine::GameObject *CreateBigHand(const HandDef &def = kBigHand);

} // namespace content::book
