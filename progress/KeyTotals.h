#pragma once

#include "progress/TypingFigures.h"

#include <QtGlobal>

#include <array>
#include <map>
#include <utility>
#include <vector>

// The figures of every letter summed over many games: how often it was the
// one to type, how often it was missed, what was typed in its place and how
// long it took from the right letter before. Sums are 64-bit, so no number
// of games kept makes them wrap.
struct KeyTotals
{
    static constexpr int LetterCount = TypingFigures::LetterCount;
    // Stand-ins kept at most, the most frequent: enough for every letter's
    // usual slips, few enough that a line of them stays short.
    static constexpr int MostStandIns = 512;

    std::array<qint64, LetterCount> aimed{};
    std::array<qint64, LetterCount> misses{};
    std::array<qint64, LetterCount> paceMilliseconds{};
    std::array<qint64, LetterCount> paced{};
    // (letter wanted, character typed) to how often.
    std::map<std::pair<int, char16_t>, qint64> typedInstead;

    void add(const TypingFigures &figures);
    void add(const KeyTotals &totals);
    // Keeps only the MostStandIns most frequent stand-ins.
    void trim();

    bool empty() const;
    // Misses in percent of the times the letter was to be typed; none while
    // it never was (or only in games that did not count it).
    std::optional<double> missRate(int letter) const;
    // The mean milliseconds from the right letter before; none while never timed.
    std::optional<double> meanPace(int letter) const;
    // The characters most often typed for the letter, most first.
    std::vector<std::pair<char16_t, qint64>> standInsFor(int letter, int count) const;

    friend bool operator==(const KeyTotals &, const KeyTotals &) = default;
};
