/*
 * Turns engine callbacks into visible and audible reactions. Pointer events move an object and a
 * tween brings it home, trigger contacts are counted to light a zone, and clicks, slider changes
 * and the back key reach the panel. The behaviours don't call each other: a dragged object affects
 * a zone only through the contacts its collider causes.
 */
#include "content/engine_test/engine_test_parts.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/platform/toast.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

#include <cmath>
#include <string>

namespace content::engine_test {

using engine::Vec3;

// --- DragHome

void DragHome::Start() {
  home_ = transform()->position();
  if (auto *sprite = GetComponent<engine::SpriteRenderer>())
    restingSortingOrder_ = sprite->sortingOrder;
}

// Without a camera it answers with the object's own position: grab_ then comes out zero and a drag
// leaves the object where it is.
Vec3 DragHome::FingerInWorld() const {
  const engine::Camera *camera = engine::Camera::main();
  const engine::Vec2 finger = engine::Input::pointerPosition();
  if (!camera) return transform()->position();
  const Vec3 world = camera->ScreenToWorldPoint({finger.x, finger.y, 0});
  return {world.x, world.y, home_.z};
}

void DragHome::OnMouseDown() {
  // A grab during the trip home takes the sticker from wherever it has got to.
  engine::tween::Kill(transform());
  // Keeps the grabbed point under the finger: object at x 1.0 and finger at 1.3 give -0.3, so a
  // finger at 2.0 puts the object at 1.7.
  grab_ = transform()->position() - FingerInWorld();
  if (auto *sprite = GetComponent<engine::SpriteRenderer>())
    sprite->sortingOrder = heldSortingOrder;
}

void DragHome::OnMouseDrag() { transform()->SetPosition(FingerInWorld() + grab_); }

void DragHome::OnMouseUp() {
  if (auto *sprite = GetComponent<engine::SpriteRenderer>())
    sprite->sortingOrder = restingSortingOrder_;
  // The object may be gone before the tween ends, so the callback holds a Ref and tests it instead
  // of using a bare this.
  engine::tween::Move(transform(), home_, returnSeconds)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([self = engine::Ref<DragHome>(this)] {
        if (self) engine::Log::Message(self->gameObject()->name() + " is back home");
      });
}

// --- DropZone

void DropZone::OnTriggerEnter2D(engine::Collider2D &other) {
  engine::Log::Message("Zone entered by " + other.gameObject()->name());
  // Lights on the step from 0 to 1 only, and goes idle on the way back to 0, so with two objects
  // inside, one leaving keeps it lit.
  if (++inside_ == 1)
    if (auto *sprite = tinted.get()) sprite->SetColor(litColor);
  if (auto *source = audio.get(); source && enterClip) source->PlayOneShot(enterClip);
}

void DropZone::OnTriggerExit2D(engine::Collider2D &other) {
  engine::Log::Message("Zone left by " + other.gameObject()->name());
  // The guard keeps an unmatched exit from pushing the count to -1, after which the next entry
  // would reach 0 and not light the zone.
  if (inside_ > 0 && --inside_ == 0)
    if (auto *sprite = tinted.get()) sprite->SetColor(idleColor);
}

// --- AnimationEventLog

void AnimationEventLog::OnAnimationEvent(std::string_view name) {
  engine::Log::Message("Animation event " + std::string(name) + " on " + gameObject()->name());
}

// --- EngineTestPanel

std::string VolumeLabel(float volume) {
  return "Volume " + std::to_string(std::lround(volume * 100)) + "%";
}

void EngineTestPanel::OnPlayClicked() {
  if (auto *source = audio.get(); source && clickClip) source->PlayOneShot(clickClip);
  engine::Toast::Show("Hello from the engine test!");
  engine::Haptics::Play(engine::HapticPattern::Light);
  if (auto *animator = star.get()) animator->SetTrigger("Pulse");
  if (auto *particles = burst.get()) particles->Emit(burstCount);
  if (auto *t = button.get()) {
    // Finish a punch still running first, so quick clicks start each new one from the resting
    // scale, not from a swollen one.
    engine::tween::Complete(t);
    engine::tween::PunchScale(t, {0.12f, 0.12f, 0}, 0.3f, 6);
  }
}

void EngineTestPanel::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Back)) engine::Application::Quit();
}

void EngineTestPanel::OnVolumeChanged(float volume) {
  if (auto *source = audio.get()) source->SetVolume(volume);
  if (auto *text = volumeText.get()) text->text = VolumeLabel(volume);
}

} // namespace content::engine_test
