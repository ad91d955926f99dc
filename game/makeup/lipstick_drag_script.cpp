// Index: life cycle · caps · hints · press · drag · release · rub · put back
#include "game/makeup/lipstick_drag_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/book/doll/model_script.h"
#include "game/book/hands/hand_drag_manager.h"
#include "game/book/pages.h"
#include "game/makeup/makeup_level.h"
#include "game/story/game_manager.h"

namespace game {

namespace {
using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;
namespace level = MakeUpLevel;

// Null when there is no book or its hint is not set, so callers must test the result. Release also
// uses that test to decide whether the tutorial counts as shown.
engine::Transform *BookHint() {
  Book::Pages *pages = Book::Pages::instance.get();
  return pages ? pages->tutorialIndicatorTr.get() : nullptr;
}
} // namespace

// ---- life cycle ---------------------------------------------------------------------------------

void LipstickDragScript::OnEnable() {
  OnLipstickDeSelect.Add(this, &LipstickDragScript::DeSelectLipstick);
  GameManager::OnBookPageFlipped.Add(this, &LipstickDragScript::OnPageFlipped);
}

void LipstickDragScript::OnDisable() {
  OnLipstickDeSelect.Remove(this, &LipstickDragScript::DeSelectLipstick);
  GameManager::OnBookPageFlipped.Remove(this, &LipstickDragScript::OnPageFlipped);
  // A press does not outlive the component's enabled state: with pressed_ cleared, a late drag or
  // release event returns at once.
  pressed_ = false;
  MakeUpToolBase::OnDisable();
}

void LipstickDragScript::Start() {
  myTargetItem = level::TargetAtDepth(bookItemType, transform()->localPosition().z);
  // The cap must still be closed when this runs, because the open pose is worked out from it. A
  // cap at local y 0.5 with a z angle of 0 opens to y 1.6 and -20 degrees.
  if (engine::Transform *cap = lipstickCap.get()) {
    lipstickCapClosedPos = cap->localPosition();
    lipstickCapOpenedPos = lipstickCapClosedPos + Vec3{0, kCapLift, 0};
    lipstickCapClosedRot = cap->localEulerAngles();
    lipstickCapOpenedRot = lipstickCapClosedRot + Vec3{0, 0, kCapTurn};
  }
  // Has to come before SelectLipstick below, since MoveCap does nothing until this is set and the
  // default cap would stay shut.
  started_ = true;
  if (isDefaultLipstick && !isOpenedDefault) {
    SelectLipstick();
    isOpenedDefault = true;
  }
  // Scheduled after the default selection, because SelectLipstick cancels a pending
  // ShowTutorialHandAgain.
  Invoke("ShowTutorialHandAgain", 1, [this] { ShowTutorialHandAgain(); });
  initialLocalPosition = transform()->localPosition();
  initialPosition = transform()->position();
}

// ---- caps ---------------------------------------------------------------------------------------

void LipstickDragScript::MoveCap(Vec3 position, Vec3 rotation, bool opening) {
  // A lipstick whose own start has not run knows no poses yet: its cap stays where it is.
  engine::Transform *cap = lipstickCap.get();
  if (!cap || !started_) return;
  // Stops a cap that is still opening or closing, so that two moves do not pull it towards
  // different poses.
  tween::Kill(cap);
  const Ease ease = opening ? Ease::OutBack : Ease::InBack;
  tween::LocalMove(cap, position, 0.3f).SetEase(ease);
  tween::LocalRotate(cap, rotation, 0.3f).SetEase(ease);
}

void LipstickDragScript::SelectLipstick() {
  CancelInvoke("ShowSwipeHandTutorial");
  CancelInvoke("ShowTutorialHandAgain");
  // Every enabled lipstick hears this, the one being selected included, so its own cap is told to
  // close first. The MoveCap that follows kills that closing move and opens the cap; in the
  // reverse order the chosen lipstick would end up closed.
  OnLipstickDeSelect.Raise();
  MoveCap(lipstickCapOpenedPos, lipstickCapOpenedRot, true);
}

void LipstickDragScript::DeSelectLipstick() {
  CancelInvoke("ShowSwipeHandTutorial");
  CancelInvoke("ShowTutorialHandAgain");
  isReadyToPick = false;
  MoveCap(lipstickCapClosedPos, lipstickCapClosedRot, false);
}

// ---- hints --------------------------------------------------------------------------------------

void LipstickDragScript::ShowHint(bool shown) {
  if (engine::Transform *hint = BookHint()) hint->gameObject()->SetActive(shown);
}

void LipstickDragScript::ShowTutorialHandAgain() {
  if (!handTutorialShown) ShowHint(true);
}

void LipstickDragScript::OnPageFlipped() { CancelInvoke("ShowTutorialHandAgain"); }

void LipstickDragScript::ShowSwipeHandTutorial() { level::RaiseMakeUpItemPlaced(); }

// ---- press --------------------------------------------------------------------------------------

bool LipstickDragScript::Blocked() const {
  return AppConstants.isRotatingBookPage || AnyMakeUpToolBusy();
}

void LipstickDragScript::OnPointerDown(engine::Vec2) {
  // These first steps run on any press, even one refused below because a page is turning or a tool
  // is busy.
  level::RaiseCloseHandTutorial();
  CancelInvoke("ShowSwipeHandTutorial");
  CancelInvoke("ShowTutorialHandAgain");
  ShowHint(false);
  if (AppConstants.isRotatingBookPage) return;
  // Page flipping stays off while the lipstick is out; PlaceItemBack turns it on again once the
  // lipstick has landed.
  AppConstants.canFlipBook = false;
  if (AnyMakeUpToolBusy()) return;
  pressed_ = true;
  Lift(true);
  SelectLipstick();
  // Only the first accepted press rereads the world position of the slot. Later presses keep it,
  // so a lipstick caught on its way back does not take a point in mid-air for its slot.
  if (!isInit) {
    isInit = true;
    initialPosition = transform()->position();
  }
  // Dragging opens after 0.1 s or when the hand arrives, whichever comes first; both clear
  // checkIfDragged.
  Invoke("CanDrag", 0.1f, [this] { CanDrag(); });
  HandDragManager *hand = level::DragHand();
  if (!hand) return;
  hand->HandIn(initialPosition + offset, [self = engine::Ref<LipstickDragScript>(this)] {
    if (!self) return;
    self->ShowHint(false);
    level::PlaySfx(&GameSoundSFX::ItemDropSound);
    if (HandDragManager *h = level::DragHand()) h->ScaleUp();
    self->checkIfDragged = false;
    tween::Kill(self->transform());
  });
}

void LipstickDragScript::CanDrag() {
  checkIfDragged = false;
  if (HandDragManager *hand = level::DragHand()) hand->HandHoldAnim();
}

// ---- drag ---------------------------------------------------------------------------------------

void LipstickDragScript::OnDrag(engine::Vec2 screen) {
  if (!pressed_ || Blocked()) return;
  Vec3 point;
  if (!level::PointerToWorld(screen, transform()->position().z, point)) return;
  // checkIfDragged false means that a drag may start and has not yet been noticed. The first move
  // then sets it and isDragging, and later moves pass because isDragging holds. Moves that come
  // before CanDrag or the hand's arrival find it true with isDragging false and are dropped.
  if (!checkIfDragged) {
    CancelInvoke("ShowTutorialHandAgain");
    ShowHint(false);
    checkIfDragged = true;
    isDragging = true;
  } else if (!isDragging) {
    return;
  }
  // Each pointer move replaces the previous 0.1 s glide, so the lipstick heads for the newest
  // point only. The hand gets the same time and the offset: for a point at (1, 2) it goes to (0.7,
  // 1.8).
  dragTween.Kill();
  dragTween = tween::Move(transform(), point, 0.1f).SetEase(Ease::Linear);
  if (HandDragManager *hand = level::DragHand())
    hand->FollowItemWithLerp(point.x + offset.x, point.y + offset.y, point.z + offset.z, 0.1f);
  // Rubbing with the finger finishes the job without lifting it. Release clears pressed_, so the
  // later OnPointerUp does nothing.
  if (FingerRubDone(myTargetItem.get(), kBelowLips, point.x, amplitude_X)) Release(true);
}

// ---- release ------------------------------------------------------------------------------------

void LipstickDragScript::OnPointerUp(engine::Vec2) {
  if (!pressed_ || Blocked()) return;
  Release(false);
}

// Both endings of a drag meet here. A finger rub counts as applied wherever the lipstick is;
// otherwise it must be within the drop radius of the lips, or it goes back and the hint returns
// 0.9 s after landing.
void LipstickDragScript::Release(bool fingerRubbed) {
  pressed_ = false;
  ForgetFingerRub();
  if (fingerRubbed ||
      level::IsDroppedOn(*transform(), myTargetItem.get(), level::kToolDropRadius)) {
    // Taken before the rub starts, so that Blocked turns away pointer input until PlaceItemBack
    // has landed the lipstick and released it.
    TakeBusy(MakeUpTool::Lipstick);
    if (BookHint()) {
      ShowHint(false);
      handTutorialShown = true;
    }
    if (ModelScript *doll = level::Doll())
      doll->ApplyMakeUp(bookItemType, bookItemTypeMain, targetItemColor, myItemIndex, targetSprite);
    StartCoroutine(Rub(fingerRubbed));
  } else {
    PlaceItemBack([self = engine::Ref<LipstickDragScript>(this)] {
      if (LipstickDragScript *lipstick = self.get())
        lipstick->Invoke("ShowTutorialHandAgain", 0.9f,
                         [lipstick] { lipstick->ShowTutorialHandAgain(); });
    });
  }
  isDragging = false;
  if (HandDragManager *hand = level::DragHand()) hand->ScaleDown();
}

// ---- rub ----------------------------------------------------------------------------------------

engine::Routine LipstickDragScript::Rub(bool fingerRubbed) {
  // After a finger rub the automatic one is skipped, and the routine goes straight to the sound
  // and the return.
  if (!fingerRubbed)
    co_await level::RubWithHand({.tool = transform(),
                                 .target = &myTargetItem,
                                 .amplitude = {amplitude_X, amplitude_Y},
                                 .frequency = {frequency_X, frequency_Y},
                                 .below = kBelowLips,
                                 .handOffset = offset,
                                 .dragTween = &dragTween});
  level::PlaySfx(&GameSoundSFX::ItemApplySound);
  PlaceItemBack([self = engine::Ref<LipstickDragScript>(this)] {
    LipstickDragScript *lipstick = self.get();
    if (!lipstick) return;
    // The one-second wait can still be called off: pressing this lipstick, or selecting another
    // one, cancels it by name.
    lipstick->Invoke("ShowSwipeHandTutorial", 1, [lipstick] { lipstick->ShowSwipeHandTutorial(); });
    level::FinishTool(lipstick->bookItemType, lipstick->bookItemTypeMain);
  });
}

// ---- put back -----------------------------------------------------------------------------------

void LipstickDragScript::PlaceItemBack(std::function<void()> onComplete) {
  level::PlaySfx(&GameSoundSFX::ItemDropSound);
  // An unfinished drag glide would compete with the move back to the slot.
  dragTween.Kill();
  tween::Scale(transform(), 1.0f, level::SfxLength(&GameSoundSFX::ItemDropSound));
  // The lipstick's own return ends its work, whoever has the hand by then.
  tween::LocalMove(transform(), initialLocalPosition, 0.2f)
      .SetEase(Ease::Linear)
      .OnComplete(
          [self = engine::Ref<LipstickDragScript>(this), onComplete = std::move(onComplete)] {
            LipstickDragScript *lipstick = self.get();
            if (!lipstick) return;
            // The caller's step runs while the tool is still marked busy; only then are the busy
            // mark, the lift and the page lock undone. After a rub, FinishTool is therefore called
            // before another tool can start.
            if (onComplete) onComplete();
            lipstick->ReleaseBusy();
            lipstick->Lift(false);
            AppConstants.canFlipBook = true;
          });
  level::DragHandReturns(initialPosition + offset);
}

} // namespace game
