/*
 * Gives the makeup tools free functions that look up the doll, the book host, the story manager
 * and the two hands anew at each call, so a tool keeps no pointer to them. The functions hold no
 * state of their own; what they change lives in the host's flags, the doll's stack and the story
 * manager. Simple calls pass straight through, FinishTool and FinishTube close a tool's work in a
 * fixed order, and RubWithHand is a coroutine that moves tool and hand together while a sound
 * lasts.
 */
#include "game/makeup/makeup_level.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/book/book_host.h"
#include "game/book/doll/model_script.h"
#include "game/book/hands/hand_drag_manager.h"
#include "game/book/hands/make_up_mode_hand.h"
#include "game/book/sticker_drop.h"
#include "game/book/sticker_helpers.h"
#include "game/state/analytics_names.h"
#include "game/story/game_manager.h"
#include "monetization/facade/monetization_services.h"

#include <cmath>
#include <numbers>

namespace game::MakeUpLevel {

using Monetization::Runtime::MonetizationServices;

HandDragManager *DragHand() { return HandDragManager::instance.get(); }
MakeUpModeHand *CreamHand() { return MakeUpModeHand::instance.get(); }

// The callback runs later, so it fetches the hand again instead of keeping the pointer; a hand
// that is gone by then is skipped.
void DragHandReturns(engine::Vec3 grip) {
  if (HandDragManager *hand = DragHand())
    hand->HandIn(grip, [] {
      if (HandDragManager *h = DragHand()) {
        h->HandReleaseAnim();
        h->HandOut(0.25f);
      }
    });
}

ModelScript *Doll() { return sticker::Doll(); }

engine::Transform *TargetOf(BookItemType kind) {
  ModelScript *doll = Doll();
  engine::Transform *layer = nullptr;
  if (doll) doll->GetMyTargetItem(kind, layer);
  return layer;
}

// Moves the doll's layer itself: x and y stay, only the local z changes, and the change lasts
// after the call.
engine::Transform *TargetAtDepth(BookItemType kind, float depth) {
  engine::Transform *target = TargetOf(kind);
  if (target) {
    const engine::Vec3 at = target->localPosition();
    target->SetLocalPosition({at.x, at.y, depth});
  }
  return target;
}

int LevelNumber() { return GameManager::levelNum; }

// Uses find so that a lookup adds no entry to the record. Index 0 can be a real item, which is why
// "nothing worn" is -1.
int WornIndex(BookItemTypeMain slot) {
  Book::BookHost *host = sticker::Host();
  if (!host) return -1;
  const AppliedItems &record = host->WornItems();
  const auto worn = record.find(slot);
  return worn == record.end() ? -1 : worn->second;
}

void RaiseCloseHandTutorial() {
  if (Book::BookHost *host = sticker::Host()) host->Hub().CloseHandTutorial.Raise();
}

void RaiseMakeUpItemPlaced() {
  if (Book::BookHost *host = sticker::Host()) host->Hub().OnMakeUpItemPlaced.Raise();
}

void RaiseToolComplete(BookItemType kind) {
  if (Book::BookHost *host = sticker::Host()) host->Hub().OnMakeUpToolComplete.Raise(kind);
}

void ReportMakeUpKind(BookItemTypeMain kind) {
  if (Book::BookHost *host = sticker::Host()) host->IsMakeUpCompleted(kind);
}

namespace {
// The stack has no search: a copy of its underlying sequence has.
bool StackHolds(std::stack<BookItemType> stack, BookItemType kind) {
  // The stack came in by value, so popping empties the copy and leaves the doll's own stack whole.
  while (!stack.empty()) {
    if (stack.top() == kind) return true;
    stack.pop();
  }
  return false;
}
} // namespace

// The kind is pushed before the event goes out, so a listener already finds it on the doll. Using
// the same tool twice pushes nothing the second time but still raises the event and reports
// progress.
void FinishTool(BookItemType kind, BookItemTypeMain mainKind) {
  if (ModelScript *doll = Doll(); doll && !StackHolds(doll->ItemToApply, kind))
    doll->ItemToApply.push(kind);
  RaiseToolComplete(kind);
  ReportMakeUpKind(mainKind);
}

void PageIsFlipped() {
  if (Book::BookHost *host = sticker::Host()) host->PageIsFlipped();
}

void RaiseFaceWashed() {
  if (Book::BookHost *host = sticker::Host()) host->Hub().OnFaceWashed.Raise();
}

void SendFirstMakeUpEvent() {
  Book::BookHost *host = sticker::Host();
  if (!host || host->Flags().MakeUpItemPlaced) return;
  host->Flags().MakeUpItemPlaced = true;
  MonetizationServices::Analytics::SendEvent(
      AnalyticsNames::GameDataProduction,
      {"Levels", AnalyticsNames::LevelParam(host->DesignLevelNumber()), "MakeUp", "Start"});
}

// The tube counts as completed at once, without waiting for the one-second shrink. The box is held
// by a Ref because it may be destroyed before the tween ends.
void FinishTube() {
  GameManager *story = GameManager::instance.get();
  if (!story) return;
  if (engine::GameObject *tasks = story->makeUpUi_TasksBullets.get()) tasks->SetActive(true);
  GameManager::OnTaskUpdated.Raise();
  if (engine::Transform *box = story->tubeTr.get())
    engine::tween::Scale(box, 0.0f, 1)
        .SetEase(engine::Ease::InBack)
        .OnComplete([boxRef = engine::Ref<engine::Transform>(box)] {
          if (boxRef) boxRef->gameObject()->SetActive(false);
        });
  story->IsMakeUpCompleted(BookItemTypeMain::Tube);
}

void MarkMakeUpStarted() {
  if (Book::BookHost *host = sticker::Host()) host->Flags().isMakeUpStarted = true;
}

void ShowParticles(engine::Vec3 position) { sticker::ShowParticles(position); }

void PlaySfx(engine::AudioClipPtr GameSoundSFX::*clip) { sticker::PlaySfx(clip); }

float SfxLength(engine::AudioClipPtr GameSoundSFX::*clip) { return sticker::SfxLength(clip); }

// `rub` is taken by value so it lives in the coroutine's frame, where both lambdas refer to it.
// The tool, target and tween it points to must stay valid until the routine ends. With a sound
// length of 0 the loop is skipped and the routine ends after starting the first move.
engine::Routine RubWithHand(HandRub rub) {
  const double start = engine::Time::time();
  // With amplitude.x 0.2 and frequency.x 2, at t = 0.25 the sine is sin(0.5π) = 1, so the point
  // lies 0.2 right of the target. The target is read each time, so a moving one is followed.
  const auto point = [&rub, start] {
    const auto t = static_cast<float>(engine::Time::time() - start);
    constexpr float pi = std::numbers::pi_v<float>;
    engine::Transform *target = rub.target->get();
    const engine::Vec3 at = target ? target->position() : rub.tool->position();
    return engine::Vec3{at.x + rub.amplitude.x * std::sin(rub.frequency.x * pi * t),
                        at.y + rub.amplitude.y * std::sin(rub.frequency.y * pi * t) - rub.below,
                        rub.tool->position().z};
  };
  const auto moveBoth = [&rub](engine::Vec3 to, float seconds) {
    // The last move is killed first, or two tweens would pull the same transform.
    rub.dragTween->Kill();
    *rub.dragTween = engine::tween::Move(rub.tool, to, seconds).SetEase(engine::Ease::Linear);
    if (HandDragManager *hand = DragHand()) {
      const engine::Vec3 grip = to + rub.handOffset;
      hand->FollowItemWithLerp(grip.x, grip.y, grip.z, seconds);
    }
  };
  moveBoth(point(), 0.5f);
  PlaySfx(&GameSoundSFX::MakeUpApplyingSound);
  const float length = SfxLength(&GameSoundSFX::MakeUpApplyingSound);
  while (engine::Time::time() - start < length) {
    moveBoth(point(), 0.1f);
    co_await engine::WaitFrame();
  }
}

// `world` is left untouched when the result is false.
bool PointerToWorld(engine::Vec2 screen, float depth, engine::Vec3 &world) {
  const engine::Camera *camera = engine::Camera::main();
  if (!camera) return false;
  world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
  return true;
}

bool IsDroppedOn(const engine::Transform &tool, const engine::Transform *target, float radius) {
  return IsDroppedOn(tool.position(), target, radius);
}

// The target's null test comes before its position is read, so callers may pass a layer that was
// not found.
bool IsDroppedOn(engine::Vec3 point, const engine::Transform *target, float radius) {
  const engine::Camera *camera = engine::Camera::main();
  return camera && target && IsDroppedOnTarget(*camera, point, target->position(), radius);
}

} // namespace game::MakeUpLevel
