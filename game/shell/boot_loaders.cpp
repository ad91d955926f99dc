/*
 * Offers two ways into the splash scene. LoadSplashScene starts an asynchronous load at once,
 * while DummySplashLoading waits for the privacy policy to be accepted, fills a bar and then loads
 * the scene directly.
 */
#include "game/shell/boot_loaders.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/shell/scene_names.h"
#include "monetization/consent/privacy_policy_panel.h"

namespace game {

using Monetization::Runtime::PrivacyPolicyPanel;

// --- LoadSplashScene

void LoadSplashScene::Start() { StartCoroutine(LoadSplash()); }

engine::Routine LoadSplashScene::LoadSplash() {
  const auto load = engine::World::Current().LoadSceneAsync(SceneNames::SplashIndex);
  while (!load->isDone()) co_await engine::WaitFrame();
}

// --- DummySplashLoading

void DummySplashLoading::OnEnable() {
  PrivacyPolicyPanel::OnPolicyAcceptedEvent.Add(this, &DummySplashLoading::OnPolicyAccepted);
}

void DummySplashLoading::OnDisable() {
  PrivacyPolicyPanel::OnPolicyAcceptedEvent.Remove(this, &DummySplashLoading::OnPolicyAccepted);
}

void DummySplashLoading::OnPolicyAccepted() { StartCoroutine(Fill()); }

engine::Routine DummySplashLoading::Fill() {
  for (float timer = 0;;) {
    // The timer is a fraction, not seconds: with a duration of 2, a 0.1 s frame adds 0.05. A
    // duration of 0 or less adds 1, which avoids the division and loads without waiting a frame.
    timer += loadingDuration > 0 ? engine::Time::deltaTime() / loadingDuration : 1.0f;
    if (auto *bar = fillImage.get()) bar->fillAmount = timer;
    if (timer >= 1) break;
    co_await engine::WaitFrame();
  }
  engine::World::Current().LoadScene(SceneNames::SplashIndex);
}

} // namespace game
