/*
 * Moves a callback into the engine dispatcher's queue, checking first that a dispatcher exists.
 */
#include "game/shell/adjust_thread_dispatcher.h"

#include "engine/io/dispatcher.h"

namespace game {

void AdjustThreadDispatcher::RunOnMainThread(std::function<void()> action) {
  if (!action || !engine::Dispatcher::Exists()) return;
  engine::Dispatcher::Current().Enqueue(std::move(action));
}

} // namespace game
