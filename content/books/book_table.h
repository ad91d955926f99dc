// The clothing books' template addresses, in the order the game indexes them (story books by
// level state, battle books by theme colour). A book's data-file index is its position here, so
// entries are only ever appended or renamed in place, never reordered.
#pragma once

#include <array>
#include <string_view>

namespace engine {
class Assets;
class GameObject;
} // namespace engine

namespace game {
class PersistableData;
}

namespace content::books {

struct BookEntry {
  // The template's address, which is also the settings resource path of its authored catalogue.
  std::string_view address;
};

// Story books by level state: Level1 (0) to Level13 (16).
inline constexpr int kStoryBookCount = 17;
inline constexpr std::array<BookEntry, kStoryBookCount> kStoryBooks{{
    {"Books/Story/Level1"},
    {"Books/Story/Level2"},
    {"Books/Story/Level3_A"},
    {"Books/Story/Level3_B"},
    {"Books/Story/Level4"},
    {"Books/Story/Level5"},
    {"Books/Story/Level6"},
    {"Books/Story/Level7"},
    {"Books/Story/Level8_A"},
    {"Books/Story/Level8_B"},
    {"Books/Story/Level9_A"},
    {"Books/Story/Level9_B"},
    {"Books/Story/Level10"},
    {"Books/Story/Level11_A"},
    {"Books/Story/Level11_B"},
    {"Books/Story/Level12"}, // the nail salon: every sticker free
    {"Books/Story/Level13"},
}};

// Battle books by theme colour, Black (0) to Yellow (8).
inline constexpr int kBattleBookCount = 9;
inline constexpr std::array<BookEntry, kBattleBookCount> kBattleBooks{{
    {"Books/Battle/Black"},
    {"Books/Battle/Blue"},
    {"Books/Battle/Green"},
    {"Books/Battle/Orange"},
    {"Books/Battle/Pink"},
    {"Books/Battle/Purple"},
    {"Books/Battle/Red"},
    {"Books/Battle/White"},
    {"Books/Battle/Yellow"},
}};

// Registers a template per book carrying its data link (CurrentDataScript). The sticker book's
// own builder adds the pages to the same root.
void RegisterBookTemplates(engine::Assets &assets);

// Gives the manager both address lists.
void WirePersistableData(game::PersistableData &manager);

// The process-wide data manager's object, wired, as a root of the active scene. It starts the
// game data when the privacy policy is accepted.
engine::GameObject &CreatePersistableData();

} // namespace content::books
