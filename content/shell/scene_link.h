// A placeholder screen's way on: fade-loads one scene, once, from a button or the back key.
#pragma once

#include "engine/core/component.h"

#include <string>

namespace content::shell {

class SceneLink final : public engine::Behaviour<SceneLink> {
public:
  std::string sceneName;
  bool onBackKey = false; // the back key follows the link too

  void Go();

protected:
  void Update() override;

private:
  bool used_ = false; // a second tap during the fade changes nothing
};

} // namespace content::shell
