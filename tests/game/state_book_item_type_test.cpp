/*
 * Checks the numbers, names and slot mapping of two related enums, where DefaultSlotOf turns an
 * item type into the slot it fills. One test pins raw integers, so a reordered or inserted
 * enumerator shows up as a failure. Another turns integers into names and back, and the last
 * relies on those names to compare a type with its slot.
 */
#include "game/state/book_item_type.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using game::BookItemType;
using game::BookItemTypeMain;

TEST(BookItemTypes, KeepTheNumbersTheScenesAreWiredWith) {
  struct Case {
    BookItemType type;
    int typeValue;
    BookItemTypeMain slot;
    int slotValue;
  };
  const Case cases[] = {
      {BookItemType::Lipstick, 17, BookItemTypeMain::Lipstick, 15},
      {BookItemType::EyeLashes, 15, BookItemTypeMain::EyeLashes, 13},
      {BookItemType::EyeLenses, 18, BookItemTypeMain::EyeLenses, 16},
      {BookItemType::Tube, 19, BookItemTypeMain::Tube, 17},
      {BookItemType::Tissue, 20, BookItemTypeMain::Tissue, 18},
  };
  // A type's number is not its slot's number: Lipstick is type 17 but slot 15, so a cast between
  // the enums would pick the wrong slot.
  for (const Case &c : cases) {
    EXPECT_EQ(static_cast<int>(c.type), c.typeValue) << game::BookItemTypeName(c.type);
    EXPECT_EQ(static_cast<int>(c.slot), c.slotValue) << game::BookItemTypeMainName(c.slot);
    EXPECT_EQ(game::DefaultSlotOf(c.type), c.slot);
  }
}

TEST(BookItemTypes, NamesAreDistinctAndReadBackToTheirValue) {
  std::set<std::string> typeNames;
  for (int i = 0; i < game::kBookItemTypeCount; ++i) {
    const auto type = static_cast<BookItemType>(i);
    const std::string name(game::BookItemTypeName(type));
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_TRUE(typeNames.insert(name).second) << name;
    EXPECT_EQ(game::BookItemTypeFromName(name), type);
  }
  EXPECT_EQ(typeNames.size(), 32u);
  EXPECT_EQ(game::BookItemTypeName(static_cast<BookItemType>(32)), "");

  std::set<std::string> slotNames;
  // The end value is an exclusive bound, not a count of slots, because the numbering has a gap at
  // 2.
  for (int i = 0; i < game::kBookItemTypeMainEnd; ++i) {
    const auto slot = static_cast<BookItemTypeMain>(i);
    const std::string name(game::BookItemTypeMainName(slot));
    if (i == 2) {
      EXPECT_EQ(name, "") << "2 is not a slot";
      continue;
    }
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_TRUE(slotNames.insert(name).second) << name;
    EXPECT_EQ(game::BookItemTypeMainFromName(name), slot);
  }
  EXPECT_EQ(game::BookItemTypeMainFromName(""), std::nullopt);
  // The trailing space must make the lookup fail, as names match exactly and are not trimmed.
  EXPECT_EQ(game::BookItemTypeFromName("Lipstick "), std::nullopt);
}

TEST(BookItemTypes, EveryKindHasASlotAndOnlyClothesShareOne) {
  struct Shared {
    BookItemType type;
    BookItemTypeMain slot;
  };
  const Shared shared[] = {{BookItemType::TopsLarge, BookItemTypeMain::Top},
                           {BookItemType::TopsSmall, BookItemTypeMain::Top},
                           {BookItemType::Pants, BookItemTypeMain::Bottom},
                           {BookItemType::Short, BookItemTypeMain::Bottom},
                           {BookItemType::OnePieceDress, BookItemTypeMain::OnePiece}};
  for (const Shared &s : shared) EXPECT_EQ(game::DefaultSlotOf(s.type), s.slot);
  for (int i = 0; i < game::kBookItemTypeCount; ++i) {
    const auto type = static_cast<BookItemType>(i);
    const auto slot = game::DefaultSlotOf(type);
    if (slot == BookItemTypeMain::Top || slot == BookItemTypeMain::Bottom ||
        slot == BookItemTypeMain::OnePiece)
      continue;
    // Type names are distinct, so a slot named like its type can't also be the slot of another
    // type checked here.
    EXPECT_EQ(game::BookItemTypeMainName(slot), game::BookItemTypeName(type));
  }
}
