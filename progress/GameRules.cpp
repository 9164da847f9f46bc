/*
 * Keeps the fixed tables of difficulties and aliens and answers questions about them: lengths,
 * rewards, prices and translated names. Callers get views, pointers or references into these
 * constant tables, which last as long as the program and are not theirs to free. The tables also
 * drive the drawing of random words, whose letters come up evenly or by given weights.
 */
#include "progress/GameRules.h"

#include "base/IntText.h"
#include "base/Random.h"

#include <QCoreApplication>

#include <string_view>

namespace {

// The names are also what the typing history writes and matches in its lines, so a renamed
// difficulty makes older lines unreadable.
constexpr DifficultyRule Difficulties[] = {
    {.difficulty = Difficulty::Easy, .name = u"Easy", .shorterLength = 3, .longerLength = 4, .reward = 2},
    {.difficulty = Difficulty::Medium, .name = u"Medium", .shorterLength = 5, .longerLength = 6, .reward = 4},
    {.difficulty = Difficulty::Hard, .name = u"Hard", .shorterLength = 7, .longerLength = 8, .reward = 6},
};

// Rows stand in the order of the AlienKind values, because RuleOf indexes by them.
constexpr AlienRule Aliens[] = {
    {.kind = AlienKind::Standard, .name = u"Standard Alien", .price = 100},
    {.kind = AlienKind::MutantStandard, .name = u"Mutant Standard Alien", .price = 250},
    {.kind = AlienKind::Giant, .name = u"Giant Alien", .price = 500},
    {.kind = AlienKind::MutantGiant, .name = u"Mutant Giant Alien", .price = 1000},
};

// The names above as the screens show them, for the translators' tools to find.
[[maybe_unused]] constexpr const char *ShownNames[] = {
    QT_TRANSLATE_NOOP("GameRules", "Easy"),
    QT_TRANSLATE_NOOP("GameRules", "Medium"),
    QT_TRANSLATE_NOOP("GameRules", "Hard"),
    QT_TRANSLATE_NOOP("GameRules", "Standard Alien"),
    QT_TRANSLATE_NOOP("GameRules", "Mutant Standard Alien"),
    QT_TRANSLATE_NOOP("GameRules", "Giant Alien"),
    QT_TRANSLATE_NOOP("GameRules", "Mutant Giant Alien"),
};

QString shownName(QStringView name)
{
    // Translations are found by this exact context and text, so each name must also stand in
    // ShownNames.
    return QCoreApplication::translate("GameRules", name.toLatin1().constData());
}

constexpr int UpgradePriceFactor = 2;

} // namespace

std::span<const DifficultyRule> DifficultyRules()
{
    return Difficulties;
}

const DifficultyRule *RuleOf(Difficulty difficulty)
{
    for (const DifficultyRule &rule : Difficulties) {
        if (rule.difficulty == difficulty)
            return &rule;
    }
    return nullptr;
}

QString ShownName(const DifficultyRule &rule)
{
    return shownName(rule.name);
}

QString ShownName(const AlienRule &rule)
{
    return shownName(rule.name);
}

QString LengthDescription(const DifficultyRule &rule)
{
    return QCoreApplication::translate("GameRules", "Words %1 to %2 letters long.")
        .arg(rule.shorterLength)
        .arg(rule.longerLength);
}

int RewardOf(Difficulty difficulty)
{
    const DifficultyRule *rule = RuleOf(difficulty);
    return rule ? rule->reward : 0;
}

namespace {

// Walks the weights, taking each off the draw until it falls inside one: with weights 3, 1, 2 a
// draw of 3 gives letter 1. A letter of weight 0 is passed over. The sum must be positive and fit
// an int.
int weightedLetter(const LetterWeights &weights)
{
    int total = 0;
    for (const int weight : weights)
        total += weight;
    int drawn = Random(total);
    int letter = 0;
    while (drawn >= weights[letter])
        drawn -= weights[letter++];
    return letter;
}

} // namespace

// Empty for a difficulty without a rule; without weights, letters are drawn evenly.
QString RandomLetters(Difficulty difficulty, bool capitals, const LetterWeights *weights)
{
    const DifficultyRule *rule = RuleOf(difficulty);
    if (!rule)
        return {};
    constexpr std::u16string_view Alphabet = u"abcdefghijklmnopqrstuvwxyz";
    const int length = Random(2) == 0 ? rule->shorterLength : rule->longerLength;
    QString word;
    for (int i = 0; i < length; ++i) {
        // The case is drawn before the letter, and only with capitals on.
        const bool capital = capitals && Random(2) == 1;
        const QChar letter = Alphabet[weights ? weightedLetter(*weights) : Random(int(Alphabet.size()))];
        word += capital ? letter.toUpper() : letter;
    }
    return word;
}

int UpgradePrice(int level)
{
    return SaturatingMultiply(UpgradePriceFactor, level);
}

std::span<const AlienRule> AlienRules()
{
    return Aliens;
}

const AlienRule &RuleOf(AlienKind kind)
{
    return Aliens[static_cast<int>(kind)];
}
