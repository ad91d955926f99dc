// The doll's two tables on the real doll: where each kind of item is dropped, and which layers
// wearing an item clears; the record of worn items and its events; the disgusting dress.
#include "doll_fixture.h"
#include "engine/core/world.h"

#include <set>
#include <vector>

namespace dolltest {
namespace {

using T = BookItemType;
using Slot = BookItemTypeMain;

// Every layer with a renderer gets a sprite named after it.
void FillEveryLayer(ModelScript &doll) {
  for (int i = 0; i < game::kDollLayerCount; ++i) {
    const auto layer = static_cast<DollLayer>(i);
    if (engine::SpriteRenderer *r = doll.LayerSprite(layer))
      r->sprite = Marker(std::string(game::DollLayerName(layer)));
  }
}

// Reads the doll after a change and names the layers left without a sprite. It only means
// something after FillEveryLayer, because a layer that was empty beforehand would count as cleared
// too.
std::set<std::string> ClearedLayers(ModelScript &doll) {
  std::set<std::string> cleared;
  for (int i = 0; i < game::kDollLayerCount; ++i) {
    const auto layer = static_cast<DollLayer>(i);
    if (engine::SpriteRenderer *r = doll.LayerSprite(layer); r && !r->sprite)
      cleared.insert(std::string(game::DollLayerName(layer)));
  }
  return cleared;
}

TEST_F(DollTest, EachKindIsDroppedOnItsOwnLayer) {
  struct Case {
    T type;
    const char *layer; // nullptr: the doll has no place for it
  };
  // Several kinds share a layer or land on one with another name: the six face kinds from
  // EyeShades to Tissue go to faceTarget, OnePieceDress goes to LongDress, and Vail goes to the
  // lower-case vail. Names are compared exactly, case included.
  const Case cases[] = {
      {T::TopsLarge, "TopsLarge"},
      {T::TopsSmall, "TopsSmall"},
      {T::Pants, "Pants"},
      {T::Short, "Short"},
      {T::Jacket, "Jacket"},
      {T::Shoes, "Shoes"},
      {T::Hair, "Hair"},
      {T::Glasses, "Glasses"},
      {T::Bag, "Bag"},
      {T::InnerVest, "InnerVest"},
      {T::EarMuffs, "EarMuffs"},
      {T::SkateBoard, "SkateBoard"},
      {T::Coat, "Coat"},
      {T::Socks, "Socks"},
      {T::Shirt, "Shirt"},
      {T::Hat, "Hat"},
      {T::Wings, "Wings"},
      {T::Vail, "vail"},
      {T::OnePieceDress, "LongDress"},
      {T::DisgustingDress, "DisgustingDress"},
      {T::ThumbNail, "ThumbNail"},
      {T::PinkyFingerNail, "PinkyFingerNail"},
      {T::EyeShades, "faceTarget"},
      {T::EyeLashes, "faceTarget"},
      {T::FaceBlush, "faceTarget"},
      {T::EyeLenses, "faceTarget"},
      {T::Tube, "faceTarget"},
      {T::Tissue, "faceTarget"},
      {T::Lipstick, "Lipstick"},
  };
  ModelScript &doll = Doll();
  for (const Case &c : cases) {
    // Reset for each row, so that a kind GetMyTargetItem finds nothing for cannot pass with the
    // transform of the row before.
    engine::Transform *target = nullptr;
    doll.GetMyTargetItem(c.type, target);
    ASSERT_NE(target, nullptr) << game::BookItemTypeName(c.type);
    EXPECT_EQ(target->gameObject()->name(), c.layer) << game::BookItemTypeName(c.type);
  }
}

TEST_F(DollTest, WearingAnItemClearsTheLayersItExcludesAndNoOthers) {
  struct Case {
    T type;
    std::set<std::string> cleared;
    const char *set; // the layer that wears the item; nullptr: none
  };
  // Among the ordinary garments the exclusions run both ways: Pants clears TopsLarge and TopsLarge
  // clears Pants, while Pants leaves TopsSmall and Jacket on. DisgustingDress is different: six
  // garments clear it, but wearing it empties only Hair and leaves those garments' layers filled.
  const Case cases[] = {
      {T::TopsLarge,
       {"Short", "Pants", "Jacket", "TopsSmall", "LongDress", "DisgustingDress"},
       "TopsLarge"},
      {T::Pants, {"TopsLarge", "Short", "LongDress", "DisgustingDress"}, "Pants"},
      {T::Short, {"TopsLarge", "Pants", "LongDress", "DisgustingDress"}, "Short"},
      {T::Jacket, {"LongDress", "DisgustingDress", "TopsSmall", "TopsLarge"}, "Jacket"},
      {T::TopsSmall, {"LongDress", "DisgustingDress", "Jacket", "TopsLarge"}, "TopsSmall"},
      {T::OnePieceDress,
       {"Short", "Pants", "Jacket", "TopsSmall", "TopsLarge", "DisgustingDress"},
       "LongDress"},
      {T::DisgustingDress, {"Hair"}, "DisgustingDress"},
      {T::Shoes, {}, "Shoes"},
      {T::Socks, {}, "Socks"},
      {T::Shirt, {}, "Shirt"},
      {T::Coat, {}, "Coat"},
      {T::InnerVest, {}, "InnerVest"},
      {T::Vail, {}, "vail"},
      {T::Wings, {}, "Wings"},
      {T::Hat, {}, "Hat"},
      {T::EyeLashes, {}, "EyeLashes"},
      {T::EyeLenses, {}, "EyeLenses"},
      {T::MiddleFingerNail, {}, "MiddleFingerNail"},
      {T::Lipstick, {}, nullptr}, // makeup fades on through ApplyMakeUp
      {T::EyeShades, {}, nullptr},
      {T::Tube, {}, nullptr},
      {T::Tissue, {}, nullptr},
  };
  // The controller holds the record that wearing an item writes to, and the doll registers itself
  // with it on start, so it is created before the doll.
  Controller();
  ModelScript &doll = Doll();
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(game::BookItemTypeName(c.type)));
    // Filled again for every row; otherwise the layers emptied by earlier rows would show up in
    // this row's set.
    FillEveryLayer(doll);
    const engine::SpritePtr item = Marker("item");
    doll.ApplyClothingItem(c.type, game::DefaultSlotOf(c.type), item, 7);
    EXPECT_EQ(ClearedLayers(doll), c.cleared);
    if (c.set) {
      auto layer = game::DollLayerFromName(c.set);
      EXPECT_EQ(doll.LayerSprite(*layer)->sprite, item);
    }
  }
  // Counted over the whole table: the 22 calls together log this line once.
  EXPECT_EQ(log.Count("Play with Alpha value"), 1);
}

// The layers are not refilled between steps, so each garment meets what the one before it left:
// the dress removes the small top, trousers remove the dress, the large top removes the trousers,
// shorts remove the large top.
TEST_F(DollTest, ADressAndTrousersOrATopAndShortsTakeEachOthersPlace) {
  Controller();
  ModelScript &doll = Doll();
  const auto dress = Marker("dress"), pants = Marker("pants"), top = Marker("top");
  doll.ApplyClothingItem(T::TopsSmall, Slot::Top, top, 1);
  doll.ApplyClothingItem(T::OnePieceDress, Slot::OnePiece, dress, 2);
  EXPECT_EQ(doll.LayerSprite(DollLayer::TopsSmall)->sprite, nullptr);
  doll.ApplyClothingItem(T::Pants, Slot::Bottom, pants, 3);
  EXPECT_EQ(doll.LayerSprite(DollLayer::LongDress)->sprite, nullptr);
  EXPECT_EQ(doll.LayerSprite(DollLayer::Pants)->sprite, pants);

  // The type and the slot are separate arguments: here a large top is applied in the OnePiece
  // slot, and the trousers go just as they do for a dress.
  doll.ApplyClothingItem(T::TopsLarge, Slot::OnePiece, top, 4);
  EXPECT_EQ(doll.LayerSprite(DollLayer::Pants)->sprite, nullptr);
  doll.ApplyClothingItem(T::Short, Slot::Bottom, pants, 5);
  EXPECT_EQ(doll.LayerSprite(DollLayer::TopsLarge)->sprite, nullptr);
}

TEST_F(DollTest, EveryWornItemIsRecordedAndAnnouncedWithItsSlotAndIndex) {
  GameManager &gm = Controller();
  ModelScript &doll = Doll();
  EXPECT_EQ(gm.modelScript.get(), &doll) << "the doll registers itself on start";
  std::vector<std::pair<Slot, int>> heard;
  GameManager::UpdateItemStatus.Add(nullptr, [&](Slot slot, int index) {
    heard.emplace_back(slot, index);
    // Runs inside the event, so it sees the record at the moment of the announcement; at() throws
    // if the slot has no entry yet.
    EXPECT_EQ(gm.AppliedItemsData.at(slot), index) << "recorded before it is announced";
  });
  doll.ApplyClothingItem(T::Shoes, Slot::Shoes, Marker("shoes"), 4);
  doll.ApplyMakeUp(T::Lipstick, Slot::Lipstick, engine::Color::White(), 9, nullptr);
  // Comparing the whole list also fixes the number and order of the events: one for the clothing,
  // then one for the makeup, with nothing announced twice.
  EXPECT_EQ(heard, (std::vector<std::pair<Slot, int>>{{Slot::Shoes, 4}, {Slot::Lipstick, 9}}));
}

TEST_F(DollTest, TheDisgustingDressHidesTheHairAndCompletesDressUpOnlyTheFirstTime) {
  GameManager &gm = Controller();
  ModelScript &doll = Doll();
  int progress = 0, raised = 0;
  GameManager::OnDressUpProgressUpdate.Add(nullptr, [&](int filled) {
    progress = filled;
    ++raised;
  });
  doll.ApplyClothingItem(T::DisgustingDress, Slot::DisgustingDress, Marker("sack"), 0);
  EXPECT_EQ(doll.LayerSprite(DollLayer::Hair)->sprite, nullptr);
  EXPECT_TRUE(gm.isDressUpCompleted);
  EXPECT_EQ(progress, 3);
  // Lowered by hand so that a second completion would show; without this the flag would still be
  // true from the first wearing.
  gm.isDressUpCompleted = false;
  doll.ApplyClothingItem(T::DisgustingDress, Slot::DisgustingDress, Marker("sack"), 1);
  EXPECT_FALSE(gm.isDressUpCompleted);
  EXPECT_EQ(raised, 1);
}

TEST_F(DollTest, LayersAreNamedAndTaggedForAutomationAndScoring) {
  ModelScript &doll = Doll();
  for (int i = 0; i < game::kDollLayerCount; ++i) {
    const auto layer = static_cast<DollLayer>(i);
    engine::Transform *tr = game::LayerTransform(doll.wearableItems, layer).get();
    ASSERT_NE(tr, nullptr) << game::DollLayerName(layer);
    EXPECT_EQ(tr->gameObject()->name(), game::DollLayerName(layer));
    // faceTarget is the one layer allowed to have no renderer; the null checks in FillEveryLayer
    // and ClearedLayers cover that case.
    EXPECT_TRUE(layer == DollLayer::faceTarget || doll.LayerSprite(layer));
  }
  // The tag need not match the object name: the LongDress object is tagged OnePieceDress, while
  // EyeLenses has the same word for both.
  EXPECT_TRUE(game::LayerTransform(doll.wearableItems, DollLayer::LongDress)
                  ->gameObject()
                  ->CompareTag("OnePieceDress"));
  EXPECT_TRUE(game::LayerTransform(doll.wearableItems, DollLayer::EyeLenses)
                  ->gameObject()
                  ->CompareTag("EyeLenses"));
}

TEST_F(DollTest, EveryDollCopiedFromItsTemplateWakesWithItsLayersAndOwnLook) {
  ASSERT_EQ(content::dolls::Girls().size(), 3u);
  ASSERT_EQ(content::dolls::Boys().size(), 3u);
  for (const auto &entry : content::dolls::Dolls()) {
    engine::GameObject *original = content::dolls::CreateDollTemplate(entry);
    engine::GameObject *copy = engine::Instantiate(*original);
    app.Frames(1);
    auto *doll = copy->GetComponent<ModelScript>();
    ASSERT_NE(doll, nullptr) << entry.objectName;
    EXPECT_EQ(copy->name(), entry.objectName);
    ASSERT_NE(doll->LayerSprite(DollLayer::Hair), nullptr) << entry.objectName;
    // The copy's layers have to be its own children; a reference still pointing into the template
    // would dress the original instead of the copy.
    EXPECT_TRUE(doll->LayerSprite(DollLayer::Hair)->transform()->IsChildOf(copy->transform()));
    EXPECT_NE(doll->defaultHairSprite, nullptr) << entry.objectName;
    EXPECT_NE(doll->defaultTopSprite, nullptr) << entry.objectName;
    EXPECT_NE(doll->defaultBottomSprite, nullptr) << entry.objectName;
    EXPECT_EQ(doll->DefaultLipsColor, entry.lipsColor);
    EXPECT_EQ(doll->LayerSprite(DollLayer::DefaultLipstick)->color(), entry.lipsColor);
  }
}

} // namespace
} // namespace dolltest
