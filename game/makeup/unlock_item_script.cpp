// Index: listening · the entrance · opening · unlocking · closing
#include "game/makeup/unlock_item_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/makeup/makeup_level.h"
#include "game/shell/fades.h"
#include "game/state/level_statics.h"
#include "game/state/story_state.h"
#include "game/story/game_manager.h"

namespace game {

namespace {
using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;
namespace level = MakeUpLevel;

// An unwired part is skipped.
void SetShown(const engine::Ref<engine::Transform> &tr, bool shown) {
  if (tr) tr->gameObject()->SetActive(shown);
}
// Clears the three flags together; a flag for a further tool has to be added here, or it would
// outlive the reset.
const ProcessReset kChestsShownReset{[] {
  UnlockItemScript::shownEyeShades = UnlockItemScript::shownEyeLashes =
      UnlockItemScript::shownEyeLens = false;
}};
} // namespace

// ---- listening ----------------------------------------------------------------------------------

bool UnlockItemScript::Listens() const { return !IsSecondHalf(GameManager::gameStates); }

void UnlockItemScript::OnEnable() {
  // The state is read only on enabling, so a second half never subscribes.
  if (!Listens()) return;
  GameManager::OnDressUpCompleted.Add(this, &UnlockItemScript::OnDressUpCompleted);
  // A 3 s sound gives a 2 s entrance.
  screenShowDuration = level::SfxLength(&GameSoundSFX::RewardUnlocked) / 1.5f;
}

void UnlockItemScript::OnDisable() {
  GameManager::OnDressUpCompleted.Remove(this, &UnlockItemScript::OnDressUpCompleted);
}

// Only this child is switched on and off, so the component itself stays enabled and keeps
// listening.
engine::Transform *UnlockItemScript::Screen() const { return transform()->GetChild(0); }

// Gives nothing for other levels or for a tool whose flag is already set.
std::optional<RewardType> UnlockItemScript::RewardFor(int levelNum) {
  switch (levelNum) {
  case 3: return shownEyeShades ? std::nullopt : std::optional(RewardType::EyeShade);
  case 4: return shownEyeLashes ? std::nullopt : std::optional(RewardType::EyeLash);
  case 5: return shownEyeLens ? std::nullopt : std::optional(RewardType::EyeLens);
  default: return std::nullopt;
  }
}

// ---- the entrance -------------------------------------------------------------------------------

void UnlockItemScript::OnDressUpCompleted() {
  // Cleared before the reward is known, so both groups are invisible even when nothing is
  // announced.
  if (engine::ui::CanvasGroup *main = mainCanvasGroup.get()) main->alpha = 0;
  if (engine::ui::CanvasGroup *text = tapToContinueText.get()) text->alpha = 0;
  const std::optional<RewardType> reward = RewardFor(level::LevelNumber());
  if (!reward) return;
  rewardType = *reward;
  engine::SpritePtr tool;
  // The flag is set as the announcement starts, not when it is closed, so an interrupted one is
  // not repeated.
  switch (rewardType) {
  case RewardType::EyeShade:
    shownEyeShades = true;
    tool = eyeShade;
    break;
  case RewardType::EyeLash:
    shownEyeLashes = true;
    tool = eyeLash;
    break;
  case RewardType::EyeLens:
    shownEyeLens = true;
    tool = eyeLens;
    break;
  }
  for (const auto &image : rewardItemUnlockedImgs)
    if (image) image->sprite = tool;
  engine::Transform *screen = Screen();
  if (!screen) return;
  screen->gameObject()->SetActive(true);
  screen->SetLocalScale({0.3f, 0.3f, 1});
  // Keeps the duration above zero if the sound reports no length.
  const float duration = std::max(screenShowDuration, 0.01f);
  tween::Scale(screen, Vec3{1, 1, 1}, duration).SetEase(Ease::Linear);
  // The chest opens by itself once the fade ends: with a 2 s duration, about 3.2 s after dress-up
  // completes.
  if (engine::ui::CanvasGroup *main = mainCanvasGroup.get())
    FadeGroup(main, 1, duration)
        .SetDelay(1.2f)
        .OnComplete([self = engine::Ref<UnlockItemScript>(this)] {
          level::PlaySfx(&GameSoundSFX::RewardUnlocked);
          GameManager::OnTaskUpdated.Raise();
          if (self) self->Open();
        });
}

// ---- opening ------------------------------------------------------------------------------------

void UnlockItemScript::OnChestTapped() {
  if (IsOpenedChest)
    Close();
  else
    Open();
}

void UnlockItemScript::Open() {
  // A tap can come before the automatic opening; whichever is first wins and the other does
  // nothing.
  if (clickedOnChestPanel) return;
  clickedOnChestPanel = true;
  if (engine::ui::CanvasGroup *box = boxTr.get()) {
    box->gameObject()->SetActive(true);
    FadeGroup(box, 0.36f, 1);
  }
  SetShown(boxLidTr, false);
  SetShown(rotatingGlow, false);
  engine::Transform *item = unlockedItemTr.get();
  engine::Transform *target = unlockedItemTargetTr.get();
  if (!item || !target) return;
  const Vec3 targetScale = target->localScale();
  // Each Join runs beside the Append before it, giving two stages: 0.5 s to the target, then 2 s
  // growing while drifting to the parent's origin. A target scale of 0.8 ends at 1.2.
  tween::NewSequence()
      .Append(tween::Move(item, target->position(), 0.5f).SetEase(Ease::InOutQuint))
      .Join(tween::Scale(item, targetScale, 0.5f).SetEase(Ease::InOutQuint))
      .Append(tween::Scale(item, targetScale * 1.5f, 2).SetEase(Ease::InOutQuint))
      .Join(tween::LocalMove(item, {0, 0, 0}, 2).SetEase(Ease::InOutQuint));
  for (auto *layer : {boxBaseFront.get(), boxInsideLayer.get()})
    if (layer) FadeGroup(layer, 0, 1).SetDelay(0.5f);
  // Equals the two stages above, 0.5 + 2 s, so the locks open as the item stops. Change them
  // together.
  Invoke("UnlockLocks", 2.5f, [this] { UnlockLocks(); });
}

// ---- unlocking ----------------------------------------------------------------------------------

void UnlockItemScript::UnlockLocks() {
  level::PlaySfx(&GameSoundSFX::lockOpen);
  SetShown(openedLocks, true);
  SetShown(closedLocks, false);
  engine::ui::CanvasGroup *panel = lockedPanelHud.get();
  engine::ui::CanvasGroup *text = tapToContinueText.get();
  // IsOpenedChest is set only once the text has fully appeared, and until then OnChestTapped
  // cannot close the screen. With both panel and text wired that is 0.5 + 1 + 1 = 2.5 s after the
  // locks open; a missing one shortens the wait.
  const auto shownText = [self = engine::Ref<UnlockItemScript>(this), text] {
    if (!self) return;
    if (text)
      FadeGroup(text, 1, 1).OnComplete([self] {
        if (self) self->IsOpenedChest = true;
      });
    else
      self->IsOpenedChest = true;
  };
  if (panel)
    FadeGroup(panel, 0, 1).SetDelay(0.5f).OnComplete(shownText);
  else
    shownText();
}

// ---- closing ------------------------------------------------------------------------------------

void UnlockItemScript::Close() {
  // The second flag stops repeated taps during the fade from running the closing steps again.
  if (!IsOpenedChest || isClickedContinueAlready) return;
  isClickedContinueAlready = true;
  level::PlaySfx(&GameSoundSFX::NextBtn);
  if (engine::ui::CanvasGroup *text = tapToContinueText.get()) FadeGroup(text, 0, 0.5f);
  // Runs after the fade. It shows the tube's hint, which the tube's Start() held back on these
  // levels, and switches the screen off last.
  const auto closed = [self = engine::Ref<UnlockItemScript>(this)] {
    UnlockItemScript *chest = self.get();
    if (!chest) return;
    if (TubeAndTissueDragController *tube = chest->tubeController.get()) tube->ShowIndicator();
    GameManager::OnTaskUpdated.Raise();
    if (engine::Transform *screen = chest->Screen()) screen->gameObject()->SetActive(false);
  };
  if (engine::ui::CanvasGroup *main = mainCanvasGroup.get())
    FadeGroup(main, 0, 1).OnComplete(closed);
  else
    closed();
}

} // namespace game
