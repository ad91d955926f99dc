/*
 * Brings the makeup book on screen and later triggers the exit animation, driven by story and
 * battle events. Outside battles OnFaceWashed works in two steps kept in makeUpState: the first
 * call, made by a timer after enabling, punches the cream and moves the state on, and the next one
 * opens the book. Battles skip that state and go to OpenMakeUpBook after a delay. Opening needs a
 * live Book::Pages instance with enough parents above it.
 */
#include "game/makeup/make_up_book.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/battle/battle_controller_link.h"
#include "game/book/pages.h"
#include "game/makeup/makeup_level.h"
#include "game/shell/scene_names.h"
#include "game/story/game_manager.h"

namespace game {

namespace tween = engine::tween;

void MakeUpBook::Awake() { instance = this; }

void MakeUpBook::OnDestroy() {
  // A newer book may already have taken the static reference, so only the current holder clears
  // it.
  if (instance == this) instance.Reset();
}

void MakeUpBook::OnEnable() {
  GameManager::OnFaceWashed.Add(this, &MakeUpBook::OnFaceWashed);
  BattleEvents::OnFaceWashed.Add(this, &MakeUpBook::OpenMakeUpBookInBattleMode);
  GameManager::OnMakeUpCompleted.Add(this, &MakeUpBook::CloseMakeUpBook);
  BattleEvents::OnMakeUpCompleted.Add(this, &MakeUpBook::CloseMakeUpBook);
  if (engine::World::Current().activeSceneName() != SceneNames::BattleMode)
    Invoke("OnFaceWashed", 0.5f, [this] { OnFaceWashed(); });
}

void MakeUpBook::OnDisable() {
  GameManager::OnFaceWashed.Remove(this, &MakeUpBook::OnFaceWashed);
  BattleEvents::OnFaceWashed.Remove(this, &MakeUpBook::OpenMakeUpBookInBattleMode);
  GameManager::OnMakeUpCompleted.Remove(this, &MakeUpBook::CloseMakeUpBook);
  BattleEvents::OnMakeUpCompleted.Remove(this, &MakeUpBook::CloseMakeUpBook);
}

void MakeUpBook::OnFaceWashed() {
  if (makeUpState == MakeUpStates::OpenMakeUpBook) {
    OpenMakeUpBook();
    return;
  }
  if (engine::Transform *cream = faceCreamTr.get()) {
    // The punch is relative to the tube's size: at a scale of 0.5 it is -0.02 on x and y.
    const engine::Vec3 scale = cream->localScale();
    tween::PunchScale(cream, {-0.04f * scale.x, -0.04f * scale.y, 0}, 1, 1, 1);
  }
  makeUpState = MakeUpStates::OpenMakeUpBook;
}

void MakeUpBook::OpenMakeUpBookInBattleMode() {
  Invoke("OpenMakeUpBook", 1.5f, [this] { OpenMakeUpBook(); });
}

void MakeUpBook::OpenMakeUpBook() {
  Book::Pages *pages = Book::Pages::instance.get();
  engine::Transform *book = pages ? pages->transform() : nullptr;
  // Climbs from the pages to the object that slides; a missing parent ends the climb with null and
  // leads to the error below.
  for (int i = 0; i < kBookLevelsAbovePages && book; ++i) book = book->parent();
  if (!book) {
    engine::Log::Error("[MakeUpBook] no makeup book to open");
    return;
  }
  const engine::Vec3 at = book->localPosition();
  // Only x changes: a book at (12, 1, -2) slides to (0, 1, -2). The pages are held by a Ref
  // because they may be gone when the slide ends.
  tween::LocalMove(book, {0, at.y, at.z}, 0.5f)
      .OnComplete([pagesRef = engine::Ref<Book::Pages>(pages)] {
        if (Book::Pages *open = pagesRef.get()) open->OpenBook();
        MakeUpLevel::MarkMakeUpStarted();
      });
}

void MakeUpBook::CloseMakeUpBook() {
  if (engine::Animator *animator = myAnimator.get()) animator->SetTrigger(kHudOutTrigger);
}

} // namespace game
