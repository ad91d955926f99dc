// SDL's video subsystem held for a platform's life, with the window or surface it draws on.
// A platform declares it before its renderer, so the renderer goes first.
#pragma once

#include <string>

struct SDL_Window;
struct SDL_Surface;

namespace engine {

class SdlVideoSession {
public:
  SdlVideoSession() = default;
  ~SdlVideoSession();
  SdlVideoSession(const SdlVideoSession &) = delete;
  SdlVideoSession &operator=(const SdlVideoSession &) = delete;

  // Starts the video subsystem; false with SDL's reason in *error.
  bool Start(std::string *error);

  SDL_Window *window = nullptr;   // destroyed with the session
  SDL_Surface *surface = nullptr; // freed with the session

private:
  bool started_ = false;
};

// Sets *error (when asked for) to `what` and SDL's last error; returns false for chaining.
bool SdlFailure(std::string *error, const std::string &what);

} // namespace engine
