/*
 * Fills one doll card from its data and turns a tap into a choice. Init has to run first, since it
 * supplies the pictures, the manager and both listeners. OnMouseDown starts a short tween whose
 * end invokes onClick, and OnClickCard then passes the doll's index to the manager.
 */
#include "game/story/selection_card.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/shell/sound_manager.h"
#include "game/state/app_constants.h"
#include "game/story/selection_manager.h"

namespace game {

void Model_Ui_Script::Init(ModelsDataPtr data, SelectionManager *manager) {
  modelData = std::move(data);
  selectionManager = manager;
  // A card without data gets no click listener, so a tap still punches it but chooses nothing.
  if (!modelData) return;
  if (modelSpr) modelSpr->sprite = modelData->modelSprite;
  if (eyelidSpr) {
    eyelidSpr->sprite = modelData->modelsEyeLid;
    eyelidSpr->transform()->SetLocalPosition(modelData->eyelidObjectPos);
  }
  if (stickerSpr) stickerSpr->sprite = modelData->stickerSprite;
  if (fullModelSpr) fullModelSpr->sprite = modelData->fullModelSprite;
  if (printSpr) printSpr->sprite = modelData->fullModelSprite;
  if (stickerAnim)
    if (engine::Transform *sheet = stickerAnim->transform()->parent())
      sheet->SetLocalPosition(modelData->stickerObjectPos);
  if (stickerAnimReceiver && manager)
    stickerAnimReceiver->onAnimationComplete.AddListener(manager,
                                                         &SelectionManager::ModelDialogueStart);
  onClick.AddListener(this, &Model_Ui_Script::OnClickCard);
}

void Model_Ui_Script::OnMouseDown() {
  if (SelectionManager::isSelectionDone || AppConstants.IsDialogueOpened) return;
  if (SelectionManager *manager = selectionManager.get(); manager && manager->handIndicator)
    manager->handIndicator->gameObject()->SetActive(false);
  // The choice waits for the punch to end, so further taps in that half second must not start a
  // second one.
  if (isClicked) return;
  isClicked = true;
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.ItemPickSound);
  engine::Transform *card = transform();
  // The negative factor makes the card dip first: at scale 2 the punch is 2 * -0.04 = -0.08.
  engine::tween::PunchScale(card, card->localScale() * -punchScaleFactor, 0.5f, 1, 1)
      .OnComplete([this] { onClick.Invoke(); }); // bound to the card: never after it died
}

void Model_Ui_Script::OnClickCard() {
  if (boxCollider) boxCollider->SetEnabled(false);
  if (selectionManager) selectionManager->SelectedModel(modelIndex(), this);
}

} // namespace game
