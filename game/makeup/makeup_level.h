// What the makeup tools need of the level they are played in: the doll, the level's host with
// its events and calls, the sounds and the hands' common moves. Every tool reaches the level
// through here only, so the tools never test which controller exists themselves.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_handle.h"
#include "game/shell/sound_manager.h"
#include "game/state/book_item_type.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

class HandDragManager;
class MakeUpModeHand;
class ModelScript;

namespace MakeUpLevel {

// The hands: the drag hand (brushes, lipsticks, eye stickers) and the makeup screen's hand (the
// tube and the tissue); null when the scene has none.
HandDragManager *DragHand();
MakeUpModeHand *CreamHand();
// The drag hand goes to `grip`, lets go and leaves.
void DragHandReturns(engine::Vec3 grip);

// The host's doll; null without a host or a doll.
ModelScript *Doll();
// The doll's layer an item of `kind` is dropped on; null without a doll or a layer.
engine::Transform *TargetOf(BookItemType kind);
// The same layer, set to the tool's depth (`depth`, local) so the two meet in the drop test.
engine::Transform *TargetAtDepth(BookItemType kind, float depth);
int LevelNumber();
// The item index worn in `slot` by the host's record; -1 when none is.
int WornIndex(BookItemTypeMain slot);

// Raised on the host's hub; nothing without a host.
void RaiseCloseHandTutorial();
void RaiseMakeUpItemPlaced();
void RaiseToolComplete(BookItemType kind);
// The host's makeup progress.
void ReportMakeUpKind(BookItemTypeMain kind);
// A finished tool: onto the doll's stack of applied kinds (once), the tool-complete events
// and the controller's makeup progress.
void FinishTool(BookItemType kind, BookItemTypeMain mainKind);
void PageIsFlipped();
void RaiseFaceWashed(); // the story's face-washed event: the makeup book comes in
// The level's first makeup item has landed: its analytics event, once per level.
void SendFirstMakeUpEvent();
// The tube is back on its box: the makeup tasks show, the tube box shrinks away and the tube
// counts as the first makeup kind.
void FinishTube();
void MarkMakeUpStarted();                  // the open makeup book's pages may turn
void ShowParticles(engine::Vec3 position); // world position

void PlaySfx(engine::AudioClipPtr GameSoundSFX::*clip);
float SfxLength(engine::AudioClipPtr GameSoundSFX::*clip); // seconds; 0 without sounds

// The rub of a tool the drag hand holds: the tool sways about a point `below` under its target
// (x = amplitude.x · sin(frequency.x · π · t), likewise y) while the applying sound plays, the
// hand `handOffset` from it. The caller's follow movement is `dragTween`. Await it.
struct HandRub {
  engine::Transform *tool;
  const engine::Ref<engine::Transform> *target;
  engine::Vec2 amplitude, frequency;
  float below;
  engine::Vec3 handOffset;
  engine::Tween *dragTween;
};
engine::Routine RubWithHand(HandRub rub);

// The pointer as a world point at `depth`; false without a main camera.
bool PointerToWorld(engine::Vec2 screen, float depth, engine::Vec3 &world);
// The drop test of the makeup tools (see sticker_drop.h); false without a camera or target.
bool IsDroppedOn(const engine::Transform &tool, const engine::Transform *target, float radius);
bool IsDroppedOn(engine::Vec3 point, const engine::Transform *target, float radius);

inline constexpr float kTubeDropRadius = 0.015f; // the cream tube and the tissue
inline constexpr float kToolDropRadius = 0.05f;  // brushes, lipsticks, lashes and lenses

} // namespace MakeUpLevel

} // namespace game
