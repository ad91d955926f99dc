// The shell's scenes and the runtime's panel templates: the boot scene (build index 0), the splash
// (index 1), and until battles exist a plain "Battle Mode" screen that says so. The main menu is
// content/menu's.
//
// Object names below are the ones scripts address (`tap @AcceptButton`, see docs/automation.md).
#pragma once

namespace engine {
class Assets;
}

namespace content::shell {

inline constexpr const char *kAcceptButtonName = "AcceptButton";
inline constexpr const char *kPrivacyLinkName = "PrivacyPolicyButton";
inline constexpr const char *kTermsLinkName = "TermsButton";
inline constexpr const char *kPlayButtonName = "PlayButton";
inline constexpr const char *kBattleButtonName = "BattleButton";
inline constexpr const char *kBackButtonName = "BackButton";
inline constexpr const char *kProgressTextName = "ProgressText";
inline constexpr const char *kLoadingBarFillName = "LoadingBarFill";
inline constexpr const char *kFadeCoverName = "FadeCover";
inline constexpr const char *kInternetRetryButtonName = "InternetRetryButton";
inline constexpr const char *kInternetHelpButtonName = "InternetHelpButton";

// Scene builders, registered with the world; each builds into the active world.
void BuildBootScene();
void BuildSplashScene();
void BuildBattleModeScene();

// The privacy and no-internet panels' templates, under the addresses their settings name.
void RegisterPrivacyPanel(engine::Assets &assets);
void RegisterInternetPanel(engine::Assets &assets);

} // namespace content::shell
