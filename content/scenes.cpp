#include "content/scenes.h"

#include "content/book/clothing_book.h"
#include "content/books/book_table.h"
#include "content/engine_test/engine_test_scene.h"
#include "content/episodes/episode_cards.h"
#include "content/episodes/gamer_room.h"
#include "content/episodes/halloween.h"
#include "content/episodes/nail_salon.h"
#include "content/episodes/paired_episodes.h"
#include "content/gameplay/gameplay_addresses.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/makeup/makeup_book.h"
#include "content/menu/main_menu_scene.h"
#include "content/shell/shell_scenes.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "game/shell/scene_names.h"

#include <string>

namespace content {

void RegisterScenes(engine::World &world) {
  // Build order: the boot and splash scenes are found by index, the rest by name.
  world.RegisterScene(std::string(kBootScene), shell::BuildBootScene);
  world.RegisterScene(std::string(kSplashScene), shell::BuildSplashScene);
  world.RegisterScene(std::string(game::SceneNames::MainMenu), menu::BuildMainMenuScene);
  world.RegisterScene(std::string(game::SceneNames::Gameplay), gameplay::BuildScene);
  world.RegisterScene(std::string(game::SceneNames::BattleMode), shell::BuildBattleModeScene);
  // Outside the boot path; reached by name from tools and tests.
  world.RegisterScene(std::string(kEngineTestScene), engine_test::BuildScene);

  shell::RegisterPrivacyPanel(engine::Assets::Current());
  shell::RegisterInternetPanel(engine::Assets::Current());
  books::RegisterBookTemplates(engine::Assets::Current());
  episodes::RegisterEpisodes(engine::Assets::Current());
  episodes::RegisterPairedEpisodes(engine::Assets::Current());
  episodes::RegisterGamerRoom(engine::Assets::Current());
  episodes::RegisterHalloween(engine::Assets::Current());
  episodes::RegisterNailSalon(engine::Assets::Current());
  // Last: the clothing books replace the data-only templates under the same addresses.
  book::RegisterClothingBooks(engine::Assets::Current());
  makeup::RegisterMakeUpBook(engine::Assets::Current(), gameplay::kMakeUpBookAddress);
}

} // namespace content
