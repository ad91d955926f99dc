/*
 * Queues raw pointer and key happenings and folds them, once per BeginFrame, into a single shared
 * state that the Input getters read. Happenings are taken in order, and those that would blur a
 * press or a release already shown this frame stay queued for a later one. Anything queued after
 * BeginFrame stays invisible to the getters until the next call.
 */
#include "engine/input/input.h"

#include <cassert>

namespace engine {

namespace {
detail::InputState state;
InputFeed feed;
} // namespace

bool Input::multiTouchEnabled = true;

detail::InputState &detail::CurrentInputState() { return state; }

InputFeed &InputFeed::Current() { return feed; }

// `down` is already false on the frame of the release, so `released` is tested too; otherwise the
// Ended touch would never be counted.
int Input::touchCount() { return state.down || state.released ? 1 : 0; }

Touch Input::GetTouch(int index) {
  assert(index == 0 && "one finger only: multi-touch is off");
  (void)index;
  Touch t;
  t.position = state.position;
  t.deltaPosition = state.position - state.previous;
  // The order matters: a move can share a frame with a press or a release, and Began or Ended must
  // then win over Moved.
  t.phase = state.pressed    ? TouchPhase::Began
            : state.released ? TouchPhase::Ended
            : state.moved    ? TouchPhase::Moved
                             : TouchPhase::Stationary;
  return t;
}

bool Input::GetPointerDown() { return state.pressed; }
bool Input::GetPointerUp() { return state.released; }
Vec2 Input::pointerPosition() { return state.position; }
bool Input::GetKeyDown(Key key) { return key == Key::Back && state.backPressed; }

void InputFeed::PointerDown(Vec2 position) {
  queue_.push_back({Kind::Down, position, Key::Back});
  // Follows the queue rather than the frame state, so it changes at once, before BeginFrame
  // applies the press.
  held_ = true;
}
void InputFeed::PointerMove(Vec2 position) { queue_.push_back({Kind::Move, position, Key::Back}); }
void InputFeed::PointerUp(Vec2 position) {
  queue_.push_back({Kind::Up, position, Key::Back});
  held_ = false;
}
void InputFeed::KeyDown(Key key) { queue_.push_back({Kind::Key, {}, key}); }

void InputFeed::BeginFrame() {
  // Saved before any happening is applied, so deltaPosition covers all the movement of the frame.
  state.previous = state.position;
  state.pressed = false;
  state.released = false;
  state.moved = false;
  state.backPressed = false;
  if (state.upPending) {
    // The release of last frame's tap: the press had its own frame first.
    state.upPending = false;
    state.down = false;
    state.released = true;
    state.position = state.upPosition;
  }
  size_t i = 0;
  for (; i < queue_.size(); ++i) {
    const Happening &h = queue_[i];
    if (h.kind == Kind::Key) {
      state.backPressed = true;
      continue;
    }
    if (h.kind == Kind::Down) {
      // Two quick taps queued together (down, up, down, up) spread over four frames: press,
      // release, press, release. The second frame shows the pending release and stops here at the
      // second down.
      if (state.released || state.pressed) break; // one press a frame: the rest waits
      state.down = true;
      state.pressed = true;
      state.position = h.position;
      continue;
    }
    if (h.kind == Kind::Move) {
      // A later move would overwrite the position where the finger lifted, so it waits for the
      // next frame.
      if (state.released) break;
      state.moved = state.moved || !(h.position == state.position);
      state.position = h.position;
      continue;
    }
    if (!state.down) continue; // a release without a press
    if (state.pressed) {
      // Pressed and released within one frame: keep the press visible for this frame.
      state.upPending = true;
      state.upPosition = h.position;
      // Counts the release as consumed, since `break` skips the loop's own increment and the erase
      // below removes only the first `i` entries.
      ++i;
      break;
    }
    state.down = false;
    state.released = true;
    state.position = h.position;
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(i));
}

} // namespace engine

namespace engine {
void InputFeed::Reset() {
  queue_.clear();
  held_ = false;
  state = detail::InputState{};
  Input::multiTouchEnabled = true;
}
} // namespace engine
