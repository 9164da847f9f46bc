#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The game's rules: what each difficulty deals and pays, what aliens and
// upgrades cost, what the player earns. Plain values, no screens.

enum class Difficulty { None, Easy, Medium, Hard };

struct DifficultyRule
{
    Difficulty difficulty;
    QStringView name;
    int shorterLength;
    int longerLength;
    int reward;
};

// Easy, Medium and Hard, in the order the home screen offers them.
std::span<const DifficultyRule> DifficultyRules();
// The rule of a difficulty; nullptr before the player has picked one.
const DifficultyRule *RuleOf(Difficulty difficulty);
// The difficulty's name as its button shows it, in the player's language
// ("Easy"); the rule's own name is the game's.
QString ShownName(const DifficultyRule &rule);
// "Words 3 to 4 letters long."
QString LengthDescription(const DifficultyRule &rule);
// Coins for each string dealt; nothing before a difficulty is picked.
int RewardOf(Difficulty difficulty);

// How likely each letter a to z is drawn, against the others.
using LetterWeights = std::array<int, 26>;

// The next string to type: one length draw, then for each letter a case draw
// (only with capitals on) followed by the letter draw. Without weights each
// letter is equally likely; with them (none zero), in their proportions, by
// one draw as well, so lengths and cases come as they would without them.
QString RandomLetters(Difficulty difficulty, bool capitals, const LetterWeights *weights = nullptr);

// A timed game lasts this many seconds.
inline constexpr int GameSeconds = 90;
// A game starts with this many coins more when capital letters are on.
inline constexpr int CapitalLettersBonus = 100;
// Each social page pays this once.
inline constexpr int SocialBonus = 1000;
// A double click earns twice the coins per tap on top of its first click.
inline constexpr int DoubleClickTaps = 2;

// The price of the next tapping power level: twice the present level.
int UpgradePrice(int level);

enum class AlienKind { Standard, MutantStandard, Giant, MutantGiant };

struct AlienRule
{
    AlienKind kind;
    QStringView name;
    int price;
};

// The four kinds, in the order the alien shop shows them.
std::span<const AlienRule> AlienRules();
const AlienRule &RuleOf(AlienKind kind);
// The alien's name as the shop shows it, in the player's language.
QString ShownName(const AlienRule &rule);
