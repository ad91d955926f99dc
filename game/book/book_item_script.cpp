// Index: shared helpers · creation · press · drag · release · the accepted drop · the rejected drop
#include "game/book/book_item_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/book/book_host.h"
#include "game/book/doll/model_script.h"
#include "game/book/hands/hand_drag_manager.h"
#include "game/book/sticker_drop.h"
#include "game/book/sticker_helpers.h"
#include "game/economy/interstitial_placements.h"
#include "game/shell/game_haptics.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/state/story_progress.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

namespace game {

using engine::Ease;
using engine::Vec3;
using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;
namespace tween = engine::tween;
namespace names = AnalyticsNames;

// ---- shared helpers -----------------------------------------------------------------------------

namespace sticker {

void PlaySfx(engine::AudioClipPtr GameSoundSFX::*clip) {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.*clip);
}

float SfxLength(engine::AudioClipPtr GameSoundSFX::*clip) {
  SoundManager *sound = SoundManager::instance.get();
  return sound ? GameSoundSFX::Length(sound->gameSoundSFX.*clip) : 0.0f;
}

Book::BookHost *Host() { return Book::BookHost::Current(); }

ModelScript *Doll() {
  Book::BookHost *host = Host();
  return host ? host->Doll() : nullptr;
}

void ShowParticles(Vec3 position) {
  if (Book::BookHost *host = Host()) host->ShowParticles(position);
}

} // namespace sticker

namespace {
HandDragManager *Hand() { return HandDragManager::instance.get(); }
// A level left mid-drag must not leave the next level's stickers refusing every press.
const LevelStatic<bool> kIsInUse{BookItemScript::isInUse, false};
} // namespace

// ---- creation -----------------------------------------------------------------------------------

void BookItemScript::Awake() {
  // Only the second halves dress a large top as a top; elsewhere it is the whole outfit.
  if (bookItemType == BookItemType::TopsLarge && !IsSecondHalf(StoryProgress.gameStates))
    bookItemTypeMain = BookItemTypeMain::OnePiece;
  dropDuration = sticker::SfxLength(&GameSoundSFX::ItemDropSound);
  myImg = gameObject()->GetComponent<engine::SpriteRenderer>();
  myCollider = gameObject()->GetComponent<engine::Collider2D>();
  initialLocalPosition = transform()->localPosition();
  initialPosition = transform()->position();
}

void BookItemScript::Start() {
  // The book's own catalogue is the level controller's once the book has started, which is
  // after the stickers built into the book template were created.
  LoadLockState();
  if (StoryProgress.gameStates == GamePlayStates_CurrentStory::Level12) {
    offset = {-0.5f, -0.2f, 0};
    applyRadius = kNailLevelDropRadius;
  }
  engine::Transform *layer = nullptr;
  if (ModelScript *doll = sticker::Doll()) doll->GetMyTargetItem(bookItemType, layer);
  myTargetItem = layer;
  myTargetItemSpr = layer ? layer->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// ---- press --------------------------------------------------------------------------------------

void BookItemScript::OnMouseDown() { OnPointerDown(engine::Input::pointerPosition()); }

void BookItemScript::OnMouseDrag() {
  const engine::Vec2 pointer = engine::Input::pointerPosition();
  if (pointer.x == lastPointer_.x && pointer.y == lastPointer_.y) return;
  OnDrag(pointer);
}

void BookItemScript::OnMouseUp() { OnPointerUp(engine::Input::pointerPosition()); }

void BookItemScript::OnPointerDown(engine::Vec2 screen) {
  lastPointer_ = screen;
  if (AppConstants.isRotatingBookPage ||
      (!AppConstants.canFlipBook && !AppConstants.IndicatorShown))
    return;
  AppConstants.canFlipBook = false;
  if (isInUse) return;
  isInUse = true;
  pressed_ = true;
  StopIdlePulse();
  if (isItemLocked) {
    GameHaptics::Warning();
    checkIfDragged = false;
    return;
  }
  PickUp();
}

void BookItemScript::PickUp() {
  if (engine::SpriteRenderer *img = myImg.get()) img->sortingLayer = kHeldLayer;
  initialPosition = transform()->position();
  if (Book::BookHost *host = sticker::Host()) {
    host->Hub().OnItemPicked.Raise();
    if (host->Flags().isItemPlacedOnCharacter) host->PageIsFlipped();
  }

  Invoke("CanDrag", 0.1f, [this] { CanDrag(); });
  HandDragManager *hand = Hand();
  if (!hand) return;
  hand->HandIn(initialPosition + offset, [self = engine::Ref<BookItemScript>(this)] {
    if (!self) return;
    sticker::PlaySfx(&GameSoundSFX::ItemDropSound);
    // The finger moved off before the hand arrived: the sticker is already on its way (and
    // grown), so the hand goes to it rather than stopping it where the press was.
    if (self->isDragging) {
      if (HandDragManager *h = Hand())
        h->FollowItemWithLerp(self->dragPoint_.x + self->offset.x,
                              self->dragPoint_.y + self->offset.y,
                              self->dragPoint_.z + self->offset.z, 0.1f);
      return;
    }
    tween::Kill(self->transform());
    tween::Scale(self->transform(), Vec3{self->itemMaxScale.x, self->itemMaxScale.y, 1},
                 self->dropDuration)
        .SetDelay(0.1f)
        .SetEase(Ease::InFlash);
    if (HandDragManager *h = Hand()) h->ScaleUp();
  });
  hand->Invoke("HandHoldAnim", 0.1f, [hand] { hand->HandHoldAnim(); });
}

void BookItemScript::CanDrag() {
  GameHaptics::LightImpact();
  checkIfDragged = false;
}

// ---- drag ---------------------------------------------------------------------------------------

void BookItemScript::OnDrag(engine::Vec2 screen) {
  if (!pressed_ || AppConstants.isRotatingBookPage) return;
  AppConstants.canFlipBook = false;
  const engine::Camera *camera = engine::Camera::main();
  if (!camera) return;
  // An orthographic camera meets the sticker's plane everywhere.
  const Vec3 point = camera->ScreenToWorldPoint({screen.x, screen.y, transform()->position().z});

  if (!checkIfDragged) {
    if (isItemLocked) return;
    StopIdlePulse();
    if (Book::BookHost *host = sticker::Host())
      if (++host->Flags().itempickCount <= 3) host->CancelSwipeTutorial();
    tween::Kill(transform());
    tween::Scale(transform(), Vec3{itemMaxScale.x, itemMaxScale.y, 1}, 0.2f).SetEase(Ease::Linear);
    if (HandDragManager *hand = Hand()) hand->ScaleUp();
    checkIfDragged = true;
    isDragging = true;
  } else if (!isDragging) {
    // Before CanDrag: the hand is still gripping. The finger's point is not taken yet, so the
    // next frame's drag (they come every frame while pressed) brings the sticker there even if
    // the finger never moves again.
    return;
  }

  lastPointer_ = screen;
  dragPoint_ = point;
  moveTween.Kill();
  moveTween = tween::Move(transform(), point, 0.1f).SetEase(Ease::Linear);
  if (HandDragManager *hand = Hand())
    hand->FollowItemWithLerp(point.x + offset.x, point.y + offset.y, point.z + offset.z, 0.1f);
}

// ---- release ------------------------------------------------------------------------------------

void BookItemScript::OnPointerUp(engine::Vec2 screen) {
  // A sticker whose press was refused (another one is held, a page is turning) has nothing to
  // let go of: acting here would free the flags of the one that is held.
  if (!pressed_ || AppConstants.isRotatingBookPage) return;
  pressed_ = false;
  const engine::Camera *camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Message("[BookItemScript] Camera.main is null!");
    AppConstants.canFlipBook = true;
    isInUse = false;
    return;
  }
  if (isItemLocked) {
    TapLocked();
    AppConstants.canFlipBook = true;
    isInUse = false;
    return;
  }
  // A sticker with no layer on the doll goes back like a miss, so the flags come free.
  engine::Transform *target = myTargetItem.get();
  if (target &&
      IsDroppedOnTarget(*camera, transform()->position(), target->position(), applyRadius))
    PlaceItemOnTheDoll(screen, *camera);
  else
    PlaceItemBack();
  isDragging = false;
  if (HandDragManager *hand = Hand()) hand->ScaleDown();
}

// ---- the accepted drop --------------------------------------------------------------------------

void BookItemScript::PlaceItemOnTheDoll(engine::Vec2 screen, const engine::Camera &camera) {
  engine::Transform *layer = myTargetItem.get();
  Book::BookHost *host = sticker::Host();
  ModelScript *doll = host ? host->Doll() : nullptr;
  const ModelScript::LayerRest rest =
      (doll ? doll->RestOf(layer) : std::nullopt)
          .value_or(ModelScript::LayerRest{layer->localPosition(), layer->localScale()});
  engine::Transform *parent = layer->parent();
  const Vec3 layerPosition =
      parent ? parent->TransformPoint(rest.localPosition) : rest.localPosition;

  isInUse = false;
  sticker::PlaySfx(&GameSoundSFX::ItemApplySound);
  if (HandDragManager *hand = Hand()) {
    tween::Kill(hand->transform());
    hand->FollowItemWithLerp(layerPosition.x, layerPosition.y, hand->transform()->position().z,
                             0.25f);
  }

  if (host) {
    if (host->SpecialDressApplied()) host->Hub().OnSpecialRewardGrant.Raise(nullptr);
    if (host->AnnouncesPlacements()) host->Hub().OnBookItemPlaced.Raise();
    host->Flags().isItemPlacedOnCharacter = true;
    if (doll)
      doll->ApplyClothingItem(bookItemType, bookItemTypeMain, targetItemSprite, myItemIndex);
    else
      engine::Log::Message("[BookItemScript] " + std::string(host->ControllerName()) +
                           ".instance.modelScript is null!");
  }

  GameHaptics::Success();
  sticker::ShowParticles(layerPosition);
  SnapLayer(*layer, rest, camera.ScreenToWorldPoint({screen.x, screen.y, 0}));

  Invoke("PlaceItemToTheCharacter", 0.15f, [this] { PlaceItemToTheCharacter(); });
  if (!host) return;

  GameAnalytics::NewDesignEvent(host->DesignEvent(std::string(names::DressUpItem) +
                                                  std::string(BookItemTypeName(bookItemType))));
  if (bool &first = host->Flags().DressUpItemPlaced; !first) {
    MonetizationServices::Analytics::SendEvent(
        names::GameDataProduction,
        {"Levels", names::LevelParam(host->DesignLevelNumber()), "DressUp", "Start"});
    first = true;
  }
  host->IsDressingCompleted(bookItemTypeMain);
}

// The layer jumps to the finger a size too big and settles where it rests: the rest comes from
// the doll, so a snap still running when the next item lands does not become the new home.
void BookItemScript::SnapLayer(engine::Transform &layer, const ModelScript::LayerRest &rest,
                               Vec3 pointer) {
  tween::Kill(&layer);
  layer.SetLocalScale({itemMaxScale.x * 1.1f, itemMaxScale.y * 1.1f, 0});
  layer.SetPosition({pointer.x, pointer.y, 0});
  const engine::Ref<engine::Transform> layerRef = &layer;
  tween::LocalMove(&layer, rest.localPosition, 0.25f)
      .SetEase(Ease::Linear)
      .OnComplete([layerRef, home = rest.localPosition] {
        if (HandDragManager *hand = Hand()) hand->HandReleaseAnim();
        if (layerRef) layerRef->SetLocalPosition(home);
      });
  tween::Scale(&layer, rest.localScale, 0.25f)
      .SetEase(Ease::Linear)
      .OnComplete([layerRef, scale = rest.localScale] {
        isInUse = false;
        if (layerRef) layerRef->SetLocalScale(scale);
      });
}

void BookItemScript::PlaceItemToTheCharacter() {
  if (GamePrefs::Get(PrefKeys::TimerAdsTestPrefVal) == 0)
    Invoke("ShowTimerAdOnTest", 0.45f, [] {
      const std::string_view placement = Book::Adverts().dressUp;
      if (!placement.empty()) ShowInterstitialUnlessStopped(placement);
    });
  BackOnPage();
  tween::Kill(transform());
  transform()->SetLocalScale({1, 1, 1});
  transform()->SetLocalPosition(initialLocalPosition);
  if (HandDragManager *hand = Hand()) hand->HandOut(0.25f);
  AppConstants.canFlipBook = true;
}

void BookItemScript::BackOnPage() {
  if (engine::SpriteRenderer *img = myImg.get()) img->sortingLayer = kOnPageLayer;
}

// ---- the rejected drop --------------------------------------------------------------------------

void BookItemScript::PlaceItemBack() {
  sticker::PlaySfx(&GameSoundSFX::ItemDropSound);
  isInUse = false;
  AppConstants.canFlipBook = true;
  moveTween.Kill();
  tween::Scale(transform(), 1.0f, dropDuration);
  tween::LocalMove(transform(), initialLocalPosition, 0.1f).SetEase(Ease::Linear);
  HandDragManager *hand = Hand();
  if (!hand) {
    BackOnPage();
    return;
  }
  hand->HandIn(
      initialPosition + offset,
      [self = engine::Ref<BookItemScript>(this)] {
        if (self) self->BackOnPage();
        if (HandDragManager *h = Hand()) {
          h->HandReleaseAnim();
          h->HandOut(0.25f);
        }
      },
      0.01f);
}

} // namespace game
