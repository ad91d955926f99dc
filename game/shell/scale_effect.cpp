/*
 * Punches the scale by 4 % of its starting value, then tweens it to kRestScale over one second.
 */
#include "game/shell/scale_effect.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace game {

void ScaleEffect::Start() {
  engine::Transform *t = transform();
  engine::tween::PunchScale(t, t->localScale() * -0.04f, 1, 1, 1)
      .SetLoops(3, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetDelay(scaleEffectDelay)
      .OnComplete([t] {
        // Clears whatever still drives this transform, so that nothing competes with the settling
        // tween.
        engine::tween::Kill(t);
        engine::Log::Message("Reset scale");
        engine::tween::Scale(t, kRestScale, 1);
      });
}

} // namespace game
