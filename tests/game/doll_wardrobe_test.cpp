// The wardrobe table against the pictures on disk and the doll: every kind the exclusion table
// names is there in several shapes and colours, every picture exists, and every worn picture is
// exactly its layer's size, so it sits on the body with no offset.
#include "content/dolls/doll_builder.h"
#include "content/wardrobe/wardrobe_table.h"
#include "engine/render/sprite.h"
#include "game/book/doll/doll_layers.h"
#include "support/test_app.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

using game::BookItemType;
using T = BookItemType;
namespace wardrobe = content::wardrobe;

// Shapes and colours are counted separately, so a kind need not offer each shape in each colour:
// one shape in red, blue and green and a second in red alone give 2 shapes and 3 colours, which is
// enough.
TEST(DollWardrobe, EveryKindOfTheExclusionTableComesInSeveralShapesAndColours) {
  testsupport::TestApp app;
  // Written out by hand instead of taken from the table, so a kind that vanishes from the table
  // gives empty sets and fails.
  const T kinds[] = {T::TopsLarge, T::TopsSmall,     T::Pants, T::Short,
                     T::Jacket,    T::OnePieceDress, T::Shoes, T::Socks,
                     T::Hair,      T::Glasses,       T::Bag,   T::InnerVest,
                     T::EarMuffs,  T::SkateBoard,    T::Coat,  T::Hat,
                     T::Wings,     T::Vail,          T::Shirt, T::DisgustingDress};
  for (T kind : kinds) {
    const auto items = wardrobe::ItemsOfKind(kind);
    std::set<std::string> shapes, colours;
    for (const auto *item : items) {
      shapes.insert(item->shape);
      colours.insert(item->colour);
    }
    // The disgusting dress is the one exception and may come in a single shape, though it still
    // needs three colours.
    EXPECT_GE(shapes.size(), kind == T::DisgustingDress ? 1u : 2u) << game::BookItemTypeName(kind);
    EXPECT_GE(colours.size(), 3u) << game::BookItemTypeName(kind);
  }
  for (std::string_view theme : wardrobe::kThemeColours)
    EXPECT_GE(wardrobe::ItemsOfColour(theme).size(), 40u) << "a battle book's worth of " << theme;
}

TEST(DollWardrobe, EveryItemHasBothPicturesAndItsIdFindsIt) {
  testsupport::TestApp app;
  // The pictures are looked up in the source tree, and the table's sprite names carry no
  // extension, hence the ".svg" added below.
  const auto sprites = std::filesystem::path(STICKERBOOK_SOURCE_DIR) / "content" / "sprites";
  std::set<std::string> ids;
  // With an empty table the loop would check nothing and the test would pass.
  ASSERT_FALSE(wardrobe::Items().empty());
  for (const auto &item : wardrobe::Items()) {
    EXPECT_TRUE(ids.insert(item.id).second) << "duplicate id " << item.id;
    // Compares addresses, so the lookup must return the table's own entry and not a copy or
    // another item with equal contents. The loop has to go by reference for this to hold.
    EXPECT_EQ(wardrobe::FindItem(item.id), &item);
    EXPECT_TRUE(std::filesystem::exists(sprites / (item.stickerSprite + ".svg"))) << item.id;
    EXPECT_TRUE(std::filesystem::exists(sprites / (item.wornSprite + ".svg"))) << item.id;
    EXPECT_TRUE(game::TargetLayerOf(item.kind)) << item.id;
  }
  EXPECT_EQ(wardrobe::FindItem("no such item"), nullptr);
  ASSERT_GE(wardrobe::SpecialDresses().size(), 3u);
  for (const auto &dress : wardrobe::SpecialDresses()) {
    // Loads the picture through the sprite library, which also shows that it can be read; the
    // sticker picture is only looked for on disk.
    const engine::SpritePtr worn = engine::SpriteLibrary::Current().Get(dress.wornSprite);
    ASSERT_NE(worn, nullptr) << dress.id;
    EXPECT_EQ(worn->width, 500) << "a special dress covers the whole doll";
    EXPECT_TRUE(std::filesystem::exists(sprites / (dress.stickerSprite + ".svg"))) << dress.id;
  }
}

TEST(DollWardrobe, EveryLayerHasItsPlaceAndEveryWornPictureIsExactlyItsLayersBox) {
  testsupport::TestApp app;
  // Walks the layers by number, so it relies on DollLayer running from 0 to kDollLayerCount - 1
  // without gaps. A layer added without a box fails here by name.
  for (int i = 0; i < game::kDollLayerCount; ++i) {
    const auto name = game::DollLayerName(static_cast<game::DollLayer>(i));
    EXPECT_TRUE(content::dolls::LayerBox(name)) << name << " has no place on the doll";
  }
  for (T kind : wardrobe::Kinds()) {
    // The layer on which this kind's wear rule puts the picture. A kind without one stops the
    // test, because the layer is read on the next line.
    const auto layer = game::WearRuleOf(kind).set;
    ASSERT_TRUE(layer) << game::BookItemTypeName(kind);
    const auto box = content::dolls::LayerBox(game::DollLayerName(*layer));
    ASSERT_TRUE(box);
    for (const auto *item : wardrobe::ItemsOfKind(kind)) {
      const engine::SpritePtr worn = engine::SpriteLibrary::Current().Get(item->wornSprite);
      ASSERT_NE(worn, nullptr) << item->id;
      // The box may have a fractional size, and the cast drops the fraction: a box 120.5 wide
      // would ask for a picture of 120. A picture of another size would need an offset or scaling
      // to sit on the body.
      EXPECT_EQ(worn->width, static_cast<int>(box->width)) << item->id;
      EXPECT_EQ(worn->height, static_cast<int>(box->height)) << item->id;
    }
  }
}

} // namespace
