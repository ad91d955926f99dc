// The app's own controls, as game code names them. Quit ends the run after the current frame
// and is a trace record {"type":"platform","call":"Quit"}.
#pragma once

namespace engine {

class Application {
public:
  static void Quit();
};

} // namespace engine
