// Reaching both level controllers from a book: their hubs of events (raised on both; a hub
// nobody listens to does nothing) and the controllers themselves (called only when present).
//
//   ForBothHubs([](auto hub) { decltype(hub)::type::OnBookPageFlipped.Raise(); });
//   ForEachController([](auto &controller) { controller.PageIsFlipped(); });
#pragma once

#include "game/book/book_links.h"
#include "game/story/game_manager.h"

#include <type_traits>

namespace game::Book {

template <class F> void ForBothHubs(F &&f) {
  f(std::type_identity<HubEvents<GameManager>>{});
  f(std::type_identity<BattleEvents>{});
}

template <class F> void ForEachController(F &&f) {
  if (GameManager *story = GameManager::instance.get()) f(*story);
  if (BattleControllerLink *battle = BattleControllerLink::Instance.get()) f(*battle);
}

} // namespace game::Book
