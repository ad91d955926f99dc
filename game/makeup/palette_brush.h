// The palette tools: a page of colour swatches and one brush. Tapping a swatch sends the drag
// hand to fetch the brush, load its tip on the swatch and hang it in the air beside the book;
// the player drags the brush onto the face, where it is rubbed while the makeup fades in, and
// the hand puts it back on its page. A sideways swipe while the brush is idle puts it back at
// once and turns the page.
//
// PaletteBrush holds the behaviour; EyeShadeDragController and FaceBlushDragController are the
// two brushes, which differ only in the rules of their PaletteRules and in their own statics.
//
// Index: rules · the brush · the two brushes · swatches
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_handle.h"
#include "game/makeup/makeup_tool.h"
#include "game/state/book_item_type.h"

#include <cstdint>
#include <functional>

namespace game {

// ---- rules --------------------------------------------------------------------------------------

struct PaletteRules {
  MakeUpTool tool;
  float belowSwatch;       // how far the brush's origin sits below the swatch while loading
  float belowFace;         // and below the face while applying
  bool appliesAtOnce;      // applies the colour on the drop, then the picture 1 s later
  bool gripsWithOffset;    // the hand takes the brush back at the grip offset
  float flipDelayAfterPut; // seconds from the brush's return to page flips being allowed
  bool keepsLiftedInAir;   // hung in the air or swiped back, it stays drawn above the book
};

inline constexpr PaletteRules kEyeShadeRules{.tool = MakeUpTool::EyeShade,
                                             .belowSwatch = 2,
                                             .belowFace = 2,
                                             .appliesAtOnce = true,
                                             .gripsWithOffset = true,
                                             .flipDelayAfterPut = 0.35f,
                                             .keepsLiftedInAir = false};
inline constexpr PaletteRules kFaceBlushRules{.tool = MakeUpTool::FaceBlush,
                                              .belowSwatch = 1.7f,
                                              .belowFace = 2.5f,
                                              .appliesAtOnce = false,
                                              .gripsWithOffset = false,
                                              .flipDelayAfterPut = 0.3f,
                                              .keepsLiftedInAir = true};

// ---- the brush ----------------------------------------------------------------------------------

class PaletteBrush : public MakeUpToolBase {
public:
  // ---- scene-wired ------------------------------------------------------------------------------
  BookItemType bookItemType = BookItemType::EyeShades;
  BookItemTypeMain bookItemTypeMain = BookItemTypeMain::EyeShades;
  std::int32_t myItemIndex = 0;
  engine::Color targetItemColor = engine::Color::White(); // the colour it carries
  engine::SpritePtr targetSprite;                         // none before the first choice
  engine::Ref<engine::SpriteRenderer> myTipColor, myDefaultTipColor;

  // ---- run-time ---------------------------------------------------------------------------------
  engine::Ref<engine::Transform> myTargetItem; // the face
  engine::Ref<engine::Animator> myAnimator;    // the idle sway; may be absent
  engine::Vec3 initialLocalPosition{};
  engine::Vec3 offset{-0.6f, -0.2f, 0};    // the hand's grip relative to the brush
  engine::Vec3 placeInAirOffset{-2, 3, 0}; // where the loaded brush hangs, page units
  float amplitude_X = 1, frequency_X = 3;
  float amplitude_Y = 0, frequency_Y = 0;
  float swipeThreshold = 250; // play-area pixels
  bool checkIfDragged = true;
  bool isDragging = false;
  engine::Tween dragTween;
  bool swipeStarted = false;
  engine::Vec2 initialTouchPos{};

  // ---- pointer and operations -------------------------------------------------------------------
  void OnPointerDown(engine::Vec2 screen) override;
  void OnDrag(engine::Vec2 screen) override;
  void OnPointerUp(engine::Vec2 screen) override;
  // A swatch was tapped: fetch its colour (and picture) from `swatch` (world).
  void ChooseColor(engine::Vec3 swatch, engine::Color color, engine::SpritePtr targetSpr);
  void PlaceItemBack(bool handOut, std::function<void()> onComplete);
  void PlaceItemInAir(bool handOut, std::function<void()> onComplete);
  void PlaceItemBackAuto(bool handOut, std::function<void()> onComplete);
  void ActivePageFlipping();

  virtual const PaletteRules &Rules() const = 0;
  bool IsBusy() const { return BusyFlagOf(Rules().tool); }

protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

private:
  void Apply(bool withPicture);
  void SetIdle(bool swaying);
  void ResetMaterial();
  void Settle(bool handOut, float flipDelay, std::function<void()> onComplete);
  void SwipeCheck();
  engine::Vec3 RestPosition() const; // where the brush rests on its page, world
  engine::Vec3 RestGrip() const;     // where the hand takes it back there
  engine::Routine LoadTip(engine::Vec3 swatch);
  void Release(bool fingerRubbed);
  engine::Routine ApplyRub(bool fingerRubbed); // by itself, unless the finger has rubbed already

  bool pressed_ = false;
};

// ---- the two brushes ----------------------------------------------------------------------------

class EyeShadeDragController : public engine::Behaviour<EyeShadeDragController, PaletteBrush> {
public:
  static inline engine::Ref<EyeShadeDragController> instance; // the last brush created
  static inline bool &IsEyeShadeToolApplying = PaletteToolFlags::IsEyeShadeToolApplying;
  const PaletteRules &Rules() const override { return kEyeShadeRules; }

protected:
  void Awake() override { instance = this; }
};

class FaceBlushDragController : public engine::Behaviour<FaceBlushDragController, PaletteBrush> {
public:
  static inline engine::Ref<FaceBlushDragController> instance; // the last brush created
  static inline bool &IsFaceBlushWorking = PaletteToolFlags::IsFaceBlushWorking;
  FaceBlushDragController() {
    bookItemType = BookItemType::FaceBlush;
    bookItemTypeMain = BookItemTypeMain::FaceBlush;
  }
  const PaletteRules &Rules() const override { return kFaceBlushRules; }

protected:
  void Awake() override { instance = this; }
};

// ---- swatches -----------------------------------------------------------------------------------

// One colour of a palette; a tap hands it to its page's brush.
class EyeShadeColor : public engine::Behaviour<EyeShadeColor>,
                      public engine::ColliderPointerHandler {
public:
  engine::Color faceBlushColor = engine::Color::White(); // the swatch's colour (both kinds)
  engine::SpritePtr targetSprite;                        // the eye-shade picture it applies
  void OnMouseDown() override;
};

class FaceBlushColor : public engine::Behaviour<FaceBlushColor>,
                       public engine::ColliderPointerHandler {
public:
  engine::Color faceBlushColor = engine::Color::White();
  engine::Ref<engine::GameObject> handTutorial; // the swatch's pointing hint; may be absent
  void OnMouseDown() override;
  void HideTutorial();

protected:
  void OnEnable() override;
  void OnDisable() override;
};

} // namespace game
