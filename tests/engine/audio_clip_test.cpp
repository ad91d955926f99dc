/*
 * Checks how sound files are identified and timed from their headers, and how clips are found by
 * name. WAV input is assembled in memory from a small layout description, so each case can vary a
 * single property, while the Ogg and lookup tests read real files. Parsers and loaders return an
 * empty result for input they cannot use, and the clip lookup also logs it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_format.h"
#include "engine/core/log.h"
#include "engine/io/safe_file.h"
#include "support/test_app.h"

using engine::ClipFormat;
using engine::ParseOggVorbisHeader;
using engine::ParseWavHeader;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the lowest byte first whatever the host's byte order, as RIFF requires: 44100 (0xAC44)
// becomes 44 AC 00 00.
void Put32(Bytes &b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(Bytes &b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void PutTag(Bytes &b, const char *tag) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// The defaults describe 16-bit stereo PCM at 44.1 kHz with no samples. The tests use designated
// initialisers, which must name fields in the order declared here.
struct WavLayout {
  uint16_t coding = 1;
  int rate = 44100;
  int channels = 2;
  int bits = 16;
  int frames = 0;
  bool listChunkFirst = false;            // an odd-sized chunk before "fmt " and "data"
  uint32_t declaredDataSize = 0xFFFFFFFE; // below this: written instead of the real size
  int factFrames = -1;                    // a "fact" chunk when >= 0
};

// Lays the chunks out in file order: the optional LIST, then fmt, the optional fact, and data
// last. The samples are all zero because only the header matters.
Bytes Wav(const WavLayout &s) {
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, 0); // the RIFF size is not relied on
  PutTag(b, "WAVE");
  if (s.listChunkFirst) {
    PutTag(b, "LIST");
    // The declared size leaves out the pad byte. A parser that advanced by 3 instead of 4 would
    // look for the next tag one byte too early.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0}); // three bytes and the pad byte
  }
  // Bytes per frame over all channels: 24-bit stereo gives 2 * 24 / 8 = 6. Mono at 4 bits gives 4
  // / 8 = 0 in integer arithmetic, so such a file gets an empty data chunk and its length has to
  // come from the fact chunk.
  const int blockAlign = s.channels * s.bits / 8;
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, s.coding);
  Put16(b, uint16_t(s.channels));
  Put32(b, uint32_t(s.rate));
  Put32(b, uint32_t(s.rate * blockAlign));
  Put16(b, uint16_t(blockAlign));
  Put16(b, uint16_t(s.bits));
  if (s.factFrames >= 0) {
    PutTag(b, "fact");
    Put32(b, 4);
    Put32(b, uint32_t(s.factFrames));
  }
  const uint32_t dataSize = uint32_t(s.frames * blockAlign);
  PutTag(b, "data");
  Put32(b, s.declaredDataSize < 0xFFFFFFFE ? s.declaredDataSize : dataSize);
  b.resize(b.size() + dataSize, 0);
  return b;
}

// Pairs a layout with the values the parser must report. For PCM the seconds are frames / rate, as
// in 11025 / 22050 = 0.5.
struct WavCase {
  const char *what;
  WavLayout layout;
  int rate, channels, bits;
  double seconds;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const WavCase &c, std::ostream *os) { *os << c.what; }
};

class AudioWavHeader : public ::testing::TestWithParam<WavCase> {};

} // namespace

TEST_P(AudioWavHeader, GivesRateChannelsAndLengthFromTheHeader) {
  const WavCase &c = GetParam();
  const auto format = ParseWavHeader(Wav(c.layout));
  ASSERT_TRUE(format) << c.what;
  EXPECT_EQ(format->sampleRate, c.rate) << c.what;
  EXPECT_EQ(format->channels, c.channels) << c.what;
  EXPECT_EQ(format->bitsPerSample, c.bits) << c.what;
  EXPECT_NEAR(format->seconds(), c.seconds, 1e-9) << c.what;
}

// The descriptions contain spaces, which gtest does not allow in test names, so the cases are
// named by index. The compressed case expects 0 bits per sample and takes its 2.0 s from 44100
// fact frames at 22050 Hz.
INSTANTIATE_TEST_SUITE_P(
    Formats, AudioWavHeader,
    ::testing::Values(
        WavCase{"8 kHz mono 8-bit", {.rate = 8000, .channels = 1, .bits = 8, .frames = 8000},
                8000, 1, 8, 1.0},
        WavCase{"22.05 kHz stereo 16-bit",
                {.rate = 22050, .channels = 2, .bits = 16, .frames = 11025}, 22050, 2, 16, 0.5},
        WavCase{"44.1 kHz stereo 24-bit",
                {.rate = 44100, .channels = 2, .bits = 24, .frames = 88200}, 44100, 2, 24, 2.0},
        WavCase{"48 kHz mono float",
                {.coding = 3, .rate = 48000, .channels = 1, .bits = 32, .frames = 12000}, 48000,
                1, 32, 0.25},
        WavCase{"a padded chunk before fmt",
                {.rate = 16000, .channels = 1, .frames = 4000, .listChunkFirst = true}, 16000,
                1, 16, 0.25},
        WavCase{"a streamed file whose data size is a placeholder",
                {.rate = 8000, .channels = 1, .frames = 2000, .declaredDataSize = 0xFFFFFFFF},
                8000, 1, 16, 0.25},
        WavCase{"compressed, timed by its fact chunk",
                {.coding = 0x11, .rate = 22050, .channels = 1, .bits = 4, .frames = 100,
                 .factFrames = 44100},
                22050, 1, 0, 2.0}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(AudioWavHeaderRejects, WhatIsNotAWaveWeCanTime) {
  Bytes notRiff = Wav({.frames = 10});
  // Only the tag changes, so it alone must cause the refusal.
  std::memcpy(notRiff.data(), "RIFX", 4);
  Bytes truncated = Wav({.frames = 10});
  // The RIFF header takes 12 bytes and the chunk's tag and size 8 more, so the 16-byte fmt body
  // spans bytes 20 to 35 and the cut falls inside it.
  truncated.resize(30); // inside the fmt chunk
  // With no fact chunk, and a block size that works out to 0, nothing here gives a length.
  const Bytes adpcmWithoutFact = Wav({.coding = 2, .channels = 1, .bits = 4, .frames = 10});
  Bytes dataBeforeFmt;
  PutTag(dataBeforeFmt, "RIFF");
  Put32(dataBeforeFmt, 0);
  PutTag(dataBeforeFmt, "WAVE");
  PutTag(dataBeforeFmt, "data");
  Put32(dataBeforeFmt, 0);

  for (const Bytes *bytes : std::initializer_list<const Bytes *>{&notRiff, &truncated, &adpcmWithoutFact, &dataBeforeFmt})
    EXPECT_FALSE(ParseWavHeader(*bytes));
}

TEST(AudioOggHeader, TimesAVorbisFileByItsLastGranule) {
  const auto bytes = engine::ReadFile(std::filesystem::path(STICKERBOOK_SOURCE_DIR) /
                                      "content/sounds/engine_test/tone.ogg");
  ASSERT_TRUE(bytes);
  // The span does not own the bytes, so the file's contents must stay alive while it is used.
  const std::span<const uint8_t> view(reinterpret_cast<const uint8_t *>(bytes->data()),
                                      bytes->size());
  const auto format = ParseOggVorbisHeader(view);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->sampleRate, 22050);
  EXPECT_EQ(format->channels, 1);
  EXPECT_NEAR(format->seconds(), 1.0, 1e-6);

  // Cut off before the last page: the length is not made up from what is left.
  EXPECT_FALSE(ParseOggVorbisHeader(view.first(40)));
  EXPECT_FALSE(ParseOggVorbisHeader(Wav({.frames = 10})));
}

TEST(AudioClipFind, FindsClipsByNameUnderSoundsAndCachesThem) {
  testsupport::TestApp app;
  engine::LogCapture log;

  const engine::AudioClipPtr tick = engine::AudioClip::Find("engine_test/tick");
  ASSERT_TRUE(tick);
  EXPECT_EQ(tick->name(), "engine_test/tick");
  EXPECT_FLOAT_EQ(tick->length(), 0.5f);
  EXPECT_EQ(tick->file().extension(), ".wav");
  // Compares pointers: the second lookup must return the same clip object, not an equal one.
  EXPECT_EQ(engine::AudioClip::Find("engine_test/tick"), tick);

  const engine::AudioClipPtr tone = engine::AudioClip::Find("engine_test/tone");
  ASSERT_TRUE(tone);
  EXPECT_EQ(tone->file().extension(), ".ogg");
  EXPECT_NEAR(tone->length(), 1.0f, 1e-6);

  // A name may also carry its extension; without one, the lookup finds either a .wav or an .ogg.
  const engine::AudioClipPtr explicitWav = engine::AudioClip::Find("engine_test/tick.wav");
  ASSERT_TRUE(explicitWav);
  EXPECT_FLOAT_EQ(explicitWav->length(), 0.5f);

  EXPECT_FALSE(engine::AudioClip::Find("engine_test/no_such_sound"));
  // The repeat must fail as well without adding a second log line.
  EXPECT_FALSE(engine::AudioClip::Find("engine_test/no_such_sound"));
  EXPECT_EQ(log.Count("no_such_sound"), 1) << "a missing clip is reported once";
}

TEST(AudioClipLoad, RefusesAFileThatIsNotASound) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "notes.wav";
  // The name ends in .wav, so the refusal has to come from the contents.
  ASSERT_TRUE(engine::WriteFileAtomically(file, "these are not samples"));
  engine::LogCapture log;
  EXPECT_FALSE(engine::AudioClip::Load(file, "notes"));
  EXPECT_TRUE(log.Contains("notes"));
}
