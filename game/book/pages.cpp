// Index: life cycle · set-up and opening · swipe input · handlers ·
// closing
#include "game/book/pages.h"

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/book/book_host.h"
#include "game/book/book_links.h"
#include "game/book/page_swipe.h"
#include "game/shell/sound_manager.h"
#include "game/state/app_constants.h"
#include "game/state/level_links.h"

#include <string>

namespace game::Book {

namespace {
constexpr const char *kBookOut = "BookOut";
constexpr float kOpenDelay = 1.25f; // seconds from set-up to the opening turn
constexpr float kCloseDelay = 2;    // seconds of the exit animation before the book goes
constexpr float kSoundLead = 0.2f;  // the turn outlasts the page-flip sound by this (seconds)
} // namespace

// ---- life cycle ---------------------------------------------------------------------------------

void Pages::Awake() { instance = this; }

// The two book flags choose the subscriptions at this moment, so they must be set before the
// component is enabled; a later change does not move the handlers.
void Pages::OnEnable() {
  EventHub *hub = listening_.Join();
  if (!hub) return;
  if (isMakeUpBook) {
    hub->OnMakeUpItemPlaced.Add(this, &Pages::OnItemDropped);
    hub->CloseHandTutorial.Add(this, &Pages::OnItemPlaced);
    hub->OnMakeUpCompleted.Add(this, &Pages::OnMakeUpComplete);
  } else {
    hub->OnDressUpCompleted.Add(this, &Pages::OnDressUpComplete);
    hub->CloseHandTutorial.Add(this, &Pages::OnHandClosed);
  }
  if (isLevelOneBook) {
    if (!AppConstants.IndicatorShown) hub->OnBookItemPlaced.Add(this, &Pages::OnItemPlaced);
    hub->OnItemPicked.Add(this, &Pages::OnItemPicked);
    hub->OnItemDropped.Add(this, &Pages::OnItemDropped);
  }
}

void Pages::OnDisable() {
  // Clears this object from every event either kind of book may have joined, so it does not depend
  // on the flags being the same as in OnEnable.
  if (EventHub *hub = listening_.Leave())
    for (auto *event : {&hub->OnMakeUpItemPlaced, &hub->CloseHandTutorial, &hub->OnMakeUpCompleted,
                        &hub->OnDressUpCompleted, &hub->OnBookItemPlaced, &hub->OnItemPicked,
                        &hub->OnItemDropped})
      event->RemoveAll(this);
  // Disabling stops the turn's routines: a turn cut short must not leave the stickers blocked.
  if (rotate) {
    rotate = false;
    AppConstants.isRotatingBookPage = false;
  }
}

void Pages::Start() {
  Initialize();
  if (SoundManager *sound = SoundManager::instance.get()) {
    const float speed = GameSoundSFX::Length(sound->gameSoundSFX.PageFlipSound) - kSoundLead;
    // A sound of 0.2 s or less gives zero or a negative number, which pageSpeed must not be, so it
    // then keeps the value it had.
    if (speed > 0) pageSpeed = speed;
  }
}

void Pages::Update() { HandleAndroidInput(); }

// ---- set-up and opening ---------------------------------------------------------------------

void Pages::Initialize() {
  // The routine sets isInit only after the first template has loaded, so a failed load leaves the
  // book uninitialised and a later call can try again.
  if (isInit) return;
  // These flags are shared beyond this book, and the first four each block swipes in
  // SwipesBlocked: one left true earlier would keep the pages from turning.
  AppConstants.IsLipstickBusy = false;
  PaletteToolFlags::IsEyeShadeToolApplying = false;
  PaletteToolFlags::IsFaceBlushWorking = false;
  MakeUpToolFlags::isItemReadyToPlace = false;
  MakeUpToolFlags::handTutorialShown = false;
  // Over the right page, so the cover turns with it.
  if (BookTitleObj && pageContainer)
    if (engine::Transform *right = pageContainer->GetChild(1)) {
      BookTitleObj->transform()->SetParent(right);
      // As the last sibling it comes after the page's other children in hierarchy order, and so is
      // drawn over them.
      BookTitleObj->transform()->SetAsLastSibling();
    }
  StartCoroutine(InitializeRoutine());
}

engine::Routine Pages::InitializeRoutine() {
  // Lives in this routine's frame while it waits, so the inner routine can write through the
  // pointer. It stays false on each early return there.
  bool loaded = false;
  co_await ShowFirstPagesFirstChild(false, &loaded);
  if (!loaded) co_return;
  isInit = true;
  if (backStrip) backStrip->SetActive(false);
  // The delay counts from the successful load, not from Start, so a slow load postpones the
  // opening turn by as much.
  if (!isMakeUpBook) Invoke("OpenBook", kOpenDelay, [this] { OpenBook(); });
}

void Pages::OpenBook() { StartCoroutine(OpenBookRoutine()); }

engine::Routine Pages::OpenBookRoutine() {
  bool loaded = false;
  co_await ShowFirstPagesFirstChild(true, &loaded);
  // The child is shown on the template before the turn begins; if the load fails there is no turn
  // and the book stays shut.
  if (loaded) RotateForward();
}

// Later spawns of the first page carry what is set on its template here.
engine::Routine Pages::ShowFirstPagesFirstChild(bool shown, bool *loaded) {
  if (allPagesPath.empty()) {
    engine::Log::Error("[Pages] the book has no page addresses");
    co_return;
  }
  const engine::LoadPtr load = engine::Assets::Current().LoadAsset(allPagesPath[0]);
  co_await engine::WaitFor(load);
  if (!load->succeeded() || !load->result()) {
    engine::Log::Error("[Pages] first page template '" + allPagesPath[0] + "' failed to load");
    co_return;
  }
  // A template without children still counts as loaded, as there is merely nothing to show or
  // hide.
  if (engine::Transform *first = load->result()->transform()->GetChild(0))
    first->gameObject()->SetActive(shown);
  *loaded = true;
}

// ---- swipe input ----------------------------------------------------------------------------

bool Pages::SwipesBlocked() const {
  // Without a host, makeup counts as not started: a makeup book then refuses swipes, while the
  // clothing book ignores this condition.
  BookHost *host = BookHost::Current();
  const bool makeUpStarted = host && host->Flags().isMakeUpStarted;
  return !AppConstants.canFlipBook || (isMakeUpBook && !makeUpStarted) ||
         AppConstants.IsLipstickBusy || MakeUpToolFlags::isFaceTubeOrTissueApplying ||
         PaletteToolFlags::IsFaceBlushWorking || PaletteToolFlags::IsEyeShadeToolApplying ||
         MakeUpToolFlags::isItemReadyToPlace;
}

// The mouse feeds the same finger on the desktop, so this one handler serves both.
void Pages::HandleAndroidInput() {
  if (SwipesBlocked() || engine::Input::touchCount() == 0) return;
  // With a threshold of 250, a finger going from x 300 to 560 travels 260 and turns back; at 50 it
  // has travelled exactly -250 and nothing happens yet, and at 40 it turns forward.
  const std::optional<float> travel =
      FollowPageSwipe(engine::Input::GetTouch(0), initialTouchPos.x, swipeStarted, swipeThreshold);
  if (!travel) return;
  // Blocks further swipes from here on; they are allowed again when the turn has finished.
  AppConstants.canFlipBook = false;
  if (*travel > 0)
    RotateBack();
  else
    RotateForward();
  if (BookHost *host = BookHost::Current()) host->PageIsFlipped();
}

// ---- handlers -------------------------------------------------------------------------------

void Pages::ShowHand(bool shown) {
  if (handIndicator) handIndicator->gameObject()->SetActive(shown);
}

void Pages::OnHandClosed() { ShowHand(false); }

void Pages::OnItemPicked() {
  ShowHand(false);
  // Keeps the sideways drag of a held item from turning the page; OnItemPlaced lifts the block.
  AppConstants.canFlipBook = false;
}

void Pages::OnItemDropped() {
  ShowHand(true);
  // Ends only the makeup subscription, so there the hand is shown for the first placed item alone.
  // The level-one book's subscription to the drop event stays.
  if (EventHub *hub = listening_.hub()) hub->OnMakeUpItemPlaced.Remove(this, &Pages::OnItemDropped);
}

void Pages::OnItemPlaced() {
  ShowHand(false);
  if (tutorialIndicatorTr) tutorialIndicatorTr->gameObject()->SetActive(false);
  AppConstants.canFlipBook = true;
  // One-shot for placed book items; a subscription to CloseHandTutorial, which the makeup book
  // routes here, remains.
  if (EventHub *hub = listening_.hub()) hub->OnBookItemPlaced.Remove(this, &Pages::OnItemPlaced);
}

void Pages::OnDressUpComplete() { PlayBookOut(2); }

void Pages::OnMakeUpComplete() { PlayBookOut(3); }

void Pages::ShowParticles() {
  if (BookHost *host = BookHost::Current()) host->ShowParticles(kParticlesPosition);
}

// ---- closing --------------------------------------------------------------------------------

engine::Transform *Pages::Ancestor(int levelsUp) const {
  // Gives null when the hierarchy has fewer levels than asked for, so callers must test the
  // result.
  engine::Transform *t = transform();
  for (int i = 0; i < levelsUp && t; ++i) t = t->parent();
  return t;
}

void Pages::PlayBookOut(int levelsUp) {
  engine::Transform *holder = Ancestor(levelsUp);
  if (auto *animator = holder ? holder->gameObject()->GetComponent<engine::Animator>() : nullptr)
    animator->SetTrigger(kBookOut);
  else
    engine::Log::Warning("[Pages] no animator " + std::to_string(levelsUp) +
                         " levels above the book's pages: it closes without its exit animation");
  // Scheduled with or without an animator, because the book has to go away in both cases.
  Invoke("CloseDressUpBook", kCloseDelay, [this] { CloseDressUpBook(); });
}

void Pages::CloseDressUpBook() {
  engine::Transform *root = Ancestor(4);
  // With fewer than four levels above, the topmost object is destroyed instead. This component
  // goes with it.
  engine::Destroy((root ? root : transform()->root())->gameObject());
}

} // namespace game::Book
