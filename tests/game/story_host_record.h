// The story controller as a bare record, installed as the book's host: its object stays
// inactive, so it never runs, and a test sees what the book, the stickers and the doll write into
// it and raise on its hub.
#pragma once

#include "engine/core/game_object.h"
#include "game/book/book_host.h"
#include "game/story/game_manager.h"

namespace testsupport {

inline game::GameManager &StoryHostRecord() {
  engine::GameObject *go = engine::GameObject::Create("GameManager");
  go->SetActive(false);
  auto *gm = go->AddComponent<game::GameManager>();
  game::GameManager::instance = gm;
  game::Book::BookHost::Install(*gm);
  return *gm;
}

} // namespace testsupport
