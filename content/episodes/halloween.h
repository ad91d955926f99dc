// The Halloween episode's template ("Episodes/Halloween"): a haunted house's door that the doll
// knocks at, with a skeleton behind it.
#pragma once

namespace engine {
class Assets;
}

namespace content::episodes {

void RegisterHalloween(engine::Assets &assets);

} // namespace content::episodes
