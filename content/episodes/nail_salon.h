// The nail salon episode's template ("Episodes/NailSalon"): the salon card with the chosen girl
// and the manicurist, and the nail-art screens it opens.
#pragma once

namespace engine {
class Assets;
}

namespace content::episodes {

void RegisterNailSalon(engine::Assets &assets);

} // namespace content::episodes
