// Index: fades and sounds · makeup on · makeup off · in-game advert
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/book/book_host.h"
#include "game/book/doll/model_script.h"
#include "game/economy/interstitial_placements.h"
#include "game/shell/fades.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "monetization/analytics/game_analytics.h"

namespace game {

namespace {

using L = DollLayer;
using engine::Color;
using engine::SpriteRenderer;
using Monetization::Runtime::GameAnalytics;
namespace names = AnalyticsNames;

// ---- fades and sounds ---------------------------------------------------------------------------

// Tints the colour toward `to`, leaving the opacity to the fades that run alongside.
engine::Tween TintTo(SpriteRenderer *target, Color to, float duration) {
  // The setter reads the live opacity at every step, so this can share a renderer with FadeAlpha.
  // If the fade has reached 0.4, the tinted colour is written with 0.4, whatever alpha `to` has.
  return engine::tween::To(
      engine::Ref<engine::Object>(target), [target] { return target->color(); },
      [target](Color c) { target->SetColor(c.WithAlpha(target->color().a)); }, to, duration);
}
// The whole colour, opacity included.
engine::Tween ColorTo(SpriteRenderer *target, Color to, float duration) {
  // Since this one writes opacity as well, it must not run beside a FadeAlpha on the same
  // renderer: the two would overwrite each other.
  return engine::tween::To(
      engine::Ref<engine::Object>(target), [target] { return target->color(); },
      [target](Color c) { target->SetColor(c); }, to, duration);
}

// Fades that use this last as long as the applying sound. Without a sound manager the length is 0.
float MakeUpApplyingLength() {
  SoundManager *sound = SoundManager::instance.get();
  return sound ? GameSoundSFX::Length(sound->gameSoundSFX.MakeUpApplyingSound) : 0.0f;
}
void PlayItemApply() {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.ItemApplySound);
}
void Play(engine::ParticleSystem *particles) {
  if (particles) particles->Play();
}

} // namespace

// ---- makeup on ----------------------------------------------------------------------------------

void ModelScript::MakeUpDone(std::string_view designSuffix, bool scheduleAd) {
  Play(faceParticles.get());
  // The advert waits 0.3 seconds after the particles start, whereas MakeUpRemoved asks for it at
  // once.
  if (scheduleAd) Invoke("ShowInGameAd", 0.3f, [this] { ShowInGameAd(); });
  // An empty suffix means the caller has already sent its own event, as the tube does.
  if (!designSuffix.empty()) GameAnalytics::NewDesignEvent(Book::DesignEvent(designSuffix));
}

void ModelScript::ApplyMakeUp(BookItemType type, BookItemTypeMain mainType, Color itemColorToApply,
                              int appliedItemIndex, engine::SpritePtr targetSprite) {
  // Recorded ahead of the switch, so the index is stored and announced even when the layer is
  // absent or the kind does nothing below.
  RecordWorn(mainType, appliedItemIndex);
  switch (type) {
  case BookItemType::EyeShades:
  case BookItemType::Lipstick: {
    const bool shade = type == BookItemType::EyeShades;
    SpriteRenderer *layer = LayerSprite(shade ? L::EyeShades : L::Lipstick);
    if (!layer) return;
    // Without a target sprite the layer keeps the one it has, and only the fade is replayed.
    if (targetSprite) layer->sprite = std::move(targetSprite);
    // White shows the sprite in its own colours, so the item colour is not used for these two
    // kinds. Opacity 0 makes the fade start from nothing even when the layer was already visible.
    layer->SetColor(Color::White().WithAlpha(0));
    FadeAlpha(layer, 1, shade ? 1.0f : MakeUpApplyingLength()).OnComplete([this, shade] {
      MakeUpDone(shade ? names::MakeUpEyeShade : names::MakeUpLipstick, true);
    });
    return;
  }
  case BookItemType::FaceBlush: {
    SpriteRenderer *blush = LayerSprite(L::FaceBlush);
    SpriteRenderer *blushDefault = LayerSprite(L::FaceBlushDefault);
    const Color hue = itemColorToApply.WithAlpha(0);
    const float fade = MakeUpApplyingLength();
    // Opacity is not reset here: new blush over old glides from the present hue and opacity.
    if (blush) {
      TintTo(blush, hue, 0.5f);
      FadeAlpha(blush, 1, fade);
    }
    if (blushDefault) {
      TintTo(blushDefault, hue, 0.5f);
      // Only this layer's fade reports completion, so two layers fading together give one event
      // and one advert. It then fades out but keeps its hue, which SaveCharacter reads later.
      FadeAlpha(blushDefault, 1, fade).OnComplete([this, blushDefault] {
        MakeUpDone(names::MakeUpFaceBlush, true);
        FadeAlpha(blushDefault, 0, 0.5f);
      });
    }
    return;
  }
  case BookItemType::Tube: {
    SpriteRenderer *freckles = LayerSprite(L::Freckles);
    if (!freckles) return;
    GameAnalytics::NewDesignEvent(Book::DesignEvent(names::MakeUpTube));
    // The tube takes something away: the freckles fade out, and their sprite stays on the layer.
    FadeAlpha(freckles, 0, MakeUpApplyingLength()).OnComplete([this] {
      MakeUpDone({}, !AppConstants.StopAdAfterTube);
      PlayItemApply();
    });
    return;
  }
  // The tissue changes no layer here; wiping is done by MakeUpRemover.
  case BookItemType::Tissue: engine::Log::Message("Play with Alpha value"); return;
  default: return;
  }
}

// ---- makeup off ---------------------------------------------------------------------------------

void ModelScript::MakeUpRemoved(std::string_view designSuffix) {
  ShowInGameAd();
  GameAnalytics::NewDesignEvent(Book::DesignEvent(designSuffix));
  PlayItemApply();
}

void ModelScript::MakeUpRemover(BookItemType lastMakeUpApplied) {
  constexpr float kWipe = 3;
  engine::Tween last;
  std::string_view suffix;
  // Each call replaces `last`, and an absent layer leaves it as it was. All wipes take 3 seconds,
  // so the final tween started can speak for the others.
  auto fadeOut = [&last](SpriteRenderer *layer) {
    if (layer) last = FadeAlpha(layer, 0, kWipe);
  };
  switch (lastMakeUpApplied) {
  case BookItemType::Lipstick:
    suffix = names::MakeUpLipstickRemove;
    Play(tissueCleanerParticles.get());
    fadeOut(LayerSprite(L::Lipstick));
    // The painted lips fade away while the doll's own lips return to their colour and opacity, so
    // the mouth is never left empty.
    if (SpriteRenderer *lips = LayerSprite(L::DefaultLipstick))
      last = ColorTo(lips, DefaultLipsColor, kWipe);
    break;
  case BookItemType::FaceBlush:
    suffix = names::MakeUpFaceBlushRemove;
    Play(tissueCleanerParticles.get());
    fadeOut(LayerSprite(L::FaceBlush));
    fadeOut(LayerSprite(L::FaceBlushDefault));
    break;
  case BookItemType::EyeShades:
    suffix = names::MakeUpEyeShadeRemove;
    Play(tissueCleanerParticles.get());
    fadeOut(LayerSprite(L::EyeShades));
    fadeOut(LayerSprite(L::EyeShadesDefault));
    break;
  // Other kinds leave before the callback is attached: no wipe, no event, no advert.
  default: return;
  }
  // Attached once, after the switch, so wiping two layers is reported a single time. The lambda
  // keeps a view and not a copy of the text, so a suffix must outlive the wipe.
  last.OnComplete([this, suffix] { MakeUpRemoved(suffix); });
}

// ---- in-game advert -----------------------------------------------------------------------------

void ModelScript::ShowInGameAd() {
  // The placement is looked up when the call runs, so a delayed advert uses the one in force by
  // then; an empty name shows none.
  const std::string_view placement = Book::Adverts().makeUp;
  if (!placement.empty()) ShowInterstitialUnlessStopped(placement);
}

} // namespace game
