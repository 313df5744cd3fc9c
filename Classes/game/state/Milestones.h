#pragma once

namespace varn {

/// What a refill brings the base power back to.
inline constexpr int kFullPower = 5;

/// The mini-game opens with more stars than the first, and each game costs the second.
inline constexpr int kMiniGameUnlockStars = 50;
inline constexpr int kMiniGameCost = 15;

/// The levels at which something new happens on the map.
namespace milestone {

inline constexpr int kMapDiscovery = 2;
inline constexpr int kChain = 4;
inline constexpr int kAdvertisements = 7;
inline constexpr int kGiftBag = 8;
inline constexpr int kCountDownGiftDiscovery = 9;
inline constexpr int kOpinion = 10;
inline constexpr int kPower = 13;
inline constexpr int kCountDownGift = 13;
inline constexpr int kMiniGame = 18;
inline constexpr int kRating = 20;

} // namespace milestone
} // namespace varn
