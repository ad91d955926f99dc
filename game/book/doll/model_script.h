// ModelScript: the doll on screen, a stack of sprite layers on one object. It wears what the
// stickers and the makeup and nail tools give it (knowing which layers exclude which), fades
// makeup on and off, moves between the dress-up spot, the makeup spot and the episode card,
// wears and drops the special dress, and keeps its look for the follow-up episode.
//
// Index: scene-wired fields · run-time fields · the saved look · operations · life cycle
// Sources: model_script.cpp (creation, events, wearing, the saved look, scoring list),
// model_script_makeup.cpp (makeup on and off, in-game advert), model_script_moves.cpp (the
// makeup spot, after makeup, the episode card, the special dress).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/book/book_host.h"
#include "game/book/doll/doll_layers.h"
#include "game/book/doll/saved_look.h"
#include "game/state/book_item_type.h"
#include "game/state/doll_records.h"
#include "game/state/level_links.h"

#include <optional>
#include <stack>
#include <utility>
#include <vector>

namespace game {

class ModelScript : public engine::Behaviour<ModelScript, DollLink> {
public:
  // ---- scene-wired fields (the doll's builder sets them; absent ones are skipped) ------------
  WearableItems wearableItems;
  engine::Color DefaultLipsColor = engine::Color::White(); // restored when lipstick is wiped
  engine::Ref<engine::SpriteRenderer> defaultTopDress, defaultBottomDress; // the doll's own base
  engine::Ref<engine::SpriteRenderer> specialDress;
  engine::Ref<engine::ParticleSystem> faceParticles, tissueCleanerParticles;
  engine::Ref<engine::GameObject> freckelsObj; // shown on start in every level but level 1

  // ---- run-time fields ------------------------------------------------------------------------
  WearableItemsSpr wearableItemsSpr; // the renderer on each layer, resolved when created
  engine::SpritePtr defaultHairSprite, defaultTopSprite, defaultBottomSprite; // taken when created
  bool isDisgustingDressApplied = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> appliedItemsSprList; // worn layers, scoring
  std::stack<BookItemType> ItemToApply; // makeup applied so far; the tissue wipes the top one

  // Where a layer rests on the doll: its local place and scale when the doll was created. The
  // sticker snap and the special dress's fly-in return there, whatever tween is still running.
  struct LayerRest {
    engine::Vec3 localPosition{};
    engine::Vec3 localScale{1, 1, 1};
  };
  // Nothing for a transform that is none of the doll's layers (nor its special-dress layer).
  std::optional<LayerRest> RestOf(const engine::Transform *layer) const;

  // ---- the saved look: one per process ---------------------------------------------------------
  static inline SavedLook saved; // emptied only for a new process (LevelStatics)

  // ---- operations -------------------------------------------------------------------------------
  // The layer an item of `myType` is dropped on; null for a kind the doll has no place for.
  void GetMyTargetItem(BookItemType myType, engine::Transform *&targetLayer);
  engine::SpriteRenderer *LayerSprite(DollLayer layer); // null when the layer is absent

  void ApplyClothingItem(BookItemType type, BookItemTypeMain mainType,
                         engine::SpritePtr itemToApply, int appliedItemIndex);
  void ApplyMakeUp(BookItemType type, BookItemTypeMain mainType, engine::Color itemColorToApply,
                   int appliedItemIndex, engine::SpritePtr targetSprite = nullptr);
  void MakeUpRemover(BookItemType lastMakeUpApplied);
  void UpdateAppliedItems();
  void SaveCharacter();
  void LoadSavedCharacterIfAvailable();
  void PlaceCharacterToTheCard();
  void ShowInGameAd();
  void OnMakeupStarted() override;
  void OnMakeupCompleted();
  void ApplySpecialDressOnReward(engine::SpritePtr sprite);

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

private:
  // Writes the worn index into the host's record, then raises its UpdateItemStatus.
  void RecordWorn(BookItemTypeMain mainType, int appliedItemIndex);
  void SetLayerSprite(DollLayer layer, engine::SpritePtr sprite);
  void MakeUpDone(std::string_view designSuffix, bool scheduleAd);
  void MakeUpRemoved(std::string_view designSuffix);
  void AfterMakeUpStory(const Book::DollSpots &spots);
  void AfterMakeUpBattle(const Book::DollSpots &spots);

  Book::HostListening listening_;
  std::vector<std::pair<engine::Ref<engine::Transform>, LayerRest>> rests_; // taken when created
};

} // namespace game
