// The doll's layers by name, and the two tables that say where an item goes: the layer an item
// kind is dropped on, and the layers a worn item clears. The layer names are the scene objects'
// names too, so automation finds "@Shoes" or "@faceTarget" on the doll.
#pragma once

#include "game/state/book_item_type.h"
#include "game/state/doll_records.h"

#include <optional>
#include <span>
#include <string_view>

namespace game {

// One value per place of WearableItems, in its order.
enum class DollLayer : int {
  Shirt,
  TopsLarge,
  TopsSmall,
  Pants,
  Short,
  Jacket,
  LongDress,
  Shoes,
  Socks,
  Hair,
  Glasses,
  Bag,
  InnerVest,
  EarMuffs,
  SkateBoard,
  Coat,
  faceTarget,
  EyeShades,
  EyeLashes,
  FaceBlush,
  Lipstick,
  EyeLenses,
  Freckles,
  vail,
  DefaultLipstick,
  EyeShadesDefault,
  FaceBlushDefault,
  Wings,
  Hat,
  DisgustingDress,
  ThumbNail,
  PointerFingerNail,
  MiddleFingerNail,
  RingFingerNail,
  PinkyFingerNail,
};
inline constexpr int kDollLayerCount = 35;

// The field's name in WearableItems, which is also the layer object's name.
std::string_view DollLayerName(DollLayer layer);
std::optional<DollLayer> DollLayerFromName(std::string_view name);

engine::Ref<engine::Transform> &LayerTransform(WearableItems &items, DollLayer layer);
// The layer's renderer field; nullptr for the face target, which has no renderer.
engine::Ref<engine::SpriteRenderer> *LayerRenderer(WearableItemsSpr &renderers, DollLayer layer);

// Where an item of this kind is dropped; nothing for a kind the doll has no place for.
std::optional<DollLayer> TargetLayerOf(BookItemType type);

// What wearing an item of a kind does to the layers: `cleared` lose their sprite, then `set`
// takes the item's. Makeup kinds set nothing here (they fade on through ApplyMakeUp).
struct WearRule {
  std::span<const DollLayer> cleared;
  std::optional<DollLayer> set;
};
WearRule WearRuleOf(BookItemType type);

} // namespace game
