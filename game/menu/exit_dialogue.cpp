/*
 * Carries out the exit choice by closing the panel, then quitting the app.
 */
#include "game/menu/exit_dialogue.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace game {

void ExitDialogue::ExitGame() {
  engine::Log::Message("Exit Game");
  ClosePanel();
  engine::Application::Quit();
}

} // namespace game
