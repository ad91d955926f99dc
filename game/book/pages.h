// Book::Pages: the flip-page book. It shows a two-page spread and turns one leaf at a time when
// the player swipes sideways; the pages are a ring (forward past the last brings back the first).
// Once the book is open, the pages not in view are spawned from their templates one a frame and
// kept, inactive, beside the book; a page that leaves view is kept there too. A turn takes its
// page from there (spawning it only if it is not built yet), so it builds nothing; the stickers
// of a page coming back show what is worn as they are enabled.
// It drives the clothing book and, with isMakeUpBook, the makeup book (which another component
// opens with OpenBook).
//
// A turn: the swipe (or a caller) starts it → the turning leaf `pag` rotates about the spine
// while its replacement page is looked up and spawned behind the book → past half-way the leaf
// shows its other face → once both the rotation and the spawn are done, the spawned page joins
// the container, the page that left view is put aside, and swipes are allowed again.
//
// Index: fields · operations · handlers · life cycle · turn machinery
// Sources: pages.cpp (set-up, input, handlers), pages_turn.cpp (the turn, the page search and
// spawn).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "game/book/book_host.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::Book {

class Pages : public engine::Behaviour<Pages> {
public:
  // ---- fields (scene-wired unless a default is given) ------------------------------------------
  static inline engine::Ref<Pages> instance; // the book created last
  float pageSpeed = 1; // progress per second of a turn; from the page-flip sound on start (> 0)
  std::vector<std::string> allPagesPath; // every page template's address, in book order
  std::int32_t index = -1;      // which child of pageContainer turns: 1 forward, 0 backward
  std::int32_t globalIndex = 0; // position in allPagesPath of the page spawned for this turn
  bool rotate = false;          // a turn is running
  engine::Ref<engine::GameObject> newPage;      // the page spawned for the current turn
  engine::Ref<engine::Transform> pageContainer; // child 0 the left page, child 1 the right page
  engine::Ref<engine::Transform> pag;           // the leaf that is turning
  bool activated = false;                       // this turn's mid-turn face switch is done
  bool isInit = false;
  engine::Ref<engine::GameObject> backStrip; // the spring strip along the spine
  bool isMakeUpBook = false;
  engine::Ref<engine::Transform> tutorialIndicatorTr; // may be absent
  engine::Ref<engine::Transform> leftBasePage;        // may be absent; shown after every turn
  engine::Vec3 initialTouchPos{}; // where the current swipe started, play-area pixels
  bool swipeStarted = false;
  float swipeThreshold = 250;                   // pixels of sideways travel a swipe must exceed
  engine::Ref<engine::Transform> handIndicator; // the tutorial's pointing hand; may be absent
  bool isLevelOneBook = false;
  bool isBookOpened = false; // the opening turn has been done
  bool titleDisabled = false;
  engine::Ref<engine::GameObject> BookTitleObj; // the title cover; may be absent

  // Radians about the vertical axis: a leaf lying on the left, and on the right.
  static constexpr float kLeftAngle = 3.14f;
  static constexpr float kRightAngle = 0;
  // Where ShowParticles plays the item-placed particles (world).
  static constexpr engine::Vec3 kParticlesPosition{0, -4, 0};

  // ---- operations
  // --------------------------------------------------------------------------------
  void Initialize(); // once; on start
  // Brings back the first page's hidden first child and makes the opening turn.
  void OpenBook();
  void RotateForward(); // the right leaf onto the left; ignored during a turn
  void RotateBack();    // the left leaf back onto the right; ignored during a turn
  // Asynchronous: calls `found` with the position in allPagesPath of the template whose page
  // number is that of `page`, or -1. Templates are loaded one after another; one that fails to
  // load is logged and skipped. Not called if this book stops first.
  engine::Routine GetPageIndexInAllPages(engine::Ref<engine::Transform> page,
                                         std::function<void(int)> found);
  void ShowParticles();    // the item-placed particles on the level controller(s)
  void CloseDressUpBook(); // destroys the book's root (four levels above)

  // ---- handlers of the hub's events
  // ----------------------------------------------------------------
  void OnHandClosed();
  void OnItemPicked();
  void OnItemDropped();
  void OnItemPlaced();
  void OnDressUpComplete();
  void OnMakeUpComplete();

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

private:
  void RaiseMakeUpPageShown(); // the host's OnMakeUpPageShown with globalIndex
  HostListening listening_;
  // What one turn's page spawn has delivered; shared by the turn and its spawn, so a turn
  // only ever takes its own page.
  struct TurnSpawn {
    bool done = false;
    engine::Ref<engine::GameObject> page; // absent when the template failed
  };

  std::shared_ptr<TurnSpawn> turnSpawn_; // the running (or last) turn's
  void HandleAndroidInput();
  bool SwipesBlocked() const;
  engine::Routine InitializeRoutine();
  engine::Routine OpenBookRoutine();
  engine::Routine ShowFirstPagesFirstChild(bool shown, bool *loaded);
  void StartTurn(bool forward);
  engine::Routine Rotate(float angle, std::shared_ptr<TurnSpawn> spawn);
  engine::Routine SpawnPage(bool forward, std::shared_ptr<TurnSpawn> spawn);
  void SwitchSides();
  void HandleTitle();
  void CloseBookFirstLid();
  void FinishTurn(const TurnSpawn &spawn, engine::Quat startRotation);
  void PutBackTurnedLeaf(engine::Quat startRotation);
  void ShowHand(bool shown);
  void PlayBookOut(int levelsUp);
  // The page of allPagesPath[position] put aside earlier, active again; nullptr if none is.
  engine::GameObject *TakeAside(int position);
  // Keeps a page that left view for its next turn (destroys it when it cannot be told apart).
  void PutAside(engine::GameObject *page);
  // After the opening turn: every page not in view, built and put aside, one a frame.
  engine::Routine BuildPagesAhead();
  bool InView(int position) const; // on the spread, or arriving on it
  // The pages put aside next to the spread start rasterising their pictures before a turn.
  void PrepareNeighbours() const;
  int KnownPosition(const engine::GameObject &page) const; // -1 when not yet looked up

  // Per position in allPagesPath: its template's page number once looked up (-1 until then), and
  // the page of it put aside after it left view.
  std::vector<int> templateNumbers_;
  std::vector<engine::Ref<engine::GameObject>> asidePages_;
  bool pagesAheadStarted_ = false;
  int arrivingPosition_ = -1; // the page the running turn brings into view, until it is there
  engine::Transform *Ancestor(int levelsUp) const;
};

} // namespace game::Book
