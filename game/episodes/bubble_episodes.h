// The episodes that are speech bubbles only: their bubble lists show one bubble after another
// and the last one calls the base completion. Each is its own class so that a level's content
// names the episode it plays.
#pragma once

#include "game/episodes/environment_base_class.h"

namespace game {

class Environment_College : public engine::Behaviour<Environment_College, EnvironmentBaseClass> {};

class Environment_Purposal : public engine::Behaviour<Environment_Purposal, EnvironmentBaseClass> {
};

class Environment_TheLibraryEncounter
    : public engine::Behaviour<Environment_TheLibraryEncounter, EnvironmentBaseClass> {};

} // namespace game
