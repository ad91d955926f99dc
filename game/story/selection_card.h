// Model_Ui_Script: one doll card of the selection screen. A tap punches the card, then its click
// chooses the doll (SelectionManager::SelectedModel).
//
// The card's children, in order (the choice fades child 0 and hides child 1): the doll printed
// on the card, the eyelid, the sticker sheet (parent of the sticker animator), the full figure,
// the peeling hand. The print shows the full figure's own picture, so the card shows the doll
// the player gets.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_event.h"
#include "game/state/selection_sequence.h"
#include "game/story/selection_hand.h"

namespace game {

class SelectionManager;

class Model_Ui_Script : public engine::Behaviour<Model_Ui_Script>,
                        public engine::ColliderPointerHandler {
public:
  float punchScaleFactor = 0.04f;
  engine::Ref<engine::SpriteRenderer> modelSpr, fullModelSpr, eyelidSpr, stickerSpr;
  engine::Ref<engine::SpriteRenderer> printSpr; // the doll on the card: the full figure's picture
  engine::Ref<engine::Animator> handAnim;       // "Hold"
  engine::Ref<engine::Animator> stickerAnim;    // "Pull_Sticker"
  engine::Ref<engine::Transform> modelTr;       // the full figure
  engine::Ref<engine::BoxCollider2D> boxCollider;
  engine::Ref<HandAnimationEventReceiver> stickerAnimReceiver;
  engine::ui::UiEvent<> onClick;
  engine::Ref<SelectionManager> selectionManager;
  ModelsDataPtr modelData;
  bool isClicked = false;

  // Dresses the card as `data` and connects the peel's end and the click.
  void Init(ModelsDataPtr data, SelectionManager *manager);
  int modelIndex() const { return modelData ? modelData->modelIndex : -1; }

  void OnMouseDown() override;

private:
  void OnClickCard();
};

} // namespace game
