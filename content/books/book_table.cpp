#include "content/books/book_table.h"

#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/state/current_data_script.h"
#include "game/state/persistable_data.h"

#include <span>
#include <string>

namespace content::books {

namespace {
void RegisterShelf(engine::Assets &assets, std::span<const BookEntry> books,
                   game::BookShelf shelf) {
  for (int i = 0; i < static_cast<int>(books.size()); ++i) {
    const std::string_view address = books[static_cast<size_t>(i)].address;
    assets.RegisterTemplate(std::string(address), [address, shelf, i](engine::GameObject &root) {
      game::AddBookDataLink(root, shelf, i, address);
    });
  }
}

std::vector<std::string> Addresses(std::span<const BookEntry> books) {
  std::vector<std::string> addresses;
  for (const BookEntry &book : books) addresses.emplace_back(book.address);
  return addresses;
}
} // namespace

void RegisterBookTemplates(engine::Assets &assets) {
  RegisterShelf(assets, kStoryBooks, game::BookShelf::Story);
  RegisterShelf(assets, kBattleBooks, game::BookShelf::Battle);
}

void WirePersistableData(game::PersistableData &manager) {
  manager.currentDataStoryBooksPath = Addresses(kStoryBooks);
  manager.battleStoryBooksPath = Addresses(kBattleBooks);
}

engine::GameObject &CreatePersistableData() {
  // Wired before it wakes: an accepted policy starts the game data as soon as it is enabled.
  engine::World::LifecycleBatch batch(engine::World::Current());
  engine::GameObject *object = engine::GameObject::Create("PersistableData");
  // The boot scene it is made in is gone before the policy is accepted.
  engine::World::Current().DontDestroyOnLoad(object);
  WirePersistableData(*object->AddComponent<game::PersistableData>());
  return *object;
}

} // namespace content::books
