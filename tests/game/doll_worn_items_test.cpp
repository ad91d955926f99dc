// How one sticker answers a change to the record of worn items: the worn one hides, the one it
// replaced comes back, and a one-piece and a top or bottom free each other.
#include "game/book/doll/worn_items.h"

#include <gtest/gtest.h>

namespace {

using game::AppliedItems;
using game::StickerVisibility;
using Slot = game::BookItemTypeMain;
using V = StickerVisibility;

// One call of UpdateWornSticker, seen from one sticker: the answer for that sticker and the whole
// record afterwards, because the call may also free slots by setting them to -1.
struct Case {
  const char *what;
  AppliedItems record; // after the doll recorded the applied item
  Slot applied;
  Slot sticker;
  int stickerIndex;
  V visibility;
  AppliedItems after;
};

TEST(DollWornItems, EachStickerHidesShowsOrStaysAsTheSlotTableSays) {
  // The slot freed need not be the sticker's own. With one-piece 8, top 5 and bottom 6 recorded
  // and the one-piece just applied, asking for bottom sticker 6 returns Show and sets both Top and
  // Bottom to -1.
  const Case cases[] = {
      {"the worn sticker hides",
       {{Slot::Top, 5}},
       Slot::Top,
       Slot::Top,
       5,
       V::Hide,
       {{Slot::Top, 5}}},
      {"the top it replaced comes back",
       {{Slot::Top, 5}},
       Slot::Top,
       Slot::Top,
       2,
       V::Show,
       {{Slot::Top, 5}}},
      {"a top while a one-piece is worn brings the one-piece back and frees it",
       {{Slot::OnePiece, 8}, {Slot::Top, 5}},
       Slot::Top,
       Slot::OnePiece,
       8,
       V::Show,
       {{Slot::OnePiece, -1}, {Slot::Top, 5}}},
      {"a bottom does the same",
       {{Slot::OnePiece, 8}, {Slot::Bottom, 6}},
       Slot::Bottom,
       Slot::OnePiece,
       8,
       V::Show,
       {{Slot::OnePiece, -1}, {Slot::Bottom, 6}}},
      {"a one-piece frees both the top and the bottom",
       {{Slot::OnePiece, 8}, {Slot::Top, 5}, {Slot::Bottom, 6}},
       Slot::OnePiece,
       Slot::Bottom,
       6,
       V::Show,
       {{Slot::OnePiece, 8}, {Slot::Top, -1}, {Slot::Bottom, -1}}},
      {"... and its top sticker shows",
       {{Slot::OnePiece, 8}, {Slot::Top, 5}},
       Slot::OnePiece,
       Slot::Top,
       5,
       V::Show,
       {{Slot::OnePiece, 8}, {Slot::Top, -1}}},
      {"a top leaves bottoms alone",
       {{Slot::Top, 5}, {Slot::Bottom, 6}},
       Slot::Top,
       Slot::Bottom,
       6,
       V::Unchanged,
       {{Slot::Top, 5}, {Slot::Bottom, 6}}},
      {"a shirt brings the previous shirt back",
       {{Slot::Shirt, 3}},
       Slot::Shirt,
       Slot::Shirt,
       1,
       V::Show,
       {{Slot::Shirt, 3}}},
      {"worn socks stay hidden when a shirt goes on",
       {{Slot::Shirt, 3}, {Slot::Socks, 4}},
       Slot::Shirt,
       Slot::Socks,
       4,
       V::Unchanged,
       {{Slot::Shirt, 3}, {Slot::Socks, 4}}},
      {"the tube changes nothing",
       {{Slot::Tube, 2}},
       Slot::Tube,
       Slot::Tube,
       1,
       V::Unchanged,
       {{Slot::Tube, 2}}},
      {"an unrecorded slot changes nothing",
       {{Slot::Top, 5}},
       Slot::Bottom,
       Slot::Bottom,
       1,
       V::Unchanged,
       {{Slot::Top, 5}}},
  };
  for (const Case &c : cases) {
    // UpdateWornSticker writes to the record it is given, so each case works on a copy of its own.
    AppliedItems record = c.record;
    EXPECT_EQ(game::UpdateWornSticker(record, c.applied, c.sticker, c.stickerIndex), c.visibility)
        << c.what;
    EXPECT_EQ(record, c.after) << c.what;
  }
}

// The stickers share one record and run one after another, so an early one may change what the
// later ones read; a slot that is already freed has to stay freed and still give the right
// answers.
TEST(DollWornItems, EveryStickerRunningTheUpdateLeavesTheSameRecord) {
  AppliedItems record{{Slot::OnePiece, 8}, {Slot::Top, 5}};
  // Sticker 8 matches the recorded one-piece, gets Show and frees the slot. Sticker 9 then finds
  // -1 there and still gets Show, while top 5, now worn, hides and top 2 comes back.
  const std::pair<Slot, int> book[] = {
      {Slot::OnePiece, 8}, {Slot::Top, 5}, {Slot::Top, 2}, {Slot::OnePiece, 9}};
  std::vector<V> seen;
  for (auto [slot, index] : book)
    seen.push_back(game::UpdateWornSticker(record, Slot::Top, slot, index));
  EXPECT_EQ(seen, (std::vector<V>{V::Show, V::Hide, V::Show, V::Show}));
  EXPECT_EQ(record, (AppliedItems{{Slot::OnePiece, -1}, {Slot::Top, 5}}));
}

} // namespace
