// Index: shared helpers · creation · press · drag · release · the accepted drop · the rejected drop
#include "game/book/book_item_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/book/doll/doll_links.h"
#include "game/book/doll/model_script.h"
#include "game/book/hands/hand_drag_manager.h"
#include "game/book/sticker_drop.h"
#include "game/book/sticker_helpers.h"
#include "game/shell/game_haptics.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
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

ModelScript *StoryDoll() {
  GameManager *story = GameManager::instance.get();
  return story ? dynamic_cast<ModelScript *>(story->modelScript.get()) : nullptr;
}

ModelScript *BattleDoll() {
  BattleControllerLink *battle = BattleControllerLink::Instance.get();
  return battle ? dynamic_cast<ModelScript *>(battle->modelScript.get()) : nullptr;
}

void ShowParticles(Vec3 position) {
  if (GameManager *story = GameManager::instance.get()) story->ShowParticles(position);
  if (BattleControllerLink *battle = BattleControllerLink::Instance.get())
    battle->ShowParticles(position);
}

} // namespace sticker

namespace {
HandDragManager *Hand() { return HandDragManager::instance.get(); }
} // namespace

// ---- creation -----------------------------------------------------------------------------------

void BookItemScript::Awake() {
  // Only the second halves dress a large top as a top; elsewhere it is the whole outfit.
  if (bookItemType == BookItemType::TopsLarge && !IsSecondHalf(GameManager::gameStates))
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
  if (GameManager::gameStates == GamePlayStates_CurrentStory::Level12) {
    offset = {-0.5f, -0.2f, 0};
    applyRadius = kNailLevelDropRadius;
  }
  ModelScript *doll = sticker::StoryDoll();
  if (!doll) doll = sticker::BattleDoll();
  engine::Transform *layer = nullptr;
  if (doll) doll->GetMyTargetItem(bookItemType, layer);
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
  GameManager::OnItemPicked.Raise();
  BattleEvents::OnItemPicked.Raise();
  if (GameManager::isItemPlacedOnCharacter)
    if (GameManager *story = GameManager::instance.get()) story->PageIsFlipped();
  if (BattleControllerLink::isItemPlacedOnCharacter)
    if (BattleControllerLink *battle = BattleControllerLink::Instance.get())
      battle->PageIsFlipped();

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
    ++GameManager::itempickCount;
    if (GameManager::itempickCount <= 3)
      if (GameManager *story = GameManager::instance.get()) story->CancelSwipeTutorial();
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
  const Vec3 layerPosition = layer->position();
  GameManager *story = GameManager::instance.get();
  BattleControllerLink *battle = BattleControllerLink::Instance.get();

  isInUse = false;
  sticker::PlaySfx(&GameSoundSFX::ItemApplySound);
  if (HandDragManager *hand = Hand()) {
    tween::Kill(hand->transform());
    hand->FollowItemWithLerp(layerPosition.x, layerPosition.y, hand->transform()->position().z,
                             0.25f);
  }

  if (story && story->isSpecialDressApplied) GameManager::OnSpecialRewardGrant.Raise(nullptr);
  if (battle && battle->isSpecialDressApplied) BattleEvents::OnSpecialRewardGrant.Raise(nullptr);

  if (GameManager::levelNum == 1) GameManager::OnBookItemPlaced.Raise();
  BattleEvents::OnBookItemPlaced.Raise();
  GameManager::isItemPlacedOnCharacter = true;
  BattleControllerLink::isItemPlacedOnCharacter = true;

  if (story) {
    if (ModelScript *doll = sticker::StoryDoll())
      doll->ApplyClothingItem(bookItemType, bookItemTypeMain, targetItemSprite, myItemIndex);
    else
      engine::Log::Message("[BookItemScript] GameManager.instance.modelScript is null!");
  }
  if (battle) {
    if (ModelScript *doll = sticker::BattleDoll())
      doll->ApplyClothingItem(bookItemType, bookItemTypeMain, targetItemSprite, myItemIndex);
    else
      engine::Log::Message("[BookItemScript] BattleGameManager.Instance.modelScript is null!");
  }

  GameHaptics::Success();
  sticker::ShowParticles(layerPosition);

  // The snap: the layer jumps to the finger a size too big and settles into its place.
  if (layer) {
    const engine::Vec3 rememberedScale = layer->localScale();
    const Vec3 pointer = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
    layer->SetLocalScale({itemMaxScale.x * 1.1f, itemMaxScale.y * 1.1f, 0});
    layer->SetPosition({pointer.x, pointer.y, 0});
    const Vec3 home{layerPosition.x, layerPosition.y, 0};
    tween::Move(layer, home, 0.25f)
        .SetEase(Ease::Linear)
        .OnComplete([layerRef = engine::Ref<engine::Transform>(layer), home] {
          if (HandDragManager *hand = Hand()) hand->HandReleaseAnim();
          if (layerRef) layerRef->SetPosition(home);
        });
    tween::Scale(layer, rememberedScale, 0.25f)
        .SetEase(Ease::Linear)
        .OnComplete([layerRef = engine::Ref<engine::Transform>(layer), rememberedScale] {
          isInUse = false;
          if (layerRef) layerRef->SetLocalScale(rememberedScale);
        });
  }

  Invoke("PlaceItemToTheCharacter", 0.15f, [this] { PlaceItemToTheCharacter(); });

  GameAnalytics::NewDesignEvent(
      names::LevelEvent(GameManager::levelNum, std::string(names::DressUpItem) +
                                                   std::string(BookItemTypeName(bookItemType))));
  if (!GameManager::DressUpItemPlaced) {
    MonetizationServices::Analytics::SendEvent(
        names::GameDataProduction,
        {"Levels", names::LevelParam(GameManager::levelNum), "DressUp", "Start"});
    GameManager::DressUpItemPlaced = true;
  }

  if (story) story->IsDressingCompleted(bookItemTypeMain);
  if (battle) battle->IsDressingCompleted(bookItemTypeMain);
}

void BookItemScript::PlaceItemToTheCharacter() {
  if (GamePrefs::Get(PrefKeys::TimerAdsTestPrefVal) == 0)
    Invoke("ShowTimerAdOnTest", 0.45f, [] {
      if (!AppConstants.StopAdInGameDressUp)
        MonetizationServices::Ads::ShowInterstitial(Placements::InGameDressUp);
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
