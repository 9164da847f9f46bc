#pragma once

#include "progress/GameHistory.h"
#include "progress/GameRules.h"

#include <optional>
#include <vector>

// Practice of the letters a player misses: the strings deal each letter as
// often as it was missed in the recent games, a capital's misses counted
// with its small letter's. A letter missed twice as often is drawn twice as
// often; every letter keeps at least a quarter of the mean weight, so none
// is never dealt.
namespace WeakLetters {

// The games whose misses count, the newest.
inline constexpr int RecentGames = 50;

// The weights of the letters from the newest RecentGames games; none when
// they missed no letter, so the strings are dealt as without practice.
std::optional<LetterWeights> WeightsOf(const std::vector<GameRecord> &games);

} // namespace WeakLetters
