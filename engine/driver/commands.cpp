/*
 * Turns script commands into simulated input, app state changes and output files. Each command is
 * registered as a check, which sees only the words of the line, and an action, which also gets the
 * App and returns an error text or nothing. Actions dereference parsed values without testing them
 * again, so each relies on its check having passed. Targets are looked up when the action runs, so
 * a name can refer to an object that earlier commands brought into being. The touch commands share
 * one Finger, which tells a later release where to lift.
 */
#include "engine/driver/commands.h"

#include "engine/app/app.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/io/paths.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_bounds.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

#include <cmath>
#include <fstream>
#include <memory>

namespace engine {

namespace {

using Problem = std::optional<std::string>;

// Far beyond the play area either way, yet exact as a float.
constexpr double kMaxCoordinate = 100000;

// The limit is inclusive: 100000 and -100000 pass, 100000.5 gives nothing. The range is tested
// before narrowing, so a huge value is refused instead of being converted to float.
std::optional<float> ParseCoordinate(std::string_view text) {
  const auto value = ParseNumber(text);
  if (!value || std::fabs(*value) > kMaxCoordinate) return std::nullopt;
  return static_cast<float>(*value);
}

// How many words a target starting at args[first] takes, or 0 when there is none there.
size_t TargetWidth(const std::vector<std::string> &args, size_t first) {
  if (first >= args.size()) return 0;
  // A lone '@' has no name after it and is not a target.
  if (args[first].size() > 1 && args[first][0] == '@') return 1;
  // Both words must be coordinates. In `10 20 @Play 0.5` the width is 2 at index 0, 1 at index 2,
  // and 0 at index 3, where no second number follows.
  if (first + 1 < args.size() && ParseCoordinate(args[first]) && ParseCoordinate(args[first + 1]))
    return 2;
  return 0;
}

// Seconds as the last argument, from 0 to the script's maximum.
Problem CheckSeconds(const ScriptCommand &c) {
  // Looks at the last word only; commands with other arguments must check the count themselves.
  if (!c.args.empty() && ParseSeconds(c.args.back())) return std::nullopt;
  return c.name + " needs SECONDS from 0 to " + std::to_string(int(kMaxScriptSeconds)) + ", got '" +
         (c.args.empty() ? "" : c.args.back()) + "'";
}

// A file the driver writes must not be one the game keeps: a screenshot over prefs.json would
// lose the player's preferences.
Problem CheckOutputFile(const ScriptCommand &c, const std::filesystem::path &dataDir) {
  if (c.args.size() != 1) return c.name + " takes one argument: FILE";
  if (Paths::IsKeptFile(c.args[0], dataDir))
    return c.name + " would write over '" + c.args[0] + "', a file the game keeps";
  return std::nullopt;
}

// Shown to the player: active, under no disabled canvas, not faded out by a canvas group, and
// not a sprite whose renderer is off. A hidden panel's buttons are not targets.
bool IsShown(const GameObject &object) {
  if (!object.activeInHierarchy()) return false;
  // The walk starts at the object itself, so a disabled canvas on it hides it just as one on an
  // ancestor does.
  for (const Transform *t = object.transform(); t; t = t->parent())
    if (const auto *canvas = t->gameObject()->GetComponent<ui::Canvas>();
        canvas && !canvas->enabled())
      return false;
  if (ui::GroupStateOf(object).alpha <= 0) return false;
  // Only a sprite on this very object counts. An object without one, such as a plain parent, still
  // passes as shown.
  const auto *sprite = object.GetComponent<SpriteRenderer>();
  return !sprite || sprite->enabled();
}

GameObject *FindShown(std::string_view nameOrPath) {
  GameObject *found = nullptr;
  World::Current().ForEachObject([&](GameObject &o) {
    // ForEachObject cannot stop early, so testing `found` first keeps the earliest created match
    // and skips the costlier tests for the rest.
    if (!found && o.HasNameOrPath(nameOrPath) && IsShown(o)) found = &o;
  });
  return found;
}

// Steps over `targets` targets of one or two words each, then requires exactly `extra` words after
// them. For `drag 10 20 @Play 0.5`, `at` goes 0, 2, 3, and one extra word makes the 4 that were
// given. With both counts 0, as for release, any argument is refused.
Problem CheckTargets(const ScriptCommand &c, int targets, int extra, const char *usage) {
  size_t at = 0;
  for (int i = 0; i < targets; ++i) {
    const size_t width = TargetWidth(c.args, at);
    if (width == 0) return c.name + " needs " + usage;
    at += width;
  }
  if (c.args.size() != at + static_cast<size_t>(extra)) return c.name + " needs " + usage;
  return std::nullopt;
}

// Where the finger was last put; `release` lifts it there.
struct Finger {
  // Starts at the centre of the play area, so a release before any other touch command still has a
  // position to send.
  Vec2 position{kPlayWidth / 2.0f, kPlayHeight / 2.0f};
};

// Recurses through all children, inactive ones too, so hidden panels appear in the dump with their
// flags.
nlohmann::json DumpObject(const GameObject &object) {
  nlohmann::json node{{"name", object.name()},
                      {"active", object.activeSelf()},
                      {"activeInHierarchy", object.activeInHierarchy()},
                      {"visible", IsShown(object)}};
  // The rectangle does not depend on "visible": an active object faded out by its group can still
  // have one. Inactive objects get null without being measured.
  if (const auto rect = object.activeInHierarchy() ? ScreenRectOf(object) : std::nullopt)
    node["rect"] = {rect->x, rect->y, rect->width, rect->height};
  else
    node["rect"] = nullptr;
  nlohmann::json children = nlohmann::json::array();
  for (const Transform *child : object.transform()->children())
    children.push_back(DumpObject(*child->gameObject()));
  node["children"] = std::move(children);
  return node;
}

} // namespace

std::optional<Vec2> ResolveTarget(const std::vector<std::string> &args, size_t first,
                                  std::string *error) {
  // A target must start at `first`, as the command checks ensure. Coordinates are returned as
  // given, with no lookup and no test that anything is there.
  if (TargetWidth(args, first) == 2)
    return Vec2{*ParseCoordinate(args[first]), *ParseCoordinate(args[first + 1])};
  const std::string name = args[first].substr(1);
  const GameObject *object = FindShown(name);
  if (!object) {
    if (error) *error = "no active, visible object named '" + name + "'";
    return std::nullopt;
  }
  // A shown object may still have no screen rectangle, which gets its own message so a script
  // failure tells hidden from off screen.
  const auto rect = ScreenRectOf(*object);
  if (!rect) {
    if (error) *error = "'" + name + "' is not on screen";
    return std::nullopt;
  }
  return rect->Center();
}

nlohmann::json DumpTree() {
  const World &world = World::Current();
  nlohmann::json roots = nlohmann::json::array();
  for (SceneSlot slot : {SceneSlot::Active, SceneSlot::Persistent})
    for (const GameObject *root : world.Roots(slot)) roots.push_back(DumpObject(*root));
  return {{"scene", world.activeSceneName()}, {"roots", std::move(roots)}};
}

void RegisterDriverCommands(ScriptRunner &runner, DriverHooks hooks) {
  // Held by shared_ptr because the registered lambdas outlive this function and must all see the
  // same position.
  auto finger = std::make_shared<Finger>();
  // Leaves `out` untouched on failure; callers return the error before sending any input.
  auto pointerAt = [](const ScriptCommand &c, size_t first, Vec2 &out) -> Problem {
    std::string error;
    const auto p = ResolveTarget(c.args, first, &error);
    if (!p) return error;
    out = *p;
    return std::nullopt;
  };

  runner.Register(
      "tap",
      [](const ScriptCommand &c) { return CheckTargets(c, 1, 0, "a TARGET (X Y or @NAME)"); },
      [pointerAt, finger](const ScriptCommand &c, App &app) -> Problem {
        Vec2 p;
        if (auto e = pointerAt(c, 0, p)) return e;
        // Down and up each get their own frame, so game code can see the pointer held before it
        // lifts. The point is resolved once, so the lift lands on the same spot even if the object
        // moves in between.
        InputFeed::Current().PointerDown(p);
        app.Step();
        InputFeed::Current().PointerUp(p);
        app.Step();
        finger->position = p;
        return std::nullopt;
      });
  runner.Register(
      "press",
      [](const ScriptCommand &c) { return CheckTargets(c, 1, 0, "a TARGET (X Y or @NAME)"); },
      [pointerAt, finger](const ScriptCommand &c, App &app) -> Problem {
        Vec2 p;
        if (auto e = pointerAt(c, 0, p)) return e;
        InputFeed::Current().PointerDown(p);
        // The pointer stays down after this command; the stored position is where release will
        // lift it.
        finger->position = p;
        app.Step();
        return std::nullopt;
      });
  runner.Register(
      "move",
      [](const ScriptCommand &c) { return CheckTargets(c, 1, 0, "a TARGET (X Y or @NAME)"); },
      [pointerAt, finger](const ScriptCommand &c, App &app) -> Problem {
        Vec2 p;
        if (auto e = pointerAt(c, 0, p)) return e;
        InputFeed::Current().PointerMove(p);
        finger->position = p;
        app.Step();
        return std::nullopt;
      });
  runner.Register(
      "release", [](const ScriptCommand &c) { return CheckTargets(c, 0, 0, "no argument"); },
      [finger](const ScriptCommand &, App &app) -> Problem {
        InputFeed::Current().PointerUp(finger->position);
        app.Step();
        return std::nullopt;
      });
  runner.Register(
      "drag",
      [](const ScriptCommand &c) -> Problem {
        if (auto p = CheckTargets(c, 2, 1, "two TARGETs and SECONDS")) return p;
        return CheckSeconds(c);
      },
      [pointerAt, finger](const ScriptCommand &c, App &app) -> Problem {
        Vec2 from, to;
        if (auto e = pointerAt(c, 0, from)) return e;
        // The second target starts after the first, at index 2 for coordinates or 1 for a name.
        // Both are resolved before the pointer goes down, so an unknown destination leaves no
        // half-made drag.
        if (auto e = pointerAt(c, TargetWidth(c.args, 0), to)) return e;
        const double step = app.config().fixedStep > 0 ? app.config().fixedStep : 1.0 / 60;
        // At a step of 1/60, 0.5 seconds gives 30 frames. Zero seconds still gives one, which
        // keeps the division below valid and sends a move to the destination.
        const int frames =
            std::max(1, static_cast<int>(std::lround(*ParseNumber(c.args.back()) / step)));
        InputFeed::Current().PointerDown(from);
        app.Step();
        for (int i = 1; i <= frames; ++i) {
          // Runs from 1/frames to 1, so the last move reaches the destination before the lift.
          const float t = static_cast<float>(i) / static_cast<float>(frames);
          InputFeed::Current().PointerMove(from + (to - from) * t);
          app.Step();
        }
        InputFeed::Current().PointerUp(to);
        app.Step();
        finger->position = to;
        return std::nullopt;
      });
  runner.Register(
      "hitch",
      [](const ScriptCommand &c) -> Problem {
        // A wrong argument count becomes an empty value, so it shares the message for a bad
        // number. Zero is refused too.
        const auto seconds =
            c.args.size() == 1 ? ParseSeconds(c.args[0], kMaxHitchSeconds) : std::nullopt;
        if (!seconds || *seconds <= 0)
          return "hitch takes one argument: SECONDS above 0, at most " +
                 std::to_string(int(kMaxHitchSeconds));
        return std::nullopt;
      },
      [](const ScriptCommand &c, App &app) -> Problem {
        app.StepFor(*ParseNumber(c.args[0]));
        return std::nullopt;
      });
  runner.Register(
      "key",
      [](const ScriptCommand &c) -> Problem {
        if (c.args.size() != 1 || c.args[0] != "back")
          return std::string("key takes one argument: back");
        return std::nullopt;
      },
      [](const ScriptCommand &, App &app) -> Problem {
        InputFeed::Current().KeyDown(Key::Back);
        app.Step();
        return std::nullopt;
      });
  // One loop registers both commands; `pause` is captured by value because each action runs long
  // after its iteration ends.
  for (const bool pause : {true, false}) {
    runner.Register(
        pause ? "pause" : "resume",
        [](const ScriptCommand &c) -> Problem {
          if (!c.args.empty()) return c.name + " takes no argument";
          return std::nullopt;
        },
        [pause](const ScriptCommand &, App &app) -> Problem {
          AppLifecycle::GoToBackground(pause);
          app.Step();
          return std::nullopt;
        });
  }
  runner.Register(
      "network",
      [](const ScriptCommand &c) -> Problem {
        if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off"))
          return std::string("network takes one argument: on or off");
        return std::nullopt;
      },
      [](const ScriptCommand &c, App &) -> Problem {
        // The check admits only "on" and "off", so anything but "on" means off here. No frame is
        // stepped, unlike for pause and resume.
        AppLifecycle::SetNetworkReachable(c.args[0] == "on");
        return std::nullopt;
      });
  runner.Register(
      "wait-for",
      [](const ScriptCommand &c) -> Problem {
        // Width 1 admits only @NAME; coordinates would resolve at once and leave nothing to wait
        // for.
        if (c.args.size() != 2 || TargetWidth(c.args, 0) != 1)
          return std::string("wait-for needs @NAME and SECONDS");
        return CheckSeconds(c);
      },
      [](const ScriptCommand &c, App &app) -> Problem {
        const double seconds = *ParseSeconds(c.args[1]);
        // Unscaled time keeps the timeout running while the game's time is slowed or stopped. The
        // small allowance stops rounding in summed frame times from costing an extra frame.
        const double end = Time::unscaledTime() + seconds - 1e-9;
        std::string error;
        // The target is tried before the deadline is tested, so one already shown succeeds without
        // a step, even with 0 seconds, and one appearing in the last frame still counts.
        while (!ResolveTarget(c.args, 0, &error)) {
          if (Time::unscaledTime() >= end || app.quitRequested())
            return c.args[0] + " did not show within " + c.args[1] + " s (" + error + ")";
          app.Step();
        }
        return std::nullopt;
      });
  runner.Register(
      "screenshot",
      [dataDir = hooks.dataDir](const ScriptCommand &c) { return CheckOutputFile(c, dataDir); },
      [hooks](const ScriptCommand &c, App &) -> Problem {
        // Calling an empty std::function would throw, so a run without the hook reports an error
        // instead.
        if (!hooks.screenshot) return std::string("screenshots are not available in this run");
        return hooks.screenshot(c.args[0]);
      });
  runner.Register(
      "dump-tree",
      [dataDir = hooks.dataDir](const ScriptCommand &c) { return CheckOutputFile(c, dataDir); },
      [](const ScriptCommand &c, App &) -> Problem {
        // Opening empties an existing file and creates a new one, but not its folder; a missing
        // folder ends in the error below.
        std::ofstream out(c.args[0]);
        if (!out) return "cannot write " + c.args[0];
        out << DumpTree().dump(2) << '\n';
        return out ? std::nullopt : Problem("cannot write " + c.args[0]);
      });
}

} // namespace engine
