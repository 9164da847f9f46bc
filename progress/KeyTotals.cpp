/*
 * Sums the figures of single games, or of other totals, into per-letter counters and a map of
 * wrong characters, and works out rates and rankings from them on request. Adding never shortens
 * the map, so it can grow past MostStandIns until trim() is called. The map's order, by letter and
 * then by character, serves both the search for one letter and the breaking of ties.
 */
#include "progress/KeyTotals.h"

#include <algorithm>

void KeyTotals::add(const TypingFigures &figures)
{
    for (int letter = 0; letter < LetterCount; ++letter) {
        aimed[letter] += figures.aimed[letter];
        misses[letter] += figures.misses[letter];
        paceMilliseconds[letter] += figures.paceMilliseconds[letter];
        paced[letter] += figures.paced[letter];
    }
    for (const TypingFigures::StandIn &standIn : figures.typedInstead)
        typedInstead[{standIn.wanted, standIn.typed}] += standIn.count;
}

void KeyTotals::add(const KeyTotals &totals)
{
    for (int letter = 0; letter < LetterCount; ++letter) {
        aimed[letter] += totals.aimed[letter];
        misses[letter] += totals.misses[letter];
        paceMilliseconds[letter] += totals.paceMilliseconds[letter];
        paced[letter] += totals.paced[letter];
    }
    for (const auto &[key, count] : totals.typedInstead)
        typedInstead[key] += count;
}

void KeyTotals::trim()
{
    if (typedInstead.size() <= std::size_t(MostStandIns))
        return;
    std::vector<std::pair<std::pair<int, char16_t>, qint64>> all(typedInstead.begin(), typedInstead.end());
    // Equal counts stay in map order, so at the limit the lower letter index, then the lower
    // character code, is kept.
    std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    all.resize(MostStandIns);
    typedInstead = {all.begin(), all.end()};
}

bool KeyTotals::empty() const
{
    return std::all_of(aimed.begin(), aimed.end(), [](qint64 count) { return count == 0; })
        && std::all_of(misses.begin(), misses.end(), [](qint64 count) { return count == 0; });
}

std::optional<double> KeyTotals::missRate(int letter) const
{
    // Games written before letters were counted as aimed at have misses
    // alone, and tell no rate.
    if (aimed[letter] == 0)
        return std::nullopt;
    // Sums that include games without aimed counts can hold more misses than aims, so the rate is
    // capped: 12 misses against 10 aims give 100, not 120.
    return std::min(misses[letter], aimed[letter]) * 100.0 / aimed[letter];
}

std::optional<double> KeyTotals::meanPace(int letter) const
{
    if (paced[letter] == 0)
        return std::nullopt;
    return double(paceMilliseconds[letter]) / paced[letter];
}

std::vector<std::pair<char16_t, qint64>> KeyTotals::standInsFor(int letter, int count) const
{
    std::vector<std::pair<char16_t, qint64>> found;
    // Keys sort by letter first, so one letter's entries lie together and the loop ends at the
    // next letter.
    for (auto it = typedInstead.lower_bound({letter, 0}); it != typedInstead.end() && it->first.first == letter; ++it)
        found.push_back({it->first.second, it->second});
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    if (found.size() > std::size_t(count))
        found.resize(count);
    return found;
}
