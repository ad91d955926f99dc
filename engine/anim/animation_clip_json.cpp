/*
 * Turns a parsed JSON clip into an AnimationClip, or logs the reason and gives nullptr when part
 * of it is malformed. FromJson hands one error string down through ReadClip to the track, key and
 * event readers; a reader that fails leaves its reason there and its callers return at once. The
 * clip is filled in place as reading goes on, so a failure part way drops the half-built clip
 * instead of handing it out.
 */
#include <optional>

#include "engine/anim/anim_json.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"

namespace engine {

using detail::ArrayField;
using detail::BoolField;
using detail::NumberField;
using detail::StringField;
using nlohmann::json;

namespace {

// [[time, value], ...]
std::optional<std::vector<Keyframe>> ReadKeys(const json &track, std::string &error) {
  const json *keys = ArrayField(track, "keys", error);
  if (!keys) return std::nullopt;
  std::vector<Keyframe> out;
  for (const json &key : *keys) {
    // The array test comes first because the size and index tests rely on it. [0, 1.5] is a key,
    // while [0.5], [0.5, 1, 2] and ["0", 1] each fail the whole clip, not just their track.
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
      error = "a key must be [time, value]";
      return std::nullopt;
    }
    out.push_back({key[0].get<float>(), key[1].get<float>()});
  }
  return out;
}

bool ReadTracks(const json &clipJson, AnimationClip &clip, std::string &error) {
  const json *tracks = ArrayField(clipJson, "tracks", error);
  if (!tracks) return false;
  for (const json &track : *tracks) {
    if (!track.is_object()) {
      error = "a track must be an object";
      return false;
    }
    const auto path = StringField(track, "path", "", error);
    // The second read runs only if the first worked, so the one test of propertyName covers both
    // and the first error text survives.
    const auto propertyName = path ? StringField(track, "property", error) : std::nullopt;
    if (!propertyName) return false;
    const auto property = ParseAnimProperty(*propertyName);
    if (!property) {
      error = "unknown property \"" + *propertyName + "\"";
      return false;
    }
    auto keys = ReadKeys(track, error);
    if (!keys) return false;
    clip.AddTrack(*path, *property, std::move(*keys));
  }
  return true;
}

bool ReadEvents(const json &clipJson, AnimationClip &clip, std::string &error) {
  const json *events = ArrayField(clipJson, "events", error);
  if (!events) return false;
  for (const json &event : *events) {
    if (!event.is_object()) {
      error = "an event must be an object";
      return false;
    }
    const auto time = NumberField(event, "time", error);
    const auto name = time ? StringField(event, "name", error) : std::nullopt;
    if (!name) return false;
    clip.AddEvent(*time, *name);
  }
  return true;
}

std::shared_ptr<AnimationClip> ReadClip(const json &clipJson, std::string &error) {
  if (!clipJson.is_object()) {
    error = "a clip must be an object";
    return nullptr;
  }
  const auto name = StringField(clipJson, "name", "", error);
  const auto loop = name ? BoolField(clipJson, "loop", false, error) : std::nullopt;
  if (!loop) return nullptr;
  auto clip = std::make_shared<AnimationClip>(*name, *loop);
  if (clipJson.contains("length")) {
    const auto length = NumberField(clipJson, "length", error);
    if (!length) return nullptr;
    clip->SetLength(*length);
  }
  if (!ReadTracks(clipJson, *clip, error) || !ReadEvents(clipJson, *clip, error)) {
    // Puts the clip's name before the reason: a bad key in a clip called Walk gives 'Walk': a key
    // must be [time, value].
    error = "'" + *name + "': " + error;
    return nullptr;
  }
  return clip;
}

} // namespace

AnimationClipPtr AnimationClip::FromJson(const json &clipJson) {
  std::string error;
  std::shared_ptr<AnimationClip> clip = ReadClip(clipJson, error);
  if (!clip) Log::Error("[AnimationClip] skipped: " + error);
  return clip;
}

} // namespace engine
