// The behaviours of the engine test scene. Fields are wired by the scene builder.
#pragma once

#include "engine/anim/animation_event.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics2d/contact_handlers.h"

#include <string_view>

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
namespace ui {
class Text;
}
} // namespace engine

namespace content::engine_test {

// Follows the finger from the moment it presses the object's collider; let go, it is carried
// back to where it started.
class DragHome final : public engine::Behaviour<DragHome>, public engine::ColliderPointerHandler {
public:
  float returnSeconds = 0.45f;
  int heldSortingOrder = 10; // drawn over everything else while held

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

protected:
  void Start() override;

private:
  engine::Vec3 FingerInWorld() const;

  engine::Vec3 home_;
  engine::Vec3 grab_; // the object's position less the finger's, at the press
  int restingSortingOrder_ = 0;
};

// A trigger area: it logs what enters and leaves it, lights up while something is inside and
// plays a clip on each entry.
class DropZone final : public engine::Behaviour<DropZone>, public engine::TriggerHandler {
public:
  engine::Ref<engine::SpriteRenderer> tinted;
  engine::Ref<engine::AudioSource> audio;
  engine::AudioClipPtr enterClip;
  engine::Color idleColor = engine::Color::White();
  engine::Color litColor = engine::Color::White();

  void OnTriggerEnter2D(engine::Collider2D &other) override;
  void OnTriggerExit2D(engine::Collider2D &other) override;

private:
  int inside_ = 0;
};

// Writes each animation event of its object's animator to the log.
class AnimationEventLog final : public engine::Behaviour<AnimationEventLog>,
                                public engine::AnimationEventReceiver {
public:
  void OnAnimationEvent(std::string_view name) override;
};

// The UI's handlers (the button's click, the slider's value) and the back key, which leaves
// the app as it does from a phone's first screen.
class EngineTestPanel final : public engine::Behaviour<EngineTestPanel> {
public:
  engine::Ref<engine::AudioSource> audio;
  engine::AudioClipPtr clickClip;
  engine::Ref<engine::Animator> star;
  engine::Ref<engine::ParticleSystem> burst;
  engine::Ref<engine::ui::Text> volumeText;
  engine::Ref<engine::Transform> button;
  int burstCount = 40;

  void OnPlayClicked();
  void OnVolumeChanged(float volume);

protected:
  void Update() override;
};

// "Volume 50%": the slider's value as its text shows it.
std::string VolumeLabel(float volume);

} // namespace content::engine_test
