// The process-wide objects' rule: the first copy becomes the instance and survives scene loads;
// a later copy removes its own object. Called from Awake: KeepFirstInstance(Instance, this).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game {

template <class T> void KeepFirstInstance(engine::Ref<T> &instance, T *self) {
  if (instance.get() && instance.get() != self) {
    engine::Destroy(self->gameObject());
    return;
  }
  instance = self;
  engine::World::Current().DontDestroyOnLoad(self->gameObject());
}

} // namespace game
