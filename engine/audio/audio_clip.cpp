/*
 * Makes shared, immutable clips from sound files by reading their headers, without decoding
 * samples. Find resolves a name against the content folder and answers from the cache when it can;
 * otherwise it calls Load, which tries the WAV parser and then the Ogg Vorbis one. Load itself
 * neither consults nor fills the cache.
 */
#include "engine/audio/audio_clip.h"

#include <span>
#include <string>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/safe_file.h"

namespace engine {

namespace {
// Tried in this order: with both click.wav and click.ogg present, the WAV is used.
constexpr const char *kExtensions[] = {".wav", ".ogg"};

// Keyed by full path: clips are immutable, and a path names the same file for the whole run.
std::unordered_map<std::string, AudioClipPtr> &Cache() {
  static std::unordered_map<std::string, AudioClipPtr> cache;
  return cache;
}
} // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, ClipFormat format)
    : name_(std::move(name)), file_(std::move(file)), format_(format) {}

AudioClipPtr AudioClip::Load(const std::filesystem::path &file, std::string name) {
  std::string error;
  const std::optional<std::string> bytes = ReadFile(file, &error);
  if (!bytes) {
    Log::Warning("[AudioClip] '" + name + "': " + error);
    return nullptr;
  }
  const std::span<const uint8_t> view(reinterpret_cast<const uint8_t *>(bytes->data()),
                                      bytes->size());
  std::optional<ClipFormat> format = ParseWavHeader(view);
  if (!format) format = ParseOggVorbisHeader(view);
  if (!format) {
    Log::Warning("[AudioClip] '" + name + "': " + file.string() +
                 " is neither a WAV nor an Ogg Vorbis file we can read");
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), file, *format);
}

AudioClipPtr AudioClip::Find(std::string_view name) {
  const Assets &assets = Assets::Current();
  const std::string relative = "sounds/" + std::string(name);
  // The key is the name as asked for, so "ui/click" and "ui/click.wav" get separate entries even
  // when they reach the same file.
  const std::string key = assets.ContentPath(relative).string();
  auto &cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  AudioClipPtr clip;
  // Whatever follows a last dot counts as an extension: "hit.v2" is looked up exactly so, with no
  // .wav or .ogg added.
  const bool hasExtension = std::filesystem::path(relative).has_extension();
  if (hasExtension) {
    clip = Load(key, std::string(name));
  } else {
    for (const char *ext : kExtensions) {
      const std::filesystem::path file = assets.ContentPath(relative + ext);
      if (std::filesystem::exists(file)) {
        clip = Load(file, std::string(name));
        break;
      }
    }
    if (!clip) Log::Warning("[AudioClip] no sound '" + std::string(name) + "' under sounds/");
  }
  cache.emplace(key, clip);
  return clip;
}

} // namespace engine
