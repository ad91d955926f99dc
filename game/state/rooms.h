// The doll-house rooms. Their value names are part of saved preference keys, so renaming one
// loses every player's furniture in that room.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class Rooms : int { Bathroom = 0, Bedroom = 1, Kitchen = 2, Livingroom = 3, Exit = 4 };

inline constexpr std::array<std::string_view, 5> kRoomNames{"Bathroom", "Bedroom", "Kitchen",
                                                            "Livingroom", "Exit"};

// The value's name; empty for a value outside the enumeration.
constexpr std::string_view RoomName(Rooms room) {
  const auto index = static_cast<unsigned>(room);
  return index < kRoomNames.size() ? kRoomNames[index] : std::string_view{};
}

constexpr std::optional<Rooms> RoomFromName(std::string_view name) {
  for (unsigned i = 0; i < kRoomNames.size(); ++i)
    if (kRoomNames[i] == name) return static_cast<Rooms>(i);
  return std::nullopt;
}

} // namespace game
