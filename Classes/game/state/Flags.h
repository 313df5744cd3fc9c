/*
 * Names the entries of a shared flag map, in one group that starts false and one that is read from
 * the settings. The grouping here has no effect by itself: the tables kTransientFlags and
 * kStoredFlags in GameManager.cpp decide it, so a new key needs a row there too. A key in neither
 * table still works, but it is not saved.
 */
#pragma once

#include <string_view>

/// The keys of GameManager's flag map.
namespace varn::flag {

// False at every launch.
inline constexpr std::string_view kGameWin = "gameWin";
inline constexpr std::string_view kGameOver = "gameOver";
// GameManager::clearControl resets this one and kIsCloseUseItem together.
inline constexpr std::string_view kIsBuyItem = "isBuyItem";
inline constexpr std::string_view kIsCloseUseItem = "isCloseUseItem";
inline constexpr std::string_view kIsFailContinueNotHome = "isFailContinueNotHome";
inline constexpr std::string_view kIsContinueNotHome = "isContinueNotHome";
inline constexpr std::string_view kIsMapOrStage = "isMapOrStage";
inline constexpr std::string_view kIsNoPowerInMap = "isNoPowerInMap";
inline constexpr std::string_view kIsHaveTeach = "isHaveTeach";
inline constexpr std::string_view kHaveRemoveTeach = "haveRemoveTeach";

// Kept in the stored settings.
inline constexpr std::string_view kCountDownIsOpen = "CountDownIsOpen";
inline constexpr std::string_view kCountDownIsFly = "CountDownIsFly";
inline constexpr std::string_view kThirShadowIsOpen = "ThirShadowIsOpen";
inline constexpr std::string_view kNineLevelCountDownFly = "NineLevelCountDownFly";
inline constexpr std::string_view kTwoLevelMapFly = "TwoLevelMapFly";
inline constexpr std::string_view kBoxIsOpen = "BoxIsOpen";
inline constexpr std::string_view kEightBoxTouched = "eightBoxTouched";
inline constexpr std::string_view kChainIsOpen = "chainIsOpen";
inline constexpr std::string_view kXiaoyouxiIsOpen = "xiaoyouxiIsOpen";
// Starts true when nothing is stored yet, as do kTwentyLevelAds and kTenLevelAds.
inline constexpr std::string_view kFirstInSmallGame = "firstInSmallGame";
inline constexpr std::string_view kSmallGameIsWin = "smallGameIsWin";
// The settings keep this one under "isOutSix".
inline constexpr std::string_view kIsOutSixLevel = "isOutSixLevel";
inline constexpr std::string_view kTwentyLevelAds = "twentyLevelAds";
inline constexpr std::string_view kTenLevelAds = "tenLevelAds";
inline constexpr std::string_view kTenLevelIsLike = "tenLevelIsLike";

} // namespace varn::flag
