// A sound as the game knows it: a name, the file it plays from and its length. The samples are
// the mixer's business; the length is read from the file's header, so it is known headless too.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/clip_format.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
  AudioClip(std::string name, std::filesystem::path file, ClipFormat format);

  const std::string &name() const { return name_; }
  const std::filesystem::path &file() const { return file_; }
  float length() const { return float(format_.seconds()); } // seconds
  int frequency() const { return format_.sampleRate; }
  int channels() const { return format_.channels; }
  int64_t samples() const { return format_.frames; } // per channel

  // A WAV or Ogg Vorbis file; nullptr (logged) when it is missing or not a sound we can read.
  static AudioClipPtr Load(const std::filesystem::path &file, std::string name);
  // By name under the content folder's "sounds/": "ui/click" is sounds/ui/click.wav or .ogg (an
  // extension in the name is used as given). Cached, misses too, so a missing clip logs once.
  static AudioClipPtr Find(std::string_view name);

private:
  std::string name_;
  std::filesystem::path file_;
  ClipFormat format_;
};

} // namespace engine
