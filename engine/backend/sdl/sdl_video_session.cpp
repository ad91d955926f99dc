#include "engine/backend/sdl/sdl_video_session.h"

#include <SDL.h>

namespace engine {

bool SdlFailure(std::string *error, const std::string &what) {
  if (error) *error = what + ": " + SDL_GetError();
  return false;
}

bool SdlVideoSession::Start(std::string *error) {
  // One finger: the mouse is the finger, and SDL's touch and mouse duplicates of each other's
  // events would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SdlFailure(error, "SDL video did not start");
  started_ = true;
  return true;
}

SdlVideoSession::~SdlVideoSession() {
  if (window) SDL_DestroyWindow(window);
  if (surface) SDL_FreeSurface(surface);
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine
