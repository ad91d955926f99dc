// What the level controller needs of screens that other modules build: the doll-selection
// screen, the doll, the memory diary, the nail salon episode and the palette tools. Each module
// derives its class from the link here (so the names below are that class's names too); until
// a module exists its link is simply absent and the controller logs or skips as it would for a
// missing scene reference.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/event/event.h"

namespace game {

// SelectionManager: raised when the chosen doll has been peeled and has spoken.
struct SelectionLink {
  static inline engine::Event<> onModelSelectionFinished;
};

// The doll (ModelScript). It listens to OnDressUpCompleted through this base's method, so that
// a level without makeup can take that listener away again.
class DollLink : public engine::Component {
public:
  virtual void OnMakeupStarted() = 0;
};

// MemoryDiary::DiaryController.
class DiaryLink : public engine::Component {
public:
  static inline engine::Ref<DiaryLink> Instance; // absent until a diary exists
  static inline bool isStoryClicked = false;     // a card tap or a completion is in progress
  // Files the finished level's snapshot card.
  virtual void SnapImage(engine::Transform *currentSnapImg) = 0;
};

// Environment_NailSalon: the nail-art level's dress-up completion.
struct NailSalonLink {
  static inline engine::Event<> OnNailArtComplete;
};

// The palette tools' busy flags (EyeShadeDragController, FaceBlushDragController).
struct PaletteToolFlags {
  static inline bool IsEyeShadeToolApplying = false;
  static inline bool IsFaceBlushWorking = false;
};

} // namespace game
