// The kinds of sticker or tool (BookItemType) and the places on the doll they occupy
// (BookItemTypeMain). Both travel as integers in scene wiring and their value names are sent in
// analytics ("Lv3:DressUp:TopsLarge"), so values and names are fixed here, once, and never
// renumbered. BookItemTypeMain has no value 2.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class BookItemType : int {
  TopsLarge = 0,
  TopsSmall = 1,
  Pants = 2,
  Short = 3,
  OnePieceDress = 4,
  Shoes = 5,
  Hair = 6,
  Glasses = 7,
  Bag = 8,
  Jacket = 9,
  Socks = 10,
  Hat = 11,
  Coat = 12,
  EarMuffs = 13,
  EyeShades = 14,
  EyeLashes = 15,
  FaceBlush = 16,
  Lipstick = 17,
  EyeLenses = 18,
  Tube = 19,
  Tissue = 20,
  InnerVest = 21,
  SkateBoard = 22,
  Shirt = 23,
  Vail = 24,
  Wings = 25,
  DisgustingDress = 26,
  ThumbNail = 27,
  PointerFingerNail = 28,
  MiddleFingerNail = 29,
  RingFingerNail = 30,
  PinkyFingerNail = 31,
};

inline constexpr int kBookItemTypeCount = 32;

// Indexed by value.
inline constexpr std::array<std::string_view, kBookItemTypeCount> kBookItemTypeNames{
    "TopsLarge",
    "TopsSmall",
    "Pants",
    "Short",
    "OnePieceDress",
    "Shoes",
    "Hair",
    "Glasses",
    "Bag",
    "Jacket",
    "Socks",
    "Hat",
    "Coat",
    "EarMuffs",
    "EyeShades",
    "EyeLashes",
    "FaceBlush",
    "Lipstick",
    "EyeLenses",
    "Tube",
    "Tissue",
    "InnerVest",
    "SkateBoard",
    "Shirt",
    "Vail",
    "Wings",
    "DisgustingDress",
    "ThumbNail",
    "PointerFingerNail",
    "MiddleFingerNail",
    "RingFingerNail",
    "PinkyFingerNail"};

enum class BookItemTypeMain : int {
  Top = 0,
  Bottom = 1,
  // 2 is not assigned.
  OnePiece = 3,
  Shoes = 4,
  Hair = 5,
  Glasses = 6,
  Bag = 7,
  Jacket = 8,
  Socks = 9,
  Hat = 10,
  Coat = 11,
  EarMuffs = 12,
  EyeLashes = 13,
  FaceBlush = 14,
  Lipstick = 15,
  EyeLenses = 16,
  Tube = 17,
  Tissue = 18,
  EyeShades = 19,
  InnerVest = 20,
  SkateBoard = 21,
  Shirt = 22,
  Vail = 23,
  Wings = 24,
  DisgustingDress = 25,
  ThumbNail = 26,
  PointerFingerNail = 27,
  MiddleFingerNail = 28,
  RingFingerNail = 29,
  PinkyFingerNail = 30,
};

inline constexpr int kBookItemTypeMainEnd = 31; // one past the highest value

// Indexed by value; the unassigned value 2 has an empty name.
inline constexpr std::array<std::string_view, kBookItemTypeMainEnd> kBookItemTypeMainNames{
    "Top",
    "Bottom",
    "",
    "OnePiece",
    "Shoes",
    "Hair",
    "Glasses",
    "Bag",
    "Jacket",
    "Socks",
    "Hat",
    "Coat",
    "EarMuffs",
    "EyeLashes",
    "FaceBlush",
    "Lipstick",
    "EyeLenses",
    "Tube",
    "Tissue",
    "EyeShades",
    "InnerVest",
    "SkateBoard",
    "Shirt",
    "Vail",
    "Wings",
    "DisgustingDress",
    "ThumbNail",
    "PointerFingerNail",
    "MiddleFingerNail",
    "RingFingerNail",
    "PinkyFingerNail"};

// The value's name; empty for a value outside the enumeration.
constexpr std::string_view BookItemTypeName(BookItemType type) {
  const auto index = static_cast<unsigned>(type);
  return index < kBookItemTypeNames.size() ? kBookItemTypeNames[index] : std::string_view{};
}
constexpr std::string_view BookItemTypeMainName(BookItemTypeMain slot) {
  const auto index = static_cast<unsigned>(slot);
  return index < kBookItemTypeMainNames.size() ? kBookItemTypeMainNames[index] : std::string_view{};
}

constexpr std::optional<BookItemType> BookItemTypeFromName(std::string_view name) {
  for (unsigned i = 0; i < kBookItemTypeNames.size(); ++i)
    if (kBookItemTypeNames[i] == name) return static_cast<BookItemType>(i);
  return std::nullopt;
}
constexpr std::optional<BookItemTypeMain> BookItemTypeMainFromName(std::string_view name) {
  if (name.empty()) return std::nullopt; // the gap at 2 is not a slot
  for (unsigned i = 0; i < kBookItemTypeMainNames.size(); ++i)
    if (kBookItemTypeMainNames[i] == name) return static_cast<BookItemTypeMain>(i);
  return std::nullopt;
}

// The slot a sticker of a kind is wired to by default: tops share Top, pants and shorts share
// Bottom, a one-piece dress takes OnePiece, every other kind has the slot of its own name.
// (Stickers may override it, as the one-piece rule for large tops does.)
constexpr BookItemTypeMain DefaultSlotOf(BookItemType type) {
  switch (type) {
  case BookItemType::TopsLarge:
  case BookItemType::TopsSmall: return BookItemTypeMain::Top;
  case BookItemType::Pants:
  case BookItemType::Short: return BookItemTypeMain::Bottom;
  case BookItemType::OnePieceDress: return BookItemTypeMain::OnePiece;
  default: break;
  }
  // The remaining kinds all have a slot of the same name.
  return BookItemTypeMainFromName(BookItemTypeName(type)).value_or(BookItemTypeMain::Top);
}

} // namespace game
