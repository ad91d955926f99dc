// Names the game sends to analytics and the advert placements, written once. Level names are
// built from the level number at the moment of sending:
//   LevelEvent(3, ":DressUp:Next") is "Lv3:DressUp:Next"; LevelParam(3) is "Lvl_3".
#pragma once

#include <string>
#include <string_view>

namespace game {

namespace AnalyticsNames {
// Path event names (the AnalyticsType value names).
inline constexpr std::string_view Extras = "Extras";
inline constexpr std::string_view GameDataProduction = "GameDataProduction";
inline constexpr std::string_view GameData = "GameData";

// Suffixes of the level design events.
inline constexpr std::string_view DressUpNext = ":DressUp:Next";
inline constexpr std::string_view MakeUpNext = ":MakeUp:Next";
inline constexpr std::string_view EndCardPlacingStart = ":EndCardPlacing_Start";
// The diary: the snapshot filed, the story typed.
inline constexpr std::string_view EndCardPlacingComplete = ":EndCardPlacing_Complete";
inline constexpr std::string_view DiaryTextStart = ":DiaryText_Start";
inline constexpr std::string_view DiaryTextComplete = ":DiaryText_Complete";
// The story episode playing and finished.
inline constexpr std::string_view CutSceneStart = ":CutScene_Start";
inline constexpr std::string_view CutSceneComplete = ":CutScene_Complete";
// The level-complete screen left with the plain reward.
inline constexpr std::string_view NoThanks = ":NoThanks";
// The doll's makeup going on and coming off.
inline constexpr std::string_view MakeUpEyeShade = ":MakeUp:EyeShade";
inline constexpr std::string_view MakeUpFaceBlush = ":MakeUp:FaceBlush";
inline constexpr std::string_view MakeUpLipstick = ":MakeUp:Lipstick";
inline constexpr std::string_view MakeUpTube = ":MakeUp:Tube";
inline constexpr std::string_view MakeUpLipstickRemove = ":MakeUp:Lipstick_Remove";
inline constexpr std::string_view MakeUpFaceBlushRemove = ":MakeUp:FaceBlush_Remove";
inline constexpr std::string_view MakeUpEyeShadeRemove = ":MakeUp:EyeShade_Remove";
// A sticker worn ("Lv3:DressUp:Shoes") and a sticker unlocked ("Lv3:DressUp:Shoes:CoinPurchased").
inline constexpr std::string_view DressUpItem = ":DressUp:";
inline constexpr std::string_view RewardWatched = ":RewardWatched";
inline constexpr std::string_view CoinPurchased = ":CoinPurchased";
// The scene-leaving buttons: "Lv3:Play" from the main menu, "Lv3:Next" elsewhere.
inline constexpr std::string_view Play = ":Play";
inline constexpr std::string_view Next = ":Next";
// The first screen of a run has started.
inline constexpr std::string_view GameplayStarted = "GameplayStarted";
// The rating panel: "Rating_" + stars, the store's prompt asked for, the panel closed.
inline constexpr std::string_view RatingPrefix = "Rating_";
inline constexpr std::string_view Rate = "Rate";
inline constexpr std::string_view LaterRating = "Later_Rating";

// "Lv" + n + suffix: a level design event, or with no suffix the progression name.
inline std::string LevelEvent(int levelNum, std::string_view suffix = {}) {
  return "Lv" + std::to_string(levelNum) + std::string(suffix);
}
// "Lvl_" + n: the level's element of a path event.
inline std::string LevelParam(int levelNum) { return "Lvl_" + std::to_string(levelNum); }
} // namespace AnalyticsNames

// Interstitial placements with a fixed name; each is suppressed by its StopAd flag.
namespace Placements {
inline constexpr std::string_view DressUpNextBtn = "DressUpNextBtn";
inline constexpr std::string_view MakeUpNextBtn = "MakeUpNextBtn";
inline constexpr std::string_view OnStickerPull = "OnStickerPull";
inline constexpr std::string_view NoThanks = "NoThanks";
// The level-complete screen's rewarded video.
inline constexpr std::string_view Rewarded300Coins = "300Coins";
inline constexpr std::string_view OnPageFlip = "OnPageFlip";
inline constexpr std::string_view InGameDressUp = "InGameDressUp";
inline constexpr std::string_view InGameMakeUp = "InGameMakeUp";
inline constexpr std::string_view PanelClose = "PanelClose";
inline constexpr std::string_view VipDressBtn = "VipDressBtn";
inline constexpr std::string_view LevelNextBtn_MainMenu = "LevelNextBtn_MainMenu";
inline constexpr std::string_view LevelNextBtn = "LevelNextBtn";
inline constexpr std::string_view IdleAd = "IdleAd";
inline constexpr std::string_view MetaRoom_Exit = "MetaRoom_Exit";
// Rewarded placements: the special dress and the shop's video.
inline constexpr std::string_view VipDresses = "VipDresses";
inline constexpr std::string_view VideoFromShop = "VideoFromShop";
} // namespace Placements

} // namespace game
