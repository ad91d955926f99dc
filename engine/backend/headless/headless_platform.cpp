#include "engine/backend/headless/headless_platform.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<HeadlessPlatform> HeadlessPlatform::Create(std::string *error) {
  // Defaults only: a driver or signal-handler choice in the environment still wins.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  // Ctrl-C belongs to the driver, which saves before it stops; nothing here polls SDL's quit.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  auto session = std::make_unique<SdlVideoSession>();
  if (!session->Start(error)) return nullptr;
  session->surface =
      SDL_CreateRGBSurfaceWithFormat(0, kPlayWidth, kPlayHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!session->surface) {
    SdlFailure(error, "No surface to draw on");
    return nullptr;
  }
  SDL_Renderer *renderer = SDL_CreateSoftwareRenderer(session->surface);
  if (!renderer) {
    SdlFailure(error, "No software renderer");
    return nullptr;
  }
  return std::unique_ptr<HeadlessPlatform>(new HeadlessPlatform(std::move(session), renderer));
}

HeadlessPlatform::HeadlessPlatform(std::unique_ptr<SdlVideoSession> session,
                                   SDL_Renderer *renderer)
    : session_(std::move(session)), renderer_(renderer, kPlayWidth, kPlayHeight),
      graphics_(renderer_) {}

void HeadlessPlatform::Render() {
  if (!graphics_.frames().HasRequests()) return;
  graphics_.frames().ServeRequests();
  ++framesDrawn_;
}

} // namespace engine
