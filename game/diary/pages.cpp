/*
 * Shows two leaves copied from a ring of templates and turns one at a time about the spine. Start
 * builds the first spread; a diary that starts closed also gets its cover and, after a delay, goes
 * through OpenBook into its first forward turn. StartTurn picks the leaf and copies the one coming
 * into view, Rotate moves it frame by frame, and FinishTurn puts the container back in left, right
 * order. The next turn picks its leaf by that order, and `rotate` keeps turns from overlapping.
 */
#include "game/diary/pages.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/book/page_number.h"
#include "game/diary/rotate_book_page.h"
#include "game/shell/sound_manager.h"
#include "game/story/game_manager.h"

#include <algorithm>
#include <string>

namespace game::MemoryDiary {

namespace {

using engine::Quat;
using engine::Transform;

constexpr float kLift = 1.05f;          // the leaf's scale at the top of its lift
constexpr float kSwitchProgress = 0.5f; // progress past which the leaf shows its other face
constexpr float kDoneDegrees = 0.1f;    // the rotation has arrived within this angle
constexpr float kCloseLidDelay = 0.55f; // seconds from the first face switch to the cover going
constexpr float kOpenDelay = 1;         // seconds from the start to the buckle turning

Quat AboutVertical(float radians) { return Quat::AngleAxis(radians * engine::kRad2Deg, {0, 1, 0}); }

// A clip's length and the clip played; 0 without the sound manager or the clip.
float PlaySound(engine::AudioClipPtr GameSoundSFX::*clip) {
  SoundManager *sound = SoundManager::instance.get();
  if (!sound) return 0;
  sound->PlaySFX_UI(sound->gameSoundSFX.*clip);
  return GameSoundSFX::Length(sound->gameSoundSFX.*clip);
}

// The added count serves steps below 0: in C++ -1 % 10 is -1, which becomes 9 here. count must be
// above 0.
int Wrapped(int position, int count) { return ((position % count) + count) % count; }

} // namespace

// ---- set-up -----------------------------------------------------------------------------------

void Pages::Awake() { instance = this; }

void Pages::Start() { Initialize(); }

// currentPage is the position of the right page: with ten pages, 3 gives {2, 3} and 10 wraps to
// {9, 0}. A closed diary at level 1 asks for 0, which also ends as {9, 0}, so its opening turn
// leads to {0, 1}.
std::pair<int, int> Pages::StartSpread(int currentPage, int pageCount, bool closedFirst) {
  if (pageCount <= 0) return {0, 0};
  if (closedFirst && currentPage <= 0) currentPage = pageCount;
  return {Wrapped(currentPage - 1, pageCount), Wrapped(currentPage, pageCount)};
}

void Pages::Initialize() {
  const int levelNum = GameManager::levelNum;
  engine::Log::Message("Level Number ? " + std::to_string(levelNum));
  if (!IsStartUpBook_ClosedFirst) {
    InitializeBookStartPages(GetPageNumberAccordingToLevel(levelNum));
    return;
  }
  if (BookTitleObj) BookTitleObj->SetActive(false);
  // One page early, because the opening turn moves on by one: at level 3 of ten this copies {1,
  // 2}, and the turn brings {2, 3}, which an open diary shows at once.
  InitializeBookStartPages(GetPageNumberAccordingToLevel(levelNum) - 1);
  if (!pageContainer || pageContainer->childCount() < 2) return;
  // The closed book shows its cover on the right and nothing on the left.
  if (BookTitleObj) BookTitleObj->transform()->SetParent(pageContainer->GetChild(1), false);
  // This needs no undoing: the opening turn covers the left copy and FinishTurn destroys it. The
  // base page and the strip below do come back, in HandleTitle.
  if (Transform *left = pageContainer->GetChild(0))
    if (Transform *first = left->GetChild(0)) first->gameObject()->SetActive(false);
  if (leftBasePage) leftBasePage->gameObject()->SetActive(false);
  if (backStrip) backStrip->SetActive(false);
  if (BookTitleObj) BookTitleObj->SetActive(true);
  Invoke("OpenBook", kOpenDelay, [this] { OpenBook(); });
}

void Pages::InitializeBookStartPages(int currentPage) {
  if (allPages.empty()) {
    engine::Log::Error("allPages is null or empty!");
    return;
  }
  if (!pageContainer) {
    engine::Log::Error("pageContainer is null!");
    return;
  }
  const auto [left, right] =
      StartSpread(currentPage, static_cast<int>(allPages.size()), IsStartUpBook_ClosedFirst);
  engine::Log::Message("Current Page Num = " + std::to_string(currentPage));
  engine::Log::Message("Using indices: page1Index=" + std::to_string(left) +
                       ", page2Index=" + std::to_string(right));
  CopyPage(left, 0, false);
  CopyPage(right, 1, true);
}

// `position` must already lie within allPages. Angle and face are set together, so a copy for the
// left half also has its left look.
engine::GameObject *Pages::CopyPage(int position, int siblingIndex, bool onRight) {
  engine::GameObject *original = allPages[static_cast<size_t>(position)].get();
  if (!original) {
    engine::Log::Error("[Pages] page template " + std::to_string(position) + " is missing");
    return nullptr;
  }
  engine::GameObject *page = engine::Instantiate(*original, pageContainer.get());
  Transform *t = page->transform();
  t->SetSiblingIndex(siblingIndex);
  t->SetLocalScale({1, 1, 1});
  t->SetLocalRotation(AboutVertical(onRight ? kRightAngle : kLeftAngle));
  ActiveChildren(t, onRight);
  return page;
}

void Pages::OpenBook() {
  const float seconds = PlaySound(&GameSoundSFX::BookBuckleOpen);
  if (!bookBuckleAnimator) {
    RotateForward();
    return;
  }
  // The buckle turns for as long as its sound lasts. The callback checks a Ref, since the diary
  // may be gone by the time the tween ends.
  engine::tween::LocalRotate(bookBuckleAnimator.get(), {0, 180, 0}, seconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<Pages>(this)] {
        if (Pages *pages = self.get()) pages->RotateForward();
      });
}

// A copy is a different object from its template, so the two are matched by page number; with
// duplicate numbers the first template wins.
int Pages::GetPageIndexInAllPages(const Transform *page) const {
  const auto *own = page ? page->gameObject()->GetComponent<Book::PageNumber>() : nullptr;
  if (!own) return 0;
  for (size_t i = 0; i < allPages.size(); ++i) {
    const engine::GameObject *original = allPages[i].get();
    const auto *number = original ? original->GetComponent<Book::PageNumber>() : nullptr;
    if (number && number->number == own->number) return static_cast<int>(i);
  }
  return 0;
}

// ---- turning ----------------------------------------------------------------------------------

void Pages::RotateForward() { StartTurn(true); }
void Pages::RotateBack() { StartTurn(false); }

void Pages::StartTurn(bool forward) {
  // A request during a turn is dropped, not queued.
  if (rotate) return;
  if (!pageContainer) {
    engine::Log::Error("[RotateForward] pageContainer is null!");
    return;
  }
  const int side = forward ? 1 : 0;
  if (pageContainer->childCount() <= side || allPages.empty()) {
    engine::Log::Error("[RotateForward] pageContainer doesn't have child at index " +
                       std::to_string(side) +
                       ". Child count: " + std::to_string(pageContainer->childCount()));
    return;
  }
  index = side;
  pag = pageContainer->GetChild(index);
  if (!pag) {
    engine::Log::Error("[RotateForward] Failed to get page transform at index 1");
    return;
  }
  const int count = static_cast<int>(allPages.size());
  // Going forward needs the page after the right leaf, going back the page before the left one.
  // With ten pages, {8, 9} turns on to position 0 and {0, 1} turns back to 9.
  globalIndex = Wrapped(GetPageIndexInAllPages(pag.get()) + (forward ? 1 : -1), count);
  // A leaf turning back comes over the right page; the page coming into view lies under it.
  if (!forward) pag->SetAsLastSibling();
  // At index 1 the copy lies below `pag`: the children are [left, copy, pag] going forward and
  // [right, copy, pag] going back. Either way child 0 is the leaf that `pag` will cover, which
  // FinishTurn relies on.
  newPage = CopyPage(globalIndex, 1, forward);
  rotate = true;
  StartCoroutine(Rotate(forward ? kLeftAngle : kRightAngle));
}

engine::Routine Pages::Rotate(float angle) {
  if (const float sound = PlaySound(&GameSoundSFX::BookOpenSound); sound > 0) pageSpeed = sound;
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(pag.get(), kLift, pageSpeed / 2))
      .Append(engine::tween::Scale(pag.get(), 1.0f, pageSpeed * 0.5f));
  const Quat start = pag->localRotation();
  const Quat target = AboutVertical(angle);
  float progress = 0;
  // If the leaf disappears during the turn, the loop ends and FinishTurn still clears the turn's
  // flags.
  while (pag) {
    progress += engine::Time::deltaTime() * pageSpeed;
    pag->SetLocalRotation(Quat::Slerp(start, target, std::min(progress, 1.0f)));
    // Half of the half circle is 90 degrees, where the leaf stands edge-on. Testing this before
    // arrival means that a long frame jumping from 0.4 past 1 still switches the face.
    if (!activated && progress > kSwitchProgress) {
      ActiveChildren(pag.get(), index != 1);
      HandleTitle();
      activated = true;
    }
    if (Quat::Angle(pag->localRotation(), target) < kDoneDegrees) break;
    co_await engine::WaitFrame();
  }
  FinishTurn();
}

void Pages::HandleTitle() {
  if (!IsStartUpBook_ClosedFirst || titleDisabled) return;
  if (leftBasePage) leftBasePage->gameObject()->SetActive(true);
  if (backStrip) backStrip->SetActive(true);
  if (BookTitleObj) {
    // Under the page's content now: the cover's outside is turned away.
    BookTitleObj->transform()->SetAsFirstSibling();
    if (Transform *outside = BookTitleObj->transform()->GetChild(0))
      outside->gameObject()->SetActive(false);
  }
  Invoke("CloseBookFirstLid", kCloseLidDelay, [this] {
    if (BookTitleObj) BookTitleObj->SetActive(false);
  });
  titleDisabled = true;
}

void Pages::FinishTurn() {
  // Listeners run while `rotate` is still set, so a turn they ask for is ignored.
  GameManager::OnPageTurnedUpdateItems.Raise();
  if (pageContainer && pageContainer->childCount() > 2) {
    Transform *covered = pageContainer->GetChild(0);
    // Detached first, so the child order does not depend on when Destroy takes effect. Going back
    // leaves [copy, pag], already left and right; going forward leaves the same order, which the
    // next step swaps.
    covered->SetParent(nullptr);
    engine::Destroy(covered->gameObject());
  }
  // Child 0 is the left page again.
  if (pag && index == 1) pag->SetAsFirstSibling();
  rotate = false;
  activated = false;
}

} // namespace game::MemoryDiary
