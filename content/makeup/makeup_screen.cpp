// Index: layout · the tube · the tissue · the screen
#include "content/makeup/makeup_screen.h"

#include "content/makeup/reward_chest.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/makeup/make_up_book.h"
#include "game/makeup/makeup_statics.h"
#include "game/makeup/tube_and_tissue_drag_controller.h"
#include "game/story/game_manager.h"

#include <memory>

namespace content::makeup {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using game::BookItemType;
using game::BookItemTypeMain;

// ---- layout (world units) -----------------------------------------------------------------------

constexpr Vec3 kTubeTray{3.6f, 1.2f, 0};
constexpr Vec3 kTissueBox{-3.6f, 1.2f, 0};
constexpr int kScreenOrder = 60; // above the doll and the makeup book

// The position is local to the parent, so a picture hung under another one moves and hides with
// it. The object is returned for callers to hang children and components on.
GameObject *ScreenPicture(const char *name, Transform *parent, Vec3 at, std::string_view sprite,
                          int width, int height, int order) {
  GameObject *object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  auto *renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::SpriteLibrary::Current().GetSized(sprite, width, height);
  renderer->sortingOrder = order;
  return object;
}

// Shared by the tube and the tissue. The controller is returned because each caller still has a
// field of its own to fill: the hint for the tube, the sheet's renderer for the tissue.
game::TubeAndTissueDragController *AddCleaningTool(GameObject &tool, BookItemType kind,
                                                   BookItemTypeMain mainKind, engine::Vec2 size) {
  tool.AddComponent<engine::BoxCollider2D>()->size = size;
  auto *controller = tool.AddComponent<game::TubeAndTissueDragController>();
  controller->bookItemType = kind;
  controller->bookItemTypeMain = mainKind;
  return controller;
}

// ---- the tube -----------------------------------------------------------------------------------

game::TubeAndTissueDragController *AddTube(Transform *screen, game::MakeUpBook &opener,
                                           game::GameManager &gm) {
  GameObject *tray =
      ScreenPicture("TubeBox", screen, kTubeTray, "makeup/tube_tray", 360, 160, kScreenOrder);
  GameObject *tube = ScreenPicture("CreamTube", tray->transform(), {0, 0.1f, 0},
                                   "makeup/cream_tube", 300, 120, kScreenOrder + 1);
  // The collider keeps the picture's proportions, 3 by 1.2 for a 300 by 120 sprite; the tissue's
  // 1.6 by 1.4 follows its 160 by 140 in the same way. Change both together, or the touch area no
  // longer matches the drawing.
  auto *controller = AddCleaningTool(*tube, BookItemType::Tube, BookItemTypeMain::Tube, {3, 1.2f});
  GameObject *hint = ScreenPicture("TubeHint", tray->transform(), {0.4f, -1.2f, 0},
                                   "gameplay/pointing_hand", 130, 162, kScreenOrder + 2);
  hint->SetActive(false);
  controller->myTubeHandIndicator = hint;
  // Two different transforms are handed out: the opener gets the tube itself, the level controller
  // the tray that carries both tube and hint.
  opener.faceCreamTr = tube->transform();
  gm.tubeTr = tray->transform();
  return controller;
}

// ---- the tissue ---------------------------------------------------------------------------------

Transform *AddTissue(Transform *screen) {
  GameObject *box =
      ScreenPicture("TissueBox", screen, kTissueBox, "makeup/tissue_box", 300, 200, kScreenOrder);
  GameObject *tissue = ScreenPicture("Tissue", box->transform(), {0, 0.9f, 0}, "makeup/tissue", 160,
                                     140, kScreenOrder + 1);
  auto *controller =
      AddCleaningTool(*tissue, BookItemType::Tissue, BookItemTypeMain::Tissue, {1.6f, 1.4f});
  GameObject *sheet = ScreenPicture("TissueSheet", tissue->transform(), {}, "makeup/tissue_sheet",
                                    240, 220, kScreenOrder + 2);
  auto *picture = sheet->GetComponent<engine::SpriteRenderer>();
  // The sheet stays active but fully transparent, so raising the alpha of the renderer given to
  // the controller is enough to show it.
  picture->SetColor(Color::White().WithAlpha(0));
  controller->tissueImg = picture;
  box->SetActive(false); // until the first makeup kind is done
  return box->transform();
}

// ---- the screen ---------------------------------------------------------------------------------

// "MakeUpHudAnimOut": the tray and the tissue box slide out sideways.
engine::AnimatorControllerPtr HudMotion() {
  // Tracks name their objects, so these names must match the ones given in AddTube and AddTissue.
  // The first keys repeat the layout positions to avoid a jump: the tray goes from x 3.6 to 9 in
  // 0.6 seconds, and the box mirrors it from -3.6 to -9. The tube, its hint and the tissue follow
  // as children.
  auto out = std::make_shared<engine::AnimationClip>("MakeUpHudAnimOut");
  out->AddTrack("TubeBox", engine::AnimProperty::PositionX, {{0, kTubeTray.x}, {0.6f, 9}});
  out->AddTrack("TissueBox", engine::AnimProperty::PositionX, {{0, kTissueBox.x}, {0.6f, -9}});
  auto controller = std::make_shared<engine::AnimatorController>();
  // Idle has no clip, so the layout positions stand until the trigger fires. No transition leads
  // back from Out.
  controller->AddState("Idle", nullptr)
      .AddState("Out", out)
      .AddTransition(engine::AnimatorController::kAnyState, "Out",
                     game::MakeUpBook::kHudOutTrigger);
  return controller;
}

} // namespace

void AddMakeUpScreen(game::GameManager &gm) {
  GameObject *screen = GameObject::Create("MakeUpScreen");
  screen->SetActive(false);
  auto *opener = screen->AddComponent<game::MakeUpBook>();
  // The animator belongs on the screen root, because the TubeBox and TissueBox its clip moves are
  // direct children of it.
  opener->myAnimator = screen->AddComponent<engine::Animator>(HudMotion());
  // The opener must exist by now, since AddTube writes the tube into it. The returned controller
  // is kept for the reward chest.
  game::TubeAndTissueDragController *tube = AddTube(screen->transform(), *opener, gm);
  gm.tissueCleanerTr = AddTissue(screen->transform());
  gm.makeUpBook = screen;
  AddRewardChest(tube);
}

} // namespace content::makeup
