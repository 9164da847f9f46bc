/*
 * Compares an entry before and after an edit with the string to type and turns the letters added
 * into counts, from which speed, accuracy and the most missed letters are worked out when asked
 * for. CountEdit() changes the counts, while FirstSlip() judges an edit by the same comparisons
 * and changes nothing. The time of the last right letter is carried from one edit to the next, so
 * edits must be counted in the order they happen.
 */
#include "progress/TypingFigures.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

qsizetype commonStart(QStringView a, QStringView b)
{
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < most && a[length] == b[length])
        ++length;
    return length;
}

// Where the letters added by an edit lie, and how many: between the part
// both texts begin with and the part both end with (a key typed anywhere,
// or a selection typed or pasted over).
std::pair<qsizetype, qsizetype> addedLetters(QStringView before, QStringView after)
{
    const qsizetype start = commonStart(before, after);
    qsizetype end = 0;
    // The shared end must not overlap the shared start. From "a" to "aa" the start takes one
    // letter and leaves none for the end, so one letter counts as added; with an overlap it would
    // be none.
    const qsizetype most = std::min(before.size(), after.size()) - start;
    while (end < most && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {start, after.size() - start - end};
}

} // namespace

qsizetype TypingFigures::RightLength(QStringView entry, QStringView target)
{
    return commonStart(entry, target);
}

TypingFigures::Slip TypingFigures::FirstSlip(QStringView before, QStringView after, QStringView target)
{
    const auto [start, added] = addedLetters(before, after);
    // A letter added behind an earlier mistake is a slip even if it matches its own place: "ca" to
    // "cat" against "cot" gives 2, though the match ends at 1.
    const qsizetype at = std::max(start, commonStart(after, target));
    if (at >= start + added)
        return {};
    return {at, after[at], at < target.size() ? target[at] : QChar()};
}

bool TypingFigures::EntryIsRight(QStringView entry, QStringView target)
{
    return entry.size() <= target.size() && commonStart(entry, target) == entry.size();
}

void TypingFigures::StartGame()
{
    typedInstead.reserve(MostStandIns);
}

bool TypingFigures::CountEdit(QStringView before, QStringView after, QStringView target, qint64 milliseconds)
{
    const auto [start, added] = addedLetters(before, after);
    const qsizetype rightUpTo = commonStart(after, target);
    // The first letter of an entry is not timed, because lastRight may still hold a time from the
    // string before.
    const bool timed = milliseconds >= 0 && added == 1 && start > 0 && lastRight.at >= 0
        && milliseconds >= lastRight.at;
    for (qsizetype at = start; at < start + added; ++at) {
        ++letterKeys;
        // A letter past the string's end has no index: it counts as a keystroke and so as an
        // error, but as no letter's miss.
        const int index = at < target.size() ? LetterIndex(target[at]) : -1;
        if (index >= 0)
            ++aimed[index];
        if (at < rightUpTo) {
            ++rightKeys;
            if (timed && index >= 0) {
                // Wrong letters leave lastRight alone, so a right letter at 1000, a wrong one at
                // 1200 and a right one at 1900 add 900 for the last.
                paceMilliseconds[index] += int(milliseconds - lastRight.at);
                ++paced[index];
            }
            if (milliseconds >= 0)
                lastRight.at = milliseconds;
        } else if (index >= 0) {
            ++misses[index];
            countStandIn(index, after[at].unicode());
        }
    }
    return !EntryIsRight(after, target);
}

void TypingFigures::countStandIn(int wanted, char16_t typed)
{
    for (StandIn &standIn : typedInstead) {
        if (standIn.wanted == wanted && standIn.typed == typed) {
            ++standIn.count;
            return;
        }
    }
    if (typedInstead.size() < std::size_t(MostStandIns))
        typedInstead.push_back({wanted, typed, 1});
}

double TypingFigures::charactersPerMinute() const
{
    return seconds > 0 ? rightKeys * 60.0 / seconds : 0.0;
}

double TypingFigures::wordsPerMinute() const
{
    return charactersPerMinute() / 5.0;
}

std::optional<double> TypingFigures::accuracy() const
{
    if (letterKeys == 0)
        return std::nullopt;
    return rightKeys * 100.0 / letterKeys;
}

QString TypingFigures::mostMissed(int count) const
{
    std::array<int, LetterCount> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return misses[a] > misses[b]; });
    QStringList letters;
    // The order runs from most to least missed, so the first letter without a miss ends the list.
    for (int i = 0; i < count && misses[order[i]] > 0; ++i)
        letters << QString(LetterAt(order[i]));
    return letters.join(QStringLiteral(", "));
}

int TypingFigures::LetterIndex(QChar letter)
{
    const char16_t c = letter.unicode();
    if (c >= u'a' && c <= u'z')
        return c - u'a';
    if (c >= u'A' && c <= u'Z')
        return 26 + (c - u'A');
    return -1;
}

QChar TypingFigures::LetterAt(int index)
{
    return index < 26 ? QChar(u'a' + index) : QChar(u'A' + (index - 26));
}

QString SpeedText(const TypingFigures &figures)
{
    //: A game's speed: %1 characters a minute, %2 words a minute.
    return QCoreApplication::translate("TypingFigures", "%1 characters a minute (%2 words)")
        .arg(std::lround(figures.charactersPerMinute()))
        .arg(std::lround(figures.wordsPerMinute()));
}

QString AccuracyText(const TypingFigures &figures)
{
    const std::optional<double> accuracy = figures.accuracy();
    // Never 100% while one letter was wrong, never 0% while one was right.
    if (!accuracy)
        return QStringLiteral("–");
    // 199 right of 200 is 99.5, which rounds to 100 and is shown as 99; 1 of 300 rounds to 0 and
    // is shown as 1.
    double shown = std::round(*accuracy);
    if (figures.errors() > 0)
        shown = std::min(shown, 99.0);
    if (figures.rightKeys > 0)
        shown = std::max(shown, 1.0);
    return PercentText(std::lround(shown));
}

QString PercentText(long percent)
{
    //: A percentage ("96%"), as accuracies are shown.
    return QCoreApplication::translate("TypingFigures", "%1%").arg(percent);
}
