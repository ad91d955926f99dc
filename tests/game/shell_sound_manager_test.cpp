/*
 * Runs the sound manager in a small world and checks what it plays, on which source and at what
 * volume. Scene loads drive the music, direct calls drive the effects, and the settings events
 * fade sources out and in. Played clips are read back from the trace file, while volumes and
 * enabled states come from the live sources. A settings change takes two steps in order: first the
 * flag in AppConstants, then the event that tells the manager.
 */
#include "content/sounds/sound_bank.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "game/shell/scene_names.h"
#include "game/shell/sound_manager.h"
#include "game/state/app_constants.h"
#include "game/state/settings_events.h"
#include "support/trace_lines.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using game::SceneNames;
using game::SettingsEvents;
using game::SoundManager;

namespace {

constexpr int kSecond = 60; // frames

// A run with the shipped sound manager, made in a boot scene as the game makes it, and the
// scenes the music follows.
class SoundManagerTest : public ::testing::Test {
protected:
  // The audio system is installed before the boot scene is loaded, because that scene creates the
  // manager. Boot is registered first and is therefore scene 0; the other scenes are empty, since
  // the music depends only on their names.
  SoundManagerTest() : app(testsupport::TraceConfig(dir.path())) {
    game::ResetAppConstants();
    engine::AudioSystem::Install(app.app());
    engine::World &world = app.world();
    world.RegisterScene("Boot", [] { content::CreateSoundManager(); });
    for (std::string_view scene : SceneNames::Named) world.RegisterScene(std::string(scene), [] {});
    world.LoadScene(0);
    app.Frame();
    sm = SoundManager::instance.get();
  }
  ~SoundManagerTest() override { game::ResetAppConstants(); }

  // The clips played so far on one of the manager's sources ("Music", "SFX_UI", "SFX").
  std::vector<std::string> Played(std::string_view source) {
    // Reads the whole trace again on every call, so the list covers everything since the start of
    // the run, including the first menu music.
    std::vector<std::string> clips;
    for (const auto &r : testsupport::TraceRecords(testsupport::TracePath(dir.path()), "sound"))
      if (r.value("source", "") == source) clips.push_back(r.value("clip", ""));
    return clips;
  }
  void Load(std::string_view scene) {
    app.world().LoadScene(scene);
    app.Frame();
  }

  testsupport::TempDir dir;
  testsupport::TestApp app;
  SoundManager *sm = nullptr;
};

TEST_F(SoundManagerTest, EveryCatalogueClipExistsWithANaturalLength) {
  ASSERT_TRUE(sm);
  for (const auto &field : game::GameSoundSFX::Fields()) {
    // Each field carries a pointer to member, so one loop reaches every clip in the catalogue and
    // can still name the one that fails.
    const engine::AudioClipPtr &clip = sm->gameSoundSFX.*field.clip;
    ASSERT_TRUE(clip) << field.name;
    const float length = game::GameSoundSFX::Length(clip);
    const float longest = field.name == "DanceMusicSound" ? 5.0f : 1.5f;
    EXPECT_GE(length, 0.2f) << field.name;
    EXPECT_LE(length, longest) << field.name;
  }
  EXPECT_EQ(sm->gameSoundSFX.emojiHappySounds.size(), 3u);
  for (const auto &music : {sm->mainMenuMusicClip, sm->gameplayMusicClip}) {
    ASSERT_TRUE(music);
    EXPECT_GE(music->length(), 15.0f) << music->name();
    EXPECT_LE(music->length(), 30.0f) << music->name();
  }
}

TEST_F(SoundManagerTest, TheFirstManagerSurvivesSceneLoadsAndLaterOnesGo) {
  Load(SceneNames::Gameplay);
  EXPECT_EQ(SoundManager::instance.get(), sm);
  // A duplicate built by hand: after one frame a search must find the first manager again. The
  // factory call at the end goes further and returns the existing manager.
  engine::GameObject::Create("Second")->AddComponent<SoundManager>();
  app.Frame();
  EXPECT_EQ(SoundManager::instance.get(), sm);
  EXPECT_EQ(app.world().FindObjectOfType<SoundManager>(), sm);
  EXPECT_EQ(content::CreateSoundManager(), sm);
}

// Each effect call, with the source it plays on and the volume it plays at.
struct EffectCall {
  const char *what;
  const char *source;
  float volume;
  std::function<void(SoundManager &)> play;
};
// The table is shared by several tests and built once. The typing entry asks for volume 1 yet
// expects 0.3, so the level that is played is not always the one requested.
const std::vector<EffectCall> &EffectCalls() {
  static const std::vector<EffectCall> calls{
      {"ui", "SFX_UI", 0.8f, [](SoundManager &m) { m.PlaySFX_UI(m.gameSoundSFX.NextBtn, 0.8f); }},
      {"voice", "SFX", 1.0f,
       [](SoundManager &m) { m.PlayTextAudio(m.gameSoundSFX.TapToPlayVoiceOverSound, 1); }},
      {"typing", "SFX_UI", 0.3f,
       [](SoundManager &m) { m.PlaySFX_Typing(m.gameSoundSFX.typeWritterKeySound, 1); }},
      {"laugh", "SFX_UI", 0.5f, [](SoundManager &m) { m.PlaySFX_EmojiLaugh(0.5f); }},
  };
  return calls;
}

TEST_F(SoundManagerTest, EffectsPlayOnTheirSourceWhileSoundIsOn) {
  for (const EffectCall &call : EffectCalls()) {
    // Comparing the record count before and after the call proves that it played exactly one
    // sound, whatever the music had already written.
    const auto before = testsupport::TraceRecords(testsupport::TracePath(dir.path()), "sound");
    call.play(*sm);
    const auto after = testsupport::TraceRecords(testsupport::TracePath(dir.path()), "sound");
    ASSERT_EQ(after.size(), before.size() + 1) << call.what;
    EXPECT_EQ(after.back().value("source", ""), call.source) << call.what;
    EXPECT_NEAR(after.back().value("volume", 0.0f), call.volume, 1e-4) << call.what;
  }
  // Calling rfind with position 0 tests for a prefix: it returns 0 only if the name starts with
  // that text.
  EXPECT_EQ(Played("SFX_UI").back().rfind("sfx/emojiHappy", 0), 0u) << "a laugh is one of three";
}

TEST_F(SoundManagerTest, SoundOffSilencesEffectsVoiceAndLaughsUntilItComesBack) {
  game::AppConstants.isSound = false;
  // The event's argument is the opposite of the flag: true goes with sound off, false with sound
  // on.
  SettingsEvents::OnSoundAudioToggle.Raise(true);
  // One second for the fade and two frames to spare, so that the source has been disabled by the
  // time it is checked.
  app.Frames(kSecond + 2);
  EXPECT_FALSE(sm->SFX_UI_Source->enabled()) << "the effects source fades out, then sleeps";
  for (const EffectCall &call : EffectCalls()) call.play(*sm);
  EXPECT_TRUE(Played("SFX_UI").empty());
  EXPECT_TRUE(Played("SFX").empty());

  game::AppConstants.isSound = true;
  SettingsEvents::OnSoundAudioToggle.Raise(false);
  app.Frames(kSecond + 2);
  EXPECT_TRUE(sm->SFX_UI_Source->isActiveAndEnabled());
  EXPECT_FLOAT_EQ(sm->SFX_UI_Source->volume(), sm->soundsMaxVolume);
  for (const EffectCall &call : EffectCalls()) call.play(*sm);
  // The calls made in silence left no record and are not played late, so these counts come from
  // the second round alone: ui, typing and laugh on one source, voice on the other.
  EXPECT_EQ(Played("SFX_UI").size(), 3u);
  EXPECT_EQ(Played("SFX").size(), 1u);
}

TEST_F(SoundManagerTest, AnEmptyLaughListPlaysNothing) {
  // The laugh is picked from this list, so an empty one has to be handled before any pick.
  sm->gameSoundSFX.emojiHappySounds.clear();
  sm->PlaySFX_EmojiLaugh(1);
  EXPECT_TRUE(Played("SFX_UI").empty());
}

TEST_F(SoundManagerTest, StopVoiceConversationCutsTheVoiceOnly) {
  sm->PlayTextAudio(sm->gameSoundSFX.pickYourStyleVoiceOverSound, 1);
  sm->PlaySFX_UI(sm->gameSoundSFX.WinSound, 1);
  // The frame lets both sounds get under way, so the checks below tell a stopped voice from one
  // that had not begun.
  app.Frame();
  sm->StopVoiceConversation();
  EXPECT_FALSE(sm->SFX_Source->isPlaying());
  EXPECT_TRUE(sm->SFX_UI_Source->isPlaying());
}

// The change takes two fades of up to a second each: the old clip fades out, then the new one
// starts and fades in. Half a second in, the volume has dropped but no new clip is recorded; after
// 62 frames the second clip is there, and after 62 more it has reached full volume.
TEST_F(SoundManagerTest, MusicCrossFadesIntoTheMenuAndTheLevelAndBattlesKeepIt) {
  EXPECT_EQ(Played("Music"), (std::vector<std::string>{"music/MainMenuMusic"}))
      << "the splash already has the menu music";

  Load(SceneNames::Gameplay);
  app.Frames(kSecond / 2);
  EXPECT_LT(sm->musicSource->volume(), sm->musicMaxVolume) << "fading out first";
  EXPECT_EQ(Played("Music").size(), 1u);
  app.Frames(kSecond / 2 + 2);
  EXPECT_EQ(Played("Music").back(), "music/GameplayMusic");
  app.Frames(kSecond + 2);
  EXPECT_FLOAT_EQ(sm->musicSource->volume(), sm->musicMaxVolume);

  Load(SceneNames::BattleMode);
  // Three seconds would cover a full fade out and in, so a restart would show up as a third clip.
  app.Frames(3 * kSecond);
  EXPECT_EQ(Played("Music").size(), 2u) << "a battle keeps the level's music";
  EXPECT_TRUE(sm->musicSource->isPlaying());
  EXPECT_EQ(sm->musicSource->clip(), sm->gameplayMusicClip);

  Load(SceneNames::MainMenu);
  app.Frames(kSecond + 2);
  EXPECT_EQ(Played("Music").back(), "music/MainMenuMusic");
}

TEST_F(SoundManagerTest, MusicOffStaysOffAcrossSceneLoadsAndResumesWithTheSceneMusic) {
  game::AppConstants.isMusic = false;
  SettingsEvents::OnMusicToggle.Raise(true);
  app.Frames(kSecond + 2);
  EXPECT_FALSE(sm->musicSource->enabled());

  // The scene changes while music is off. Nothing may play now, but the manager has to pick this
  // scene's clip when music returns.
  Load(SceneNames::Gameplay);
  app.Frames(3 * kSecond);
  EXPECT_EQ(Played("Music").size(), 1u) << "no restart while music is off";

  game::AppConstants.isMusic = true;
  SettingsEvents::OnMusicToggle.Raise(false);
  app.Frames(kSecond + 2);
  EXPECT_EQ(Played("Music").back(), "music/GameplayMusic");
  EXPECT_FLOAT_EQ(sm->musicSource->volume(), sm->musicMaxVolume);
}

TEST_F(SoundManagerTest, MusicSwitchedBackOnDuringItsFadeKeepsPlaying) {
  game::AppConstants.isMusic = false;
  SettingsEvents::OnMusicToggle.Raise(true);
  // Half a second stops in the middle of the fade-out. The two seconds further down outlast it, so
  // a fade still running would have disabled the source by the time of the checks.
  app.Frames(kSecond / 2);
  game::AppConstants.isMusic = true;
  SettingsEvents::OnMusicToggle.Raise(false);
  app.Frames(2 * kSecond);
  EXPECT_TRUE(sm->musicSource->isActiveAndEnabled());
  EXPECT_TRUE(sm->musicSource->isPlaying());
  EXPECT_EQ(Played("Music").size(), 1u) << "still playing, so not restarted";
}

} // namespace
