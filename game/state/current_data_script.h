// The data link on every clothing book template: the book's item catalogue, shared by the
// template and each copy of it, and which data file it is saved in.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/event/event.h"
#include "game/state/item_data.h"

#include <memory>
#include <string_view>

namespace game {

// Which list of books, and so which data files, a book belongs to.
enum class BookShelf { Story, Battle };

// One book's data file: its shelf and its position there (a story level state, a battle colour).
struct BookFile {
  BookShelf shelf = BookShelf::Story;
  int index = 0;
  friend bool operator==(const BookFile &, const BookFile &) = default;
};

class CurrentDataScript : public engine::Behaviour<CurrentDataScript> {
public:
  // Read by the sticker items.
  std::shared_ptr<ItemDataSO> ItemData;
  // What is saved as the book's data file: the same catalogue as ItemData, so an unlock made
  // through one is what the other writes.
  std::shared_ptr<ItemDataSO> gamemDataSO;

  // Raised when a book starts in a scene, with its catalogue. Level controllers (story and
  // battle) listen while enabled and keep it as their current catalogue; the book is spawned by
  // a controller, so the controller is listening by then.
  static inline engine::Event<std::shared_ptr<ItemDataSO>> OnBookCatalogueStarted;

protected:
  void Start() override { OnBookCatalogueStarted.Raise(ItemData); }
};

// For template builders: adds the data link to a book template with the authored catalogue at
// `catalogueResource` ("Books/Story/Level4") and, over it, the book's data file (position `index`
// of its shelf) if this run has one. Building the template is the first load of the catalogue in
// a run, so a purchase saved in any earlier run shows on whichever level reaches the book.
CurrentDataScript &AddBookDataLink(engine::GameObject &bookRoot, BookShelf shelf, int index,
                                   std::string_view catalogueResource);

} // namespace game
