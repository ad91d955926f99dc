// The makeup step's process-wide flags, in one place: the tools' busy flags (each tool class
// points its own name at one of them) and the rule every tool follows with them, and the reset
// that a level scene's start runs so that a level left in the middle of a tool's work never
// blocks the next one.
#pragma once

#include "game/book/book_links.h"
#include "game/state/app_constants.h"
#include "game/state/level_links.h"

namespace game {

// The tools that take a busy flag while they work.
enum class MakeUpTool { TubeOrTissue, EyeShade, FaceBlush, Lipstick, EyeItem };

// The flag `tool` sets while it works (the lipstick's is mirrored in AppConstants).
bool &BusyFlagOf(MakeUpTool tool);
void SetBusy(MakeUpTool tool, bool busy);

// A press on any makeup tool is refused while any of them works: they share the hands, and a
// tool whose hand is taken over would never hear that its work ended.
bool AnyMakeUpToolBusy();

// Back to the start of a level: every busy flag, the lipstick hint's once-per-level flag, the
// makeup book's open flag and the level's first-makeup event.
void ResetMakeUpLevelStatics();

} // namespace game
