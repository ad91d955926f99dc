// Index: life cycle · idle and material · choosing a colour · hanging in the air · applying ·
// putting back · the swipe · swatches
#include "game/makeup/palette_brush.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/book/doll/model_script.h"
#include "game/book/hands/hand_drag_manager.h"
#include "game/book/page_swipe.h"
#include "game/book/pages.h"
#include "game/makeup/makeup_level.h"
#include "game/story/game_manager.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;
namespace level = MakeUpLevel;

constexpr float kBrushLiftedScale = 1.1f;
constexpr float kBrushLoadSeconds = 2; // the sway on the swatch
constexpr float kBrushApplyDelay = 1;  // from the drop to the colour going on
constexpr float kPi = std::numbers::pi_v<float>;

engine::Tween TintTipTo(engine::SpriteRenderer *target, engine::Color to, float duration) {
  return tween::To(
      engine::Ref<engine::Object>(target), [target] { return target->color(); },
      [target](engine::Color c) { target->SetColor(c); }, to, duration);
}
} // namespace

// ---- life cycle ---------------------------------------------------------------------------------

void PaletteBrush::Start() {
  // The target layer is brought to the brush's depth and kept for the drop tests.
  myTargetItem = level::TargetAtDepth(bookItemType, transform()->localPosition().z);
  if (!myAnimator) myAnimator = gameObject()->GetComponent<engine::Animator>();
  // Each put-back and the place in the air are worked out from this position, so the brush must be
  // at its place on the page when Start runs.
  initialLocalPosition = transform()->localPosition();
}

// The pending unlock of page flips is cancelled and the press forgotten, so nothing from this use
// carries on after the brush is disabled. The base call then gives back the busy flag.
void PaletteBrush::OnDisable() {
  CancelInvoke("ActivePageFlipping");
  pressed_ = false;
  swipeStarted = false;
  MakeUpToolBase::OnDisable();
}

// ---- idle and material --------------------------------------------------------------------------

void PaletteBrush::SetIdle(bool swaying) {
  // The idle sway is the animator's. It is switched off while tweens move the brush and on again
  // when it rests or hangs in the air.
  if (engine::Animator *animator = myAnimator.get()) animator->SetEnabled(swaying);
}

void PaletteBrush::ResetMaterial() { Lift(false); }

void PaletteBrush::ActivePageFlipping() { AppConstants.canFlipBook = true; }

// Converted through the page at each call, so the result stays right when the page has moved.
// Without a parent the local position is already the world one.
Vec3 PaletteBrush::RestPosition() const {
  engine::Transform *page = transform()->parent();
  return page ? page->TransformPoint(initialLocalPosition) : initialLocalPosition;
}

Vec3 PaletteBrush::RestGrip() const {
  return Rules().gripsWithOffset ? RestPosition() + offset : RestPosition();
}

// ---- choosing a colour --------------------------------------------------------------------------

void PaletteBrush::ChooseColor(Vec3 swatch, engine::Color color, engine::SpritePtr targetSpr) {
  // A tap is dropped while any tool works. Taking the flag here, before the hand sets off, also
  // refuses a tap on a second swatch during the approach.
  if (AnyMakeUpToolBusy()) return;
  TakeBusy(Rules().tool);
  SetIdle(false);
  // PlaceItemBackAuto gives up the busy flag while its 0.2 s return still runs, so a tap can
  // arrive in the middle of it; that move must stop before a new one starts.
  tween::Kill(transform());
  targetItemColor = color;
  targetSprite = std::move(targetSpr);
  Invoke("HandHoldAnim", 0.1f, [] {
    if (HandDragManager *hand = level::DragHand()) hand->HandHoldAnim();
  });
  // With a hand, loading waits until it has reached the brush; without one it starts at once.
  HandDragManager *hand = level::DragHand();
  if (!hand) {
    StartCoroutine(LoadTip(swatch));
    return;
  }
  hand->HandIn(transform()->position(), [self = engine::Ref<PaletteBrush>(this), swatch] {
    if (PaletteBrush *brush = self.get()) brush->StartCoroutine(brush->LoadTip(swatch));
  });
}

// Runs in order: lift and grow, clear the tip, move under the swatch, shrink, sway for two
// seconds, then hang in the air. The busy flag taken in ChooseColor is held throughout and given
// back by PlaceItemInAir when the brush arrives.
engine::Routine PaletteBrush::LoadTip(Vec3 swatch) {
  Lift(true);
  if (HandDragManager *hand = level::DragHand()) hand->ScaleUp();
  co_await tween::Scale(transform(), Vec3{kBrushLiftedScale, kBrushLiftedScale, 1}, 0.2f)
      .SetEase(Ease::Linear)
      .WaitForCompletion();
  // The tip starts fully transparent so that the new colour fades in from nothing.
  if (engine::SpriteRenderer *tip = myTipColor.get())
    tip->SetColor(engine::Color::White().WithAlpha(0));
  const float below = Rules().belowSwatch;
  const Vec3 onSwatch{swatch.x, swatch.y - below, swatch.z};
  if (HandDragManager *hand = level::DragHand())
    hand->FollowItemWithLerp(onSwatch.x + offset.x, onSwatch.y + offset.y, onSwatch.z + offset.z,
                             0.5f);
  co_await tween::Move(transform(), onSwatch, 0.5f).SetEase(Ease::Linear).WaitForCompletion();
  if (HandDragManager *hand = level::DragHand()) hand->ScaleDown();
  co_await tween::Scale(transform(), 1.0f, 0.2f).SetEase(Ease::Linear).WaitForCompletion();
  // This tween is not awaited: 0.5 s of delay plus 2 s of tint end about half a second after the
  // sway, when the brush has left the swatch. Only then does the default tip take the colour.
  if (engine::SpriteRenderer *tip = myTipColor.get())
    TintTipTo(tip, targetItemColor, 2)
        .SetDelay(0.5f)
        .OnComplete([self = engine::Ref<PaletteBrush>(this)] {
          if (PaletteBrush *brush = self.get())
            if (engine::SpriteRenderer *tip = brush->myDefaultTipColor.get())
              tip->SetColor(brush->targetItemColor);
        });
  // The sway on the swatch: sideways, sinking slowly while the tip takes the colour.
  const double start = engine::Time::time();
  bool first = true;
  while (true) {
    const auto t = static_cast<float>(engine::Time::time() - start);
    if (t >= kBrushLoadSeconds) break;
    // With amplitude_X 0.5 and frequency_X 2, at t = 0.25 the brush is 0.3 * 0.5 = 0.15 right of
    // the swatch.
    const float x = 0.3f * amplitude_X * std::sin(frequency_X * kPi * t);
    // On the first pass t is near 0, so y is close to -below, where the brush already stands.
    // Later passes use frequency_Y as a starting angle: with amplitude_Y 0.1 and frequency_Y 0, at
    // t = 1 y is 0.1 - 0.45 * sin(0.2π), about -0.16, less `below`.
    const float y = first ? amplitude_Y * std::sin(frequency_Y * kPi * t) - below
                          : amplitude_Y - 0.45f * std::sin(frequency_Y + 0.2f * kPi * t) - below;
    first = false;
    const Vec3 to{swatch.x + x, swatch.y + y, swatch.z};
    // Each frame replaces the previous 0.1 s move, so the brush glides after the computed point
    // instead of jumping to it.
    dragTween.Kill();
    dragTween = tween::Move(transform(), to, 0.1f).SetEase(Ease::Linear);
    if (HandDragManager *hand = level::DragHand())
      hand->FollowItemWithLerp(to.x + offset.x, to.y + offset.y, to.z + offset.z, 0.1f);
    co_await engine::WaitFrame();
  }
  PlaceItemInAir(true, {});
}

// ---- hanging in the air -------------------------------------------------------------------------

void PaletteBrush::PlaceItemInAir(bool handOut, std::function<void()> onComplete) {
  if (HandDragManager *hand = level::DragHand()) hand->ScaleUp();
  level::PlaySfx(&GameSoundSFX::ItemDropSound);
  tween::Scale(transform(), 1.0f, level::SfxLength(&GameSoundSFX::ItemDropSound));
  dragTween.Kill();
  // The offset is added in the page's local space, which the brush's LocalMove uses; the hand
  // needs the same point in world space.
  const Vec3 inAir = initialLocalPosition + placeInAirOffset;
  engine::Transform *page = transform()->parent();
  const Vec3 inAirWorld = page ? page->TransformPoint(inAir) : inAir;
  if (HandDragManager *hand = level::DragHand()) hand->HandIn(inAirWorld + offset);
  tween::LocalMove(transform(), inAir, 0.2f)
      .SetEase(Ease::Linear)
      .OnComplete(
          [self = engine::Ref<PaletteBrush>(this), handOut, onComplete = std::move(onComplete)] {
            PaletteBrush *brush = self.get();
            if (!brush) return;
            brush->SetIdle(true);
            // The caller's callback runs while the brush is still busy; a new press or colour is
            // accepted only after the next line.
            if (onComplete) onComplete();
            brush->ReleaseBusy();
            if (!brush->Rules().keepsLiftedInAir) brush->ResetMaterial();
            // Without `handOut` the hand stays and the page-flip lock is left as it was.
            if (!handOut) return;
            AppConstants.canFlipBook = true;
            if (HandDragManager *hand = level::DragHand()) {
              hand->HandReleaseAnim();
              hand->HandOut(0.25f);
            }
          });
}

// ---- applying -----------------------------------------------------------------------------------

void PaletteBrush::OnPointerDown(engine::Vec2) {
  // A refused press leaves pressed_ false, so the drag and release that follow are ignored too.
  // The busy flag is not taken here, because OnDrag and OnPointerUp refuse while any tool is busy
  // and the brush would block itself.
  if (AppConstants.isRotatingBookPage || AnyMakeUpToolBusy()) return;
  pressed_ = true;
  Lift(true);
  SetIdle(false);
  level::RaiseCloseHandTutorial();
  AppConstants.canFlipBook = false;
  // Clears the mark after 0.1 s, so the next finger movement arms the drag again even if one came
  // earlier.
  Invoke("CanDrag", 0.1f, [this] {
    checkIfDragged = false;
    if (HandDragManager *hand = level::DragHand()) hand->HandHoldAnim();
  });
  // The brush grows only once the hand has arrived, and the Ref covers a brush destroyed on the
  // way.
  if (HandDragManager *hand = level::DragHand())
    hand->HandIn(transform()->position() + offset, [self = engine::Ref<PaletteBrush>(this)] {
      PaletteBrush *brush = self.get();
      if (!brush) return;
      level::PlaySfx(&GameSoundSFX::ItemDropSound);
      tween::Scale(brush->transform(), Vec3{kBrushLiftedScale, kBrushLiftedScale, 1},
                   level::SfxLength(&GameSoundSFX::ItemDropSound))
          .SetEase(Ease::Linear);
      if (HandDragManager *h = level::DragHand()) h->ScaleUp();
    });
}

void PaletteBrush::OnDrag(engine::Vec2 screen) {
  if (!pressed_ || AppConstants.isRotatingBookPage || AnyMakeUpToolBusy()) return;
  Vec3 point;
  if (!level::PointerToWorld(screen, transform()->position().z, point)) return;
  AppConstants.canFlipBook = false;
  if (!checkIfDragged) {
    checkIfDragged = true;
    isDragging = true;
  }
  if (!isDragging) return;
  dragTween.Kill();
  dragTween = tween::Move(transform(), point, 0.1f).SetEase(Ease::Linear);
  if (HandDragManager *hand = level::DragHand())
    hand->FollowItemWithLerp(point.x + offset.x, point.y + offset.y, point.z + offset.z, 0.1f);
  // While rubbing, the brush's origin sits belowFace under the target, so the tip is tested that
  // far above it. A finished rub releases the brush in mid-drag; pressed_ becomes false and the
  // finger's further moves and its real release do nothing.
  if (FingerRubDone(myTargetItem.get(), Rules().belowFace, point.x, amplitude_X)) Release(true);
}

void PaletteBrush::OnPointerUp(engine::Vec2) {
  if (!pressed_ || AppConstants.isRotatingBookPage || AnyMakeUpToolBusy()) return;
  Release(false);
}

// Ends a hold in one of two ways: on the target, or after a full finger rub, the brush takes the
// busy flag and applies its colour; anywhere else it goes back to the page. The second path takes
// no flag, so the ReleaseBusy in Settle has no effect there.
void PaletteBrush::Release(bool fingerRubbed) {
  pressed_ = false;
  // A half-finished rub does not count towards the next press.
  ForgetFingerRub();
  if (fingerRubbed ||
      level::IsDroppedOn(*transform(), myTargetItem.get(), level::kToolDropRadius)) {
    TakeBusy(Rules().tool);
    Invoke("Apply", kBrushApplyDelay, [this] { Apply(true); });
    if (Rules().appliesAtOnce)
      Apply(false);
    else
      AppConstants.canFlipBook = false;
    StartCoroutine(ApplyRub(fingerRubbed));
  } else {
    PlaceItemBack(true, {});
  }
  isDragging = false;
  tween::Scale(transform(), 1.0f, 0.2f)
      .SetEase(Rules().appliesAtOnce ? Ease::Linear : Ease::OutQuad);
  if (HandDragManager *hand = level::DragHand()) hand->ScaleDown();
}

// The eye shade goes on with the colour at the drop and with its picture a second later; the
// blush only a second later, with its colour alone.
void PaletteBrush::Apply(bool later) {
  ModelScript *doll = level::Doll();
  if (!doll) return;
  const bool withPicture = later && Rules().appliesAtOnce;
  doll->ApplyMakeUp(bookItemType, bookItemTypeMain, targetItemColor, myItemIndex,
                    withPicture ? targetSprite : nullptr);
}

// A finger that has already rubbed skips the automatic sway, but the sound and the return are the
// same. FinishTool is the return's callback, so the tool counts as done only when the brush is
// back on its page.
engine::Routine PaletteBrush::ApplyRub(bool fingerRubbed) {
  if (!fingerRubbed)
    co_await level::RubWithHand({.tool = transform(),
                                 .target = &myTargetItem,
                                 .amplitude = {amplitude_X, amplitude_Y},
                                 .frequency = {frequency_X, frequency_Y},
                                 .below = Rules().belowFace,
                                 .handOffset = offset,
                                 .dragTween = &dragTween});
  level::PlaySfx(&GameSoundSFX::ItemApplySound);
  PlaceItemBack(true, [self = engine::Ref<PaletteBrush>(this)] {
    if (PaletteBrush *brush = self.get())
      level::FinishTool(brush->bookItemType, brush->bookItemTypeMain);
  });
}

// ---- putting back -------------------------------------------------------------------------------

void PaletteBrush::Settle(bool handOut, float flipDelay, std::function<void()> onComplete) {
  // The callback comes first, while the brush is still busy, so no other tool can start before the
  // finished one is reported. Page flips open last, after `flipDelay`; without `handOut` their
  // lock is left alone.
  if (onComplete) onComplete();
  ReleaseBusy();
  ResetMaterial();
  SetIdle(true);
  if (!handOut) return;
  Invoke("ActivePageFlipping", flipDelay, [this] { ActivePageFlipping(); });
}

// Brush and hand travel side by side. Settling hangs on the brush's tween alone, so it also
// happens without a hand.
void PaletteBrush::PlaceItemBack(bool handOut, std::function<void()> onComplete) {
  SetIdle(false);
  if (HandDragManager *hand = level::DragHand()) hand->ScaleUp();
  level::PlaySfx(&GameSoundSFX::ItemDropSound);
  tween::Scale(transform(), 1.0f, level::SfxLength(&GameSoundSFX::ItemDropSound));
  // A follow move still running would pull the brush away from its way home.
  dragTween.Kill();
  // The brush's own return ends its work, whoever has the hand by then.
  tween::LocalMove(transform(), initialLocalPosition, 0.2f)
      .SetEase(Ease::Linear)
      .OnComplete(
          [self = engine::Ref<PaletteBrush>(this), handOut, onComplete = std::move(onComplete)] {
            if (PaletteBrush *brush = self.get())
              brush->Settle(handOut, brush->Rules().flipDelayAfterPut, onComplete);
          });
  HandDragManager *hand = level::DragHand();
  if (!hand) return;
  hand->HandIn(RestGrip(), [handOut] {
    HandDragManager *h = level::DragHand();
    if (!h || !handOut) return;
    h->HandReleaseAnim();
    h->HandOut(0.25f);
  });
}

// Unlike PlaceItemBack, this runs the callback and gives back the busy flag at once, without
// waiting for the 0.2 s move, and it leaves the hand where it is. Page flips open after 0.3 s,
// when the brush has landed.
void PaletteBrush::PlaceItemBackAuto(bool, std::function<void()> onComplete) {
  SetIdle(false);
  if (HandDragManager *hand = level::DragHand()) hand->ScaleUp();
  level::PlaySfx(&GameSoundSFX::ItemDropSound);
  tween::Scale(transform(), 1.0f, level::SfxLength(&GameSoundSFX::ItemDropSound));
  dragTween.Kill();
  tween::LocalMove(transform(), initialLocalPosition, 0.2f);
  if (onComplete) onComplete();
  ReleaseBusy();
  if (!Rules().keepsLiftedInAir) ResetMaterial();
  Invoke("ActivePageFlipping", 0.3f, [this] { ActivePageFlipping(); });
}

// ---- the swipe ----------------------------------------------------------------------------------

void PaletteBrush::Update() { SwipeCheck(); }

void PaletteBrush::SwipeCheck() {
  // Swipes are followed only while flips are allowed, this brush is idle and a finger is down.
  if (!AppConstants.canFlipBook || IsBusy() || engine::Input::touchCount() == 0) return;
  const std::optional<float> travel = Book::FollowPageSwipe(
      engine::Input::GetTouch(0), initialTouchPos.x, swipeStarted, swipeThreshold);
  if (!travel) return;
  // Locked so that one swipe turns one page; PlaceItemBackAuto lifts the lock later.
  AppConstants.canFlipBook = false;
  // Positive travel turns back, the rest forward: 120 gives RotateBack, -120 RotateForward. The
  // host hears of the flip even when there is no Pages instance.
  PlaceItemBackAuto(false, [back = *travel > 0] {
    if (Book::Pages *pages = Book::Pages::instance.get()) {
      if (back)
        pages->RotateBack();
      else
        pages->RotateForward();
    }
    level::PageIsFlipped();
  });
}

// ---- swatches -----------------------------------------------------------------------------------

namespace {
// The swatch's part of a tap: refused while a page turns; page flips wait for the brush.
bool SwatchTakesTap() {
  // A refused tap returns before the lock is touched; an accepted one holds page flips until the
  // brush hangs in the air.
  if (AppConstants.isRotatingBookPage) return false;
  AppConstants.canFlipBook = false;
  return true;
}
} // namespace

void EyeShadeColor::OnMouseDown() {
  if (!SwatchTakesTap()) return;
  if (EyeShadeDragController *brush = EyeShadeDragController::instance.get())
    brush->ChooseColor(transform()->position(), faceBlushColor, targetSprite);
}

// Paired with the Remove in OnDisable, so the event does not call a swatch that is switched off.
void FaceBlushColor::OnEnable() {
  GameManager::CloseHandTutorial.Add(this, &FaceBlushColor::HideTutorial);
}

void FaceBlushColor::OnDisable() {
  GameManager::CloseHandTutorial.Remove(this, &FaceBlushColor::HideTutorial);
}

void FaceBlushColor::HideTutorial() {
  if (engine::GameObject *hint = handTutorial.get()) hint->SetActive(false);
}

// The hint goes away on the tap itself, even if the brush then refuses the colour because a tool
// is busy.
void FaceBlushColor::OnMouseDown() {
  if (!SwatchTakesTap()) return;
  HideTutorial();
  if (FaceBlushDragController *brush = FaceBlushDragController::instance.get())
    brush->ChooseColor(transform()->position(), faceBlushColor, nullptr);
}

} // namespace game
