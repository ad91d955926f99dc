// The particle sprite used when none is named: a white dot whose edge fades out, made once per
// sprite library rather than shipped as a file.
#pragma once

#include "engine/render/sprite.h"

namespace engine {

SpritePtr SoftDotSprite();

} // namespace engine
