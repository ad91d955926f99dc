// The game's remote settings: its keys are registered with their defaults before the first
// fetch, and after every successful fetch the fetched values are copied into AppConstants.
// One per process: the first survives scene loads, a later copy removes itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class FirebaseInitialize final : public engine::Behaviour<FirebaseInitialize> {
public:
  static inline engine::Ref<FirebaseInitialize> Instance;

  // The object (a second one removes itself) and the runtime's start-up told of the two steps
  // below; before the start-up runs.
  static void Create();

  // Every key with its default, then the doll card orders.
  static void SetDefValue();
  // Every key but the card orders into its AppConstants field, in the table's order; the
  // revenue campaign's thresholds follow.
  static void GetRemoteData();

protected:
  void Awake() override;
};

} // namespace game
