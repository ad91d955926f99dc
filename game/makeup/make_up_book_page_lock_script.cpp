/*
 * Decides at start whether a page lock still applies, and removes it when it does not. For a video
 * lock, a press leads through RewardPageUnlockBtn to a rewarded video, whose reward callback plays
 * the effects, fades the lock out and stores the unlock. The stored preference is what StaysLocked
 * reads the next time the page is created. Each way out also takes the lock off its page's side
 * list.
 */
#include "game/makeup/make_up_book_page_lock_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/makeup/makeup_level.h"
#include "game/shell/fades.h"
#include "game/shell/scene_names.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "monetization/facade/monetization_services.h"

#include <algorithm>
#include <exception>

namespace game::Book {

using Monetization::Runtime::MonetizationServices;

namespace {
// Matches by object identity and drops every entry for the object, so a duplicate does not stay
// behind.
void RemoveFrom(std::vector<engine::Ref<engine::GameObject>> &list, engine::GameObject *object) {
  std::erase_if(list, [object](const engine::Ref<engine::GameObject> &entry) {
    return entry.get() == object;
  });
}

// The reward may come after the lock has gone: it still opens the category for good.
void RecordUnlock(int category) {
  GamePrefs::Set(PrefKeys::PageUnlocked(category), 1);
  GamePrefs::Save();
}
} // namespace

std::string_view MakeUpBookPageLockScript::PlacementOf(int category) {
  switch (category) {
  case 1: return "Lipstick";
  case 3: return "EyeShade";
  case 4: return "EyeLash";
  case 5: return "Lens";
  default: return {};
  }
}

// Battle is tested first and overrides both kinds. A level lock numbered 5 holds on levels 1 to 4
// and lifts at 5, while a video lock ignores the level and needs a stored 1.
bool MakeUpBookPageLockScript::StaysLocked(bool battle, bool video, int number, int levelNum) {
  if (battle) return false;
  if (video) return GamePrefs::Get(PrefKeys::PageUnlocked(number)) != 1;
  return levelNum < number;
}

// The lock sits on one face of the page, so the page is an ancestor rather than the parent.
void MakeUpBookPageLockScript::Awake() {
  parentScript = GetComponentInParent<RotateBookPage>(true);
}

void MakeUpBookPageLockScript::LeaveSideList() {
  RotateBookPage *page = parentScript.get();
  if (!page) {
    engine::Log::Error("[MakeUpBookPageLockScript] parentScript is NULL");
    return;
  }
  // Each side's lock leaves its own side's list: a lock still listed would be switched on and
  // off by later page turns after it has gone.
  RemoveFrom(isFirstPage ? page->objectsFirstPage : page->objectsLastPage, gameObject());
}

void MakeUpBookPageLockScript::Start() {
  const bool battle = engine::World::Current().activeSceneName() == SceneNames::BattleMode;
  if (StaysLocked(battle, isVideoUnlock, myLevelIndexToUnlock, MakeUpLevel::LevelNumber())) return;
  // Leaves the list before being destroyed, while gameObject() still identifies the entry to
  // remove.
  LeaveSideList();
  engine::Destroy(gameObject());
}

bool MakeUpBookPageLockScript::IsVideoAvailable() const {
  return MonetizationServices::Ads::HasRewarded();
}

void MakeUpBookPageLockScript::RewardPageUnlockBtn() {
  // Level locks also receive presses, but they cannot be opened by video.
  if (!isVideoUnlock) return;
  if (!IsVideoAvailable()) {
    GameManager::OnVideoNotAvailable.Raise();
    return;
  }
  // One video at a time: further presses are ignored until the reward or the closing callback
  // clears the flag.
  if (rewardedAdClicked) return;
  rewardedAdClicked = true;
  eventName = std::string(PlacementOf(myLevelIndexToUnlock));
  // Copied out so that the reward callback can still store the unlock when the lock itself no
  // longer exists.
  const int category = myLevelIndexToUnlock;
  MonetizationServices::Ads::ShowRewarded(
      [self = engine::Ref<MakeUpBookPageLockScript>(this), category] {
        if (MakeUpBookPageLockScript *lock = self.get()) {
          lock->UnlockPageGranted();
          return;
        }
        engine::Log::Message(
            "[MakeUpBookPageLockScript] UnlockPageGranted aborted: object destroyed");
        RecordUnlock(category);
      },
      eventName,
      // However the video ended, the button may be pressed again (a granted unlock removes it).
      [self = engine::Ref<MakeUpBookPageLockScript>(this)](auto) {
        if (MakeUpBookPageLockScript *lock = self.get()) lock->rewardedAdClicked = false;
      });
}

void MakeUpBookPageLockScript::UnlockPageGranted() {
  rewardedAdClicked = false;
  try {
    // Particles and sound are optional: when either is missing, a message is logged and the unlock
    // carries on.
    if (engine::ParticleSystem *burst = particles.get();
        burst && burst->gameObject()->activeInHierarchy())
      burst->Play();
    else
      engine::Log::Message("Unlock Page Granted partcile is null");
    SoundManager *sound = SoundManager::instance.get();
    if (sound && sound->gameSoundSFX.RewardUnlocked)
      sound->PlaySFX_UI(sound->gameSoundSFX.RewardUnlocked, 1);
    else
      engine::Log::Message("Unlock Page Granted SoundManager is null");
    if (auto *panel = gameObject()->GetComponent<engine::SpriteRenderer>()) {
      // Ends any running tween on the panel, so that the fade alone controls its alpha.
      engine::tween::Kill(panel);
      FadeAlpha(panel, 0, kFadeSeconds)
          .OnComplete([self = engine::Ref<MakeUpBookPageLockScript>(this)] {
            if (self) engine::Destroy(self->gameObject());
          });
    } else {
      engine::Log::Message("[MakeUpBookPageLockScript] No CanvasGroup found on " + name());
      engine::Destroy(gameObject());
    }
    // Done at once rather than after the one-second fade: a page turn can no longer switch the
    // fading lock on or off, and the unlock is already saved if the scene closes during the fade.
    LeaveSideList();
    RecordUnlock(myLevelIndexToUnlock);
  } catch (const std::exception &failure) {
    engine::Log::Error(std::string("[MakeUpBookPageLockScript] Exception in UnlockPageGranted: ") +
                       failure.what());
  }
}

} // namespace game::Book
