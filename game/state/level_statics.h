// One registry of the statics that belong to a level: process-wide flags that a level sets while
// it runs (a sticker held, a page turning, a makeup tool busy) and that must not leak into the
// next level when a level is left half-way (a scene change mid-drag used to leave every sticker of
// the next level refusing presses).
//
//   // in the owner's .cpp, at namespace scope:
//   const LevelStatic<bool> kIsInUse{BookItemScript::isInUse, false};
//
// ResetLevel() puts every registered level static back to its start value; the level controller
// calls it first thing when its scene starts (GameManager::Awake). ResetProcess() does that and
// runs the process resets (statics that live for the whole run, listener lists): the tests call
// it between apps instead of keeping their own lists.
//
// Registration happens during static initialisation of the owner's .cpp; the owner's file is
// always linked because the owner is used. Main thread only after that.
#pragma once

#include <functional>

namespace game {

class LevelStatics {
public:
  using Reset = std::function<void()>;
  // A reset run at the start of every level (and by ResetProcess).
  static void AddLevelReset(Reset reset);
  // A reset run only by ResetProcess: start-of-process values of statics that outlive a level.
  static void AddProcessReset(Reset reset);

  static void ResetLevel();
  static void ResetProcess();
};

// A level static and its start value, registered for the level reset by being constructed.
template <class T> struct LevelStatic {
  LevelStatic(T &field, T start) {
    LevelStatics::AddLevelReset([&field, start] { field = start; });
  }
};

// A process reset, registered by being constructed.
struct ProcessReset {
  explicit ProcessReset(LevelStatics::Reset reset) {
    LevelStatics::AddProcessReset(std::move(reset));
  }
};

} // namespace game
