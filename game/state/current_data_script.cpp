/*
 * Attaches a catalogue to a book template and lays saved data over it.
 */
#include "game/state/current_data_script.h"

#include "game/state/persistable_data.h"

namespace game {

CurrentDataScript &AddBookDataLink(engine::GameObject &bookRoot, BookShelf shelf, int index,
                                   std::string_view catalogueResource) {
  auto *link = bookRoot.AddComponent<CurrentDataScript>();
  link->ItemData = LoadItemCatalogue(catalogueResource);
  link->gamemDataSO = link->ItemData;
  // Both pointers share one catalogue, so saved changes applied here also show through ItemData.
  PersistableData::ApplySavedCatalogue(shelf, index, *link->gamemDataSO);
  return *link;
}

} // namespace game
