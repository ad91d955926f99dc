/*
 * Maps clothing kinds to the doll's layers and says which layers each kind empties when worn. One
 * table, indexed by the DollLayer value, ties a layer to its name and to its transform and
 * renderer fields, and the lookups by layer and by name both read it. Two switches sit on top: one
 * picks the layer a sticker is dropped on, the other the layer it is worn on and those it clears.
 * Both handle the exceptions first and otherwise match the kind's name to a layer's name, so
 * renaming a layer field can change what a kind resolves to.
 */
#include "game/book/doll/doll_layers.h"

#include <array>

namespace game {

namespace {

using L = DollLayer;
using T = BookItemType;

// The fields are member pointers, so one constant table serves whichever WearableItems and
// WearableItemsSpr the caller passes in.
struct LayerRow {
  std::string_view name;
  engine::Ref<engine::Transform> WearableItems::*transform;
  engine::Ref<engine::SpriteRenderer> WearableItemsSpr::*renderer; // null: no renderer
};

// The layer's name is the field's own spelling, turned into a string. The renderer field is given
// separately because its spelling does not always follow, as with Wings and wingsSpr.
#define DOLL_LAYER(name, spr)                                                                      \
  { #name, &WearableItems::name, &WearableItemsSpr::spr }
// Rows must stand in the order of the DollLayer enum, since Row indexes by its value. A missing
// row would still compile and leave an empty one at the end.
constexpr std::array<LayerRow, kDollLayerCount> kLayers{{
    DOLL_LAYER(Shirt, ShirtSpr),
    DOLL_LAYER(TopsLarge, TopsLargeSpr),
    DOLL_LAYER(TopsSmall, TopsSmallSpr),
    DOLL_LAYER(Pants, PantsSpr),
    DOLL_LAYER(Short, ShortSpr),
    DOLL_LAYER(Jacket, JacketSpr),
    DOLL_LAYER(LongDress, LongDressSpr),
    DOLL_LAYER(Shoes, ShoesSpr),
    DOLL_LAYER(Socks, SocksSpr),
    DOLL_LAYER(Hair, HairSpr),
    DOLL_LAYER(Glasses, GlassesSpr),
    DOLL_LAYER(Bag, BagSpr),
    DOLL_LAYER(InnerVest, InnerVestSpr),
    DOLL_LAYER(EarMuffs, EarMuffsSpr),
    DOLL_LAYER(SkateBoard, SkateBoardSpr),
    DOLL_LAYER(Coat, CoatSpr),
    {"faceTarget", &WearableItems::faceTarget, nullptr},
    DOLL_LAYER(EyeShades, EyeShadesSpr),
    DOLL_LAYER(EyeLashes, EyeLashesSpr),
    DOLL_LAYER(FaceBlush, FaceBlushSpr),
    DOLL_LAYER(Lipstick, LipstickSpr),
    DOLL_LAYER(EyeLenses, EyeLensesSpr),
    DOLL_LAYER(Freckles, FrecklesSpr),
    DOLL_LAYER(vail, vailSpr),
    DOLL_LAYER(DefaultLipstick, DefaultLipstickSpr),
    DOLL_LAYER(EyeShadesDefault, EyeShadesDefaultSpr),
    DOLL_LAYER(FaceBlushDefault, FaceBlushDefaultSpr),
    DOLL_LAYER(Wings, wingsSpr),
    DOLL_LAYER(Hat, hatSpr),
    DOLL_LAYER(DisgustingDress, DisgustingDressSpr),
    DOLL_LAYER(ThumbNail, ThumbNailSpr),
    DOLL_LAYER(PointerFingerNail, PointerFingerNailSpr),
    DOLL_LAYER(MiddleFingerNail, MiddleFingerNailSpr),
    DOLL_LAYER(RingFingerNail, RingFingerNailSpr),
    DOLL_LAYER(PinkyFingerNail, PinkyFingerNailSpr),
}};
#undef DOLL_LAYER

const LayerRow &Row(DollLayer layer) { return kLayers[static_cast<size_t>(layer)]; }

// The cleared lists of the exclusion table; every other kind clears nothing.
constexpr std::array kTopsLargeClears{L::Short,     L::Pants,     L::Jacket,
                                      L::TopsSmall, L::LongDress, L::DisgustingDress};
// Small tops and jackets are left on, since they go with trousers; only the pieces that cover the
// legs as well, and shorts, come off.
constexpr std::array kPantsClears{L::TopsLarge, L::Short, L::LongDress, L::DisgustingDress};
constexpr std::array kShortClears{L::TopsLarge, L::Pants, L::LongDress, L::DisgustingDress};
constexpr std::array kJacketClears{L::LongDress, L::DisgustingDress, L::TopsSmall, L::TopsLarge};
constexpr std::array kTopsSmallClears{L::LongDress, L::DisgustingDress, L::Jacket, L::TopsLarge};
constexpr std::array kOnePieceClears{L::Short,     L::Pants,     L::Jacket,
                                     L::TopsSmall, L::TopsLarge, L::DisgustingDress};
constexpr std::array kDisgustingClears{L::Hair};

} // namespace

std::string_view DollLayerName(DollLayer layer) { return Row(layer).name; }

// The match is exact and case-sensitive: "vail" finds its layer, "Vail" finds none.
std::optional<DollLayer> DollLayerFromName(std::string_view name) {
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i].name == name) return static_cast<DollLayer>(i);
  return std::nullopt;
}

engine::Ref<engine::Transform> &LayerTransform(WearableItems &items, DollLayer layer) {
  return items.*(Row(layer).transform);
}

engine::Ref<engine::SpriteRenderer> *LayerRenderer(WearableItemsSpr &renderers, DollLayer layer) {
  // A null member pointer, as faceTarget has, must be caught here before it is applied to the
  // renderers.
  auto field = Row(layer).renderer;
  return field ? &(renderers.*field) : nullptr;
}

std::optional<DollLayer> TargetLayerOf(BookItemType type) {
  switch (type) {
  case T::OnePieceDress: return L::LongDress;
  case T::Vail: return L::vail;
  // These kinds share one drop target on the face, whatever layer they end up on: lashes are
  // dropped on faceTarget, yet WearRuleOf puts them on the layer of their own name.
  case T::EyeShades:
  case T::EyeLashes:
  case T::FaceBlush:
  case T::EyeLenses:
  case T::Tube:
  case T::Tissue: return L::faceTarget;
  default: break;
  }
  // Every other kind the doll wears has a layer of its own name.
  return DollLayerFromName(BookItemTypeName(type));
}

WearRule WearRuleOf(BookItemType type) {
  switch (type) {
  case T::TopsLarge: return {kTopsLargeClears, L::TopsLarge};
  case T::Pants: return {kPantsClears, L::Pants};
  case T::Short: return {kShortClears, L::Short};
  case T::Jacket: return {kJacketClears, L::Jacket};
  case T::TopsSmall: return {kTopsSmallClears, L::TopsSmall};
  case T::OnePieceDress: return {kOnePieceClears, L::LongDress};
  case T::DisgustingDress: return {kDisgustingClears, L::DisgustingDress};
  // An empty rule: no layer to wear and nothing to clear.
  case T::EyeShades:
  case T::FaceBlush:
  case T::Lipstick:
  case T::Tube:
  case T::Tissue: return {};
  case T::Vail: return {{}, L::vail};
  default: break;
  }
  // Accessories, lashes, lenses and nails sit on the layer of their own name and clear nothing.
  return {{}, DollLayerFromName(BookItemTypeName(type))};
}

} // namespace game
