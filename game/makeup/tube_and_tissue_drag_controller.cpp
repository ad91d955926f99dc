// Index: creation · hint · press · drag · release · applying the tube · wiping · rub · put back
#include "game/makeup/tube_and_tissue_drag_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/book/doll/model_script.h"
#include "game/book/hands/make_up_mode_hand.h"
#include "game/makeup/makeup_level.h"
#include "game/shell/fades.h"
#include "game/story/game_manager.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;
namespace level = MakeUpLevel;

constexpr float kTubeHeldScale = 1.2f;
constexpr float kTubeHintDelay = 1.5f;
} // namespace

// ---- creation -----------------------------------------------------------------------------------

void TubeAndTissueDragController::Awake() { instance = this; }

void TubeAndTissueDragController::Start() {
  // The target is looked up at the tool's own local depth.
  myTargetItem = level::TargetAtDepth(bookItemType, transform()->localPosition().z);
  initialPosition = transform()->position();
  const int levelNum = level::LevelNumber();
  // Levels 3 to 5 are those on which UnlockItemScript may put its chest in front, so the hint
  // stays hidden here and the chest's Close() shows it. On another level, say 2, it appears 1.5 s
  // after the start.
  if (levelNum >= 3 && levelNum <= 5)
    HideHandIndicator();
  else
    Invoke("ShowIndicator", kTubeHintDelay, [this] { ShowIndicator(); });
}

void TubeAndTissueDragController::OnDisable() {
  // A drag or release arriving after this finds no press and does nothing.
  pressed_ = false;
  MakeUpToolBase::OnDisable();
}

// ---- hint ---------------------------------------------------------------------------------------

void TubeAndTissueDragController::ShowIndicator() {
  if (engine::GameObject *hint = myTubeHandIndicator.get()) hint->SetActive(true);
}

void TubeAndTissueDragController::HideHandIndicator() {
  if (engine::GameObject *hint = myTubeHandIndicator.get()) hint->SetActive(false);
}

// Undoes the block set by OnPointerDown; PlaceItemBack calls it 1 s after the tool is home.
void TubeAndTissueDragController::ActivePageFlipping() { AppConstants.canFlipBook = true; }

// ---- press --------------------------------------------------------------------------------------

bool TubeAndTissueDragController::Refused() const {
  // Only ApplyTube sets isCompleted, so a used tube refuses further presses while the tissue can
  // be used again.
  return isCompleted || AppConstants.isRotatingBookPage || AnyMakeUpToolBusy();
}

void TubeAndTissueDragController::OnPointerDown(engine::Vec2) {
  if (Refused()) return;
  pressed_ = true;
  level::RaiseCloseHandTutorial();
  AppConstants.canFlipBook = false;
  // The first press retakes the resting place that Start() stored. Later presses must not, because
  // they can catch the tool still on its way back, and PlaceItemBack would then return it to the
  // wrong spot.
  if (!isInit) {
    isInit = true;
    initialPosition = transform()->position();
  }
  // The pending call is cancelled as well as the hint hidden, or the hint would pop up during the
  // drag.
  if (!CloseIndicator) {
    CancelInvoke("ShowIndicator");
    HideHandIndicator();
  }
  MakeUpModeHand *hand = level::CreamHand();
  // With no hand to wait for, the tool may follow the finger at once.
  if (!hand) {
    checkIfDragged = false;
    return;
  }
  const Vec3 at = transform()->position();
  // The hand needs time to arrive. Clearing checkIfDragged on its arrival is what lets OnDrag
  // start moving the tool.
  hand->HandIn(at, [self = engine::Ref<TubeAndTissueDragController>(this)] {
    if (!self) return;
    level::PlaySfx(&GameSoundSFX::ItemDropSound);
    // Stops what still runs on the tool, such as the shrink begun by the last release, so it does
    // not pull against the growth.
    tween::Kill(self->transform());
    tween::Scale(self->transform(), Vec3{kTubeHeldScale, kTubeHeldScale, 1},
                 level::SfxLength(&GameSoundSFX::ItemDropSound))
        .SetEase(Ease::Linear);
    if (MakeUpModeHand *h = level::CreamHand()) h->ScaleUp();
    self->checkIfDragged = false;
  });
  hand->Invoke("HandHoldAnim", 0.1f, [hand] { hand->HandHoldAnim(); });
}

// ---- drag ---------------------------------------------------------------------------------------

void TubeAndTissueDragController::OnDrag(engine::Vec2 screen) {
  if (!pressed_ || Refused()) return;
  Vec3 point;
  if (!level::PointerToWorld(screen, transform()->position().z, point)) return;
  // False here means the hand has arrived and this is the first drag event since. The flags then
  // swap, so later events pass both tests and the tissue's sheet fades in just once per drag.
  if (!checkIfDragged) {
    checkIfDragged = true;
    isDragging = true;
    if (!IsTube())
      if (engine::SpriteRenderer *sheet = tissueImg.get()) FadeAlpha(sheet, 1, 0.3f);
  } else if (!isDragging) {
    return; // the hand has not taken the tool yet
  }
  // Each event replaces the previous short move, so the tool trails the finger by about 0.1 s
  // instead of piling up tweens.
  dragTween.Kill();
  dragTween = tween::Move(transform(), point, 0.1f).SetEase(Ease::Linear);
  if (MakeUpModeHand *hand = level::CreamHand()) hand->FollowItemWithLerp(point.x, point.y);
  // Enough rubbing by the finger ends the drag without waiting for it to lift.
  if (!isCompleted && FingerRubDone(myTargetItem.get(), 0, point.x, amplitude_X)) Release(true);
}

// ---- release ------------------------------------------------------------------------------------

void TubeAndTissueDragController::OnPointerUp(engine::Vec2) {
  // Unlike Refused(), this does not test for a turning page, so a tool already in hand can still
  // be let go.
  if (!pressed_ || isCompleted || AnyMakeUpToolBusy()) return;
  Release(false);
}

void TubeAndTissueDragController::Release(bool fingerRubbed) {
  // Cleared first, so the finger lifting after a finished finger rub does not release the tool a
  // second time.
  pressed_ = false;
  ForgetFingerRub();
  if (!engine::Camera::main()) {
    engine::Log::Error("Camera.main is null!");
    return;
  }
  if (!myTargetItem) {
    engine::Log::Error("myTargetItem is null!");
    PlaceItemBack({});
    return;
  }
  if (!GameManager::instance) {
    engine::Log::Error("GameManager.instance is null!");
    return;
  }
  // A finger rub counts as a hit by itself; otherwise the drop has to pass the radius test.
  if (fingerRubbed ||
      level::IsDroppedOn(*transform(), myTargetItem.get(), level::kTubeDropRadius)) {
    if (IsTube())
      ApplyTube(fingerRubbed);
    else
      WipeWithTissue(fingerRubbed);
  } else {
    PlaceItemBack({});
  }
  // Must follow ApplyTube, which sets CloseIndicator: a washed face hides the hint for good, while
  // a miss or a tissue use brings it back after 1.5 s.
  if (!CloseIndicator)
    Invoke("ShowIndicator", kTubeHintDelay, [this] { ShowIndicator(); });
  else
    HideHandIndicator();
  // With checkIfDragged left true by the drag, this makes OnDrag wait for the hand again at the
  // next press.
  isDragging = false;
  tween::Scale(transform(), 1.0f, 0.25f);
  if (MakeUpModeHand *hand = level::CreamHand()) hand->ScaleDown();
}

// ---- applying the tube --------------------------------------------------------------------------

void TubeAndTissueDragController::ApplyTube(bool fingerRubbed) {
  ModelScript *doll = level::Doll();
  if (!doll) {
    // Without the doll nothing is washed: the tube goes back and may be tried again.
    engine::Log::Error("modelScript is null!");
    PlaceItemBack({});
    return;
  }
  // Set before the rub starts, so a press during it is refused. The busy mark taken here is given
  // back at the end of PlaceItemBack.
  isCompleted = true;
  CloseIndicator = true;
  TakeBusy(MakeUpTool::TubeOrTissue);
  doll->ApplyMakeUp(BookItemType::Tube, BookItemTypeMain::Tube, engine::Color::Clear(),
                    myItemIndex);
  // The wash is announced when the rub ends, but FinishTube waits until the tube is back in its
  // place.
  StartCoroutine(Rub(fingerRubbed, [this] {
    level::PlaySfx(&GameSoundSFX::ItemApplySound);
    level::RaiseFaceWashed();
    level::SendFirstMakeUpEvent();
    PlaceItemBack([] { level::FinishTube(); });
  }));
}

// ---- wiping -------------------------------------------------------------------------------------

void TubeAndTissueDragController::WipeWithTissue(bool fingerRubbed) {
  TakeBusy(MakeUpTool::TubeOrTissue);
  ModelScript *doll = level::Doll();
  // Takes the top of the stack: with Lipstick above EyeShades, the first use wipes Lipstick and
  // the next EyeShades. On an empty stack the rub still plays and nothing is removed.
  if (doll && !doll->ItemToApply.empty()) {
    const BookItemType wiped = doll->ItemToApply.top();
    doll->ItemToApply.pop();
    // These kinds have a layer on the doll, and the rub moves to it; other kinds keep the current
    // target.
    switch (wiped) {
    case BookItemType::EyeShades:
    case BookItemType::EyeLashes:
    case BookItemType::FaceBlush:
    case BookItemType::Lipstick:
    case BookItemType::EyeLenses:
      if (auto layer = DollLayerFromName(BookItemTypeName(wiped)))
        if (engine::SpriteRenderer *renderer = doll->LayerSprite(*layer))
          myTargetItem = renderer->transform();
      break;
    default: break;
    }
    doll->MakeUpRemover(wiped);
  }
  StartCoroutine(Rub(fingerRubbed, [this] { PlaceItemBack({}); }));
}

// ---- rub ----------------------------------------------------------------------------------------

engine::Routine TubeAndTissueDragController::Rub(bool fingerRubbed,
                                                 std::function<void()> onComplete) {
  if (fingerRubbed) {
    onComplete();
    co_return;
  }
  const double start = engine::Time::time();
  // A sine swing around the target. With amplitude and frequency 1, x first reaches 1 at about
  // 0.29 s and a full swing takes about 1.18 s; amplitude_Y of 0 keeps the rub level.
  const auto offset = [this, start] {
    const auto t = static_cast<float>(engine::Time::time() - start);
    constexpr float pi = std::numbers::pi_v<float>;
    return Vec3{amplitude_X * std::sin(frequency_X * 1.7f * pi * t),
                amplitude_Y * std::sin(frequency_Y * 1.5f * pi * t), 0};
  };
  // Read anew for each step, so the rub follows a target that moves.
  const auto target = [this] {
    engine::Transform *face = myTargetItem.get();
    return face ? face->position() : transform()->position();
  };
  const float depth = transform()->position().z;
  Vec3 at = target() + offset();
  dragTween.Kill();
  tween::Move(transform(), {at.x, at.y, depth}, 0.5f).SetEase(Ease::Linear);
  if (MakeUpModeHand *hand = level::CreamHand()) {
    // Ends the hand's drag follow, which would compete with the glide below.
    hand->makeUpHandDrag.Kill();
    tween::Move(hand->transform(), {at.x, at.y, hand->transform()->position().z}, 0.5f)
        .SetEase(Ease::Linear);
  }
  // Slightly longer than the 0.5 s glide, so the glide is over before positions are set directly.
  // The wait counts towards the rub, as start was taken before it: a 2 s sound leaves about 1.45 s
  // of swinging.
  co_await engine::WaitSeconds(0.55f);
  level::PlaySfx(&GameSoundSFX::MakeUpApplyingSound);
  const float length = level::SfxLength(&GameSoundSFX::MakeUpApplyingSound);
  while (engine::Time::time() - start < length) {
    at = target() + offset();
    tween::Kill(transform());
    transform()->SetPosition({at.x, at.y, depth});
    if (MakeUpModeHand *hand = level::CreamHand()) {
      tween::Kill(hand->transform());
      hand->FollowItem(at.x, at.y, 0);
    }
    co_await engine::WaitFrame();
  }
  onComplete();
}

// ---- put back -----------------------------------------------------------------------------------

void TubeAndTissueDragController::PlaceItemBack(std::function<void()> onComplete) {
  level::PlaySfx(&GameSoundSFX::ItemDropSound);
  dragTween.Kill();
  // The tool's own return ends its work: the hand only follows it home.
  tween::Move(transform(), initialPosition, 0.2f)
      .SetEase(Ease::Linear)
      .OnComplete([self = engine::Ref<TubeAndTissueDragController>(this),
                   onComplete = std::move(onComplete)] {
        // Runs before the check of the tool, so the caller's last step happens even if the tool is
        // gone, and before the busy mark is released.
        if (onComplete) onComplete();
        TubeAndTissueDragController *tool = self.get();
        if (!tool) return;
        if (!tool->IsTube())
          if (engine::SpriteRenderer *sheet = tool->tissueImg.get()) FadeAlpha(sheet, 0, 0.5f);
        tool->ReleaseBusy();
        tool->Invoke("ActivePageFlipping", 1, [tool] { tool->ActivePageFlipping(); });
      });
  if (MakeUpModeHand *hand = level::CreamHand())
    hand->HandIn(initialPosition, [] {
      if (MakeUpModeHand *h = level::CreamHand()) {
        h->HandReleaseAnim();
        h->HandMoveOutwithDelay(0.1f);
      }
    });
}

} // namespace game
