// The turn of a leaf: starting it, the rotation with its half-way face switch and the title
// cover, the search and spawn of the page that comes into view, and the end of the turn.
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/prepare_pictures.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/book/book_host.h"
#include "game/book/page_number.h"
#include "game/book/pages.h"
#include "game/book/rotate_book_page.h"
#include "game/economy/interstitial_placements.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::Book {

namespace {
using engine::Quat;
using engine::Transform;

constexpr float kLift = 1.02f;          // the leaf's scale at the top of its lift
constexpr float kSwitchProgress = 0.5f; // progress past which the leaf shows its other face
constexpr float kDoneDegrees = 0.1f;    // the rotation has arrived within this angle
constexpr float kCloseLidDelay = 0.55f; // seconds from the first face switch to the cover going
constexpr int kUnknownNumber = std::numeric_limits<int>::min(); // a template not looked up yet

Quat AboutVertical(float radians) { return Quat::AngleAxis(radians * engine::kRad2Deg, {0, 1, 0}); }

// Normalised linear interpolation, the short way round.
Quat Nlerp(Quat a, Quat b, float t) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (dot < 0) b = {-b.x, -b.y, -b.z, -b.w};
  Quat q{std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t),
         std::lerp(a.w, b.w, t)};
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// Degrees between two orientations; nearly equal ones count as equal.
float AngleBetween(Quat a, Quat b) {
  const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return dot > 0.999999f ? 0 : 2 * std::acos(std::min(dot, 1.0f)) * engine::kRad2Deg;
}

void PlayPageFlip() {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.PageFlipSound, 1);
}
} // namespace

// ---- starting a turn ------------------------------------------------------------------------

void Pages::RotateForward() { StartTurn(true); }
void Pages::RotateBack() { StartTurn(false); }

void Pages::StartTurn(bool forward) {
  if (rotate) return;
  if (!pageContainer || pageContainer->childCount() < 2) {
    engine::Log::Error("[Pages] the page container needs a left and a right page to turn");
    return;
  }
  index = forward ? 1 : 0;
  pag = pageContainer->GetChild(index);
  // A leaf turning back comes over the right page.
  if (!forward) pag->SetAsLastSibling();
  // The last turn's record again once no routine of that turn holds it.
  if (!turnSpawn_ || turnSpawn_.use_count() > 1)
    turnSpawn_ = std::make_shared<TurnSpawn>();
  else
    *turnSpawn_ = TurnSpawn{};
  const std::shared_ptr<TurnSpawn> &spawn = turnSpawn_;
  StartCoroutine(SpawnPage(forward, spawn));
  StartCoroutine(Rotate(forward ? kLeftAngle : kRightAngle, spawn));
}

// ---- the rotation ---------------------------------------------------------------------------

engine::Routine Pages::Rotate(float angle, std::shared_ptr<TurnSpawn> spawn) {
  float progress = 0;
  if (isBookOpened) {
    BookHost *host = BookHost::Current();
    if (host) host->Hub().OnItemPicked.Raise();
    AppConstants.isRotatingBookPage = true;
    if (host) host->Hub().OnBookPageFlipped.Raise();
  }
  isBookOpened = true;
  const Quat start = pag->localRotation();
  const Quat target = AboutVertical(angle);
  const float liftSeconds = pageSpeed / 3;
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(pag.get(), kLift, liftSeconds))
      .Append(engine::tween::Scale(pag.get(), 1.0f, liftSeconds));
  PlayPageFlip();

  while (pag) {
    rotate = true;
    progress += engine::Time::deltaTime() * pageSpeed;
    pag->SetLocalRotation(Nlerp(start, target, std::min(progress, 1.0f)));
    if (!activated && progress > kSwitchProgress) {
      SwitchSides();
      activated = true;
    }
    if (AngleBetween(pag->localRotation(), target) < kDoneDegrees) break;
    co_await engine::WaitFrame();
  }
  // The page that comes into view may still be on its way; the turn ends with it in place.
  // A raw pointer, not a copy of the shared pointer: g++ 12 destroys a lambda temporary inside a
  // co_await twice, which would drop the spawn's last reference early. The frame keeps it alive.
  const TurnSpawn *pending = spawn.get();
  co_await engine::WaitUntil([pending] { return pending->done; });
  const bool opening = !pagesAheadStarted_;
  FinishTurn(*spawn, start);
  if (opening) {
    pagesAheadStarted_ = true;
    StartCoroutine(BuildPagesAhead());
  }
}

void Pages::SwitchSides() {
  ActiveChildren(pag.get(), index != 1);
  HandleTitle();
}

void Pages::HandleTitle() {
  if (backStrip) backStrip->SetActive(AppConstants.ShowBookSpring);
  if (titleDisabled) return;
  if (BookTitleObj) {
    // Under the page's content now: the cover's outside is turned away.
    Transform *title = BookTitleObj->transform();
    title->SetAsFirstSibling();
    if (Transform *face = title->GetChild(0)) face->gameObject()->SetActive(false);
  }
  Invoke("CloseBookFirstLid", kCloseLidDelay, [this] { CloseBookFirstLid(); });
  if (pageContainer)
    if (Transform *left = pageContainer->GetChild(0))
      if (Transform *first = left->GetChild(0))
        if (auto *image = first->gameObject()->GetComponent<engine::SpriteRenderer>())
          image->SetEnabled(false);
  titleDisabled = true;
}

void Pages::CloseBookFirstLid() {
  if (BookTitleObj) BookTitleObj->SetActive(false);
}

// ---- the page search and spawn ----------------------------------------------------------------

engine::Routine Pages::GetPageIndexInAllPages(engine::Ref<engine::Transform> page,
                                              std::function<void(int)> found) {
  const PageNumber *own = page ? page->gameObject()->GetComponent<PageNumber>() : nullptr;
  if (!own) {
    found(-1);
    co_return;
  }
  const int wanted = own->number;
  if (templateNumbers_.size() != allPagesPath.size())
    templateNumbers_.assign(allPagesPath.size(), kUnknownNumber);
  // Templates looked up before answer at once: a turn waits for no load it has waited for.
  if (const auto known = std::find(templateNumbers_.begin(), templateNumbers_.end(), wanted);
      known != templateNumbers_.end()) {
    found(static_cast<int>(known - templateNumbers_.begin()));
    co_return;
  }
  for (size_t i = 0; i < allPagesPath.size(); ++i) {
    const engine::LoadPtr load = engine::Assets::Current().LoadAsset(allPagesPath[i]);
    co_await engine::WaitFor(load);
    if (!load->succeeded() || !load->result()) {
      engine::Log::Error("[Pages] page template '" + allPagesPath[i] +
                         "' failed to load while looking for page " + std::to_string(wanted));
      continue;
    }
    const auto *number = load->result()->GetComponent<PageNumber>();
    if (number && templateNumbers_.size() == allPagesPath.size())
      templateNumbers_[i] = number->number;
    if (number && number->number == wanted) {
      found(static_cast<int>(i));
      co_return;
    }
  }
  found(-1);
}

engine::Routine Pages::SpawnPage(bool forward, std::shared_ptr<TurnSpawn> spawn) {
  const int last = static_cast<int>(allPagesPath.size()) - 1;
  if (last < 0) {
    engine::Log::Error("[Pages] the book has no page addresses");
    spawn->done = true;
    co_return;
  }
  int position = -1;
  co_await GetPageIndexInAllPages(pag, [&position](int found) { position = found; });
  if (forward) {
    globalIndex = position;
    RaiseMakeUpPageShown();
    globalIndex = position + 1 > last ? 0 : position + 1;
  } else {
    globalIndex = position - 1 < 0 ? last : position - 1;
    RaiseMakeUpPageShown();
  }

  arrivingPosition_ = globalIndex;
  engine::GameObject *page = TakeAside(globalIndex);
  if (!page) {
    const std::string &address = allPagesPath[static_cast<size_t>(globalIndex)];
    const engine::LoadPtr load =
        engine::Assets::Current().InstantiateAsync(address, transform()->parent());
    co_await engine::WaitFor(load);
    page = load->succeeded() ? load->result().get() : nullptr;
    if (!page) {
      engine::Log::Error("[Pages] page template '" + address + "' failed to spawn");
      spawn->done = true;
      co_return;
    }
  }
  // Known from now on, so that it can be put aside when it leaves view.
  if (const auto *number = page->GetComponent<PageNumber>();
      number && templateNumbers_.size() == allPagesPath.size())
    templateNumbers_[static_cast<size_t>(globalIndex)] = number->number;
  // Behind the book until the turn ends, where the leaf uncovers it.
  Transform *t = page->transform();
  t->SetAsFirstSibling();
  if (Transform *slot = pageContainer ? pageContainer->GetChild(forward ? 0 : 1) : nullptr)
    t->SetPosition(slot->position());
  t->SetLocalScale({1, 1, 1});
  t->SetLocalRotation(AboutVertical(forward ? kRightAngle : kLeftAngle));
  ActiveChildren(t, forward);
  newPage = page;
  spawn->page = page;
  spawn->done = true;
}

void Pages::RaiseMakeUpPageShown() {
  if (BookHost *host = BookHost::Current()) host->Hub().OnMakeUpPageShown.Raise(globalIndex);
}

// ---- the end of a turn ------------------------------------------------------------------------

void Pages::FinishTurn(const TurnSpawn &spawn, Quat startRotation) {
  if (BookHost *host = BookHost::Current()) host->RotateLevelNamePopUp();
  if (spawn.page && pageContainer) {
    // Out of the container at once (destruction waits for the frame's end), so it holds
    // exactly [left, right] again.
    PutAside(pageContainer->GetChild(0)->gameObject());
    Transform *arriving = spawn.page->transform();
    arriving->SetParent(pageContainer.get());
    arriving->SetSiblingIndex(index == 1 ? 1 : 0);
  } else {
    PutBackTurnedLeaf(startRotation);
  }
  rotate = false;
  arrivingPosition_ = -1;
  if (leftBasePage) leftBasePage->gameObject()->SetActive(true);
  ShowInterstitialUnlessStopped(Placements::OnPageFlip);
  // A finger still down keeps swiping from where it is now.
  const engine::Vec2 pointer = engine::Input::pointerPosition();
  initialTouchPos = {pointer.x, pointer.y, 0};
  swipeStarted = true;
  activated = false;
  AppConstants.canFlipBook = true;
  AppConstants.isRotatingBookPage = false;
  if (isLevelOneBook && !AppConstants.IndicatorShown && handIndicator) {
    ShowHand(true);
    if (BookHost *host = BookHost::Current()) host->ShowDragTutorial();
  }
  if (isMakeUpBook) ShowHand(false);
}

// ---- pages put aside
// -----------------------------------------------------------------------------

int Pages::KnownPosition(const engine::GameObject &page) const {
  const auto *own = page.GetComponent<PageNumber>();
  if (!own) return -1;
  const auto known = std::find(templateNumbers_.begin(), templateNumbers_.end(), own->number);
  return known == templateNumbers_.end() ? -1 : static_cast<int>(known - templateNumbers_.begin());
}

engine::GameObject *Pages::TakeAside(int position) {
  if (position < 0 || static_cast<size_t>(position) >= asidePages_.size()) return nullptr;
  engine::GameObject *page = asidePages_[static_cast<size_t>(position)].get();
  asidePages_[static_cast<size_t>(position)] = nullptr;
  if (page) page->SetActive(true);
  return page;
}

void Pages::PutAside(engine::GameObject *page) {
  page->SetActive(false);
  const int position = KnownPosition(*page);
  if (asidePages_.size() != allPagesPath.size()) asidePages_.resize(allPagesPath.size());
  // A ring too short for its spread shows a page twice: the second of them goes.
  if (position < 0 || asidePages_[static_cast<size_t>(position)]) {
    page->transform()->SetParent(nullptr);
    engine::Destroy(page);
    return;
  }
  // Beside the book, where spawned pages arrive, so that it goes with the book.
  page->transform()->SetParent(transform()->parent());
  asidePages_[static_cast<size_t>(position)] = page;
  PrepareNeighbours();
}

void Pages::PrepareNeighbours() const {
  const int count = static_cast<int>(asidePages_.size());
  constexpr int kReach = 2; // a spread's two sides either way
  for (int i = 0; i < count; ++i) {
    if (!asidePages_[static_cast<size_t>(i)]) continue;
    for (int step = 1; step <= kReach; ++step)
      if (InView((i + step) % count) || InView((i - step + count) % count)) {
        engine::PreparePictures(*asidePages_[static_cast<size_t>(i)]);
        break;
      }
  }
}

bool Pages::InView(int position) const {
  if (position == arrivingPosition_) return true;
  if (!pageContainer) return false;
  for (int side = 0; side < pageContainer->childCount(); ++side)
    if (KnownPosition(*pageContainer->GetChild(side)->gameObject()) == position) return true;
  return false;
}

engine::Routine Pages::BuildPagesAhead() {
  const size_t count = allPagesPath.size();
  if (templateNumbers_.size() != count) templateNumbers_.assign(count, kUnknownNumber);
  if (asidePages_.size() != count) asidePages_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (templateNumbers_[i] != kUnknownNumber) continue;
    const engine::LoadPtr load = engine::Assets::Current().LoadAsset(allPagesPath[i]);
    co_await engine::WaitFor(load);
    if (!load->succeeded() || !load->result()) continue; // a turn onto it says so
    if (const auto *number = load->result()->GetComponent<PageNumber>())
      templateNumbers_[i] = number->number;
  }
  for (size_t i = 0; i < count; ++i) {
    const int position = static_cast<int>(i);
    if (templateNumbers_[i] == kUnknownNumber || asidePages_[i] || InView(position)) continue;
    const engine::LoadPtr load =
        engine::Assets::Current().InstantiateAsync(allPagesPath[i], transform()->parent());
    co_await engine::WaitFor(load);
    engine::GameObject *page = load->succeeded() ? load->result().get() : nullptr;
    if (!page) continue;
    // Put aside before it is ever drawn; a turn that took this page meanwhile has its own.
    page->SetActive(false);
    if (asidePages_[i] || InView(position)) {
      page->transform()->SetParent(nullptr);
      engine::Destroy(page);
      continue;
    }
    asidePages_[i] = page;
  }
  PrepareNeighbours();
}

// Without the page that should come into view the spread would lose a side: the leaf goes back
// where it started, with the face it had.
void Pages::PutBackTurnedLeaf(Quat startRotation) {
  engine::Log::Warning("[Pages] the turn is undone: its new page did not arrive");
  if (!pag) return;
  engine::tween::Kill(pag.get());
  pag->SetLocalRotation(startRotation);
  pag->SetLocalScale({1, 1, 1});
  if (activated) ActiveChildren(pag.get(), index == 1);
  if (index == 0) pag->SetAsFirstSibling();
}

} // namespace game::Book
