// Index: creation and events · target layer · wearing · the saved look · scoring list
#include "game/book/doll/model_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/state/level_statics.h"
#include "game/state/story_progress.h"

#include <array>
#include <utility>

namespace game {

namespace {
using L = DollLayer;
using engine::SpritePtr;
// The look is a static of the class, so it outlives the doll that saved it and a later doll can
// load it. No part of the doll's own life cycle empties it; that is left to this process-wide
// reset.
const ProcessReset kSavedLook{[] { ModelScript::saved = {}; }};
} // namespace

// ---- creation and events ------------------------------------------------------------------------

void ModelScript::Awake() {
  // The renderer fields are filled from the transforms, so both tables agree layer by layer. A
  // layer the doll lacks gets a null renderer, which LayerSprite passes on and the wearing code
  // skips.
  for (int i = 0; i < kDollLayerCount; ++i) {
    const auto layer = static_cast<DollLayer>(i);
    engine::Ref<engine::SpriteRenderer> *renderer = LayerRenderer(wearableItemsSpr, layer);
    if (!renderer) continue;
    engine::Transform *tr = LayerTransform(wearableItems, layer).get();
    *renderer = tr ? tr->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  // Rests are taken here, before a drag or a tween can move a layer; taken later, a mid-flight
  // place could be recorded as the resting one.
  rests_.clear();
  auto rest = [this](engine::Transform *tr) {
    if (tr) rests_.emplace_back(tr, LayerRest{tr->localPosition(), tr->localScale()});
  };
  for (int i = 0; i < kDollLayerCount; ++i)
    rest(LayerTransform(wearableItems, static_cast<DollLayer>(i)).get());
  // The special dress is no DollLayer, so the loop misses it; ApplySpecialDressOnReward needs its
  // rest to know where the fly-in ends.
  if (engine::SpriteRenderer *dress = specialDress.get()) rest(dress->transform());
  // The base sprites must be read before anything is worn. ApplySpecialDressOnReward puts all
  // three back when it is given no sprite, and loading a look without hair falls back on the
  // first.
  if (auto *hair = wearableItemsSpr.HairSpr.get()) defaultHairSprite = hair->sprite;
  if (auto *top = defaultTopDress.get()) defaultTopSprite = top->sprite;
  if (auto *bottom = defaultBottomDress.get()) defaultBottomSprite = bottom->sprite;
}

void ModelScript::OnEnable() {
  // Each Add here has its Remove in OnDisable with the same object and method. A new subscription
  // needs both, or a disabled doll would still be called.
  if (EventHub *hub = listening_.Join()) {
    hub->OnDressUpCompleted.Add<DollLink>(this, &DollLink::OnMakeupStarted);
    hub->OnMakeUpCompleted.Add(this, &ModelScript::OnMakeupCompleted);
    hub->OnSpecialRewardGrant.Add(this, &ModelScript::ApplySpecialDressOnReward);
  }
}

void ModelScript::OnDisable() {
  if (EventHub *hub = listening_.Leave()) {
    hub->OnDressUpCompleted.Remove<DollLink>(this, &DollLink::OnMakeupStarted);
    hub->OnMakeUpCompleted.Remove(this, &ModelScript::OnMakeupCompleted);
    hub->OnSpecialRewardGrant.Remove(this, &ModelScript::ApplySpecialDressOnReward);
  }
}

void ModelScript::Start() {
  if (Book::BookHost *host = Book::BookHost::Current()) host->SetDoll(this);
  if (engine::GameObject *freckles = freckelsObj.get())
    freckles->SetActive(StoryProgress.levelNum != 1);
}

// A linear search by identity. The null test on `layer` keeps a null argument from matching an
// entry whose own reference has become null.
std::optional<ModelScript::LayerRest> ModelScript::RestOf(const engine::Transform *layer) const {
  for (const auto &[tr, rest] : rests_)
    if (layer && tr.get() == layer) return rest;
  return std::nullopt;
}

// ---- target layer -------------------------------------------------------------------------------

void ModelScript::GetMyTargetItem(BookItemType myType, engine::Transform *&targetLayer) {
  // The result is null in two cases: the kind has no place on the doll, or its layer was not
  // wired. The out parameter is written either way, so a caller's old value never survives.
  const std::optional<DollLayer> layer = TargetLayerOf(myType);
  targetLayer = layer ? LayerTransform(wearableItems, *layer).get() : nullptr;
}

engine::SpriteRenderer *ModelScript::LayerSprite(DollLayer layer) {
  engine::Ref<engine::SpriteRenderer> *renderer = LayerRenderer(wearableItemsSpr, layer);
  return renderer ? renderer->get() : nullptr;
}

// A null sprite bares the layer while its renderer stays in place, ready for the next item.
void ModelScript::SetLayerSprite(DollLayer layer, SpritePtr sprite) {
  if (engine::SpriteRenderer *renderer = LayerSprite(layer)) renderer->sprite = std::move(sprite);
}

// ---- wearing ------------------------------------------------------------------------------------

void ModelScript::RecordWorn(BookItemTypeMain mainType, int appliedItemIndex) {
  // Without a host the item still goes on the doll; only the record and the event are skipped. The
  // index is stored before the event is raised, so a listener that reads the record finds the new
  // value.
  Book::BookHost *host = Book::BookHost::Current();
  if (!host) return;
  host->WornItems()[mainType] = appliedItemIndex;
  host->Hub().UpdateItemStatus.Raise(mainType, appliedItemIndex);
}

void ModelScript::ApplyClothingItem(BookItemType type, BookItemTypeMain mainType,
                                    SpritePtr itemToApply, int appliedItemIndex) {
  RecordWorn(mainType, appliedItemIndex);
  if (type == BookItemType::Tissue) engine::Log::Message("Play with Alpha value");
  // Clearing comes before setting. If a rule both clears and sets one layer, the reverse order
  // would wipe the item just put on. For a kind with nothing to set, the sprite passed in is not
  // used.
  const WearRule rule = WearRuleOf(type);
  for (DollLayer cleared : rule.cleared) SetLayerSprite(cleared, nullptr);
  if (rule.set) SetLayerSprite(*rule.set, std::move(itemToApply));

  // The flag lets the completion run once per doll. Wearing the dress again still changes the
  // layers above, but does not complete the dress-up a second time.
  if (type != BookItemType::DisgustingDress || isDisgustingDressApplied) return;
  // The disgusting dress is the whole outfit of its level: dress-up is done at once.
  if (Book::BookHost *host = Book::BookHost::Current()) {
    host->DressingCompleted();
    host->Hub().OnDressUpProgressUpdate.Raise(3);
  }
  isDisgustingDressApplied = true;
}

// ---- the saved look -----------------------------------------------------------------------------

namespace {
// A saved layer: the doll's renderer (by layer, or the special-dress layer) and its entry.
struct SavedLayer {
  std::optional<DollLayer> layer; // none: the special-dress layer
  SpritePtr SavedLook::*entry;
};
// Saving and loading both walk this table, so one row covers both directions. The size must equal
// the number of rows: a missing row would be filled with a null member pointer, which both loops
// would then follow. Freckles, the face target, the disgusting dress and the five nails have no
// row and are not kept.
constexpr std::array<SavedLayer, 28> kSavedLayers{{
    {L::LongDress, &SavedLook::LongDressSprite},
    {std::nullopt, &SavedLook::SpecialDressSprite},
    {L::TopsLarge, &SavedLook::TopsLargeSprite},
    {L::Shirt, &SavedLook::ShirtSprite},
    {L::TopsSmall, &SavedLook::TopsSmallSprite},
    {L::Pants, &SavedLook::PantsSprite},
    {L::Short, &SavedLook::ShortSprite},
    {L::Jacket, &SavedLook::JacketSprite},
    {L::Shoes, &SavedLook::ShoesSprite},
    {L::Socks, &SavedLook::SocksSprite},
    {L::Hair, &SavedLook::HairSprite},
    {L::Glasses, &SavedLook::GlassesSprite},
    {L::Bag, &SavedLook::BagSprite},
    {L::InnerVest, &SavedLook::InnerVestSprite},
    {L::EarMuffs, &SavedLook::EarMuffsSprite},
    {L::SkateBoard, &SavedLook::SkateBoardSprite},
    {L::Coat, &SavedLook::CoatSprite},
    {L::EyeShades, &SavedLook::EyeShadesSprite},
    {L::EyeLashes, &SavedLook::EyeLashesSprite},
    {L::FaceBlush, &SavedLook::FaceBlushSprite},
    {L::Lipstick, &SavedLook::LipstickSprite},
    {L::EyeLenses, &SavedLook::EyeLensesSprite},
    {L::vail, &SavedLook::vailSprite},
    {L::Wings, &SavedLook::wingsSprite},
    {L::Hat, &SavedLook::hatSprite},
    {L::DefaultLipstick, &SavedLook::DefaultLipstickSprite},
    {L::EyeShadesDefault, &SavedLook::EyeShadesDefaultSprite},
    {L::FaceBlushDefault, &SavedLook::FaceBlushDefaultSprite},
}};
} // namespace

void ModelScript::SaveCharacter() {
  engine::Log::Message("character name" + gameObject()->name());
  // Every entry is overwritten, with null for an absent or bare layer, so no sprite from an
  // earlier save is left behind.
  for (const SavedLayer &row : kSavedLayers) {
    engine::SpriteRenderer *renderer = row.layer ? LayerSprite(*row.layer) : specialDress.get();
    saved.*row.entry = renderer ? renderer->sprite : nullptr;
  }
  // One colour serves both eye-shade layers: it is read from the default layer, opacity included,
  // and loading gives it to the two of them.
  if (saved.EyeShadesSprite)
    if (auto *shadeDefault = wearableItemsSpr.EyeShadesDefaultSpr.get())
      saved.eyeShadeColor = Color32::From(shadeDefault->color());
  // A saved blush sprite can only have come from a present renderer in the loop above, which is
  // why FaceBlushSpr is used here without a null check.
  if (saved.FaceBlushSprite) {
    // The blush-default layer has faded out by now while it still carries the chosen hue, so
    // the opacity comes from the blush layer itself: otherwise the follow-up shows no blush.
    engine::Color blush = wearableItemsSpr.FaceBlushSpr->color();
    // With the default layer at (0.8, 0.3, 0.4, 0) and the blush layer's opacity at 1, the saved
    // colour is (0.8, 0.3, 0.4, 1). Without a default layer the blush layer's own colour is kept
    // whole.
    if (auto *blushDefault = wearableItemsSpr.FaceBlushDefaultSpr.get())
      blush = blushDefault->color().WithAlpha(blush.a);
    saved.faceBlushColor = Color32::From(blush);
  }
}

void ModelScript::LoadSavedCharacterIfAvailable() {
  // Awake must have run first: it resolves the renderers and takes the default hair before this
  // loop replaces it. Null entries are written too, so a layer that was bare when saved becomes
  // bare here.
  for (const SavedLayer &row : kSavedLayers)
    if (engine::SpriteRenderer *renderer = row.layer ? LayerSprite(*row.layer) : specialDress.get())
      renderer->sprite = saved.*row.entry;
  if (saved.EyeShadesSprite)
    for (DollLayer layer : {L::EyeShades, L::EyeShadesDefault})
      if (engine::SpriteRenderer *renderer = LayerSprite(layer))
        renderer->SetColor(saved.eyeShadeColor.ToColor());
  // A saved (0.8, 0.3, 0.4, 1) goes whole onto the blush layer, while a default layer at opacity 0
  // becomes (0.8, 0.3, 0.4, 0) and stays unseen.
  const engine::Color blush = saved.faceBlushColor.ToColor();
  if (saved.FaceBlushSprite)
    if (engine::SpriteRenderer *renderer = LayerSprite(L::FaceBlush)) renderer->SetColor(blush);
  // The blush-default layer takes the hue only: it shows while blush goes on, never after.
  if (engine::SpriteRenderer *renderer = LayerSprite(L::FaceBlushDefault);
      renderer && saved.FaceBlushDefaultSprite)
    renderer->SetColor(blush.WithAlpha(renderer->color().a));
  // Freckles are not among the saved layers, so the loop left them alone and they are taken off
  // separately.
  SetLayerSprite(L::Freckles, nullptr);
  // The loop has just emptied the hair layer if none was saved; this keeps the doll from going
  // bald.
  if (!saved.HairSprite) SetLayerSprite(L::Hair, defaultHairSprite);
}

// ---- scoring list -------------------------------------------------------------------------------

void ModelScript::UpdateAppliedItems() {
  // A second collection (the battle scores each doll more than once) must not count twice.
  appliedItemsSprList.clear();
  // A layer counts as worn when it holds a sprite. The list keeps the renderers rather than the
  // sprites, so it has to be collected again after a change of clothes.
  auto addWorn = [this](DollLayer layer) {
    engine::SpriteRenderer *renderer = LayerSprite(layer);
    if (renderer && renderer->sprite) appliedItemsSprList.emplace_back(renderer);
  };
  for (DollLayer layer : {L::Hair, L::EyeShades, L::EyeLashes, L::EyeLenses}) addWorn(layer);
  // Blush is judged by colour, because applying it tints and fades this layer without giving it a
  // sprite.
  if (engine::SpriteRenderer *blush = LayerSprite(L::FaceBlush);
      blush && blush->color() != engine::Color::Clear())
    appliedItemsSprList.emplace_back(blush);
  // Layers named in none of these steps, such as the jacket or the hat, add nothing. A doll in
  // hair, long dress, shoes and hat, with clear blush, yields three entries.
  for (DollLayer layer :
       {L::Lipstick, L::TopsLarge, L::TopsSmall, L::LongDress, L::Pants, L::Short, L::Shoes})
    addWorn(layer);
}

} // namespace game
