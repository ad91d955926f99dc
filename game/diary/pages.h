// MemoryDiary::Pages: the diary's leaves, a ring of page templates copied as they come into
// view. It turns only when asked: the opening, each story's completion, or a control bound to
// RotateForward / RotateBack. The end-of-level diary starts closed, its title cover on the right
// half and its buckle shut; a second after it shows, the buckle turns open and the cover is
// turned over with the first leaf.
//
// A turn: the leaf `pag` lifts and rotates about the spine over the book-open sound; the leaf
// that comes into view is copied under it at once; past half-way `pag` shows its other face (and
// the first time, the cover goes); at the end the leaf it covers is destroyed and the container
// holds [left, right] again.
//
// Index: fields · operations · life cycle · turn machinery
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game::MemoryDiary {

class Pages : public engine::Behaviour<Pages> {
public:
  // ---- fields (scene-wired unless a default is given) ------------------------------------------
  static inline engine::Ref<Pages> instance; // the diary created last
  float pageSpeed = 0.5f; // progress per second of a turn; the book-open sound's length (> 0)
  std::vector<engine::Ref<engine::GameObject>> allPages; // the page templates, in book order
  std::int32_t index = -1;      // which child of pageContainer turns: 1 forward, 0 backward
  std::int32_t globalIndex = 0; // position in allPages of the page copied for this turn
  bool rotate = false;          // a turn is running
  engine::Ref<engine::GameObject> newPage;      // the page copied for the current turn
  engine::Ref<engine::Transform> pageContainer; // child 0 the left page, child 1 the right page
  engine::Ref<engine::Transform> pag;           // the leaf that is turning
  bool activated = false;                       // this turn's mid-turn face switch is done
  engine::Ref<engine::GameObject> backStrip;    // the spring strip; may be absent
  engine::Ref<engine::Transform> leftBasePage;  // the paper under the left half; may be absent
  bool titleDisabled = false;                   // the cover has been turned away
  engine::Ref<engine::GameObject> BookTitleObj; // the title cover; may be absent
  bool IsStartUpBook_ClosedFirst = false;       // the end-of-level diary: opens itself
  engine::Ref<engine::Transform> bookBuckleAnimator; // turned open before the first turn

  // Radians about the vertical axis: a leaf lying on the left, and on the right.
  static constexpr float kLeftAngle = 3.14159265f;
  static constexpr float kRightAngle = 0;

  // ---- operations -------------------------------------------------------------------------------
  void Initialize(); // once; on start
  // Copies the spread whose right page has page number `currentPage` (see StartSpread).
  void InitializeBookStartPages(int currentPage);
  void OpenBook();      // the buckle turns open, then the first turn
  void RotateForward(); // the right leaf onto the left; ignored during a turn
  void RotateBack();    // the left leaf back onto the right; ignored during a turn
  // The position in allPages of the template with `page`'s page number; 0 when none has it.
  int GetPageIndexInAllPages(const engine::Transform *page) const;
  static int GetPageNumberAccordingToLevel(int levelNum) { return levelNum; }
  // The positions in a ring of `pageCount` pages of the left and right pages of the start spread
  // at `currentPage`; a closed diary before its first page starts on the last one.
  static std::pair<int, int> StartSpread(int currentPage, int pageCount, bool closedFirst);
  // No turn is running and a closed diary has been opened.
  bool IsOpen() const { return !rotate && (!IsStartUpBook_ClosedFirst || titleDisabled); }

protected:
  void Awake() override;
  void Start() override;

private:
  void StartTurn(bool forward);
  engine::Routine Rotate(float angle);
  engine::GameObject *CopyPage(int position, int siblingIndex, bool onRight);
  void HandleTitle();
  void FinishTurn();
};

} // namespace game::MemoryDiary
