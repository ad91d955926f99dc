// The advert loading cover: a root canvas above the game's panels (below the test advert) with
// a dim full-screen cover and a spinner; hidden until an interstitial is on its way.
#pragma once

namespace engine {
class GameObject;
}

namespace content::economy {

engine::GameObject *CreateAdLoadingCover();

} // namespace content::economy
