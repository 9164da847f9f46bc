#include "progress/WeakLetters.h"

#include <algorithm>

namespace WeakLetters {

std::optional<LetterWeights> WeightsOf(const std::vector<GameRecord> &games)
{
    std::array<qint64, 26> misses{};
    qint64 total = 0;
    const auto first = games.end() - std::min<std::ptrdiff_t>(games.size(), RecentGames);
    for (auto game = first; game != games.end(); ++game) {
        for (int letter = 0; letter < TypingFigures::LetterCount; ++letter) {
            misses[letter % 26] += game->figures.misses[letter];
            total += game->figures.misses[letter];
        }
    }
    if (total == 0)
        return std::nullopt;
    // Four times the misses, so the floor, a quarter of their mean, need not
    // round to a whole miss; the sum stays within an int, as Random() takes it
    // (50 games of at most 90,000 keys each).
    const qint64 floor = std::max<qint64>(1, total / 26);
    LetterWeights weights{};
    for (int letter = 0; letter < 26; ++letter)
        weights[letter] = int(std::max(4 * misses[letter], floor));
    return weights;
}

} // namespace WeakLetters
