// Plain records shared by the doll, the doll selection, the random dress and the doll house.
// All start empty; their contents are authored content wired by the scene builders.
//
// Sections: doll model · random dress · slot tables of the doll · character models · house tabs.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// ---- doll model --------------------------------------------------------------------------------

// One doll of the selection screen.
struct ModelsDataSO {
  std::int32_t modelIndex = 0; // the doll's index in the character model's lists
  std::string dollId;
  engine::SpritePtr modelSprite;     // the selection card
  engine::SpritePtr modelsEyeLid;    // the card's eyelid
  engine::SpritePtr stickerSprite;   // the peel-off sticker
  engine::SpritePtr fullModelSprite; // the full figure
  engine::Vec3 eyelidObjectPos{};    // on the card
  engine::Vec3 stickerObjectPos{};   // on the card
};

// ---- random dress ------------------------------------------------------------------------------

// What a doll dressed at random can wear.
struct RandomDressSO {
  std::vector<engine::SpritePtr> TopLarge, TopSmall, PantsSpr, ShortSpr, LongDressSpr, ShoesSpr,
      HairSpr, LensesSpr, EyeLashesSpr, LipstickSpr, EyeShadeSpr;
  std::vector<engine::Color> FaceBlushColors;
};

// ---- slot tables of the doll -------------------------------------------------------------------

// One place on the doll per field; absent once the doll is destroyed.
struct WearableItems {
  engine::Ref<engine::Transform> Shirt, TopsLarge, TopsSmall, Pants, Short, Jacket, LongDress,
      Shoes, Socks, Hair, Glasses, Bag, InnerVest, EarMuffs, SkateBoard, Coat, faceTarget,
      EyeShades, EyeLashes, FaceBlush, Lipstick, EyeLenses, Freckles, vail, DefaultLipstick,
      EyeShadesDefault, FaceBlushDefault, Wings, Hat, DisgustingDress, ThumbNail, PointerFingerNail,
      MiddleFingerNail, RingFingerNail, PinkyFingerNail;
};

// The sprite renderer of each place.
struct WearableItemsSpr {
  engine::Ref<engine::SpriteRenderer> TopsLargeSpr, ShirtSpr, TopsSmallSpr, PantsSpr, ShortSpr,
      JacketSpr, LongDressSpr, ShoesSpr, SocksSpr, HairSpr, GlassesSpr, BagSpr, InnerVestSpr,
      EarMuffsSpr, SkateBoardSpr, CoatSpr, EyeShadesSpr, EyeLashesSpr, FaceBlushSpr, LipstickSpr,
      EyeLensesSpr, FrecklesSpr, vailSpr, wingsSpr, hatSpr, DefaultLipstickSpr, EyeShadesDefaultSpr,
      FaceBlushDefaultSpr, DisgustingDressSpr, ThumbNailSpr, PointerFingerNailSpr,
      MiddleFingerNailSpr, RingFingerNailSpr, PinkyFingerNailSpr;
};

// ---- character models --------------------------------------------------------------------------

// The girls or the boys: cards and doll templates share one index, which "GirlID" or "BoyID"
// saves.
struct CharacterModel {
  std::vector<engine::Ref<engine::GameObject>> modelBtnsList;  // the selection cards on screen
  std::vector<engine::Ref<engine::GameObject>> modelTemplates; // the doll templates
  engine::Ref<engine::GameObject> modelParent; // holds the cards; shown with the selection
};

// ---- house tabs --------------------------------------------------------------------------------

// One tab of a doll-house room.
struct ItemClass {
  engine::SpritePtr releventTabIconSprite;
  std::vector<engine::SpritePtr> releventTabOptionsIconsSprite;
  engine::Ref<engine::GameObject> currentTabObj;
  std::vector<engine::Ref<engine::GameObject>> currentTabOptionItems;
};

} // namespace game
